/*
 * Shows the prizes of an opening as tiles that spring into view, and opens the matching details
 * when one is tapped. The window reads its lines from RefineWindow's m_RefineResultList, which
 * must be filled before OpenWindow is called. UpdateWindow hands the lines to the slots and
 * RevealPrizes then animates those slots, so filling has to come before revealing.
 */
#include "growth/items/RefineResultWindow.h"

#include "core/Game.h"
#include "core/SFXManager.h"
#include "growth/gear/InfoWindow.h"
#include "growth/items/ItemInfoWindow.h"
#include "growth/items/RefineWindow.h"
#include "growth/pets/PetInfoWindow.h"

namespace {

constexpr float SpringSeconds = 0.25f;
constexpr float FirstRevealDelay = 0.15f;
constexpr float RevealInterval = 0.04f;
// The lines further down lie outside the view.
constexpr int RevealedLines = 16;

}  // namespace

void RefineResultSlot::Describe(Schema<RefineResultSlot>& schema) {
    schema.FIELD(m_Tile).FIELD(m_ItemImageSprite).FIELD(m_GradeSprite).FIELD(m_ItemCntLabel).FIELD(m_RefineCntLabel);
    schema.HANDLER(ClickBtn);
}

void RefineResultSlot::SetData(const GotchaResultTable& line) {
    // The line is copied, so a later tap does not depend on the list it came from. Its
    // m_GotchaTable is dereferenced here and again in ClickBtn, and must not be null.
    m_pGCA = line;
    const GotchaTable& prize = *line.m_GotchaTable;
    m_ItemImageSprite->SetSprite(prize.m_IconFileName);
    m_GradeSprite->SetSprite(CommonFuctions::GetGradeSpriteFileName(prize.m_Grade));
    // A percentage other than 0 takes the place of the name, so 5 reads "5%". The count below is
    // left blank for a single one.
    m_ItemCntLabel->SetText(line.m_PetPercent != 0 ? Format("{0}%", line.m_PetPercent) : prize.m_Name.Get());
    m_RefineCntLabel->SetText(line.m_RefineCollapseCnt > 1 ? Format("x{0}", line.m_RefineCollapseCnt) : "");
}

void RefineResultSlot::Reveal(float delay) {
    constexpr float StartScale = 1.6f;
    // Tweens left from an earlier reveal would go on changing the same alpha and scale.
    CancelTweens(*m_Tile);
    // Hidden at once, because the tweens wait for the delay and the tile would stand in full view
    // until then.
    m_Tile->SetAlpha(0);
    m_Tile->SetScale(StartScale);
    TweenAlpha(*m_Tile, 0, 1, SpringSeconds / 2).After(delay);
    TweenScale(*m_Tile, 1, SpringSeconds).With(Ease::OutBack).After(delay);
}

void RefineResultSlot::ClickBtn() {
    GameTableManager& tables = *Main::m_GameTableManager;
    const GotchaTable& prize = *m_pGCA.m_GotchaTable;
    const int position = prize.m_TypeIndex;
    switch (prize.m_Type) {
        // These kinds are described by the prize itself. Those below are looked up by m_TypeIndex,
        // and a row that is not found opens nothing.
        case PrizeType::RunePoints:
        case PrizeType::Jewels:
        case PrizeType::WeaponPoints:
            Main::m_ItemInfoWindow->OpenWindow(prize.m_Name.Get(), prize.m_IconFileName, prize.m_Description.Get());
            break;
        case PrizeType::Item:
            if (auto* item = tables.Find_ITM_Table(position)) Main::m_ItemInfoWindow->OpenWindow(*item);
            break;
        case PrizeType::Weapon:
            if (auto* weapon = tables.Find_WPT_Table(position)) Main::m_WeaponInfoWindow->OpenWindow(weapon);
            break;
        case PrizeType::Equip:
            if (auto* equip = tables.Find_EQP_Table(position)) Main::m_EquipInfoWindow->OpenWindow(equip);
            break;
        case PrizeType::PetCard:
            if (auto* pet = tables.Find_PET_Table(position)) Main::m_PetInfo2Window->OpenWindow(pet);
            break;
    }
}

void RefineResultWindow::Describe(Schema<RefineResultWindow>& schema) {
    schema.FIELD(m_MainPanel)
        .FIELD(m_SoleSlot)
        .FIELD(m_ListRoot)
        .FIELD(m_SlotList)
        .FIELD(m_BestSlot)
        .HANDLER(CloseWindow);
}

void RefineResultWindow::OpenWindow() {
    if (m_isVisible) return;
    UpdateWindow();
    ShowWindow(*this);
    if (m_SlotList->Count() > 0) RevealPrizes();
}

void RefineResultWindow::CloseWindow() {
    HideWindow(*this);
}

void RefineResultWindow::UpdateWindow() {
    const std::vector<GotchaResultTable>& lines = Main::m_RefineWindow->m_RefineResultList;
    m_SlotList->Show<RefineResultSlot>(lines);
    m_SoleSlot->SetActive(lines.size() == 1);
    m_ListRoot->SetActive(lines.size() != 1);
    m_BestSlot->SetActive(!lines.empty());
    // Calling front() on an empty vector is undefined, so the slots keep their old data, hidden.
    if (lines.empty()) return;
    m_SoleSlot->SetData(lines.front());
    // Nothing is compared here: the first line is shown as the best, so the order of the list
    // decides.
    m_BestSlot->SetData(lines.front());
}

void RefineResultWindow::RevealPrizes() {
    Main::m_SFXManager->PlaySound("SFX_PickItem_02");
    m_SoleSlot->Reveal(FirstRevealDelay);
    m_BestSlot->Reveal(FirstRevealDelay);
    const std::vector<RefineResultSlot*> rows = m_SlotList->Rows<RefineResultSlot>();
    for (int i = 0; i < std::min<int>(std::ssize(rows), RevealedLines); ++i) {
        // The rows start when the tiles above have settled: row 0 at 0.15 + 0.25 = 0.40 seconds,
        // row 15 at 1.00.
        rows[i]->Reveal(FirstRevealDelay + SpringSeconds + RevealInterval * static_cast<float>(i));
    }
}
