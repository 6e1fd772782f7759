#pragma once

#include "engine/Engine.h"

enum class enum_Actions {
    DisableAlpha,
    Alpha,
    Left,
    Right,
    Top,
    Bottom,
    X,
    Y,
    XY,
    XYInverse,
    XYExplo,
    LeftToRightCenterSlow,
    RightToLeftCenterSlow,
};

constexpr std::string_view NamesOf(enum_Actions) {
    return "DisableAlpha Alpha Left Right Top Bottom X Y XY XYInverse XYExplo LeftToRightCenterSlow "
           "RightToLeftCenterSlow";
}

enum class enum_InBring_Actions { None, Up, Down };

constexpr std::string_view NamesOf(enum_InBring_Actions) {
    return "None Up Down";
}

// Brings a panel into view with one of thirteen entrances, and can then keep it blinking, beating, wobbling, bobbing
// or turning. The layout chooses among them; the panel is invisible until it is brought in.
class MyPanelManager : public Behaviour {
public:
    static void Describe(Schema<MyPanelManager>& schema);

    void BringIn();
    void Dismiss() { SetActive(false); }

    // A bounce of its own, in and out.
    void BringInAction();
    void DismissInAction();

    // Stops the panel wherever it is.
    void Disable() { CancelTweens(GetNode()); }
    void ScaleEnd();

private:
    using Step = void (MyPanelManager::*)(float);

    void Start() override;
    void init();
    void ResetPos();
    Routine BringInAfterDelay();
    Tween& BeginEntrance();
    Tween& FlyThrough(float creep);
    void BringEnd();
    void Blink();
    void HeartBeat();
    void Dalang();
    Routine BounceAfterDelay();

    Tween& Animate(Step step, float from, float to, float seconds, Ease ease = Ease::InOutQuart);
    void changeAlpha(float newAlphaValue);
    void MoveAction(float newPosValue);
    void ScaleAction(float newPosValue);
    void MoveActionInBring(float newPosValue) { GetNode().SetY(newPosValue); }
    void ScaleActionInBring(float newPosValue) { GetNode().SetScale(m_StartLocalScale * newPosValue); }
    void SetScale(float scale) { GetNode().SetScale(scale); }
    void SetRotation(float degrees) { GetNode().SetRotation(degrees); }

    bool m_init = false;
    float alpha = 1;
    Vec3 m_SaveLocalPos;
    Vec2 m_StartLocalScale;
    Vec2 m_TransformRootStartPos;
    float m_TargetPos = 0;
    int m_HeartBeatCnt = 0;
    int m_DalangCnt = 0;

    bool m_PlayOnStart = false;
    float m_StartDelay = 0;
    enum_Actions m_CurAction = enum_Actions::DisableAlpha;
    float m_LeftRightTopBottomMoveSpeed = 0.25f;
    float m_ExploTime = 0.75f;
    float m_ExploSize = 3;
    Node* m_TransformRoot = nullptr;  // A scaling entrance grows out of this node's place.
    bool m_AutoDismiss = false;

    enum_InBring_Actions m_InBringAction = enum_InBring_Actions::None;
    float m_InBring_MoveLength = 2;
    float m_BringInActionStartDelay = 0;

    bool m_Blink = false;
    bool m_BlickScaleExplo = false;
    float m_BlinkingMinAlpha = 0;
    float m_BlinkingTime = 0.25f;
    float m_BlinkingDelayTime = 0.25f;

    bool m_Rotation = false;
    float m_RotationSpeed = 2;  // Seconds for each m_RotationDir degrees.
    float m_RotationDir = -360;

    bool m_PingPong = false;
    float m_PingPongMoveRange = 2;
    float m_PingPongMoveTime = 2;

    bool m_HeartBeat = false;
    float m_HeartBeatMaxScale = 1.2f;
    float m_HeartBeatTime = 0.15f;
    int m_HeartBeatCount = 2;
    float m_HeartBeatDelay = 1;

    bool m_Dalang = false;
    float m_DalangMaxScale = -10;  // Degrees.
    float m_DalangTime = 0.05f;
    int m_DalangCount = 3;
    float m_DalangDelay = 1;
};
