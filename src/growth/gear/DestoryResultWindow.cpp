/*
 * Dismantles one item in three phases. Opening shows the refund, a click starts the gauge and a
 * timer, and DestoryingComplete pays the refund and removes the item. Both the timer and
 * CloseWindow lead to that last step, and the phase decides whether it still has work to do.
 */
#include "growth/gear/DestoryResultWindow.h"

#include "core/Game.h"
#include "growth/gear/GearRules.h"
#include "growth/gear/GearSlot.h"
#include "growth/gear/InvenWindow.h"
#include "growth/items/ItemListSlot.h"

namespace {

constexpr float DismantleSeconds = 0.25f;

}  // namespace

template <class Kind>
void DestoryResultWindow<Kind>::Describe(Schema<DestoryResultWindow>& schema) {
    schema.template Include<GearWindow>().FIELD(m_NameLabel).FIELD_NAMED(Kind::Fields.refundedPoints, m_PointsLabel);
    schema.FIELD(m_ResourceItemSlot).FIELD(m_OfferObj).FIELD(DestoryingRoot).FIELD(m_DestringGauge);
    schema.FIELD(m_ResultItemObj).HANDLER(ClickDestoryBtn);
}

// Ignored while visible, so that a dismantle under way keeps its item and phase.
template <class Kind>
void DestoryResultWindow<Kind>::OpenWindow(std::shared_ptr<typename Kind::Owned> item) {
    if (m_isVisible) return;
    m_Item = std::move(item);
    Enter(Phase::Ready);
    m_DestringGauge->SetValue(0);
    UpdateWindow();
    ShowWindow(*this);
}

// Before the click or after the end, DestoryingComplete returns at once, so closing an untouched
// offer keeps the item.
template <class Kind>
void DestoryResultWindow<Kind>::CloseWindow() {
    DestoryingComplete();
    HideWindow(*this);
}

template <class Kind>
void DestoryResultWindow<Kind>::UpdateWindow() {
    const Gear::Refund refund = Gear::Refund().Add(*m_Item);
    ShowItem();
    m_NameLabel->SetText(m_Item->Row()->ItemName.Get());
    m_ResourceItemSlot->SetData(Kind::Stone, refund.stones);
    m_PointsLabel->SetText(ToText(refund.points));
}

// A second click finds the phase changed and starts nothing. The gauge and the timer share one
// duration, so the gauge fills as the timer ends.
template <class Kind>
void DestoryResultWindow<Kind>::ClickDestoryBtn() {
    if (m_Phase != Phase::Ready) return;
    Kind::OnDismantling();
    Enter(Phase::Dismantling);
    TweenValue(GetNode(), 0, 1, DismantleSeconds, [this](float value) { m_DestringGauge->SetValue(value); });
    Invoke(DismantleSeconds, [this] { DestoryingComplete(); });
}

// Entering Done before the grant makes a repeated call return at the check. The refund is worked
// out from the item before it is removed, and m_Item keeps the object alive afterwards.
template <class Kind>
void DestoryResultWindow<Kind>::DestoryingComplete() {
    if (m_Phase != Phase::Dismantling) return;
    CancelTweens(GetNode());
    m_DestringGauge->SetValue(1);
    Enter(Phase::Done);
    Gear::Grant<Kind>(Gear::Refund().Add(*m_Item));
    Kind::Remove(m_Item->m_id);
    Kind::InventoryWindow->UpdateWindow();
}

// The offer stays beside the gauge during Dismantling; at Done the result takes its place while
// the gauge's root stays.
template <class Kind>
void DestoryResultWindow<Kind>::Enter(Phase phase) {
    m_Phase = phase;
    m_OfferObj->SetActive(phase != Phase::Done);
    DestoryingRoot->SetActive(phase != Phase::Ready);
    m_ResultItemObj->SetActive(phase == Phase::Done);
}

// The template's members are defined in this source file, so a new kind needs its own line here to
// link.
template class DestoryResultWindow<WeaponKind>;
template class DestoryResultWindow<EquipKind>;
template class DestoryResultWindow<AngelKind>;

void DestoryWeaponResultWindow::Describe(Schema<DestoryWeaponResultWindow>& schema) {
    schema.Include<DestoryResultWindow>().FIELD(m_DestoryWeaponSlot);
}

// The weapon slot is filled from the table index, where the other two kinds hand over the owned
// item.
void DestoryWeaponResultWindow::ShowItem() {
    m_DestoryWeaponSlot->SetData(m_Item->m_WPTIndex);
}

void DestoryEquipResultWindow::Describe(Schema<DestoryEquipResultWindow>& schema) {
    schema.Include<DestoryResultWindow>().FIELD(m_DestoryEquipSlot);
}

void DestoryAngelResultWindow::Describe(Schema<DestoryAngelResultWindow>& schema) {
    schema.Include<DestoryResultWindow>().FIELD(m_DestoryAngelSlot);
}
