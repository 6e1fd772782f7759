/*
 * Finds and replaces attributes by name, and gathers fault lines that Text joins with line breaks.
 */
#include "engine/layout/LayoutElement.h"

#include <algorithm>

#include "engine/base/Format.h"

const std::string* LayoutElement::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

void LayoutElement::Set(std::string_view name, std::string value) {
    // Keeps names unique. The new value goes last, and pointers from Find no longer hold.
    std::erase_if(attributes, [&](const Attribute& attribute) { return attribute.name == name; });
    attributes.push_back({std::string(name), std::move(value)});
}

void LayoutErrors::Add(std::string_view place, std::string_view message) {
    std::string line = Format("{0}: {1}", place, message);
    // The same fault at the same place, as from each pass of a Repeat, is kept once.
    if (std::ranges::find(m_Lines, line) == m_Lines.end()) m_Lines.push_back(std::move(line));
}

std::string LayoutErrors::Text() const {
    std::string text;
    for (const std::string& line : m_Lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}
