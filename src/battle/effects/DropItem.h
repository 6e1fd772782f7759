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
    void Fall();
    void Fly();
    void Arrive();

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
