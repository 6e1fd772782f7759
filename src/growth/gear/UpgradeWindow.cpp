/*
 * Previews and carries out one upgrade, paid in the stones of the item's Kind. OpenWindow keeps
 * the shared record, and UpdateWindow sets the present upgrade count and level cap beside the next
 * ones. ClickUpgrade pays, raises the count and hands the same record to the result popup. The
 * item's level stays as it was; what grows is the room above it.
 */
#include "growth/gear/UpgradeWindow.h"

#include "core/Game.h"
#include "growth/gear/GearRules.h"
#include "growth/gear/GearStat.h"
#include "growth/gear/UpgradeResultWindow.h"
#include "growth/items/ItemListSlot.h"

namespace {

constexpr Color Enough = Color::FromBytes(0, 255, 23);
constexpr Color TooFew = Color::FromBytes(255, 38, 38);

}  // namespace

template <class Kind>
void UpgradeWindow<Kind>::Describe(Schema<UpgradeWindow>& schema) {
    // The name that this field is bound by depends on the Kind, so it comes from Kind::Fields,
    // whereas the other fields go by their member names.
    schema.template Include<GearPopup<Kind>>().FIELD_NAMED(Kind::Fields.secondFace, m_SecondFaceSprite);
    schema.FIELD(m_SecondTileSprite).FIELD(m_GradeSprite).FIELD(m_NextGradeSprite);
    schema.FIELD(m_CurLevelLabel).FIELD(m_NextLevelLabel).FIELD(m_ResourceItemSlot).FIELD(m_ResourcesNeedCntLabel);
    schema.HANDLER(ClickUpgrade);
}

template <class Kind>
void UpgradeWindow<Kind>::OpenWindow(std::shared_ptr<typename Kind::Owned> item) {
    if (this->m_isVisible) return;
    m_Item = std::move(item);
    UpdateWindow();
    ShowWindow(*this);
}

template <class Kind>
void UpgradeWindow<Kind>::UpdateWindow() {
    const auto& row = *m_Item->Row();
    const int level = Gear::Level(*m_Item);
    const int64_t cap = Kind::Stat::GetMaxLevel(*m_Item);
    const int64_t upgrades = m_Item->m_iCurUpGrade;

    this->ShowHeading(row);
    m_GradeSprite->SetSprite(Gear::UpgradeSprite(upgrades));
    m_CurLevelLabel->SetText(Format("{0}/{1}", level, cap));

    m_SecondFaceSprite->SetSprite(row.IconFileName);
    m_SecondTileSprite->SetSprite(CommonFuctions::GetGradeSpriteFileName(row.m_iGrade));
    m_NextGradeSprite->SetSprite(Gear::UpgradeSprite(upgrades + 1));
    // The same level against the raised cap. If LevelsPerUpgrade were 10, an item at level 37 of
    // 40 would read 37/40 now and 37/50 here.
    m_NextLevelLabel->SetText(Format("{0}/{1}", level, cap + OwnedItem::LevelsPerUpgrade));

    m_ResourceItemSlot->SetData(Kind::Stone);
    // Held stones come first, then the cost: 3 stones against a cost of 5 read 3/5 in red, and 5/5
    // is already green.
    m_ResourcesNeedCntLabel->SetText(Format("{0}/{1}", Gear::Held(Kind::Stone), Gear::UpgradeCost(*m_Item)));
    m_ResourcesNeedCntLabel->SetColor(HasStones() ? Enough : TooFew);
}

template <class Kind>
bool UpgradeWindow<Kind>::HasStones() const {
    return Gear::Held(Kind::Stone) >= Gear::UpgradeCost(*m_Item);
}

template <class Kind>
void UpgradeWindow<Kind>::ClickUpgrade() {
    if (!HasStones()) return ShowNotice(Text::NotEnoughStones);
    // The price is taken before the count goes up, because UpgradeCost works from the item and
    // could answer differently afterwards.
    Main::m_UserData->AddItem(Kind::Stone, -Gear::UpgradeCost(*m_Item));
    // At the top of its range the count stays where it is instead of wrapping round.
    m_Item->m_iCurUpGrade = SaturatingAdd(m_Item->m_iCurUpGrade, 1);
    this->CloseWindow();
    // The popup gets the record just changed, so it shows the new count and cap.
    Kind::ResultPopup->OpenWindow(m_Item);
    Kind::OnUpgraded();
}

template class UpgradeWindow<WeaponKind>;
template class UpgradeWindow<EquipKind>;
template class UpgradeWindow<AngelKind>;
