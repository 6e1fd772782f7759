/*
 * Shows one character's skins and carries out buying, wearing and choosing one for the lobby.
 * SelectSkinWindow looks up a skin for each slot; the slot writes a purchase to the skin's row and
 * a choice to the user data, then redraws from both through SetData. AddBoughtSkin marks the
 * purchase and brings the character's stats and open window up to date.
 */
#include "growth/party/SelectSkinWindow.h"

#include "battle/MyStat.h"
#include "battle/actors/HeroModel.h"
#include "core/Game.h"
#include "growth/party/MyCharInfoWindow.h"
#include "lobby/field/LobbyCharManager.h"

void AddBoughtSkin(SkinTable& skin) {
    // A count and not a flag: anything above 0 is owned. Saturating keeps it from wrapping to a
    // negative number, which would read as not bought.
    skin.m_isBuy = SaturatingAdd(skin.m_isBuy, 1);
    // CharType indexes m_MyStat, so a skin outside the party's range is counted and nothing more.
    if (skin.CharType < 0 || skin.CharType >= PartySize) return;
    // The stats are renewed first, because CatchUp shows and remembers them as they stand.
    Main::m_MyStat[skin.CharType]->ResetStat();
    if (Main::m_MyCharInfoWindow->m_isVisible) Main::m_MyCharInfoWindow->CatchUp();
}

void SkinSlot::Describe(Schema<SkinSlot>& schema) {
    schema.FIELD(m_AniMator).FIELD(m_UseMarkObj).FIELD(m_SkinNameLabel).FIELD(m_BuffTextLabel);
    schema.FIELD(m_BuyBtn).FIELD(m_BuyLabel).FIELD(m_NeedJewelLabel);
    schema.FIELD(m_UseRoot).FIELD(m_SkinBtnLabel).FIELD(m_LobbyBtnLabel);
    schema.HANDLER(ClickBuyBtn).HANDLER(ClickUseBtn).HANDLER(ClickLobbyCharBtn);
}

void SkinSlot::SetData(SkinTable* skin) {
    const bool isOffered = skin && skin->isUse == 1;
    m_pSKN = skin;
    SetActive(isOffered);
    if (!isOffered) return;

    m_AniMator->Play(HeroState(skin->CharType, "idle", skin->SubType));
    m_UseMarkObj->SetActive(skin->SubType == Main::m_UserData->m_CurSkinIndex[skin->CharType]);
    m_SkinNameLabel->SetText(skin->SetName.Get());
    m_BuffTextLabel->SetText(ErrorList::GetErrorText(Text::SkinBonus));
    m_SkinBtnLabel->SetText(ErrorList::GetErrorText(Text::WearSkin));
    m_LobbyBtnLabel->SetText(ErrorList::GetErrorText(Text::UseSkinInLobby));
    m_BuyLabel->SetText(ErrorList::GetErrorText(Text::BuySkin));
    m_NeedJewelLabel->SetText(ToText(skin->NeedJewel));
    // Exactly one of the two is active, so an owned skin offers its use and no second purchase.
    m_BuyBtn->SetActive(skin->m_isBuy <= 0);
    m_UseRoot->SetActive(skin->m_isBuy > 0);
}

void SkinSlot::ClickBuyBtn() {
    UserData& user = *Main::m_UserData;
    if (user.m_HaveJewel < m_pSKN->NeedJewel) return ShowNotice(Text::NotEnoughJewels);
    user.AddJewel(-m_pSKN->NeedJewel);
    AddBoughtSkin(*m_pSKN);
    // Saved once the payment and the purchase are both in place.
    user.SaveData();
    ShowNotice(Text::SkinBought);
    SetData(m_pSKN);
}

void SkinSlot::ClickUseBtn() {
    Main::m_UserData->m_CurSkinIndex[m_pSKN->CharType] = m_pSKN->SubType;
    ShowNotice(Text::SkinWorn);
    SetData(m_pSKN);
    // The mark of the skin worn before is on another slot, so all slots need new data. OpenWindow
    // does nothing while the window is visible, hence the close first.
    Main::m_SelectSkinWindow->CloseWindow();
    Main::m_SelectSkinWindow->OpenWindow(m_pSKN->CharType);
}

void SkinSlot::ClickLobbyCharBtn() {
    // One lobby skin is kept for the whole party, by its table index, while the worn skin is kept
    // per character by SubType.
    Main::m_UserData->m_CurSelectedSkinIndex = m_pSKN->index;
    ShowNotice(Text::LobbySkinChosen);
    Main::m_LobbyCharManager->InitMyCharData();
}

void SelectSkinWindow::Describe(Schema<SelectSkinWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_SkinSlot).HANDLER(CloseWindow);
}

void SelectSkinWindow::OpenWindow(int characterSlot) {
    if (m_isVisible) return;
    for (int i = 0; i < std::ssize(m_SkinSlot); ++i) {
        m_SkinSlot[i]->SetData(Main::m_GameTableManager->Find_SKN_Sub(characterSlot, i));
    }
    ShowWindow(*this);
}

void SelectSkinWindow::CloseWindow() {
    HideWindow(*this);
}
