/*
 * Shows messages as rising lines that stack. A new line first pushes up each busy line that
 * started near its own start, then a free one is taken from the pool and sent off. The rise moves
 * a line's node and the push moves its inner panel, so the two add up without disturbing each
 * other.
 */
#include "battle/effects/EnchantUpValueTextManager.h"

namespace {

constexpr float GainRise = 66;
constexpr float GainRiseTime = 2;
constexpr float GainShowTime = 3;
constexpr float GainLineHeight = 36;
constexpr int MostGainLines = 3;
// Over a character's picture a line starts inside its foot and rises by one line, so that three leave the face clear.
constexpr float PictureStartBelowMiddle = 70;
constexpr float GainRiseOverPicture = GainLineHeight;

}  // namespace

void EnchantUpValueText::initialize(std::string_view _strMessage, Vec2 start, float rise) {
    // A pooled line still has the count, offset and visibility of its last use.
    m_NewerLines = 0;
    m_Start = start;
    m_MainPanel->SetY(0);
    m_MainPanel->SetActive(true);
    Show(_strMessage, {start.x, start.y, 0}, GainShowTime);
    TweenY(GetNode(), start.y + rise, GainRiseTime).With(Ease::OutQuart);
}

void EnchantUpValueText::MakeRoom() {
    m_MainPanel->SetY(static_cast<float>(++m_NewerLines) * GainLineHeight);
    // The first two pushes put the text at 36 and 72; the third reaches the limit of 3 and hides
    // it.
    m_MainPanel->SetActive(m_NewerLines < MostGainLines);
}

bool EnchantUpValueText::IsNear(Vec2 start) const {
    return (m_Start - start).Length() < GainLineHeight;
}

void EnchantUpValueText::Clear() {
    // The fade runs on the panel, and Disable cancels only the tweens of the node itself.
    CancelTweens(*m_MainPanel);
    Disable();
}

void EnchantUpValueTextManager::AddText(std::string_view _strMessage) {
    AddTextAt(_strMessage, {}, GainRise).m_IsOverPicture = false;
}

void EnchantUpValueTextManager::AddText(std::string_view _strMessage, const Node& picture) {
    if (!picture.IsActiveInHierarchy()) return AddText(_strMessage);
    const Vec2 middle = m_ShowRoot->WorldTransform().Inverse().Apply(picture.WorldPosition());
    AddTextAt(_strMessage, {middle.x, middle.y - PictureStartBelowMiddle}, GainRiseOverPicture).m_IsOverPicture = true;
}

void EnchantUpValueTextManager::ClearPictureLines() {
    for (EnchantUpValueText* line : Members()) {
        if (line->m_Enable && line->m_IsOverPicture) line->Clear();
    }
}

EnchantUpValueText& EnchantUpValueTextManager::AddTextAt(std::string_view message, Vec2 start, float rise) {
    for (EnchantUpValueText* line : Members()) {
        // Done before the new line starts, or it would be near its own start and push itself up.
        if (line->m_Enable && line->IsNear(start)) line->MakeRoom();
    }
    EnchantUpValueText& line = GetEmptyRewardText();
    line.initialize(message, start, rise);
    return line;
}
