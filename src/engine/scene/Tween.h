#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ease.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Handle.h"

class Node;

// A change over game time that belongs to a node, and ends with it. Shape it right where it is made:
//
//     TweenY(panel, 0, 0.3f).With(Ease::OutQuart).Then([this] { ... });
class Tween {
public:
    Tween& With(Ease ease);
    // Every turn of a loop waits this long again.
    Tween& After(float delay);
    Tween& Loop();
    Tween& PingPong();
    Tween& Then(std::function<void()> onComplete);

private:
    friend class TweenRunner;

    enum class Repeat { Never, FromStart, BackAndForth };

    void Advance(float seconds);

    Handle<Node> m_Owner;
    std::function<void(float)> m_Apply;
    std::function<void()> m_OnComplete;
    float m_Duration = 0;
    float m_Delay = 0;
    double m_Elapsed = 0;
    int64_t m_FirstFrame = 0;
    Ease m_Ease = Ease::Linear;
    Repeat m_Repeat = Repeat::Never;
    bool m_NeedsActiveOwner = false;
    bool m_IsReturning = false;
    bool m_IsOver = false;
};

// Hands each value to `apply`. It stands still while its node is inactive, and its default ease is OutExpo.
Tween& TweenValue(Node& node, float from, float to, float seconds, std::function<void(float)> apply);

// These start from where the node is now, go on while it is inactive, and are linear by default.
Tween& TweenX(Node& node, float to, float seconds);
Tween& TweenY(Node& node, float to, float seconds);
Tween& TweenScale(Node& node, float to, float seconds);
Tween& TweenAlpha(Node& node, float from, float to, float seconds);

// Runs whether or not the node is active by then.
void DelayedCall(Node& node, float seconds, std::function<void()> call);

// Ends the node's own tweens and delayed calls where they stand, without completing them.
void CancelTweens(const Node& node);

// The scene's tweens and delayed calls. Each first moves in the frame after the one that made it.
class TweenRunner {
public:
    Tween& Add(Node& owner, float seconds, std::function<void(float)> apply, bool needsActiveOwner = false);
    void Cancel(const Node& owner);
    void Advance(float seconds);

private:
    std::vector<std::unique_ptr<Tween>> m_Tweens;
};
