#include "engine/scene/InputRouter.h"

#include <algorithm>
#include <utility>

#include "engine/base/Time.h"
#include "engine/scene/DrawList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"

namespace {

// A touch that moves further than this along a list is a drag, and no longer a press.
constexpr float DragThreshold = 12;
// A stopped input method hands its draft over within so many frames.
constexpr int64_t FlushFrames = 10;

ScrollView* ScrollViewAround(const Widget* widget) {
    return widget ? widget->GetNode().GetInParents<ScrollView>() : nullptr;
}

}  // namespace

bool InputRouter::IsKeyHeld(Key key) const {
    return (key == Key::Back || !Focus()) && (m_HeldKeys.contains(key) || m_PressedKeys.contains(key));
}

std::optional<Vec2> InputRouter::PositionOf(int pointer) const {
    const auto touch = m_Touches.find(pointer);
    if (touch == m_Touches.end()) return std::nullopt;
    return touch->second.position;
}

TextInput* InputRouter::Focus() const {
    return m_Focus.Get();
}

void InputRouter::SetFocus(TextInput* input) {
    // As on a phone, what the input method has so far counts as typed once the player turns to something else, such
    // as the button that sends it.
    if (Focus() && Focus() != input) {
        m_Committed = Focus()->CommitDraft();
        m_CommitFrame = Time::FrameNumber();
    }
    m_Focus = input;
}

void InputRouter::Dispatch(const InputEvent& event) {
    using enum InputEvent::Kind;
    if (event.kind == PointerDown || event.kind == PointerMove || event.kind == PointerUp) {
        m_CurrentPointer = event.pointer;
        m_CurrentPosition = event.position;
    }
    switch (event.kind) {
        case PointerDown: Press(event.pointer, event.position); break;
        case PointerMove: Move(event.pointer, event.position); break;
        case PointerUp: Release(event.pointer, event.position); break;
        case PointerCancel: Release(event.pointer, std::nullopt); break;
        case Wheel:
            if (ScrollView* view = ScrollViewAround(WidgetAt(event.position))) view->TurnWheel(event.notches);
            break;
        case KeyDown:
            m_Committed.clear();
            PressKey(event);
            break;
        case KeyUp: m_HeldKeys.erase(event.key); break;
        case Text:
            // Some input methods hand their draft over when they are stopped, and it must not be typed twice.
            if (std::exchange(m_Committed, {}) == event.text && Time::FrameNumber() - m_CommitFrame <= FlushFrames) {
                break;
            }
            if (Focus()) Focus()->Insert(event.text);
            break;
        case Composition:
            m_Committed.clear();
            if (Focus()) Focus()->Compose(event.text);
            break;
        default: break;
    }
}

void InputRouter::ReleaseAll() {
    while (!m_Touches.empty()) Release(m_CurrentPointer = m_Touches.begin()->first, std::nullopt);
    m_HeldKeys.clear();
}

Widget* InputRouter::WidgetAt(Vec2 point) const {
    return DrawList(m_Root).WidgetAt(point);
}

bool InputRouter::IsHeldByAnother(const Widget* target) const {
    return std::ranges::any_of(m_Touches, [&](const auto& entry) {
        const Touch& touch = entry.second;
        const Widget* held = touch.target.Get();
        // A finger that rests on a window's backdrop or a greyed button, or where a control has gone, holds nothing.
        if (held && !(held->WorksByTouch() && held->IsActiveInHierarchy())) held = nullptr;
        if (target && held == target) return true;
        if (target && target->HasOwnFinger()) return false;
        return (held && !held->HasOwnFinger()) || (touch.scrollView && touch.scrollView->IsActiveInHierarchy());
    });
}

void InputRouter::Press(int pointer, Vec2 position) {
    Release(pointer, std::nullopt);
    Widget* target = WidgetAt(position);
    // Such a finger touches nothing until it lifts.
    if (IsHeldByAnother(target)) {
        m_Touches[pointer] = {position, position};
        return;
    }
    if (target != Focus()) SetFocus(nullptr);

    ScrollView* view = target && !target->KeepsDrags() ? ScrollViewAround(target) : nullptr;
    // A touch that catches a gliding list only stops it.
    if (view && view->Catch()) target = nullptr;
    m_Touches[pointer] = {position, position, target, view};
    if (target) target->OnPress(position);
}

void InputRouter::Move(int pointer, Vec2 position) {
    const auto found = m_Touches.find(pointer);
    if (found == m_Touches.end()) return;
    Touch& touch = found->second;
    float travel = position.y - std::exchange(touch.position, position).y;

    if (!touch.isScrolling && touch.scrollView && std::abs(position.y - touch.start.y) > DragThreshold) {
        touch.isScrolling = true;
        travel = position.y - touch.start.y;
        if (const Handle<Widget> target = std::exchange(touch.target, {})) target->OnRelease();
    }
    if (touch.isScrolling && touch.scrollView) touch.scrollView->Drag(travel);
    if (touch.target) touch.target->OnDrag(position);
}

// Without a position the touch is cancelled, and clicks nothing.
void InputRouter::Release(int pointer, std::optional<Vec2> position) {
    const auto entry = m_Touches.extract(pointer);
    if (!entry) return;
    const Touch& touch = entry.mapped();
    if (touch.scrollView) touch.scrollView->LetGo();
    if (!touch.target) return;

    const bool isClick = position && WidgetAt(*position) == touch.target.Get();
    touch.target->OnRelease();
    if (isClick) touch.target->OnClick();
}

void InputRouter::PressKey(const InputEvent& event) {
    if (event.key == Key::Back) SetFocus(nullptr);
    if (Focus()) {
        Focus()->Edit(event.key);
    } else if (!event.isRepeat) {
        m_HeldKeys.insert(event.key);
        m_PressedKeys.insert(event.key);
    }
}
