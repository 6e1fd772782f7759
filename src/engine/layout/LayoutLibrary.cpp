/*
 * Reads layout files into element trees, then writes those out with their templates, includes and
 * repeats resolved. Add files the top elements under layouts or templates; this must be done
 * before Expand, since a tag is looked up among the templates only when it is met. ExpandOne
 * decides what becomes of an element, and the other Expand functions come back to it through
 * ExpandAll, appending to the caller's list. A Context carries parameters, slot content and depth
 * downwards. Faults go to the shared LayoutErrors, and the work goes on.
 */
#include "engine/layout/LayoutLibrary.h"

#include <pugixml.hpp>
#include <set>
#include <span>

#include "engine/base/Format.h"
#include "engine/base/Resources.h"
#include "engine/layout/Attributes.h"

namespace {

// Compared with Context::depth, which templates and includes raise but a Repeat does not.
constexpr int DeepestNesting = 32;
// Written as the default of a template's attribute, it makes the use give a value.
constexpr std::string_view Required = "?";

class SourceFile {
public:
    SourceFile(const std::string& name, const std::string& text) : m_Name(name) {
        // Stores the offset just after each line break and searches on from there.
        for (size_t at = 0; (at = text.find('\n', at)) != std::string::npos;) m_LineStarts.push_back(++at);
    }

    std::string PlaceOf(ptrdiff_t offset) const {
        const auto line = std::ranges::upper_bound(m_LineStarts, static_cast<size_t>(offset)) - m_LineStarts.begin();
        return Format("{0}.xml:{1}", m_Name, line + 1);
    }

    LayoutElement Convert(pugi::xml_node node) const {
        LayoutElement element{.tag = node.name(), .place = PlaceOf(node.offset_debug())};
        for (const pugi::xml_attribute attribute : node.attributes()) {
            element.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node child : node.children()) element.children.push_back(Convert(child));
        return element;
    }

private:
    std::string m_Name;
    std::vector<size_t> m_LineStarts;
};

// Takes the attribute off the element.
std::optional<std::string> Extract(LayoutElement& element, std::string_view name) {
    const auto found = std::ranges::find(element.attributes, name, &LayoutElement::Attribute::name);
    if (found == element.attributes.end()) return std::nullopt;
    std::string value = std::move(found->value);
    element.attributes.erase(found);
    return value;
}

// Any text but "false" is true, even "0". Empty is false, so if="$name" can test a parameter whose
// default is empty.
bool IsTrue(std::string_view value) {
    return !value.empty() && value != "false";
}

// What is written where a template or a layout is used goes to the element that comes of it.
void HandDown(const LayoutElement& use, std::span<LayoutElement> results) {
    for (LayoutElement& result : results) {
        for (const auto& [name, value] : use.attributes) {
            // These two are lists, so both sides count: class="A" used with class="B" gives "A B".
            // Any other attribute of the use replaces the element's own.
            const std::string* own = name == "class" || name == "field" ? result.Find(name) : nullptr;
            result.Set(name, own ? *own + ' ' + value : value);
        }
    }
}

void Shift(LayoutElement& element, std::string_view axis, float distance) {
    if (distance == 0) return;
    const std::string* own = element.Find(axis);
    // Stays text, to be worked out when the number is read: "5*2" shifted by 40 becomes "40+5*2",
    // which is 50. With the sum in front, the element's own product stays whole.
    element.Set(axis, own ? Format("{0}+{1}", distance, *own) : ToText(distance));
}

}  // namespace

struct LayoutLibrary::Context {
    // A template starts with none but its own, an include with none at all; a Repeat adds to a
    // copy of those around it.
    std::map<std::string, std::string, std::less<>> parameters;
    const Elements* slot = nullptr;  // What stands inside the template's use, already written out.
    // Place of the outermost template use, empty outside templates.
    std::string usedAt;
    int depth = 0;
};

void LayoutLibrary::AddFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // Sorted, so that of two templates with one name the same one wins, whatever order the folder
    // is listed in.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (entry.path().extension() == ".xml") files.insert(entry.path());
    }
    if (error) m_Errors.Add(folder.string(), error.message());
    for (const auto& file : files) {
        Add(file.lexically_relative(folder).replace_extension().generic_string(), ReadFile(file).value_or(""));
    }
}

