#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "engine/layout/LayoutElement.h"

// The layout files of a scene, and the templates that they define for one another. docs/layouts.md has the format.
class LayoutLibrary {
public:
    explicit LayoutLibrary(LayoutErrors& errors) : m_Errors(errors) {}

    // Each file is named by its path from the folder, without ".xml".
    void AddFolder(const std::filesystem::path& folder);
    void Add(const std::string& name, const std::string& xml);

    // That layout's one element, with every template, include and repeat written out.
    std::optional<LayoutElement> Expand(const std::string& name);

private:
    struct Context;
    using Elements = std::vector<LayoutElement>;

    void ExpandAll(const Elements& elements, const Context& context, Elements& out);
    void ExpandOne(const LayoutElement& source, const Context& context, Elements& out);
    void ExpandRepeat(const LayoutElement& use, const Elements& body, const Context& context, Elements& out);
    void ExpandInclude(LayoutElement use, const Context& context, Elements& out);
    void ExpandTemplate(LayoutElement use, const Elements& content, const Context& context, Elements& out);
    LayoutElement WithParameters(const LayoutElement& source, const Context& context);

    LayoutErrors& m_Errors;
    std::map<std::string, Elements, std::less<>> m_Layouts;
    std::map<std::string, LayoutElement, std::less<>> m_Templates;
};
