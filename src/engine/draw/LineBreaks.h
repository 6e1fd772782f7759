#pragma once

// Takes up room but shows nothing, and may hang over the end of a line.
bool IsBlank(char32_t character);

// Whether a line may end between the two: after blanks and hyphens, and around Chinese and Japanese characters as long
// as no closing mark starts a line, no opening one ends it and no number is parted from the counter after it. Korean,
// like English, keeps its words whole.
bool MayBreakBetween(char32_t before, char32_t after);
