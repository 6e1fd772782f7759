#pragma once

#include <memory>

#include "engine/scene/Node.h"

class ClassRegistry;
struct LayoutElement;

// A piece of layout that is built on demand: a row, a drop, another player's figure. Its handlers may belong to
// the classes around the place where it is built.
class Prefab : public Component {
public:
    Prefab(std::shared_ptr<const LayoutElement> element, const ClassRegistry& classes);

    // A new copy, awake, as the parent's last child.
    Node& Instantiate(Node& parent) const;

    template <class Kind>
    Kind& Instantiate(Node& parent) const {
        return *Instantiate(parent).Get<Kind>();
    }

private:
    bool IsStepped() const override { return false; }

    std::shared_ptr<const LayoutElement> m_Element;
    const ClassRegistry& m_Classes;
};
