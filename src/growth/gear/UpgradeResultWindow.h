/*
 * Declares the popup that follows an upgrade as one template, with a named class each for weapons,
 * equipment and angels. UpdateWindow reads m_Item, so OpenWindow has to set it first.
 */
#pragma once

#include "growth/gear/GearWindow.h"

// Celebrates an upgrade.
template <class Kind>
class UpgradeResultWindow : public GearPopup<Kind> {
public:
    static void Describe(Schema<UpgradeResultWindow>& schema);

    void OpenWindow(std::shared_ptr<typename Kind::Owned> item);
    void UpdateWindow();
    // Called by the timer that OpenWindow starts, not at the moment of opening.
    void showeffect();

private:
    std::shared_ptr<typename Kind::Owned> m_Item;

    Sprite* m_GradeSprite = nullptr;  // Counts upgrades.
    Label* m_CurLevelLabel = nullptr;
    // This and the next two nodes stay hidden until showeffect.
    Node* m_UpLevelLabel = nullptr;
    Node* m_UpATKLabel = nullptr;
    Node* m_SummonEffect = nullptr;
};

class WeaponUpgradeResultWindow : public UpgradeResultWindow<WeaponKind> {};
class EquipUpgradeResultWindow : public UpgradeResultWindow<EquipKind> {};
class AngelUpgradeResultWindow : public UpgradeResultWindow<AngelKind> {};
