#pragma once

#include <string>
#include <string_view>

#include "core/Text.h"
#include "engine/base/Format.h"

// Every message and caption, by number (see core/Text.h), in the selected language. The login loads them; until then
// every text is empty.
namespace ErrorList {

inline constexpr std::string_view FileName = "GameTable/ErrorList";

// The captions of the numbered labels.
inline constexpr int FirstCaption = 20000;
inline constexpr int LastCaption = 20700;

void Load_ErrorListFile(std::string_view fileName);
void Clear();

// Empty when there is no such number.
const std::string& GetErrorText(int index);

// The text with its placeholders filled.
std::string Message(int index, const auto&... arguments) {
    return Format(GetErrorText(index), arguments...);
}

// Gives every numbered label its caption.
void InitVoidDefaultText();

}  // namespace ErrorList
