#pragma once

#include <string>
#include <string_view>
#include <vector>

// One element of a layout, and where it was written.
struct LayoutElement {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<LayoutElement> children;
    std::string place;  // "file:line", followed by where its template was used.

    const std::string* Find(std::string_view name) const;
    void Set(std::string_view name, std::string value);
};

// What is wrong with a layout, a line for each fault.
class LayoutErrors {
public:
    void Add(std::string_view place, std::string_view message);
    bool IsEmpty() const { return m_Lines.empty(); }
    std::string Text() const;

private:
    std::vector<std::string> m_Lines;
};
