/*
 * Runs a dress-up screen in which each pick is written to m_CurDeckInfo, one item position per
 * category, and moves the player on to the next category. ClickItemTab sets m_pCurCAT, and the
 * item list is rebuilt from it. The same costume is filled from defaults and from a saved line of
 * numbers through SetChar, and leaves as text through GetCurDeckString for the save and upload
 * requests. InitGUI has to come before OpenWindow, whose steps use the wired widgets unchecked.
 * The replies are static and change nothing in the window.
 */
#include "dormant/SelectCharWindow.h"

#include "core/FileIO.h"
#include "core/Game.h"
#include "core/options/OptionWindow.h"
#include "dormant/Wiring.h"
#include "growth/items/ItemListSlot.h"
#include "ui/MyPanelManager.h"

namespace {

// These screens are older than the live texts that now have their numbers.
constexpr int CostumeSaved = 104;
constexpr int CostumeUploaded = 105;
constexpr int UploadRefused = 116;

// The walk through the categories begins past category 0, which has a default item instead.
constexpr int FirstCategory = 1;
// Indexed by an item's category. It is shorter than DeckInfo::CategoryCount, so ClickItem checks
// its length before reading.
constexpr std::array<float, 13> SetEffectHeights{0, -158, -24, 32, 130, 179, 284, 327, 327, 399, 0, 0, 0};
constexpr float SetEffectX = 5.68f;

// By widget number. Button 722 is not even bound.
constexpr std::pair<int, std::string_view> IdleButtons[] = {
    {720, "ClickDeckBtn"},          {721, "ClickSaveBtn"},    {723, "ClickContestRankingBtn"},
    {724, "ClickUploadContestBtn"}, {727, "ClickShowAdsBtn"}, {728, "ClickShopBtn"},
    {729, "ClickAlbaBtn"},          {730, "ClickDateBtn"},    {732, "ClickHelpBtn"}};

// Category 0 falls back to the item at position 0, so it is never left empty by a reset; the
// others may stay unchosen.
int DefaultChoice(size_t category) {
    return category == 0 ? 0 : DeckInfo::NothingChosen;
}

}  // namespace

void SelectCharWindow::Describe(Schema<SelectCharWindow>& schema) {
    schema.OPTIONAL_FIELD(m_MainPanel).OPTIONAL_FIELD(m_SlotList).OPTIONAL_FIELD(m_SlotList2).OPTIONAL_FIELD(m_UIRoot);
    schema.OPTIONAL_FIELD(m_RealTimeLabel).OPTIONAL_FIELD(m_SetEffectObj).OPTIONAL_FIELD(m_BottomPanel);
    schema.OPTIONAL_FIELD(m_EatBtnObj).OPTIONAL_FIELD(m_ClearShowPanel).OPTIONAL_FIELD(m_ScreenShotShowRoot);
    schema.OPTIONAL_FIELD(m_SuccessEffectObj).OPTIONAL_FIELD(m_EatMaskRoot);
    schema.OPTIONAL_FIELD(m_AdsBtnRoot).OPTIONAL_FIELD(m_LeftTimeLabel);
    schema.HANDLER(InitGUI).HANDLER(OpenWindow).HANDLER(CloseWindow).HANDLER(ClickReset).HANDLER(ClickNextBtn);
    schema.HANDLER(ClickEat).HANDLER(ClickCaptureBtn).HANDLER(ClickOptionBtn);
    // The same table feeds the button wiring in InitGUI, so a name added there is listed here as
    // well.
    for (const auto& [id, handler] : IdleButtons) ListIdleHandler(schema, handler);
}

void SelectCharWindow::InitGUI() {
    if (m_MainPanel) return;
    Wire(m_MainPanel, 700);
    Wire(m_SlotList, 701);
    Wire(m_SlotList2, 710);
    Wire(m_UIRoot, 726);
    Wire(m_AdsBtnRoot, 727);
    Wire(m_LeftTimeLabel, 731);
    Wire(m_RealTimeLabel, 734);
    Wire(m_SetEffectObj, 735);
    Wire(m_SuccessEffectObj, 736);
    Wire(m_BottomPanel, 739);
    Wire(m_EatMaskRoot, 740);
    Wire(m_EatBtnObj, 741);
    Wire(m_ClearShowPanel, 742);
    Wire(m_ScreenShotShowRoot, 743);
    IDManager::SetButtonEvent(725, *this, "ClickCaptureBtn");
    IDManager::SetButtonEvent(733, *this, "ClickOptionBtn");
    IDManager::SetButtonEvent(737, *this, "ClickReset");
    IDManager::SetButtonEvent(738, *this, "ClickNextBtn");
    for (const auto& [id, handler] : IdleButtons) IDManager::SetButtonEvent(id, *this, handler);
}