void LayoutLibrary::Add(const std::string& name, const std::string& xml) {
    const SourceFile file(name, xml);
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size()); !result) {
        return m_Errors.Add(file.PlaceOf(result.offset), result.description());
    }

    LayoutElement root = file.Convert(document.document_element());
    Elements& layout = m_Layouts[name];
    if (root.tag != "Layout") return layout.push_back(std::move(root));

    // The name is taken off a template because ExpandTemplate treats each attribute that is left
    // as a parameter with its default.
    for (LayoutElement& element : root.children) {
        if (element.tag != "Template") {
            layout.push_back(std::move(element));
        } else if (const std::string tag = Extract(element, "name").value_or(""); !m_Templates.contains(tag)) {
            m_Templates[tag] = std::move(element);
        } else {
            m_Errors.Add(element.place, Format("a second template \"{0}\", after {1}", tag, m_Templates[tag].place));
        }
    }
}

std::optional<LayoutElement> LayoutLibrary::Expand(const std::string& name) {
    Elements out;
    // Starts as if an Include had asked for the layout, so an unknown name is reported there, with
    // the name as its place.
    ExpandInclude({.attributes = {{"layout", name}}, .place = name}, {}, out);
    if (out.size() > 1) m_Errors.Add(name, "the layout must hold one element");
    if (out.size() != 1) return std::nullopt;
    return std::move(out.front());
}

void LayoutLibrary::ExpandAll(const Elements& elements, const Context& context, Elements& out) {
    for (const LayoutElement& element : elements) ExpandOne(element, context, out);
}

void LayoutLibrary::ExpandOne(const LayoutElement& source, const Context& context, Elements& out) {
    // Parameters go in first, so that the conditions below can depend on them. The children are
    // left out here and take theirs when they are expanded.
    LayoutElement element = WithParameters(source, context);
    if (context.depth > DeepestNesting) return m_Errors.Add(source.place, "a template or layout contains itself");
    if (!IsTrue(Extract(element, "if").value_or("true")) || IsTrue(Extract(element, "unless").value_or(""))) return;

    if (m_Templates.contains(element.tag)) return ExpandTemplate(std::move(element), source.children, context, out);
    // An empty attribute counts as not written. Templates are served before this, since there an
    // empty value overrides a default.
    std::erase_if(element.attributes, [](const auto& attribute) { return attribute.value.empty(); });
    if (element.tag == "Repeat") return ExpandRepeat(element, source.children, context, out);
    if (element.tag == "Include") return ExpandInclude(std::move(element), context, out);
    // Copied, not moved, because a template may have several slots. Outside a template, a Slot
    // stays an ordinary element.
    if (element.tag == "Slot" && context.slot) {
        out.insert(out.end(), context.slot->begin(), context.slot->end());
        return;
    }
    ExpandAll(source.children, context, element.children);
    out.push_back(std::move(element));
}

void LayoutLibrary::ExpandRepeat(const LayoutElement& use, const Elements& body, const Context& context,
                                 Elements& out) {
    Attributes attributes(use, m_Errors);
    std::vector<std::string> items;
    attributes.Read("of", items);
    int count = static_cast<int>(items.size());
    int columns = 0;
    float dx = 0;
    float dy = 0;
    // "count" is read only if "of" gave no items.
    if (items.empty() && !attributes.Read("count", count)) attributes.Fail("a repeat needs \"count\" or \"of\"");
    attributes.Read("columns", columns);
    attributes.Read("dx", dx);
    attributes.Read("dy", dy);
    for (const auto* unknown : attributes.Untaken())
        attributes.Fail(Format("unknown attribute \"{0}\"", unknown->name));

    Context inner = context;
    for (int i = 0; i < count; ++i) {
        inner.parameters["i"] = ToText(i);
        if (!items.empty()) inner.parameters["item"] = items[i];
        const size_t first = out.size();
        ExpandAll(body, inner, out);
        // One pass may add several elements, and each is shifted. The span is taken anew because
        // appending may move the list's storage.
        for (LayoutElement& element : std::span(out).subspan(first)) {
            // With 3 columns, dx 100 and dy 50, pass 4 stands in column 1 of row 1 and moves by
            // 100 and 50. Without columns it moves by 400 and 200.
            Shift(element, "x", dx * static_cast<float>(columns > 0 ? i % columns : i));
            Shift(element, "y", dy * static_cast<float>(columns > 0 ? i / columns : i));
        }
    }
}

