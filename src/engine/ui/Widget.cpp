/*
 * Runs the handlers bound to a signal, and gives a widget its box, its layout attributes and its
 * tint.
 */
#include "engine/ui/Widget.h"

#include "engine/layout/Attributes.h"

void Signal::Connect(std::string name, std::function<void()> handler) {
    m_Handlers.emplace_back(std::move(name), std::move(handler));
}

void Signal::Emit() const {
    // A copy, because a handler may connect another.
    for (const auto& [name, handler] : std::vector(m_Handlers)) handler();
}

// In order of connection; a name connected twice is listed twice.
std::vector<std::string> Signal::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, handler] : m_Handlers) names.push_back(name);
    return names;
}

// The pivot is a fraction of the size: a box of 100 by 40 with pivot {0, 1} runs from (0, -40) to
// (100, 0).
Rect Widget::Bounds() const {
    const Vec2 corner{-m_Pivot.x * m_Size.x, -m_Pivot.y * m_Size.y};
    return {corner.x, corner.y, corner.x + m_Size.x, corner.y + m_Size.y};
}

void Widget::Configure(Attributes& attributes) {
    attributes.Read("w", m_Size.x);
    attributes.Read("h", m_Size.y);
    attributes.Read("color", m_Color);
    attributes.Read("blocks", m_BlocksTouches);
    attributes.Choose("pivot", m_Pivot,
                      {{"centre", {0.5f, 0.5f}},
                       {"left", {0, 0.5f}},
                       {"right", {1, 0.5f}},
                       {"top", {0.5f, 1}},
                       {"bottom", {0.5f, 0}},
                       {"topleft", {0, 1}}});
}

// Works on a copy, so the state's own paint stays untinted for whatever else is drawn with it.
Paint Widget::Tinted(const DrawState& state) const {
    Paint paint = state.paint;
    paint.color = paint.color * m_Color;
    return paint;
}
