/*
 * Turns points into experience while a button is held. A press starts the hold, Update steps it
 * once a frame, and StepHold moves points to the item and calls UpdateExp, whose figures set the
 * size of the next step. The hold ends on release, at the level cap or when no step can be bought.
 * DeckEnchantWindow adds the deck slot that the item stands in, and the subclasses fill in the
 * effects.
 */
#include "growth/gear/EnchantWindow.h"

#include "core/Game.h"
#include "growth/gear/GearRules.h"
#include "growth/gear/GearStat.h"
#include "growth/gear/SettingWindow.h"
#include "growth/gear/UpgradeWindow.h"

namespace {

constexpr int StepsPerLevel = 3;

}  // namespace

template <class Kind>
void EnchantWindow<Kind>::Describe(Schema<EnchantWindow>& schema) {
    schema.template Include<GearPopup<Kind>>().FIELD(m_UpGradeSprite).FIELD(m_CurLevelLabel).FIELD(m_MaxLevelLabel);
    schema.FIELD(m_CurExpLabel).FIELD(m_ExpGauge).FIELD(m_UpgradeBtn).FIELD(m_EnchantBtn).FIELD(m_ChangeBtnObj);
    schema.FIELD(m_EnchantEffectObj).FIELD(m_LevelChangeEffectObj);
    schema.HANDLER(OnPressEnchant).HANDLER(OnReleaseEnchant).HANDLER(ClickUpgradeBtn);
}

template <class Kind>
void EnchantWindow<Kind>::Open(ItemPtr item, bool isPlaced) {
    m_Item = std::move(item);
    // m_Item is already the new item, so a press left over from the last one is dropped here;
    // otherwise OnReleaseEnchant could buy a step for the wrong item.
    m_isHoldUnstepped = false;
    OnReleaseEnchant();
    m_LevelChangeEffectObj->SetActive(false);
    m_ChangeBtnObj->SetActive(isPlaced);
    UpdateWindow();
    ShowWindow(*this);
}

template <class Kind>
void EnchantWindow<Kind>::UpdateWindow() {
    this->ShowHeading(*m_Item->Row());
    m_MaxLevelLabel->SetText(Format("Max Lv {0}", Kind::AbsoluteCap(*m_Item->Row())));
    m_UpGradeSprite->SetSprite(Gear::UpgradeSprite(m_Item->m_iCurUpGrade));
    // Comes before ShowEffects, which for weapons reads the m_iCurLevel set here.
    UpdateExp();
    ShowEffects();
}

template <class Kind>
void EnchantWindow<Kind>::UpdateExp() {
    m_iCurLevel = Kind::Stat::GetLevel(m_Item->m_iCurExp);
    m_iMaxLevel = Kind::Stat::GetMaxLevel(*m_Item);
    m_iCurExp = Kind::Stat::GetCurLevelExpValue(m_Item->m_iCurExp);
    m_iMaxExp = Kind::Stat::GetCurLevelMaxExpValue(m_Item->m_iCurExp);
    // An item shown for the first time takes its present level as the last one seen, so no level
    // change is announced for it.
    if (std::exchange(m_Item->m_FirstOpen, false)) m_Item->m_iLastLevel = m_iCurLevel;

    m_CurLevelLabel->SetText(Format("{0}/{1}", m_iCurLevel, m_iMaxLevel));
    m_CurExpLabel->SetText(Format("{0}/{1}", m_iCurExp, m_iMaxExp));
    // A span of zero leaves the gauge empty instead of dividing by zero.
    m_ExpGauge->SetValue(m_iMaxExp > 0 ? static_cast<float>(m_iCurExp) / static_cast<float>(m_iMaxExp) : 0);
    // One of the two buttons shows at a time: below the cap the hold, at the cap the upgrade.
    m_UpgradeBtn->SetActive(m_iCurLevel >= m_iMaxLevel);
    m_EnchantBtn->SetActive(m_iCurLevel < m_iMaxLevel);
    // Greyed while a hold would buy nothing.
    m_EnchantBtn->Get<Button>()->SetEnabled(NextStep() > 0);

    // The level seen last is kept on the item, not in the window, so it survives closing and
    // reopening.
    if (std::exchange(m_Item->m_iLastLevel, m_iCurLevel) == m_iCurLevel) return;
    Replay(*m_LevelChangeEffectObj);
    Kind::OnLevelChanged(m_iCurLevel);
    ShowEffects();
}

