#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "engine/layout/Element.h"

// The layout files of a scene, and the templates that they define for one another. docs/layouts.md has the format.
class LayoutLibrary {
public:
    explicit LayoutLibrary(LayoutErrors& errors) : m_Errors(errors) {}

    // Each file is named by its path from the folder, without ".xml".
    void AddFolder(const std::filesystem::path& folder);
    void Add(const std::string& name, const std::string& xml);

    // That layout's one element, with every template, include and repeat written out.
    std::optional<Element> Expand(const std::string& name);

private:
    struct Context;
    using Elements = std::vector<Element>;

    void ExpandAll(const Elements& elements, const Context& context, Elements& out);
    void ExpandOne(const Element& source, const Context& context, Elements& out);
    void ExpandRepeat(const Element& use, const Elements& body, const Context& context, Elements& out);
    void ExpandInclude(Element use, const Context& context, Elements& out);
    void ExpandTemplate(Element use, const Elements& content, const Context& context, Elements& out);
    Element WithParameters(const Element& source, const Context& context);

    LayoutErrors& m_Errors;
    std::map<std::string, Elements, std::less<>> m_Layouts;
    std::map<std::string, Element, std::less<>> m_Templates;
};
