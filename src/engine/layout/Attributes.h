#pragma once

#include <initializer_list>
#include <utility>

#include "engine/layout/LayoutElement.h"
#include "engine/layout/Values.h"

// Hands out an element's attributes and remembers which were asked for, so that the rest can be refused.
class Attributes {
public:
    Attributes(const LayoutElement& element, LayoutErrors& errors);

    // Null when the element does not have it.
    const std::string* Take(std::string_view name);

    // Leaves the value alone, and gives false, when the element does not have the attribute.
    template <class Value>
    bool Read(std::string_view name, Value& value) {
        const std::string* text = Take(name);
        if (text && !ReadValue(*text, value)) RefuseValue(name);
        return text != nullptr;
    }

    template <class Value>
    void Choose(std::string_view name, Value& value,
                std::initializer_list<std::pair<std::string_view, Value>> choices) {
        const std::string* text = Take(name);
        if (!text) return;
        const auto found = std::ranges::find_if(choices, [&](const auto& choice) { return choice.first == *text; });
        if (found == choices.end()) return RefuseValue(name);
        value = found->second;
    }

    std::vector<const LayoutElement::Attribute*> Untaken() const;

    void Fail(std::string_view message) { m_Errors.Add(m_Element.place, message); }
    void RefuseValue(std::string_view name);

private:
    const LayoutElement& m_Element;
    LayoutErrors& m_Errors;
    std::vector<bool> m_IsTaken;
};
