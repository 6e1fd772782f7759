#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Strings.h"

struct Picture;

// Reads the text of a layout's attribute. Each gives false for a text that is no such value.

// A number may be a sum, such as "600/2 - (8 + 4)*2", so that a template can work with its parameters.
bool ReadValue(std::string_view text, float& value);
bool ReadValue(std::string_view text, int& value);
bool ReadValue(std::string_view text, bool& value);
bool ReadValue(std::string_view text, std::string& value);
bool ReadValue(std::string_view text, Color& value);
bool ReadValue(std::string_view text, const Picture*& value);

// By name, for an enumeration counted from 0 that has a function `NamesOf(Enum)` giving its names between blanks.
template <class Enum>
requires std::is_enum_v<Enum>
bool ReadValue(std::string_view text, Enum& value) {
    const std::vector<std::string_view> names = SplitWords(NamesOf(value));
    const auto found = std::ranges::find(names, text);
    if (found != names.end()) value = static_cast<Enum>(found - names.begin());
    return found != names.end();
}

// Lists are written with blanks between their items.
template <class Item>
bool ReadValue(std::string_view text, std::vector<Item>& values) {
    values.clear();
    return std::ranges::all_of(SplitWords(text), [&](auto word) { return ReadValue(word, values.emplace_back()); });
}

template <class Item, size_t Count>
bool ReadValue(std::string_view text, std::array<Item, Count>& values) {
    std::vector<Item> list;
    if (!ReadValue(text, list) || list.size() != Count) return false;
    std::ranges::move(list, values.begin());
    return true;
}