void LayoutLibrary::ExpandInclude(LayoutElement use, const Context& context, Elements& out) {
    const std::string name = Extract(use, "layout").value_or("");
    const auto layout = m_Layouts.find(name);
    if (layout == m_Layouts.end()) return m_Errors.Add(use.place, Format("unknown layout \"{0}\"", name));

    const size_t first = out.size();
    // The new context holds only the depth, so the parameters and slot around an Include do not
    // reach into the layout.
    ExpandAll(layout->second, {.depth = context.depth + 1}, out);
    HandDown(use, std::span(out).subspan(first));
}

void LayoutLibrary::ExpandTemplate(LayoutElement use, const Elements& content, const Context& context, Elements& out) {
    const LayoutElement& definition = m_Templates.at(use.tag);
    Elements slot;
    // Written out in the user's context, so "$name" in the content means the user's parameter, not
    // the template's.
    ExpandAll(content, context, slot);

    Context inner{
        .slot = &slot, .usedAt = context.usedAt.empty() ? use.place : context.usedAt, .depth = context.depth + 1};
    for (const auto& [name, fallback] : definition.attributes) {
        // Extract takes parameters off the use, and what is left is handed down. For a template
        // with width="100", a use with width="80" x="5" sets width to 80 and passes x on.
        const std::string& value = inner.parameters[name] = Extract(use, name).value_or(fallback);
        if (value == Required) m_Errors.Add(use.place, Format("{0} needs \"{1}\"", use.tag, name));
    }
    // Only after the parameters are read, as they may be empty. Left in, an empty attribute would
    // wipe out the result's own in HandDown.
    std::erase_if(use.attributes, [](const auto& attribute) { return attribute.value.empty(); });

    const size_t first = out.size();
    ExpandAll(definition.children, inner, out);
    HandDown(use, std::span(out).subspan(first));

    // Content that the template has no slot for goes after its own children.
    const auto hasSlot = [](const auto& self, const LayoutElement& element) -> bool {
        // Looks at the template as written, so a Slot that a condition drops still counts. The
        // lambda gets itself as an argument to recurse.
        return element.tag == "Slot" ||
               std::ranges::any_of(element.children, [&](const LayoutElement& child) { return self(self, child); });
    };
    // If the template gave no element, out.back() would not be one of its own.
    if (!slot.empty() && out.size() > first && !hasSlot(hasSlot, definition)) {
        std::ranges::move(slot, std::back_inserter(out.back().children));
    }
}

// The element without its children, with "$name" and "${name}" replaced in its attributes.
LayoutElement LayoutLibrary::WithParameters(const LayoutElement& source, const Context& context) {
    constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    LayoutElement element{.tag = source.tag, .attributes = source.attributes, .place = source.place};
    if (!context.usedAt.empty()) element.place += ", used at " + context.usedAt;

    for (auto& [attribute, value] : element.attributes) {
        for (size_t at = 0; (at = value.find('$', at)) != std::string::npos;) {
            // Braces end a name before more letters: "${i}px" reads i, while "$ipx" reads ipx. A
            // "$" at the end gives an empty name.
            const bool isBraced = value[at + 1] == '{';
            const size_t start = at + 1 + isBraced;
            const std::string name = value.substr(start, value.find_first_not_of(letters, start) - start);
            const auto parameter = context.parameters.find(name);
            if (parameter == context.parameters.end()) {
                m_Errors.Add(element.place, Format("unknown parameter \"{0}\"", name));
                break;
            }
            value.replace(at, 1 + name.size() + 2 * isBraced, parameter->second);
            // Skips the inserted text, so a "$" in a parameter's value is not replaced again.
            at += parameter->second.size();
        }
    }
    return element;
}