void SelectCharWindow::OpenWindow() {
    if (m_isVisible) return;
    ShowWindow(*this);
    UpdateItemTabList();
    // The reset must come before the file is loaded. It puts the defaults on, and the file then
    // overwrites as many categories as it has values; in the other order the reset would wipe the
    // saved costume.
    ClickReset();
    LoadCurCostumeStateFile();
}

void SelectCharWindow::CloseWindow() {
    HideWindow(*this);
}

void SelectCharWindow::UpdateItemTabList() {
    // The filter is for the tabs alone: ClickNextBtn goes by number and does not look at m_isShow.
    const auto hasTab = [](const CategoryTable& category) { return category.m_isShow; };
    m_SlotList->Show<ItemTabSlot>(Main::m_GameTableManager->m_CAT.Where(hasTab));
}

void SelectCharWindow::UpdateItemList() {
    std::vector<int> items;
    for (const ItemTable& item : Main::m_GameTableManager->m_ITM) {
        // With no current category the list comes out empty. The rows receive item positions, not
        // the items themselves.
        if (m_pCurCAT && item.Category == m_pCurCAT->m_Index) items.push_back(item.index);
    }
    m_SlotList2->Show<ItemListSlot>(std::move(items));
}

void SelectCharWindow::ClickReset() {
    ClickItemTab(Main::m_GameTableManager->Find_CAT_Table(FirstCategory));
    m_BottomPanel->BringIn();
    IDManager::ClearSubObj(*m_EatMaskRoot);
    m_ClearShowPanel->SetActive(false);
    m_EatBtnObj->SetActive(false);
    CharReset();
}

// Moves to the category numbered one higher, and finishes when there is none. With categories 1, 2
// and 4, the step after 2 looks for 3, finds nothing and ends the walk. Finishing swaps the bottom
// panel for the eat button and the clear panel, which ClickReset undoes.
void SelectCharWindow::ClickNextBtn() {
    const CategoryTable* next = m_pCurCAT ? Main::m_GameTableManager->Find_CAT_Table(m_pCurCAT->m_Index + 1) : nullptr;
    if (next) return ClickItemTab(next);

    Replay(*m_SuccessEffectObj);
    m_BottomPanel->Dismiss();
    m_ClearShowPanel->SetActive(true);
    m_EatBtnObj->SetActive(true);
}

void SelectCharWindow::ClickItemTab(const CategoryTable* category) {
    m_pCurCAT = category;
    UpdateItemList();
}

void SelectCharWindow::ClickItem(const ItemTable& item) {
    // Keeps the write below inside m_CostumeIndex, which has exactly CategoryCount entries.
    if (item.Category < 0 || item.Category >= DeckInfo::CategoryCount) return;
    m_CurDeckInfo.m_CostumeIndex[item.Category] = item.index;
    // Categories 13 to 19 are recorded like the rest but have no height, so they play no effect.
    if (item.Category < std::ssize(SetEffectHeights)) {
        m_SetEffectObj->SetPosition({SetEffectX, SetEffectHeights[item.Category]});
        Replay(*m_SetEffectObj);
    }
    ClickNextBtn();
}

void SelectCharWindow::ClickEat() {
    // Each click adds another mark under the mask root; they stay until ClickReset clears them.
    Node& mark = m_EatMaskRoot->AddChild();
    mark.Add<Model>().Load("EatMask");
    mark.SetWorldPosition(Main::m_UICamera->CurrentPosition());
    mark.SetScale(100);
    mark.Wake();
}

void SelectCharWindow::ClickOptionBtn() {
    Main::m_OptionWindow->OpenWindow();
}

// Copies only as many categories as both lists have, so a short or overlong costume neither
// resizes the worn one nor writes past it. Given "5,-1,7", category 0 becomes 5, category 1 its
// default of -1, category 2 becomes 7, and 3 to 19 keep what they had.
void SelectCharWindow::SetChar(const DeckInfo& costume) {
    std::vector<int>& worn = m_CurDeckInfo.m_CostumeIndex;
    for (size_t i = 0; i < std::min(worn.size(), costume.m_CostumeIndex.size()); ++i) {
        const int chosen = costume.m_CostumeIndex[i];
        worn[i] = chosen == DeckInfo::NothingChosen ? DefaultChoice(i) : chosen;
    }
}

