/*
 * Draws a piece of gear as a card and decides what a tap on it does. Show keeps the item and fills
 * the parts that all kinds share. A deck slot opens the item's details, or a picker when it is
 * empty, while an inventory slot acts for the window that is visible. Taps work on the item kept
 * by the last Show, so a slot must be filled before it is tapped.
 */
#include "growth/gear/GearCard.h"

#include "core/Game.h"
#include "growth/gear/DestoryResultWindow.h"
#include "growth/gear/EnchantWindow.h"
#include "growth/gear/GearRules.h"
#include "growth/gear/InvenWindow.h"
#include "growth/gear/SettingInvenWindow.h"

template <class Kind>
void GearCard<Kind>::Describe(Schema<GearCard>& schema) {
    schema.FIELD(m_IconSprite).FIELD(m_GradeSprite).FIELD(m_ItemNameLabel).FIELD(m_LevelLabel);
    // A layout may leave this label out, so Show tests it before use.
    schema.OPTIONAL_FIELD(m_ItemEffectLabel);
}

template <class Kind>
void GearCard<Kind>::Show(ItemPtr item) {
    m_Item = std::move(item);
    const auto& row = *m_Item->Row();
    m_IconSprite->SetSprite(row.IconFileName);
    m_GradeSprite->SetSprite(CommonFuctions::GetGradeSpriteFileName(row.m_iGrade));
    m_ItemNameLabel->SetText(row.ItemName.Get());
    m_LevelLabel->SetText(Format("Lv.{0}", Gear::Level(*m_Item)));
    if (m_ItemEffectLabel) m_ItemEffectLabel->SetText(Kind::EffectText(*m_Item));
}

template <class Kind>
void SettingSlot<Kind>::Describe(Schema<SettingSlot>& schema) {
    schema.template Include<GearCard<Kind>>().FIELD(m_RootObj).FIELD(m_EmptyObj).HANDLER(ClickBtn);
}

template <class Kind>
void SettingSlot<Kind>::SetData(typename GearCard<Kind>::ItemPtr item, int deckSlot) {
    // An item without a table row counts as empty, because Show dereferences the row.
    const bool isFilled = item && item->Row();
    m_SettingSlotIndex = deckSlot;
    m_RootObj->SetActive(isFilled);
    m_EmptyObj->SetActive(!isFilled);
    // The old item has to go, since ClickBtn tells a filled slot from an empty one by m_Item
    // alone.
    isFilled ? this->Show(std::move(item)) : this->m_Item.reset();
}

template <class Kind>
void SettingSlot<Kind>::ClickBtn() {
    this->m_Item ? Kind::DetailWindow->OpenWindow(this->m_Item, m_SettingSlotIndex) : OpenPicker();
}

void WeaponSettingSlot::OpenPicker() {
    WeaponKind::Picker->OpenWindow(m_SettingSlotIndex);
}

void EquipSettingSlot::Describe(Schema<EquipSettingSlot>& schema) {
    schema.Include<SettingSlot>().FIELD(m_SlotTypeIndex);
}

// Equipment hands its picker the slot's type index as well as its place in the deck.
void EquipSettingSlot::OpenPicker() {
    EquipKind::Picker->OpenWindow(m_SettingSlotIndex, m_SlotTypeIndex);
}

template <class Kind>
void InvenSlot<Kind>::Describe(Schema<InvenSlot>& schema) {
    schema.template Include<GearCard<Kind>>().HANDLER(ClickBtn);
}

// The same card serves the inventory and the picker: a tap offers the item for dismantling in the
// first and places it in the second.
template <class Kind>
void InvenSlot<Kind>::ClickBtn() {
    if (Kind::InventoryWindow->m_isVisible) Kind::DismantlePopup->OpenWindow(this->m_Item);
    if (Kind::Picker->m_isVisible) Kind::Picker->Place(this->m_Item->m_id);
}

void AngelInvenSlot::Describe(Schema<AngelInvenSlot>& schema) {
    schema.Include<GearCard>().FIELD(m_SpeciesLabel).FIELD(m_PercentLabel).FIELD(m_UnnamedNote).FIELD(m_UseMarkObj);
    schema.HANDLER(ClickBtn);
}

// Show has put the species name in m_ItemNameLabel, so the angel's own name must be written after
// it. For an angel without a name that label is blank and the note shows instead.
void AngelInvenSlot::SetData(ItemPtr angel) {
    Show(std::move(angel));
    m_SpeciesLabel->SetText(m_Item->Row()->ItemName.Get());
    m_ItemNameLabel->SetText(m_Item->m_AngelName);
    m_UnnamedNote->SetActive(m_Item->m_AngelName.empty());
    m_PercentLabel->SetText(Gear::QualityText(*m_Item));
    m_UseMarkObj->SetActive(Gear::IsPlaced<AngelKind>(m_Item->m_id));
}

// Leads to the details rather than straight to dismantling, which for angels is offered there.
void AngelInvenSlot::ClickBtn() {
    if (AngelKind::InventoryWindow->m_isVisible) AngelKind::DetailWindow->OpenWindow(m_Item);
}

// Angels need just the card itself: AngelInvenSlot builds on it directly and has its own ClickBtn.
template class GearCard<WeaponKind>;
template class GearCard<EquipKind>;
template class GearCard<AngelKind>;
template class SettingSlot<WeaponKind>;
template class SettingSlot<EquipKind>;
template class InvenSlot<WeaponKind>;
template class InvenSlot<EquipKind>;
