#pragma once

#include "battle/effects/DropItem.h"

// Turns a reward into drops. It lies outside the HUD, so coins still arrive after the player has left the fight.
class DropItemManager : public Pool<DropItem> {
public:
    static void Describe(Schema<DropItemManager>& schema);

    // Gold is split into coins. For the other kinds the value is a table position, and makes one drop.
    void CreateDropItem(DropItemType _DropItemType, int _Value);
    // Where on the screen that kind flies to.
    Vec2 TargetOf(DropItemType type) const;

private:
    DropItem& GetEmptyDropItem() { return TakeFree(); }
    void Spawn(DropItemType type, int value);

    Node* m_BagRoot = nullptr;
    Node* m_ItemRoot = nullptr;
    Node* m_CardRoot = nullptr;
    Node* m_WeaponRoot = nullptr;
    Node* m_BPRoot = nullptr;
    Node* m_QuestItemRoot = nullptr;
};
