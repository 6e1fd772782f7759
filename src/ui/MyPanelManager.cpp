/*
 * Animates a panel's entrance and the effects that follow it. BringIn waits out the delay, notes
 * the rest pose if that has not been done, puts the panel at its starting pose and starts the
 * tweens that m_CurAction calls for. When the tween given by BeginEntrance ends, BringEnd starts
 * the lasting effects or dismisses the panel. The tweens set their values through small step
 * methods, which work from the rest pose that init saved. BringInAction and DismissInAction play a
 * separate bounce around that pose.
 */
#include "ui/MyPanelManager.h"

using enum enum_Actions;

namespace {

constexpr float EntranceTime = 0.25f;
// In screens: how far away a sliding panel, and a banner that flies through, begin.
constexpr float SlideDistance = 1.55f;
constexpr float FlightDistance = 2.4f;
constexpr float BounceScale = 1.2f;

// The pause that comes before a beat or a wobble when a full series has been done.
float PauseBefore(int& done, int series, float pause) {
    // With a series of 2 the calls at counts 0 and 1 give no pause. At 2 the count returns to 0
    // and the pause comes before the third beat. A series of 0 pauses before every beat.
    if (done < series) return 0;
    done = 0;
    return pause;
}

}  // namespace

void MyPanelManager::Describe(Schema<MyPanelManager>& schema) {
    schema.FIELD(m_PlayOnStart).FIELD(m_StartDelay).FIELD(m_CurAction).FIELD(m_LeftRightTopBottomMoveSpeed);
    schema.FIELD(m_ExploTime).FIELD(m_ExploSize).OPTIONAL_FIELD(m_TransformRoot).FIELD(m_AutoDismiss);
    schema.FIELD(m_InBringAction).FIELD(m_InBring_MoveLength).FIELD(m_BringInActionStartDelay);
    schema.FIELD(m_Blink).FIELD(m_BlickScaleExplo).FIELD(m_BlinkingMinAlpha).FIELD(m_BlinkingTime);
    schema.FIELD(m_BlinkingDelayTime).FIELD(m_Rotation).FIELD(m_RotationSpeed).FIELD(m_RotationDir);
    schema.FIELD(m_PingPong).FIELD(m_PingPongMoveRange).FIELD(m_PingPongMoveTime);
    schema.FIELD(m_HeartBeat).FIELD(m_HeartBeatMaxScale).FIELD(m_HeartBeatTime).FIELD(m_HeartBeatCount);
    schema.FIELD(m_HeartBeatDelay).FIELD(m_Dalang).FIELD(m_DalangMaxScale).FIELD(m_DalangTime);
    schema.FIELD(m_DalangCount).FIELD(m_DalangDelay);
    schema.HANDLER(BringIn).HANDLER(Dismiss).HANDLER(BringInAction).HANDLER(DismissInAction);
    schema.HANDLER(Disable).HANDLER(ScaleEnd);
}

void MyPanelManager::Start() {
    // If an entrance has already run init, starting another here would play it over again.
    if (m_init) return;
    init();
    if (m_PlayOnStart) BringIn();
}

// Takes note of the rest pose, once.
void MyPanelManager::init() {
    // The pose may be read only before the panel is first moved. A later reading could take a
    // starting point off screen for the rest position.
    if (std::exchange(m_init, true)) return;
    m_TransformRootStartPos = GetNode().WorldPosition();
    m_SaveLocalPos = GetNode().Position();
    m_StartLocalScale = GetNode().Scale();
    changeAlpha(0);
    ResetPos();
}

void MyPanelManager::ResetPos() {
    const Vec3 rest = m_SaveLocalPos;
    switch (m_CurAction) {
        // Each sliding case stores the starting point in m_TargetPos, from which the entrance
        // tween sets out, and moves the panel there at once. With a rest of 0 and a screen 1000
        // wide, Left gives -1550.
        case Left: return MoveAction(m_TargetPos = rest.x - SlideDistance * ScreenSize.x);
        case Right: return MoveAction(m_TargetPos = rest.x + SlideDistance * ScreenSize.x);
        case Top: return MoveAction(m_TargetPos = rest.y + SlideDistance * ScreenSize.y);
        case Bottom: return MoveAction(m_TargetPos = rest.y - SlideDistance * ScreenSize.y);
        case LeftToRightCenterSlow: return MoveAction(m_TargetPos = rest.x - FlightDistance * ScreenSize.x);
        case RightToLeftCenterSlow: return MoveAction(m_TargetPos = rest.x + FlightDistance * ScreenSize.x);
        case X:
        case Y:
        case XY: return ScaleAction(0.001f);
        case XYInverse: return ScaleAction(1.5f);
        case XYExplo: return ScaleAction(1);
        case DisableAlpha:
        case Alpha: return;
    }
}

void MyPanelManager::BringIn() {
    // Tweens left from an earlier entrance or a looping effect would go on writing the same values
    // as the new ones.
    CancelTweens(GetNode());
    SetActive(true);
    StartRoutine(BringInAfterDelay());
}

