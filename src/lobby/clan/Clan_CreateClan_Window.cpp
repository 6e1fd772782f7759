/*
 * Founds a clan: a press checks the jewels and the name locally, the server decides, and the price
 * is taken only when its reply brings the new clan's index. After that the player is led to the
 * clan's own tab and its full data is requested.
 */
#include "lobby/clan/Clan_CreateClan_Window.h"

#include "core/Game.h"
#include "core/net/Refusal.h"
#include "lobby/chat/TypedText.h"
#include "lobby/clan/ClanRules.h"
#include "lobby/clan/ClanWindow.h"
#include "lobby/clan/Clan_MyClanInfo_Window.h"

void Clan_CreateClan_Window::Describe(Schema<Clan_CreateClan_Window>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_ClanNameInput).FIELD(m_PriceLabel);
    schema.HANDLER(CloseWindow).HANDLER(ClickCreateClanBtn);
}

void Clan_CreateClan_Window::OpenWindow() {
    m_PriceLabel->SetText(Format("{0:N0}", ClanCreatePrice));
    ShowWindow(*this);
}

void Clan_CreateClan_Window::CloseWindow() {
    HideWindow(*this);
}

void Clan_CreateClan_Window::ClickCreateClanBtn() {
    if (m_isCreating) return;
    const std::string name = m_ClanNameInput->Text();
    // Each check ends the press with its own notice, and no jewels are taken at this point.
    if (Main::m_UserData->m_HaveJewel < ClanCreatePrice) return ShowNotice(Text::NotEnoughJewels);
    if (BreaksSaves(name)) return ShowNotice(Text::ForbiddenCharacter);
    if (MayPublish(name, Text::ForbiddenWord)) StartRoutine(Awaiting(&m_isCreating, REQ_createclan(name)));
}

Routine Clan_CreateClan_Window::REQ_createclan(std::string ClanName) {
    return Request("createclan", [=] {
        const UserData& user = *Main::m_UserData;
        return Fields{{"UserID", user.m_ID}, {"UserNickName", user.m_NickName}, {"ClanName", ClanName}};
    });
}

void Clan_CreateClan_Window::RES_createclan(std::string_view result, std::string_view payload) {
    if (!Succeeded(result, {{"4", Text::NotEnoughJewels}})) return;
    UserData& user = *Main::m_UserData;
    // An unreadable index ends the handling before anything is charged. The charge is capped at
    // what is left: at a price of 500 with 300 jewels remaining, 300 are taken and the balance
    // stops at 0.
    for (const Record& record : DistinctRecords(payload)) {
        if (!record.Read(user.m_MyClanIndex)) return;
        ShowNotice(Text::ClanCreated);
        // Jewels may have been spent while the reply was on its way.
        user.AddJewel(-std::min<int64_t>(ClanCreatePrice, user.m_HaveJewel));
        // Saved after the deduction, so that the saved data holds the new balance.
        user.SaveData();
        CloseWindow();
        // Through the clan window, which may have gone on to another tab while the reply was on its way.
        Main::m_ClanWindow->ClickMyClanInfo();
    }
    if (user.m_MyClanIndex != NoClan) StartRoutine(Main::m_Clan_MyClanInfo_Window->REQ_myclaninfo());
}
