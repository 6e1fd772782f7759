/*
 * Opens a chosen number of boxes of one kind and pays for them. Opening the window or pressing a
 * limit button works out the count from the stock, the slider changes it, and ClickRefineBtn draws
 * that many prizes. Count and price depend on m_pMIT, so OpenWindow must have set a box before
 * those controls are used.
 */
#include "growth/items/RefineWindow.h"

#include "core/Game.h"
#include "core/progress/QuestListWindow.h"
#include "growth/items/BoxDraw.h"
#include "growth/items/ItemInvenWindow.h"
#include "growth/items/ItemListSlot.h"
#include "growth/items/RefinePreviewWindow.h"
#include "growth/items/RefineResultWindow.h"

namespace {

constexpr int JewelsPerTownBox = 10;
constexpr int BoxTitle = 20213;

}  // namespace

void RefineWindow::Describe(Schema<RefineWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_MITSlot).FIELD(m_TitleLabel).FIELD(m_KryptonItemCntLabel);
    schema.FIELD(m_UseKryptonItemCntLabel).FIELD(m_KryptonCntSlider).FIELD(m_RefineBtn);
    schema.FIELD(m_NeedJewelRoot).FIELD(m_NeedJewelLabel);
    schema.HANDLER(CloseWindow).HANDLER(Click10).HANDLER(Click100).HANDLER(Click1000);
    schema.HANDLER(ChangeRefineItemCntSlider).HANDLER(ClickRefineBtn).HANDLER(ClickPreviewBtn);
}

void RefineWindow::OpenWindow(ItemTable* box) {
    if (m_isVisible || !box) return;
    m_pMIT = box;
    UpdateWindow();
    ShowWindow(*this);
}

void RefineWindow::CloseWindow() {
    HideWindow(*this);
}

void RefineWindow::UpdateWindow() {
    m_TitleLabel->SetText(ErrorList::GetErrorText(m_pMIT->index == Item::AngelBox ? Text::AngelBoxTitle : BoxTitle));
    m_MITSlot->SetData(m_pMIT->index);
    m_KryptonItemCntLabel->SetText(ToText(m_pMIT->m_CurCnt));
    m_NeedJewelRoot->SetActive(m_pMIT->index == Item::TownBox);

    // With 37 boxes in stock, a limit of 100 gives 37 and a limit of 10 gives 10. A negative stock
    // counts as 0.
    const int most = std::clamp(m_pMIT->m_CurCnt, 0, m_MaxRefineCnt);
    m_RefineBtn->SetEnabled(most > 0);
    m_KryptonCntSlider->SetActive(most > 1);
    m_KryptonCntSlider->SetSteps(most);
    m_KryptonCntSlider->SetValue(1);
    // Set from the stock and not through the slider's handler, which never gives less than 1 and
    // so could not show an empty stock.
    SetCurRefineCnt(most);
}

void RefineWindow::SetMaxRefineCnt(int count) {
    m_MaxRefineCnt = count;
    UpdateWindow();
}

void RefineWindow::SetCurRefineCnt(int count) {
    m_CurRefineCnt = count;
    m_UseKryptonItemCntLabel->SetText(ToText(count));
    m_NeedJewelLabel->SetText(ToText(JewelCost()));
}

int RefineWindow::JewelCost() const {
    // 25 town boxes cost 250 jewels. Other kinds give 0, which also skips the jewel check and the
    // payment.
    return m_pMIT->index == Item::TownBox ? m_CurRefineCnt * JewelsPerTownBox : 0;
}

void RefineWindow::ChangeRefineItemCntSlider() {
    constexpr double RoundingUp = 0.999;
    const double boxes = static_cast<double>(m_KryptonCntSlider->Value()) * m_KryptonCntSlider->Steps();
    // A started box counts as a whole one: 0.25 of 10 steps is 2.5, plus 0.999 is 3.499, which
    // gives 3.
    SetCurRefineCnt(std::max(1, ToInt(boxes + RoundingUp)));
}

void RefineWindow::ClickRefineBtn() {
    UserData& user = *Main::m_UserData;
    const int cost = JewelCost();
    if (cost > 0 && user.m_HaveJewel < cost) return ShowNotice(Text::NotEnoughJewels);

    // The result window reads this list while it opens, so the draw must come first.
    m_RefineResultList = DrawPrizes(*m_pMIT, m_CurRefineCnt);
    // One press counts once, however many boxes it opens.
    QuestListWindow::AddQuestCnt(QuestType::OpenBox, 1);
    Main::m_RefineResultWindow->OpenWindow();

    if (cost > 0) user.AddJewel(-cost);
    // Must come before UpdateWindow, which replaces m_CurRefineCnt with a new count.
    user.AddItem(*m_pMIT, -m_CurRefineCnt);
    UpdateWindow();
    Main::m_ItemInvenWindow->UpdateWindow();
    user.SaveData();
}

void RefineWindow::ClickPreviewBtn() {
    Main::m_RefinePreviewWindow->OpenWindow(m_pMIT);
}
