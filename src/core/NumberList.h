#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Reads whole numbers separated by ",". An empty text is an empty list. When a piece is no number, `dest` stays as it
// was and the result is false.
[[nodiscard]] bool DotSplit(std::vector<int>& dest, std::string_view source);
[[nodiscard]] bool DotSplit_Long(std::vector<int64_t>& dest, std::string_view source);
