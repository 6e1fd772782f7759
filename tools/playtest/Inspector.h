#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

// Looks at the running scene as a player would, and finds things in it by the names that the code gives them.
namespace Inspector {

// The objects of a class that are showing, in reading order. The only object of its class counts even while hidden.
std::vector<Behaviour*> ObjectsOf(std::string_view className);

// The node that "m_Field" or "m_Field[2]" refers to, or null.
Node* FieldOf(Behaviour& object, std::string_view field);

// The showing controls that are bound to "Class.Handler", in reading order.
std::vector<Widget*> ControlsBoundTo(std::string_view handler);

// One of those. The index counts the objects of the class, as it does for their fields, or the controls when there is
// only one object. Without an index it is the first control that is showing.
Widget* ControlOf(std::string_view handler, std::optional<int> index);

// What the layout calls a widget, for a message.
std::string Describe(Widget& widget);

// The texts that are showing.
std::vector<std::string> Labels();
// The controls and inputs that a tap can reach now, if need be by scrolling, back to front.
std::vector<Widget*> Reachable();
// Each "Class.Handler" that a tap can reach now.
std::vector<std::string> Controls();
// The handlers that the layout binds to the widget.
std::vector<std::string> HandlersOf(Widget& widget);
// Texts that overflow, missing glyphs and resources, and controls that the screen's edge cuts off.
std::vector<std::string> Problems();

}  // namespace Inspector
