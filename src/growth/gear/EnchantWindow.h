#pragma once

#include "growth/gear/GearWindow.h"
#include "growth/gear/PassiveSlot.h"

// One item in detail. Holding its button turns points into levels, up to the cap; there it leads to the upgrade.
template <class Kind>
class EnchantWindow : public GearPopup<Kind> {
public:
    using ItemPtr = std::shared_ptr<typename Kind::Owned>;

    static void Describe(Schema<EnchantWindow>& schema);

    void UpdateWindow();
    void UpdateExp();

    void OnPressEnchant();
    void OnReleaseEnchant();
    void ClickUpgradeBtn();

    bool m_EnchantOn = false;

protected:
    void Open(ItemPtr item, bool isPlaced);
    // What the kind shows of the item besides its level.
    virtual void ShowEffects() = 0;

    ItemPtr m_Item;
    int m_iCurLevel = 0;

private:
    void Update() override;
    void SetHold(bool isOn);
    void StepHold();
    // What the next frame of the hold would buy: none without points.
    int64_t NextStep() const;

    int m_iMaxLevel = 0;
    int64_t m_iCurExp = 0;  // Within the level.
    int64_t m_iMaxExp = 0;  // The span of the level.
    // Pressed, and no frame has stepped the hold since.
    bool m_isHoldUnstepped = false;

    Sprite* m_UpGradeSprite = nullptr;
    Label* m_CurLevelLabel = nullptr;
    Label* m_MaxLevelLabel = nullptr;
    Label* m_CurExpLabel = nullptr;
    ProgressBar* m_ExpGauge = nullptr;
    Node* m_UpgradeBtn = nullptr;
    Node* m_EnchantBtn = nullptr;
    Node* m_ChangeBtnObj = nullptr;
    Node* m_EnchantEffectObj = nullptr;
    Node* m_LevelChangeEffectObj = nullptr;
};

// For an item that stands in a deck, and can be taken out of it.
template <class Kind>
class DeckEnchantWindow : public EnchantWindow<Kind> {
public:
    static constexpr int NoSlot = -1;

    static void Describe(Schema<DeckEnchantWindow>& schema);

    void OpenWindow(typename EnchantWindow<Kind>::ItemPtr item, int deckSlot);
    void ClickChangeBtn();

private:
    int m_SettingSlotIndex = NoSlot;
};

class WeaponEnchantWindow : public DeckEnchantWindow<WeaponKind> {
public:
    static void Describe(Schema<WeaponEnchantWindow>& schema);

private:
    void ShowEffects() override;

    TierLines m_WeaponPassiveSlot{};
};

class EquipEnchantWindow : public DeckEnchantWindow<EquipKind> {
public:
    static void Describe(Schema<EquipEnchantWindow>& schema);

private:
    void ShowEffects() override;

    SetLines m_EquipPassiveSlot{};
    Label* m_EffectLabel = nullptr;
};

class AngelEnchantWindow : public EnchantWindow<AngelKind> {
public:
    static void Describe(Schema<AngelEnchantWindow>& schema);

    void OpenWindow(ItemPtr angel);
    void CloseWindow() override;

    // Chooses this angel.
    void ClickMasterPet();
    // Leaves the party without one.
    void ClickChangeBtn();
    void ClickChangeNickName();
    void ClickDisBtn();

private:
    void ShowEffects() override;

    Label* m_EffectLabel = nullptr;
    Label* m_PercentLabel = nullptr;
    Label* m_PetNameLabel = nullptr;
    Node* m_UnnamedNote = nullptr;
    Node* m_ChooseBtnObj = nullptr;
};
