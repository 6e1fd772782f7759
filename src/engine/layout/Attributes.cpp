/*
 * Marks an element's attributes by index as they are asked for, so that what is left unmarked at
 * the end can be reported.
 */
#include "engine/layout/Attributes.h"

#include "engine/base/Format.h"

Attributes::Attributes(const LayoutElement& element, LayoutErrors& errors)
    : m_Element(element), m_Errors(errors), m_IsTaken(element.attributes.size()) {}

// Of two attributes with the same name the first is found and marked; the second stays among the
// untaken.
const std::string* Attributes::Take(std::string_view name) {
    for (size_t i = 0; i < m_IsTaken.size(); ++i) {
        if (m_Element.attributes[i].name != name) continue;
        m_IsTaken[i] = true;
        return &m_Element.attributes[i].value;
    }
    return nullptr;
}

std::vector<const LayoutElement::Attribute*> Attributes::Untaken() const {
    std::vector<const LayoutElement::Attribute*> untaken;
    for (size_t i = 0; i < m_IsTaken.size(); ++i) {
        if (!m_IsTaken[i]) untaken.push_back(&m_Element.attributes[i]);
    }
    return untaken;
}

// The element must have the attribute, as the result of Find is dereferenced.
void Attributes::RefuseValue(std::string_view name) {
    Fail(Format("unknown {0} \"{1}\"", name, *m_Element.Find(name)));
}
