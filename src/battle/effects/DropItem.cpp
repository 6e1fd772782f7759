/*
 * Carries one reward from its pop to its arrival. SetDropItem draws a random toss and a lifetime
 * for the kind and shows the matching picture; Update then lets the drop fall and bounce until the
 * lifetime runs out. Fly hands it to a tween towards the place of its kind, and the end of that
 * tween calls the arrival method, which gives the drop back to the pool. m_CoinMove separates the
 * two phases, so that only one of them moves MoveRootObj at a time.
 */
#include "battle/effects/DropItem.h"

#include "battle/effects/DropItemManager.h"
#include "core/Game.h"
#include "core/SFXManager.h"
#include "growth/gear/GearSlot.h"
#include "growth/items/ItemListSlot.h"
#include "growth/pets/PetListSlot.h"

namespace {

constexpr float StepsPerSecond = 30;
constexpr Vec2 Gravity{0, -1};
constexpr float GroundPos = -50;
constexpr float Bounce = -0.5f;
constexpr float RestingSpeed = 0.1f;
constexpr float RestingHeight = 1;
constexpr float FlightTime = 0.5f;

// How a kind of drop pops out, and how long it stays.
struct Toss {
    Vec2 weakest;
    Vec2 strongest;
    Vec2 damping;  // The share of the force that fades in a second.
    float shortestLife;
    float longestLife;
};

Toss TossOf(DropItemType type) {
    switch (type) {
        case DropItemType::Point: return {{-6, 8}, {7, 10.5f}, {15, 13}, 2, 3};
        case DropItemType::Item: return {{-2, 1}, {1, 5}, {7, 6}, 3, 3};
        case DropItemType::QuestItem: return {{-2, 1}, {1, 5}, {7, 6}, 2, 2};
        case DropItemType::BP: return {{-1, 1}, {0, 1}, {2, 2}, 2, 2};
        default: return {{-1, 1}, {0, 1}, {2, 2}, 3, 3};
    }
}

// The limits themselves belong to the smaller size: a coin worth exactly 10,000 gets 0.6, and one
// worth 1,000 gets 0.4.
float CoinScale(int worth) {
    if (worth > 10'000) return 0.8f;
    return worth > 1'000 ? 0.6f : 0.4f;
}

// The share is capped at 1, so a long step ends the force at 0 instead of turning it round. A
// force of 9 with damping 15 over a thirtieth of a second loses half and leaves 4.5.
float Damped(float force, float damping, float seconds) {
    return Lerp(force, 0.f, std::min(1.f, seconds * damping));
}

}  // namespace

void DropItem::Describe(Schema<DropItem>& schema) {
    schema.FIELD(MoveRootObj).FIELD(m_PointObj).FIELD(m_BPObj).FIELD(m_ItemSlot).FIELD(m_PetCardSlot);
    schema.FIELD(m_WeaponSlot).FIELD(m_QuestItemObj).FIELD(m_QuestItemSprite);
}

void DropItem::Enable() {
    Pooled::Enable();
    // FlyTo hangs its tween on this node. One left from an earlier use would go on moving the drop
    // and call its arrival method.
    CancelTweens(GetNode());
    m_CoinMove = false;
}

void DropItem::SetDropItem(DropItemType _DropItemType, int _Value, Vec2 _Position) {
    GetNode().SetWorldPosition(_Position);
    m_DropItemType = _DropItemType;
    m_Value = _Value;
    // Reset picks the toss by m_DropItemType, so the type has to be stored before this call.
    Reset();
    ShowVisual();
}

void DropItem::Reset() {
    const Toss toss = TossOf(m_DropItemType);
    // The drop stays hidden until Update first moves it.
    MoveRootObj->SetActive(false);
    MoveRootObj->SetPosition({});
    m_vUpForce = {Random::Real(toss.weakest.x, toss.strongest.x), Random::Real(toss.weakest.y, toss.strongest.y)};
    m_LifeTime = Random::Real(toss.shortestLife, toss.longestLife);
    m_vTotalForce = {};
    m_GroundHit = false;
}

void DropItem::ShowVisual() {
    const DropItemType type = m_DropItemType;
    m_PointObj->SetActive(type == DropItemType::Point);
    m_ItemSlot->SetActive(type == DropItemType::Item);
    m_PetCardSlot->SetActive(type == DropItemType::Card);
    m_WeaponSlot->SetActive(type == DropItemType::Weapon);
    m_BPObj->SetActive(type == DropItemType::BP);
    m_QuestItemObj->SetActive(type == DropItemType::QuestItem);

    GameTableManager& tables = *Main::m_GameTableManager;
    if (type == DropItemType::Point) {
        m_PointObj->SetScale(CoinScale(m_Value));
    } else if (type == DropItemType::Item) {
        m_ItemSlot->SetData(m_Value, -1);
        m_ItemSlot->m_ItemCntLabel->SetText("");
    } else if (type == DropItemType::Card) {
        if (PetTable* pet = tables.Find_PET_Table(m_Value)) m_PetCardSlot->SetData(pet);
    } else if (type == DropItemType::Weapon) {
        m_WeaponSlot->SetData(m_Value);
    } else if (type == DropItemType::QuestItem) {
        const QuestItemTable* item = tables.Find_QIT_Table(m_Value);
        m_QuestItemSprite->SetSprite(item ? item->ItemSpriteFileName : "");
    }
}

void DropItem::Update() {
    if (!m_Enable || m_CoinMove) return;
    m_LifeTime -= Time::Delta();
    if (m_LifeTime < 0) return Fly();
    MoveRootObj->SetActive(true);
    // A long frame, such as one that a stall has held up, falls in steps of a frame at the game's rate, so that it
    // neither throws the drop high nor keeps it bouncing on the floor. A frame of fast play is one step, as it is long
    // only in game time.
    const int parts = std::max(1, static_cast<int>(std::ceil(Time::RealDelta() * StepsPerSecond - Time::Tolerance)));
    // A real frame of 0.1 seconds makes three steps, each with a third of the game time.
    for (int part = 0; part < parts; ++part) Fall(Time::Delta() / static_cast<float>(parts));
}

// One step fades the force, adds it and gravity to the velocity, then moves the drop. An upward
// force of 10 with damping 15 over a thirtieth of a second fades to 5, and gravity leaves 4 to add
// to the upward velocity.
void DropItem::Fall(float seconds) {
    const Vec2 damping = TossOf(m_DropItemType).damping;
    m_vUpForce = {Damped(m_vUpForce.x, damping.x, seconds), Damped(m_vUpForce.y, damping.y, seconds)};
    const float steps = seconds * StepsPerSecond;
    m_vTotalForce = m_vTotalForce + (m_vUpForce + Gravity) * steps;

    const Vec2 position = MoveRootObj->Position().XY();
    // The landing is tested ahead of the move, so the drop turns before it passes the floor. From
    // -45 at a speed of -10 a full step would reach -55; the speed becomes 5 and the drop goes to
    // -40 instead.
    const float predictedY = position.y + m_vTotalForce.y * steps;
    if (predictedY < GroundPos) {
        m_GroundHit = true;
        m_vTotalForce.y *= Bounce;
    }
    // The flag holds until the next Reset, so a drop that has touched the ground bounces only
    // straight up and down.
    if (m_GroundHit) m_vTotalForce.x = 0;
    // A drop that is nearly still, or would end within a unit of the floor, keeps its place for
    // this step instead of trembling there.
    if (std::abs(m_vTotalForce.y) <= RestingSpeed || std::abs(predictedY - GroundPos) <= RestingHeight) return;
    const Vec2 next = position + m_vTotalForce * steps;
    MoveRootObj->SetPosition({next.x, next.y});
}

void DropItem::Fly() {
    m_CoinMove = true;
    switch (m_DropItemType) {
        case DropItemType::Point: return MovePoint();
        case DropItemType::Item: return MoveItem();
        case DropItemType::Card: return MoveCard();
        case DropItemType::Weapon: return MoveWeapon();
        case DropItemType::BP: return MoveBP();
        case DropItemType::QuestItem: return MoveQuestItem();
    }
}

void DropItem::FlyTo(DropItemType target, void (DropItem::*arrive)()) {
    // Both ends are read once, at the start, so the path stays fixed even if the target moves
    // during the flight.
    const Vec2 from = MoveRootObj->WorldPosition();
    const Vec2 to = Main::m_DropItemManager->TargetOf(target);
    const auto move = [this, from, to](float way) { MoveRootObj->SetWorldPosition(Lerp(from, to, way)); };
    TweenValue(GetNode(), 0, 1, FlightTime, move).With(Ease::InQuart).Then([this, arrive] { (this->*arrive)(); });
}

void DropItem::MovePointEnd() {
    // A coin worth nothing vanishes without credit or sound.
    if (m_Value == 0) return Disable();
    Main::m_UserData->AddPoint(m_Value);
    Collect();
}

void DropItem::MoveBPEnd() {
    // Each drop of this kind is worth one point, whatever its m_Value.
    Main::m_UserData->AddBattlePoint(1);
    Collect();
}

void DropItem::Collect() {
    Main::m_SFXManager->PlaySound("Collect star 3");
    Disable();
}
