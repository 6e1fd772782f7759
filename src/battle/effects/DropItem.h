#pragma once

#include "battle/effects/Pool.h"

class ItemListSlot;
class PetListSlot;
class WeaponSlot;

enum class DropItemType { Point, Item, Card, Weapon, BP, QuestItem };

// A reward that pops out, bounces on the ground and then flies to where such things are kept. Coins and battle points
// are credited when they arrive; any other kind only pictures what its maker has credited already.
class DropItem : public Pooled {
public:
    static void Describe(Schema<DropItem>& schema);

    void Enable() override;
    // The value is a coin's worth, or else a position in the kind's table. The position is on the screen.
    void SetDropItem(DropItemType _DropItemType, int _Value, Vec2 _Position);

    DropItemType Type() const { return m_DropItemType; }
    int Value() const { return m_Value; }

private:
    void Update() override;
    void Reset();
    void ShowVisual();
    void Fall(float seconds);

    void Fly();
    void FlyTo(DropItemType target, void (DropItem::*arrive)());
    void MovePoint() { FlyTo(DropItemType::Point, &DropItem::MovePointEnd); }
    void MoveItem() { FlyTo(DropItemType::Item, &DropItem::MoveItemEnd); }
    void MoveCard() { FlyTo(DropItemType::Card, &DropItem::MoveCardEnd); }
    void MoveWeapon() { FlyTo(DropItemType::Weapon, &DropItem::MoveWeaponEnd); }
    void MoveBP() { FlyTo(DropItemType::BP, &DropItem::MoveBPEnd); }
    void MoveQuestItem() { FlyTo(DropItemType::QuestItem, &DropItem::MoveItemEnd); }

    void MovePointEnd();
    void MoveItemEnd() { Collect(); }
    void MoveCardEnd() { Collect(); }
    void MoveWeaponEnd() { Collect(); }
    void MoveBPEnd();
    void Collect();

    DropItemType m_DropItemType = DropItemType::Point;
    int m_Value = 0;
    float m_LifeTime = 0;
    Vec2 m_vUpForce;
    Vec2 m_vTotalForce;  // The velocity, in units for each thirtieth of a second.
    bool m_CoinMove = false;
    bool m_GroundHit = false;

    Node* MoveRootObj = nullptr;
    Node* m_PointObj = nullptr;
    Node* m_BPObj = nullptr;
    ItemListSlot* m_ItemSlot = nullptr;
    PetListSlot* m_PetCardSlot = nullptr;
    WeaponSlot* m_WeaponSlot = nullptr;
    Sprite* m_QuestItemSprite = nullptr;
    Node* m_QuestItemObj = nullptr;
};
