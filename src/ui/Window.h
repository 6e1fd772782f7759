#pragma once

#include <string_view>
#include <utility>

class Model;
class Node;

// Shows a window's main panel, through the show animation that it carries if any, and pushes it on the blur stack.
void ShowPanel(Node& mainPanel);
// The reverse. The panel leaves the stack at once, even while it is still sliding away.
void HidePanel(Node& mainPanel);

// The two ends of the window convention, for any class with `m_isVisible` and `m_MainPanel`. Each does nothing when
// the window is in that state already.
void ShowWindow(auto& window) {
    if (!std::exchange(window.m_isVisible, true)) ShowPanel(*window.m_MainPanel);
}

void HideWindow(auto& window) {
    if (std::exchange(window.m_isVisible, false)) HidePanel(*window.m_MainPanel);
}

// Empties the root and puts that model under it, lifted by the root's CharSortOrderController if it has one. The
// model lives until the root is next emptied, so keep it in a Handle.
Model& PlaceModel(Node& root, std::string_view name);

// Plays an effect again from its start.
void Replay(Node& effect);
