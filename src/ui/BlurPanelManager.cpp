/*
 * Keeps the open panels sorted from front to back, and after each change gives the first two their
 * layers and switches the blur effect to match.
 */
#include "ui/BlurPanelManager.h"

#include "core/CommonFuctions.h"
#include "core/Main.h"
#include "core/options/OptionWindow.h"

void BlurPanelManager::Describe(Schema<BlurPanelManager>& schema) {
    schema.FIELD(m_BlurOptimized);
}

void BlurPanelManager::AddBlurPanel(Node& _pTransform) {
    // A panel that is added twice keeps its one entry and its first depth.
    if (std::ranges::count(m_PanelBlurData, &_pTransform, &PanelBlurData::m_TrPanel) > 0) return;
    const Panel* panel = _pTransform.Get<Panel>();
    m_PanelBlurData.push_back({&_pTransform, panel ? panel->SortingOrder() : 0});
    UpdateBlurChildPanel();
}

void BlurPanelManager::RemoveBlurPanel(const Node& _pTransform) {
    std::erase_if(m_PanelBlurData, [&](const PanelBlurData& entry) { return entry.m_TrPanel == &_pTransform; });
    UpdateBlurChildPanel();
}

void BlurPanelManager::UpdateBlurChildPanel() {
    // The sort is stable, so of panels with equal depth the one added first stays in front.
    std::ranges::stable_sort(m_PanelBlurData, ListPanelSort);
    const size_t count = m_PanelBlurData.size();
    if (count > 1) CommonFuctions::SetChildLayer(*m_PanelBlurData[1].m_TrPanel, Layer::UI_Blur);
    if (count > 0) CommonFuctions::SetChildLayer(*m_PanelBlurData[0].m_TrPanel, Layer::UI);

    // The option only keeps the blur from being switched on.
    if (count > 1 && Main::m_OptionWindow->GetOptionOnOffState(OptionTypeIndex::Blur)) return;
    // With one panel or none the blur goes off, whatever the option says.
    m_BlurOptimized->SetEnabled(count > 1);
}
