/*
 * Steps and turns the lobby's figures, takes their depth from y and draws their attack animations.
 * Movement is found by comparing positions between frames, so it is noticed whoever moved the
 * figure.
 */
#include "lobby/field/LobbyFigure.h"

#include "engine/base/Countdown.h"
#include "ui/IDManager.h"

namespace {

constexpr float DepthOffset = 50;
constexpr float SmallestMove = 0.1f;
constexpr float FrontRowY = -125;
constexpr int FrontRowLift = 7;
constexpr int AttackAnimations = 3;

float StepToward(float value, float target, float stride) {
    // Both tests run in turn: from 30 towards 25 with a stride of 10, the value drops to 20 and
    // returns to 30, so it rests there instead of swinging.
    if (value > target) value -= stride;
    if (value < target) value += stride;
    return value;
}

}  // namespace

void LobbyFigure::UpdateZ() {
    GetNode().SetZ(Position().y + DepthOffset);
}

void LobbyWalker::Describe(Schema<LobbyWalker>& schema) {
    schema.FIELD(m_isUse).FIELD(m_ModelingRoot).FIELD(m_NickNameLabel);
}

void LobbyWalker::WalkToward(Vec3 target, Vec2 stride) {
    GetNode().SetX(StepToward(Position().x, target.x, stride.x));
    GetNode().SetY(StepToward(Position().y, target.y, stride.y));
}

void LobbyWalker::TrackMovement() {
    const Vec3 way = Position() - std::exchange(vOldPos, Position());
    m_isMoving = std::abs(way.x) > SmallestMove || std::abs(way.y) > SmallestMove;
    if (m_isMoving) Face(way.x <= 0);
}

void LobbyWalker::Face(bool isLeft) {
    // Only x is mirrored, so y gives the size whichever way the figure faces.
    const float size = m_ModelingRoot->Scale().y;
    m_ModelingRoot->SetScale({isLeft ? -size : size, size});
}

void LobbyWalker::UpdateDepth() {
    UpdateZ();
    if (Elapses(fUpdateDepthTime, SortingPeriod)) m_ModelingRoot->SetLift(Position().y < FrontRowY ? FrontRowLift : 0);
}

void LobbyWalker::Free() {
    m_isUse = false;
    IDManager::ClearSubObj(*m_ModelingRoot);
    SetActive(false);
}

std::string NextAttackAnimation(int& lastAttackIndex) {
    const int drawn = Random::Below(AttackAnimations);
    // If 2 is drawn after 2, it becomes 0 and gives "attack1".
    lastAttackIndex = drawn == lastAttackIndex ? (drawn + 1) % AttackAnimations : drawn;
    return Format("attack{0}", lastAttackIndex + 1);
}
