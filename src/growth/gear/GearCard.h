#pragma once

#include "engine/Engine.h"
#include "growth/gear/GearKinds.h"

// An owned item as the decks and lists show it.
template <class Kind>
class GearCard : public Behaviour {
public:
    using ItemPtr = std::shared_ptr<typename Kind::Owned>;

    static void Describe(Schema<GearCard>& schema);

protected:
    void Show(ItemPtr item);

    ItemPtr m_Item;
    Label* m_ItemNameLabel = nullptr;

private:
    Sprite* m_IconSprite = nullptr;
    Sprite* m_GradeSprite = nullptr;
    Label* m_LevelLabel = nullptr;
    Label* m_ItemEffectLabel = nullptr;
};

// One slot of a character's deck.
template <class Kind>
class SettingSlot : public GearCard<Kind> {
public:
    static void Describe(Schema<SettingSlot>& schema);

    // Null for an empty slot.
    void SetData(typename GearCard<Kind>::ItemPtr item, int deckSlot);
    void ClickBtn();

protected:
    virtual void OpenPicker() = 0;

    int m_SettingSlotIndex = 0;

private:
    Node* m_RootObj = nullptr;
    Node* m_EmptyObj = nullptr;
};

class WeaponSettingSlot : public SettingSlot<WeaponKind> {
    void OpenPicker() override;
};

class EquipSettingSlot : public SettingSlot<EquipKind> {
public:
    static void Describe(Schema<EquipSettingSlot>& schema);

private:
    void OpenPicker() override;

    int m_SlotTypeIndex = 0;
};

// A row of an inventory, where a click dismantles, or of a picker, where it places.
template <class Kind>
class InvenSlot : public GearCard<Kind> {
public:
    static void Describe(Schema<InvenSlot>& schema);

    void SetData(typename GearCard<Kind>::ItemPtr item) { this->Show(std::move(item)); }
    void ClickBtn();
};

using WeaponInvenSlot = InvenSlot<WeaponKind>;
using EquipInvenSlot = InvenSlot<EquipKind>;

class AngelInvenSlot : public GearCard<AngelKind> {
public:
    static void Describe(Schema<AngelInvenSlot>& schema);

    void SetData(ItemPtr angel);
    void ClickBtn();

private:
    Label* m_SpeciesLabel = nullptr;
    Label* m_PercentLabel = nullptr;
    Node* m_UnnamedNote = nullptr;
    Node* m_UseMarkObj = nullptr;
};
