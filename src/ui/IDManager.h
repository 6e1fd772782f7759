#pragma once

#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"

// A node's number. From 20000 up it is that of the caption which the node's label shows.
class WidgetID : public Behaviour {
public:
    static constexpr int Unregistered = -1;

    static void Describe(Schema<WidgetID>& schema);

    // Shows the caption in the selected language. Any other widget is left alone.
    void ShowCaption();

    int m_ID = Unregistered;

private:
    void Awake() override { ShowCaption(); }
    bool IsStepped() const override { return false; }
};

// Marks a label that CommonFuctions::ActiveSubBtnState tints to match the button above it.
class ButtonDisableLink : public Behaviour {};

// Finds nodes by their numbers. It knows those that were in the scene at the start; of two with one number, the first.
namespace IDManager {

void Init();

Node* FindNode(int index);

// The node of that number, or its component of that kind. Null when there is none.
template <class Kind>
Kind* FindInID(int index) {
    Node* node = FindNode(index);
    if constexpr (std::is_same_v<Kind, Node>) {
        return node;
    } else {
        return node ? node->Get<Kind>() : nullptr;
    }
}

// Binds the click of that button to a handler that the target's class lists.
void SetButtonEvent(int index, Behaviour& target, std::string_view functionName);

// The children go at the end of the frame, but are seen no more from now on.
void ClearSubObj(Node& root);

template <class Kind>
Kind* FindChildByName(Node& root, std::string_view name) {
    Node* found = nullptr;
    root.Walk([&](Node& node) {
        if (!found && node.Name() == name) found = &node;
    });
    return found ? found->Get<Kind>() : nullptr;
}

}  // namespace IDManager
