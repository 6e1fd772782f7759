/*
 * Lets a panel pass its order and clip on through the DrawState that Adjust changes. ColorRect and
 * BlurEffect are thin calls to the canvas and the scene.
 */
#include "engine/ui/Panel.h"

#include "engine/layout/Attributes.h"
#include "engine/scene/Scene.h"

int Panel::SortingOrder() const {
    if (m_Order) return *m_Order;
    // Starts above this panel and repeats until one has an order; the result is 0 when none does.
    const Panel* outer = GetNode().Parent()->GetInParents<Panel>();
    return outer ? outer->SortingOrder() : 0;
}

void Panel::Configure(Attributes& attributes) {
    Widget::Configure(attributes);
    if (int order = 0; attributes.Read("order", order)) m_Order = order;
    attributes.Read("clip", m_Clips);
}

void Panel::Adjust(DrawState& state) const {
    if (m_Order) state.order = *m_Order + GetNode().Lift();
    // Intersecting means that an inner panel can narrow the outer clip but not widen it.
    if (m_Clips) state.clip = state.clip.Intersection(state.transform.Apply(Bounds()));
}

void ColorRect::Draw(Canvas& canvas, const DrawState& state) {
    canvas.DrawRect(state.transform, Bounds(), Tinted(state).color);
}

void BlurEffect::SetEnabled(bool isEnabled) {
    Scene::Current().SetBlur(isEnabled);
}