// The file counts up to its first value that is no number.
void SelectCharWindow::LoadCurCostumeStateFile() {
    // A file that cannot be read counts as an empty line, which leaves the costume from ClickReset
    // in place.
    const std::string line = Main::m_FileIO->readStringFromFile("CurCostumeState").value_or("");
    // Starts empty instead of with the usual twenty entries; otherwise the values would be
    // appended behind them and SetChar would never reach them.
    DeckInfo saved{.m_CostumeIndex = {}};
    for (const std::string_view value : Split(line, ',')) {
        const std::optional<int> chosen = Parse<int>(value);
        if (!chosen) break;
        saved.m_CostumeIndex.push_back(*chosen);
    }
    SetChar(saved);
}

std::string SelectCharWindow::GetCurDeckString() const {
    std::string text;
    // Writes every category, chosen or not, in the form that the loader above splits: the default
    // costume begins "0,-1,-1".
    for (const int chosen : m_CurDeckInfo.m_CostumeIndex) text += Format(text.empty() ? "{0}" : ",{0}", chosen);
    return text;
}

// Korean time, on a dial of twelve hours.
void SelectCharWindow::UpdateRealTime() {
    // The countdown starts at 0, so the first frame that takes any time already writes the clock;
    // after that it is about once a second.
    if (!m_RealTimeLabel || (fUpdateRealTime -= Time::Delta()) >= 0) return;
    fUpdateRealTime = 1;
    const int64_t minutes = ToInt64(Main::m_ServerTime - CommonFuctions::GetKorTime(0)) / 60;
    // Adding 11 before the remainder and 1 after it makes the hours run from 1 to 12: 0 and 12
    // both give 12, and 13 gives 24 % 12 + 1 = 1. Whole days need no removing, since 24 is a
    // multiple of 12.
    m_RealTimeLabel->SetText(Format("{0:00}:{1:00}", (minutes / 60 + 11) % 12 + 1, minutes % 60));
}

// Only the pose: no picture is taken here.
Routine SelectCharWindow::Capture() {
    m_UIRoot->SetActive(false);
    m_ScreenShotShowRoot->SetActive(true);
    // The pose is held until the second end of frame, and only then does the normal interface
    // return.
    co_await EndOfFrame{};
    co_await EndOfFrame{};
    m_ScreenShotShowRoot->SetActive(false);
    m_UIRoot->SetActive(true);
}

Routine SelectCharWindow::REQ_buyitem() {
    // Without an item nothing is sent. This early exit makes the method a coroutine, which is why
    // it awaits the request instead of returning it as the others do.
    if (!m_pBuyItemTable) co_return;
    const auto fields = [this] { return Fields{{"BuyItemIndex", m_pBuyItemTable->index}}; };
    const Routine request = PlayerRequest("buyitem", fields);
    co_await request;
}

Routine SelectCharWindow::REQ_savecostume() {
    // The costume is turned into text when the field function is called, not here, so the window
    // must still exist by then.
    return PlayerRequest("savecostume", [this] { return Fields{{"CostumeIndex", GetCurDeckString()}}; });
}

Routine SelectCharWindow::REQ_uploadcontest() {
    return PlayerRequest("uploadcontest", [this] {
        return Fields{{"UserNickName", Main::m_UserData->m_NickName}, {"CostumeIndex", GetCurDeckString()}};
    });
}

Routine SelectCharWindow::REQ_adsreward() {
    return PlayerRequest("adsreward");
}

// Nothing is kept of a purchase, so only its refusal shows.
void SelectCharWindow::RES_buyitem(std::string_view result, std::string_view) {
    Succeeded(result);
}

void SelectCharWindow::RES_savecostume(std::string_view result, std::string_view payload) {
    if (!Succeeded(result)) return;
    // One notice for each record, so a successful reply without records shows none.
    for ([[maybe_unused]] const Record& record : ReadRecords(payload)) ShowNotice(CostumeSaved);
}

void SelectCharWindow::RES_uploadcontest(std::string_view result, std::string_view payload) {
    if (result == "2") ShowNotice(UploadRefused);
    if (!Succeeded(result)) return;
    for ([[maybe_unused]] const Record& record : ReadRecords(payload)) ShowNotice(CostumeUploaded);
}

void SelectCharWindow::RES_adsreward(std::string_view result, std::string_view payload) {
    if (!Succeeded(result)) return;
    for (const Record& record : ReadRecords(payload)) {
        int amount = 0;
        // An unreadable record ends the loop; notices for the records before it have already been
        // shown.
        if (!record.Read(amount)) return;
        ShowNotice(Text::AdReward, amount);
    }
}

void ItemTabSlot::Describe(Schema<ItemTabSlot>& schema) {
    schema.FIELD(m_ItemImageBackSprite).FIELD(m_ItemImageFrontSprite);
}

void ItemTabSlot::SetData(const CategoryTable* category) {
    m_ItemImageBackSprite->SetSprite(category->m_BackSpriteName);
    m_ItemImageFrontSprite->SetSprite(category->m_FrontSpriteName);
}