// No frame carries the item past the end of its level.
template <class Kind>
void EnchantWindow<Kind>::Update() {
    if (!this->m_isVisible) return;
    // Points may come while the window is open.
    m_EnchantBtn->Get<Button>()->SetEnabled(NextStep() > 0);
    if (!m_EnchantOn) return;
    // Cleared before the step, so that the release does not buy another one for the same press.
    m_isHoldUnstepped = false;
    StepHold();
}

template <class Kind>
void EnchantWindow<Kind>::StepHold() {
    const int64_t step = NextStep();
    // When OnReleaseEnchant is itself the caller, it has already cleared m_isHoldUnstepped, so
    // calling it again only ends the hold and does not loop.
    if (step <= 0 || m_iCurLevel >= m_iMaxLevel) return OnReleaseEnchant();

    Kind::AddPoints(-step);
    m_Item->m_iCurExp += step;
    UpdateExp();
}

// The smallest of a third of the level's span, the points held and what the level still lacks.
// With enough points, a span of 100 is filled in steps of 33, 33, 33 and 1.
template <class Kind>
int64_t EnchantWindow<Kind>::NextStep() const {
    return std::min({m_iMaxExp / StepsPerLevel, Kind::Points(), SaturatingAdd(m_iMaxExp, -m_iCurExp)});
}

template <class Kind>
void EnchantWindow<Kind>::OnPressEnchant() {
    SetHold(true);
    m_isHoldUnstepped = true;
}

// A tap that ends before the hold has had a frame, as when one long frame takes in both the press and the release,
// still buys the step of one frame.
template <class Kind>
void EnchantWindow<Kind>::OnReleaseEnchant() {
    if (std::exchange(m_isHoldUnstepped, false) && m_EnchantOn) StepHold();
    SetHold(false);
}

template <class Kind>
void EnchantWindow<Kind>::SetHold(bool isOn) {
    m_EnchantOn = isOn;
    m_EnchantEffectObj->SetActive(isOn);
}

// Two caps are at work: the button appears at the item's present cap, but only the row's absolute
// cap refuses. With an absolute cap of 60, an item at 30/30 goes on to the upgrade popup and one
// at 60/60 gets the notice.
template <class Kind>
void EnchantWindow<Kind>::ClickUpgradeBtn() {
    if (m_iCurLevel >= Kind::AbsoluteCap(*m_Item->Row())) return ShowNotice(Text::ItemAtMaxLevel);
    this->CloseWindow();
    Kind::UpgradePopup->OpenWindow(m_Item);
}

template <class Kind>
void DeckEnchantWindow<Kind>::Describe(Schema<DeckEnchantWindow>& schema) {
    schema.template Include<EnchantWindow<Kind>>().HANDLER(ClickChangeBtn);
}

// Pass NoSlot for an item outside the deck; the change button is then hidden.
template <class Kind>
void DeckEnchantWindow<Kind>::OpenWindow(typename EnchantWindow<Kind>::ItemPtr item, int deckSlot) {
    if (this->m_isVisible) return;
    m_SettingSlotIndex = deckSlot;
    this->Open(std::move(item), deckSlot != NoSlot);
}

template <class Kind>
void DeckEnchantWindow<Kind>::ClickChangeBtn() {
    this->CloseWindow();
    // Emptied before the deck window updates, so that it redraws without the item.
    if (m_SettingSlotIndex != NoSlot) Kind::DeckWindow->ShownDeck()[m_SettingSlotIndex] = UserData::None;
    Kind::DeckWindow->UpdateWindow();
}

// Angels have no DeckEnchantWindow, since AngelEnchantWindow derives from EnchantWindow directly.
template class EnchantWindow<WeaponKind>;
template class EnchantWindow<EquipKind>;
template class EnchantWindow<AngelKind>;
template class DeckEnchantWindow<WeaponKind>;
template class DeckEnchantWindow<EquipKind>;

void WeaponEnchantWindow::Describe(Schema<WeaponEnchantWindow>& schema) {
    schema.Include<DeckEnchantWindow>().FIELD(m_WeaponPassiveSlot);
}

// Depends on the level, which is why UpdateExp calls it again when the level changes.
void WeaponEnchantWindow::ShowEffects() {
    ShowLines(m_WeaponPassiveSlot, *m_Item->Row(), m_iCurLevel);
}

void EquipEnchantWindow::Describe(Schema<EquipEnchantWindow>& schema) {
    schema.Include<DeckEnchantWindow>().FIELD(m_EquipPassiveSlot).FIELD(m_EffectLabel);
}

void EquipEnchantWindow::ShowEffects() {
    ShowLines(m_EquipPassiveSlot, *m_Item->Row());
    m_EffectLabel->SetText(EquipKind::EffectText(*m_Item));
}
