/*
 * Keeps the three switches in m_OptionState, grants the level reward and leads to other windows.
 * LoadOptionStateFile fills the array from comma-separated text, OpenWindow copies it onto the
 * toggles, and each switch press writes its toggle back and saves the whole array. OptionTypeIndex
 * is the position both in the array and in the file, so reordering it would change the meaning of
 * files already saved. The progress of the level reward lives in the user data instead.
 */
#include "core/options/OptionWindow.h"

#include "core/AdmobRewardAds.h"
#include "core/FileIO.h"
#include "core/Game.h"
#include "core/SFXManager.h"
#include "core/flow/IntroWindow.h"
#include "core/options/CreateNickNameWindow.h"
#include "core/options/LanguageSelectWindow.h"
#include "core/record/StateText.h"
#include "growth/CurrencyCounter.h"
#include "lobby/mail/FriendCodeWindow.h"
#include "lobby/mail/SendMessageWindow.h"
#include "platform/Platform.h"

namespace {

constexpr std::string_view FileName = "OptionState";

// The reward level rises by this step with every claim, so a target of 5 is followed by 10 and 15.
constexpr int LevelsPerReward = 5;
constexpr int RewardJewels = 100;
constexpr int RewardTickets = 5;

}  // namespace

void OptionWindow::Describe(Schema<OptionWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_BGMToggle).FIELD(m_SoundToggle).FIELD(m_BlurOffToggle).FIELD(m_CafeBtnObj);
    schema.FIELD(m_NeedLevelLabel).FIELD(m_LevelRewardPetCardCntLabel).FIELD(m_LevelRewardWeaponCardCntLabel);
    schema.FIELD(m_LevelRewardBtn);
    schema.HANDLER(CloseWindow).HANDLER(ClickBgm).HANDLER(ClickSound).HANDLER(ClickBlurOff);
    schema.HANDLER(ClickLevelRewardBtn).HANDLER(ClickSelectLanguageBtn).HANDLER(ClickShowIntro);
    schema.HANDLER(ClickChangeNickNameBtn).HANDLER(ClickRecom).HANDLER(ClickEmailBtn).HANDLER(ClickAdsBtn);
    schema.HANDLER(ClickUpgrade).HANDLER(ClickCafe).HANDLER(ClickReset);
}

// Whatever a damaged file does not say keeps its default.
void OptionWindow::LoadOptionStateFile() {
    const std::string line = Main::m_FileIO->readStringFromFile(FileName).value_or("");
    const std::vector<std::string_view> values = Split(line, ',');
    // The shorter length bounds the loop, so extra values are ignored. With the defaults 1, 1, 0,
    // the text "0,x" gives 0, 1, 0: x does not parse and the third value is absent.
    for (size_t i = 0; i < std::min(values.size(), m_OptionState.size()); ++i) {
        m_OptionState[i] = Parse<int>(values[i]).value_or(m_OptionState[i]);
    }
}

void OptionWindow::SaveOptionState() const {
    Main::m_FileIO->writeStringToFile(GetOptionStateString(), FileName);
}

std::string OptionWindow::GetOptionStateString() const {
    return StateText(m_OptionState);
}

bool OptionWindow::GetOptionOnOffState(OptionTypeIndex _OptionTypeIndex) const {
    // Only 1 counts as on; any other number from the file, such as 2, reads as off.
    return m_OptionState[static_cast<size_t>(_OptionTypeIndex)] == 1;
}

void OptionWindow::OpenWindow() {
    if (m_isVisible) return;
    m_CafeBtnObj->SetActive(Main::m_Language == Language::Korean);
    Main::m_JewelWindow->OpenWindow();
    m_BGMToggle->SetOn(GetOptionOnOffState(OptionTypeIndex::BGM));
    m_SoundToggle->SetOn(GetOptionOnOffState(OptionTypeIndex::SoundFx));
    m_BlurOffToggle->SetOn(GetOptionOnOffState(OptionTypeIndex::Blur));
    UpdateWindow();
    ShowWindow(*this);
}

void OptionWindow::CloseWindow() {
    HideWindow(*this);
}

void OptionWindow::UpdateWindow() {
    m_LevelRewardPetCardCntLabel->SetText(ToText(RewardTickets));
    m_LevelRewardWeaponCardCntLabel->SetText(ToText(RewardTickets));
    const UserData& user = *Main::m_UserData;
    m_NeedLevelLabel->SetText(ErrorList::Message(Text::NextRewardLevel, user.m_NextGetLevelReward));
    // Greyed until a hero reaches the level that the label names, as a press before then does nothing.
    m_LevelRewardBtn->SetEnabled(Main::m_GameTableManager->GetLevel(user.m_MaxExp) >= user.m_NextGetLevelReward);
}

void OptionWindow::StoreSwitch(OptionTypeIndex option, const Toggle& toggle) {
    // The bool is stored as 1 or 0, which is what GetOptionOnOffState compares with.
    m_OptionState[static_cast<size_t>(option)] = toggle.IsOn();
    SaveOptionState();
}

void OptionWindow::ClickBgm() {
    StoreSwitch(OptionTypeIndex::BGM, *m_BGMToggle);
    // Music reacts at once; the other two switches only store their state for GetOptionOnOffState
    // to report.
    Main::m_SFXManager->ActiveBGM(m_BGMToggle->IsOn());
}

void OptionWindow::ClickSound() {
    StoreSwitch(OptionTypeIndex::SoundFx, *m_SoundToggle);
}

void OptionWindow::ClickBlurOff() {
    StoreSwitch(OptionTypeIndex::Blur, *m_BlurOffToggle);
}

// One press grants one reward, however many are due.
void OptionWindow::ClickLevelRewardBtn() {
    UserData& user = *Main::m_UserData;
    // The same test greys the button, but only as of the last UpdateWindow, so the press checks
    // again.
    if (Main::m_GameTableManager->GetLevel(user.m_MaxExp) < user.m_NextGetLevelReward) return;

    user.AddJewel(RewardJewels);
    user.AddItem(Item::PetCardPack, RewardTickets);
    user.AddItem(Item::WeaponTicket, RewardTickets);
    // At level 12 with a target of 5, the first press moves it to 10, the second to 15, and a
    // third returns above.
    user.m_NextGetLevelReward += LevelsPerReward;
    ShowNotice(Text::LevelRewardGranted);
    UpdateWindow();
}

void OptionWindow::ClickSelectLanguageBtn() {
    Main::m_LanguageSelectWindow->OpenWindow();
}

void OptionWindow::ClickShowIntro() {
    Main::m_IntroWindow->OpenWindow();
}

void OptionWindow::ClickChangeNickNameBtn() {
    Main::m_CreateNickNameWindow->OpenWindow();
}

void OptionWindow::ClickRecom() {
    Main::m_FriendCodeWindow->OpenWindow();
}

void OptionWindow::ClickEmailBtn() {
    Main::m_SendMessageWindow->OpenWindow();
}

void OptionWindow::ClickAdsBtn() {
    Main::m_AdmobRewardAds->ShowInterstitialAd();
}

void OptionWindow::ClickUpgrade() {
    Main::m_Platform->links->Open(Main::m_Platform->Edition().storePage);
}

void OptionWindow::ClickCafe() {
    Main::m_Platform->links->Open(Main::m_Platform->settings.communityPage);
}

void OptionWindow::ClickReset() {
    // The press itself deletes nothing; it only puts the question.
    Ask(GameMessageType::DeleteAccount1, Text::AskDeleteAccount);
}