Routine MyPanelManager::BringInAfterDelay() {
    // Without a delay it must not wait at all: hidden in that one frame, it would stay invisible for good.
    if (m_StartDelay > 0) co_await WaitSeconds{m_StartDelay};
    // BringIn can be called before Start has run, so the rest pose must be secured here before
    // ResetPos uses it.
    init();
    ResetPos();
    BeginEntrance().Then([this] { BringEnd(); });
}

// Gives the tween that ends the entrance.
Tween& MyPanelManager::BeginEntrance() {
    constexpr Step fade = &MyPanelManager::changeAlpha;
    constexpr Step move = &MyPanelManager::MoveAction;
    constexpr Step scale = &MyPanelManager::ScaleAction;
    switch (m_CurAction) {
        case DisableAlpha: return Animate(fade, alpha, 1, 0.1f);
        case Alpha: return Animate(fade, alpha, 1, 1.25f);
        case Left:
        case Right:
            // The slide and the fade take equally long, so the fade can stand for both as the end
            // of the entrance. It sets out from the present alpha, not from 0.
            Animate(move, m_TargetPos, m_SaveLocalPos.x, m_LeftRightTopBottomMoveSpeed);
            return Animate(fade, alpha, 1, m_LeftRightTopBottomMoveSpeed);
        case Top:
        case Bottom:
            Animate(move, m_TargetPos, m_SaveLocalPos.y, EntranceTime);
            return Animate(fade, alpha, 1, EntranceTime);
        case X:
        case Y:
        case XY: Animate(scale, 0.01f, 1, EntranceTime); return Animate(fade, alpha, 1, EntranceTime, Ease::OutBack);
        case XYInverse:
            Animate(scale, 1.5f, 1, EntranceTime, Ease::InCirc);
            return Animate(fade, 0, 1, EntranceTime, Ease::Linear);
        case XYExplo:
            changeAlpha(1);
            Animate(fade, 1, 0, m_ExploTime, Ease::OutExpo).After(0.1f);
            return Animate(scale, 1, m_ExploSize, m_ExploTime);
        case LeftToRightCenterSlow: return FlyThrough(50);
        case RightToLeftCenterSlow: break;
    }
    // The last kind is handled after the switch, so that every path returns a tween.
    return FlyThrough(-50);
}

// Rushes in, creeps across the middle and rushes out on the other side.
Tween& MyPanelManager::FlyThrough(float creep) {
    constexpr Step move = &MyPanelManager::MoveAction;
    constexpr float rushTime = 0.6f;
    constexpr float creepTime = 2;
    const float middle = m_SaveLocalPos.x;
    changeAlpha(1);
    // The three moves start together but wait for each other through their delays. From -2400 with
    // the middle at 0 and a creep of 50, the panel goes to -50 in 0.6 seconds, to 50 in the next
    // 2, and to 2400 in the last 0.6. From the right the creep is negative, which mirrors the
    // path.
    Animate(move, m_TargetPos, middle - creep, rushTime, Ease::InCirc);
    Animate(move, middle - creep, middle + creep, creepTime, Ease::Linear).After(rushTime);
    return Animate(move, middle + creep, 2 * middle - m_TargetPos, rushTime, Ease::OutCirc).After(rushTime + creepTime);
}

void MyPanelManager::BringEnd() {
    if (m_Rotation) {
        const float angle = GetNode().Rotation();
        // The turn is counted from the present angle, and each loop begins there again.
        Animate(&MyPanelManager::SetRotation, angle, angle + m_RotationDir, m_RotationSpeed, Ease::Linear).Loop();
    }
    if (m_PingPong) {
        const float rest = m_SaveLocalPos.y;
        // The swing sets only the height, so the whole rest position is restored first.
        GetNode().SetPosition(m_SaveLocalPos);
        Animate(&MyPanelManager::MoveActionInBring, rest, rest + m_PingPongMoveRange, m_PingPongMoveTime, Ease::Linear)
            .PingPong();
    }
    if (m_HeartBeat) HeartBeat();
    if (m_Dalang) Dalang();
    if (m_Blink) Blink();

    // These entrances end faded out or off screen, so the panel is dismissed even without
    // m_AutoDismiss.
    const bool isGone =
        m_CurAction == XYExplo || m_CurAction == LeftToRightCenterSlow || m_CurAction == RightToLeftCenterSlow;
    if (m_AutoDismiss || isGone) Dismiss();
}

void MyPanelManager::Blink() {
    Tween& fade =
        Animate(&MyPanelManager::changeAlpha, 1, m_BlinkingMinAlpha, m_BlinkingTime).After(m_BlinkingDelayTime);
    if (!m_BlickScaleExplo) {
        fade.PingPong();
        return;
    }
    // Here the fade starts over instead of running back. The growth below has the same length,
    // delay and easing, so both restart in step.
    fade.With(Ease::InCirc).Loop();
    Animate(&MyPanelManager::ScaleAction, 1, m_ExploSize, m_BlinkingTime, Ease::InCirc)
        .After(m_BlinkingDelayTime)
        .Loop();
}

