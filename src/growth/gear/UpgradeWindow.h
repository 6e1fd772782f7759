/*
 * Declares the upgrade window as one template, with a named class each for weapons, equipment and
 * angels. The item is shared, not copied, so an upgrade made here shows wherever that record is
 * used.
 */
#pragma once

#include "growth/gear/GearWindow.h"

class ItemListSlot;

// Trades stones for a higher level cap.
template <class Kind>
class UpgradeWindow : public GearPopup<Kind> {
public:
    static void Describe(Schema<UpgradeWindow>& schema);

    void OpenWindow(std::shared_ptr<typename Kind::Owned> item);
    // Needs the item that OpenWindow stores.
    void UpdateWindow();
    void ClickUpgrade();

private:
    // Holding exactly the cost is enough. The label's colour and ClickUpgrade both go by this
    // test.
    bool HasStones() const;

    std::shared_ptr<typename Kind::Owned> m_Item;

    Sprite* m_SecondFaceSprite = nullptr;
    Sprite* m_SecondTileSprite = nullptr;
    Sprite* m_GradeSprite = nullptr;  // This and the next count upgrades.
    Sprite* m_NextGradeSprite = nullptr;
    Label* m_CurLevelLabel = nullptr;
    Label* m_NextLevelLabel = nullptr;
    ItemListSlot* m_ResourceItemSlot = nullptr;
    Label* m_ResourcesNeedCntLabel = nullptr;
};

class WeaponUpgradeWindow : public UpgradeWindow<WeaponKind> {};
class EquipUpgradeWindow : public UpgradeWindow<EquipKind> {};
class AngelUpgradeWindow : public UpgradeWindow<AngelKind> {};
