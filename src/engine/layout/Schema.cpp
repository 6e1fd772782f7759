/*
 * Looks up fields and handlers in list order, where the first of equal names wins, and classes in
 * a map; an unknown name gives null, and the caller has to report it.
 */
#include "engine/layout/Schema.h"

const ClassInfo::Field* ClassInfo::FindField(std::string_view fieldName) const {
    const auto found = std::ranges::find(fields, fieldName, &Field::name);
    return found == fields.end() ? nullptr : &*found;
}

const ClassInfo::Handler* ClassInfo::FindHandler(std::string_view handlerName) const {
    const auto found = std::ranges::find(handlers, handlerName, &Handler::name);
    return found == handlers.end() ? nullptr : &*found;
}

const ClassInfo* ClassRegistry::Find(std::string_view name) const {
    const auto found = m_Classes.find(name);
    return found == m_Classes.end() ? nullptr : &found->second;
}
