#pragma once

#include "engine/layout/LayoutElement.h"
#include "engine/layout/Schema.h"

class Attributes;
class Signal;

// Turns a written-out layout into nodes, and binds its fields and handlers. Nothing falls back: whatever is unknown
// or left unbound is an error that names file, line and name.
class LayoutBuilder {
public:
    LayoutBuilder(const ClassRegistry& classes, LayoutErrors& errors) : m_Classes(classes), m_Errors(errors) {}

    // The new subtree is still asleep: wake it if there were no errors.
    Node& Build(const LayoutElement& element, Node& parent);

    // Builds each prefab met so far once, where it stands, so that its faults show at the start too.
    void CheckPrefabs();

private:
    // A name that is looked up once the whole tree stands.
    struct Reference {
        std::string_view text;
        Node* node;
        const LayoutElement* element;
        Signal* signal = nullptr;  // For a handler; a field has none.
    };
    struct Made {
        Behaviour* behaviour;
        const LayoutElement* element;
    };

    Node& BuildNode(const LayoutElement& element, Node& parent);
    void AddPrefab(const LayoutElement& element, Node& node);
    void AddBehaviours(const LayoutElement& element, Attributes& attributes, Node& node);
    Behaviour* AddBehaviour(std::string_view className, const LayoutElement& element, Node& node);
    void TakeRemaining(const LayoutElement& element, Attributes& attributes, Node& node);

    Behaviour* FindOwner(const Reference& reference, std::string_view& member);
    void BindField(const Reference& reference);
    void BindHandler(const Reference& reference);
    void CheckBound(const Made& made);

    const ClassRegistry& m_Classes;
    LayoutErrors& m_Errors;
    std::vector<Reference> m_References;
    std::vector<Made> m_Made;
    std::vector<std::pair<const LayoutElement*, Node*>> m_Prefabs;
};
