/*
 * Shows an item's upgrade sprite and level cap, then half a second later starts a burst in which
 * two labels rise, an effect appears and a sound plays. The window is reused and showeffect leaves
 * its nodes moved and visible, so OpenWindow first returns them to their hidden starting state.
 */
#include "growth/gear/UpgradeResultWindow.h"

#include "core/Game.h"
#include "core/SFXManager.h"
#include "growth/gear/GearRules.h"
#include "growth/gear/GearStat.h"

namespace {

constexpr float EffectDelay = 0.5f;
constexpr float RiseHeight = 18;
constexpr float RiseSeconds = 1;

}  // namespace

template <class Kind>
void UpgradeResultWindow<Kind>::Describe(Schema<UpgradeResultWindow>& schema) {
    schema.template Include<GearPopup<Kind>>().FIELD(m_GradeSprite).FIELD(m_CurLevelLabel);
    schema.FIELD(m_UpLevelLabel).FIELD(m_UpATKLabel).FIELD(m_SummonEffect);
}

template <class Kind>
void UpgradeResultWindow<Kind>::OpenWindow(std::shared_ptr<typename Kind::Owned> item) {
    if (this->m_isVisible) return;
    m_Item = std::move(item);
    for (Node* label : {m_UpLevelLabel, m_UpATKLabel}) {
        // A rise still running from the last opening would go on moving the label after the reset,
        // so it is cancelled before the position is set.
        CancelTweens(*label);
        label->SetPosition({});
        label->SetActive(false);
    }
    m_SummonEffect->SetActive(false);
    UpdateWindow();
    // A window closed before its burst comes neither shows it nor sounds it, nor brings it early when it opens again.
    CancelTweens(this->GetNode());
    this->Invoke(EffectDelay, [this] {
        if (this->m_isVisible) showeffect();
    });
    ShowWindow(*this);
}

template <class Kind>
void UpgradeResultWindow<Kind>::UpdateWindow() {
    this->ShowHeading(*m_Item->Row());
    m_GradeSprite->SetSprite(Gear::UpgradeSprite(m_Item->m_iCurUpGrade));
    // UpgradeWindow raises m_iCurUpGrade before it opens this popup, so the cap shown is already
    // the new one, while the level is unchanged.
    m_CurLevelLabel->SetText(Format("{0}/{1}", Gear::Level(*m_Item), Kind::Stat::GetMaxLevel(*m_Item)));
}

template <class Kind>
void UpgradeResultWindow<Kind>::showeffect() {
    for (Node* label : {m_UpLevelLabel, m_UpATKLabel}) {
        label->SetActive(true);
        TweenY(*label, RiseHeight, RiseSeconds).With(Ease::OutQuart);
    }
    m_SummonEffect->SetActive(true);
    Main::m_SFXManager->PlaySound("SFX_PickItem_02");
}

// The bodies above are visible in this source file only, so each Kind in use needs its
// instantiation here to link.
template class UpgradeResultWindow<WeaponKind>;
template class UpgradeResultWindow<EquipKind>;
template class UpgradeResultWindow<AngelKind>;
