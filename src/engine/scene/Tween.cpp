/*
 * Changes values of nodes over time. The free functions add a tween to the scene's runner, the
 * chained setters shape it, and the runner feeds it the time of each frame. A tween turns its
 * elapsed time into eased progress and hands that to its apply function. Cancelling or finishing
 * only sets a flag, and the runner erases flagged tweens after its pass, so positions in the list
 * hold while callbacks run.
 */
#include "engine/scene/Tween.h"

#include "engine/base/Time.h"
#include "engine/scene/Scene.h"

Tween& Tween::With(Ease ease) {
    m_Ease = ease;
    return *this;
}

Tween& Tween::After(float delay) {
    m_Delay = delay;
    return *this;
}

Tween& Tween::Loop() {
    m_Repeat = Repeat::FromStart;
    return *this;
}

Tween& Tween::PingPong() {
    m_Repeat = Repeat::BackAndForth;
    return *this;
}

Tween& Tween::Then(std::function<void()> onComplete) {
    m_OnComplete = std::move(onComplete);
    return *this;
}

void Tween::Advance(float seconds) {
    m_Elapsed += seconds;
    const auto running = static_cast<float>(m_Elapsed - m_Delay);
    // Nothing is applied during the delay: with a delay of 0.5 and 0.2 elapsed, running is -0.3.
    if (running + Time::Tolerance < 0) return;

    const bool isTurnOver = running + Time::Tolerance >= m_Duration;
    // The last step of a turn lands exactly on 1, however far the frame overshot. A duration of 0
    // counts as over at once and never reaches the division.
    const float progress = isTurnOver ? 1 : Eased(m_Ease, running / m_Duration);
    if (m_Apply) m_Apply(m_IsReturning ? 1 - progress : progress);
    // The apply function may have cancelled this tween, and then neither a completion nor another
    // turn follows.
    if (!isTurnOver || m_IsOver) return;

    if (m_Repeat == Repeat::Never) {
        m_IsOver = true;
        if (m_OnComplete) m_OnComplete();
        return;
    }
    // The overshoot carries over, up to one whole turn: with a duration of 1 and running at 1.05,
    // the next turn begins with 0.05 elapsed.
    m_Elapsed = std::clamp(running - m_Duration, 0.f, m_Duration);
    if (m_Repeat == Repeat::BackAndForth) m_IsReturning = !m_IsReturning;
}

Tween& TweenRunner::Add(Node& owner, float seconds, std::function<void(float)> apply, bool needsActiveOwner) {
    Tween& tween = *m_Tweens.emplace_back(std::make_unique<Tween>());
    tween.m_Owner = &owner;
    tween.m_Duration = seconds;
    tween.m_Apply = std::move(apply);
    tween.m_NeedsActiveOwner = needsActiveOwner;
    tween.m_FirstFrame = Time::FrameNumber() + 1;
    return tween;
}

void TweenRunner::Cancel(const Node& owner) {
    for (const auto& tween : m_Tweens) {
        if (tween->m_Owner.Get() == &owner) tween->m_IsOver = true;
    }
}

void TweenRunner::Advance(float seconds) {
    // By position, because a step may add tweens.
    for (size_t i = 0; i < m_Tweens.size(); ++i) {
        Tween& tween = *m_Tweens[i];
        // Must come before the step, because the property tweens below hold their node by plain
        // reference. A tween whose owner is gone ends without its completion.
        if (!tween.m_Owner) tween.m_IsOver = true;
        // The frame test also holds back tweens added during this very pass, which the loop still
        // reaches.
        if (tween.m_IsOver || Time::FrameNumber() < tween.m_FirstFrame) continue;
        if (!tween.m_NeedsActiveOwner || tween.m_Owner->IsActiveInHierarchy()) tween.Advance(seconds);
    }
    std::erase_if(m_Tweens, [](const auto& tween) { return tween->m_IsOver; });
}

namespace {

template <class Value>
Tween& TweenProperty(Node& node, void (Node::*set)(Value), Value from, Value to, float seconds) {
    return Scene::Current().Tweens().Add(node, seconds,
                                         [&node, set, from, to](float at) { (node.*set)(Lerp(from, to, at)); });
}

}  // namespace

Tween& TweenValue(Node& node, float from, float to, float seconds, std::function<void(float)> apply) {
    const auto step = [from, to, apply = std::move(apply)](float at) { apply(Lerp(from, to, at)); };
    return Scene::Current().Tweens().Add(node, seconds, step, true).With(Ease::OutExpo);
}

Tween& TweenX(Node& node, float to, float seconds) {
    return TweenProperty(node, &Node::SetX, node.Position().x, to, seconds);
}

Tween& TweenY(Node& node, float to, float seconds) {
    return TweenProperty(node, &Node::SetY, node.Position().y, to, seconds);
}

Tween& TweenScale(Node& node, float to, float seconds) {
    // Naming the type picks the Vec2 overload of SetScale and lets the braces convert.
    return TweenProperty<Vec2>(node, &Node::SetScale, node.Scale(), {to, to}, seconds);
}

Tween& TweenAlpha(Node& node, float from, float to, float seconds) {
    // Applied at once, since the first step comes only in a later frame and the old alpha would
    // show until then.
    node.SetAlpha(from);
    return TweenProperty(node, &Node::SetAlpha, from, to, seconds);
}

void DelayedCall(Node& node, float seconds, std::function<void()> call) {
    // Without an apply function the tween is a plain timer, and its completion is the call.
    Scene::Current().Tweens().Add(node, seconds, nullptr).Then(std::move(call));
}

void CancelTweens(const Node& node) {
    Scene::Current().Tweens().Cancel(node);
}
