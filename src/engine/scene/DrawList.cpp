/*
 * Flattens a subtree into a sorted list that serves both drawing and touches. Collect walks down
 * the tree with a DrawState passed by value, so what a node changes reaches its descendants but
 * not its siblings. Draw then goes through the items forwards and WidgetAt backwards. The items
 * hold plain pointers, so the widgets must outlive the list.
 */
#include "engine/scene/DrawList.h"

#include <ranges>
#include <span>

#include "engine/ui/Button.h"

namespace {

constexpr float FaintestAlpha = 1 / 255.f;

// Which widgets draw the items. While they are the same, a blur of them may be kept for a few frames.
uint64_t ContentsOf(std::span<const DrawList::Item> items) {
    uint64_t contents = items.size();
    for (const DrawList::Item& item : items) {
        // Multiplying after each widget makes the order count too. Their states are left out, so a
        // widget that only moves does not change the result.
        contents = (contents ^ reinterpret_cast<uintptr_t>(item.widget)) * 0x100000001b3;
    }
    return contents;
}

void DrawItems(Canvas& canvas, std::span<const DrawList::Item> items) {
    // Assumes that the canvas starts with the whole screen as its clip, which is why the last line
    // puts it back.
    Rect clip = ScreenRect;
    for (const auto& [widget, state] : items) {
        if (state.paint.color.a < FaintestAlpha) continue;
        if (state.clip != clip) canvas.SetClip(clip = state.clip);
        widget->Draw(canvas, state);
    }
    canvas.SetClip(ScreenRect);
}

}  // namespace

DrawList::DrawList(Node& root, Scope scope) : m_Scope(scope) {
    DrawState state;
    if (root.Parent()) state.transform = root.Parent()->WorldTransform();
    Collect(root, state);
    // Within one order the greater depth is drawn first, and ties keep the order of the tree.
    std::ranges::stable_sort(m_Items, [](const Item& a, const Item& b) {
        return a.state.order != b.state.order ? a.state.order < b.state.order : a.state.depth > b.state.depth;
    });
}

void DrawList::Collect(Node& node, DrawState state) {
    if (!node.IsActiveInHierarchy()) return;
    state.transform = state.transform * node.LocalTransform();
    state.paint.color.a *= std::clamp(node.Alpha(), 0.f, 1.f);
    state.depth += node.Position().z;
    state.order += node.Lift();
    state.isTouchable &= node.IsTouchable();
    if (const Button* button = node.SinkingButton()) button->SinkParent(state);

    if (Widget* widget = node.GetWidget()) {
        widget->Adjust(state);
        const Item item{widget, state};
        // A widget out of view is left out, but its children are still visited, as they may be in
        // view.
        if (m_Scope == Scope::All || item.ScreenBounds().Overlaps(state.clip)) m_Items.push_back(item);
    }
    for (const auto& child : node.Children()) Collect(*child, state);
}

void DrawList::Draw(Canvas& canvas, bool isBlurOn) const {
    const auto isBlurred = [](const Item& item) { return item.widget->GetNode().GetLayer() == Layer::UI_Blur; };
    // The last item on the blur layer ends the blurred run, so sharp items behind it are blurred
    // too. If only the second of three items is on that layer, the first two are blurred. With
    // none the run is empty.
    const auto firstSharp =
        isBlurOn ? std::find_if(m_Items.rbegin(), m_Items.rend(), isBlurred).base() : m_Items.begin();
    const std::span<const Item> blurred{m_Items.begin(), firstSharp};
    if (!blurred.empty()) canvas.DrawBlurred([&] { DrawItems(canvas, blurred); }, ContentsOf(blurred));
    DrawItems(canvas, {firstSharp, m_Items.end()});
}

Widget* DrawList::WidgetAt(Vec2 point) const {
    for (const auto& [widget, state] : m_Items | std::views::reverse) {
        if (!state.isTouchable || !widget->TakesTouches() || !state.clip.Contains(point)) continue;
        // By the node's own transform: a button that sinks under the finger must not slip away from it.
        if (widget->TouchBounds().Contains(widget->ToLocal(point))) return widget;
    }
    return nullptr;
}