void MyPanelManager::HeartBeat() {
    constexpr Step scale = &MyPanelManager::SetScale;
    Animate(scale, GetNode().Scale().x, m_HeartBeatMaxScale, m_HeartBeatTime, Ease::Linear)
        .After(PauseBefore(m_HeartBeatCnt, m_HeartBeatCount, m_HeartBeatDelay))
        .Then([this] {
            // Counted at the peak, so the beat is already in the count when HeartBeat runs again
            // and asks for the pause. Each beat starts the next from its own end, so the chain has
            // no end of its own.
            ++m_HeartBeatCnt;
            Animate(scale, m_HeartBeatMaxScale, 1, m_HeartBeatTime, Ease::Linear).Then([this] { HeartBeat(); });
        });
}

void MyPanelManager::Dalang() {
    constexpr Step turn = &MyPanelManager::SetRotation;
    // Works as HeartBeat does, but on the rotation: m_DalangMaxScale is an angle here, and each
    // wobble returns to 0.
    Animate(turn, GetNode().Rotation(), m_DalangMaxScale, m_DalangTime, Ease::Linear)
        .After(PauseBefore(m_DalangCnt, m_DalangCount, m_DalangDelay))
        .Then([this] {
            ++m_DalangCnt;
            Animate(turn, m_DalangMaxScale, 0, m_DalangTime, Ease::Linear).Then([this] { Dalang(); });
        });
}

void MyPanelManager::BringInAction() {
    if (m_InBringAction != enum_InBring_Actions::None) StartRoutine(BounceAfterDelay());
}

Routine MyPanelManager::BounceAfterDelay() {
    constexpr float seconds = 0.5f;
    constexpr float upwardStart = -79;
    co_await WaitSeconds{m_BringInActionStartDelay};

    const bool isUp = m_InBringAction == enum_InBring_Actions::Up;
    const float rest = m_SaveLocalPos.y;
    // Up starts from a fixed height, the other direction from the rest height. With a rest of 10
    // and a length of 20 they end at 30 and -10.
    Animate(&MyPanelManager::MoveActionInBring, isUp ? upwardStart : rest,
            rest + (isUp ? m_InBring_MoveLength : -m_InBring_MoveLength), seconds, Ease::OutElastic);
    Animate(&MyPanelManager::ScaleActionInBring, 1, BounceScale, seconds);
}

void MyPanelManager::DismissInAction() {
    if (m_InBringAction == enum_InBring_Actions::None) return;
    // Must match the offset in BounceAfterDelay, so that the way back begins where the bounce
    // ended.
    const float offset = m_InBringAction == enum_InBring_Actions::Up ? m_InBring_MoveLength : -m_InBring_MoveLength;
    Animate(&MyPanelManager::MoveActionInBring, m_SaveLocalPos.y + offset, m_SaveLocalPos.y, EntranceTime);
    Animate(&MyPanelManager::ScaleActionInBring, BounceScale, 1, EntranceTime);
}

void MyPanelManager::ScaleEnd() {
    SetScale(1);
    Log::Debug("ScaleEnd 2");
}

Tween& MyPanelManager::Animate(Step step, float from, float to, float seconds, Ease ease) {
    // The tween is tied to this node, which is what lets BringIn cancel it.
    return TweenValue(GetNode(), from, to, seconds, std::bind_front(step, this)).With(ease);
}

void MyPanelManager::changeAlpha(float newAlphaValue) {
    // Ease::OutBack runs past its target before settling, so values above 1 do arrive here.
    alpha = std::clamp(newAlphaValue, 0.f, 1.f);
    GetNode().SetAlpha(alpha);
}

void MyPanelManager::MoveAction(float newPosValue) {
    // Only Top and Bottom move along y; the other kinds leave the height alone.
    m_CurAction == Top || m_CurAction == Bottom ? GetNode().SetY(newPosValue) : GetNode().SetX(newPosValue);
}

void MyPanelManager::ScaleAction(float newPosValue) {
    // The value is a factor on the rest scale: 0.5 on a rest scale of 2 gives 1. X and Y each
    // stretch one axis, unless m_BlickScaleExplo asks for both.
    Vec2 scale = m_StartLocalScale;
    if (m_CurAction != Y || m_BlickScaleExplo) scale.x *= newPosValue;
    if (m_CurAction != X || m_BlickScaleExplo) scale.y *= newPosValue;
    GetNode().SetScale(scale);

    // Without a root the panel grows in place. With one it comes out of the root: at 0.25 it has
    // gone a quarter of the way to its rest position. The clamp keeps it from passing that
    // position when the scale goes above 1.
    if (!m_TransformRoot) return;
    const float grown = std::clamp(newPosValue, 0.f, 1.f);
    GetNode().SetWorldPosition(Lerp(m_TransformRoot->WorldPosition(), m_TransformRootStartPos, grown));
}
