#include "battle/effects/EnchantUpValueTextManager.h"

namespace {

constexpr float GainRise = 66;
constexpr float GainRiseTime = 2;
constexpr float GainShowTime = 3;
constexpr float GainLineHeight = 36;
constexpr int MostGainLines = 3;

}  // namespace

void EnchantUpValueText::initialize(std::string_view _strMessage) {
    m_NewerLines = 0;
    m_MainPanel->SetY(0);
    m_MainPanel->SetActive(true);
    Show(_strMessage, {}, GainShowTime);
    TweenY(GetNode(), GainRise, GainRiseTime).With(Ease::OutQuart);
}

void EnchantUpValueText::MakeRoom() {
    m_MainPanel->SetY(static_cast<float>(++m_NewerLines) * GainLineHeight);
    m_MainPanel->SetActive(m_NewerLines < MostGainLines);
}

void EnchantUpValueTextManager::AddText(std::string_view _strMessage) {
    for (EnchantUpValueText* line : Members()) {
        if (line->m_Enable) line->MakeRoom();
    }
    GetEmptyRewardText().initialize(_strMessage);
}
