/*
 * Sends a new clan notice and, when the server accepts it, puts the returned text into the clan's
 * record and the info tab's label, then closes.
 */
#include "lobby/clan/ChangeClanNoticeWindow.h"

#include "core/Game.h"
#include "lobby/chat/TypedText.h"
#include "lobby/clan/ClanRules.h"
#include "lobby/clan/Clan_MyClanInfo_Window.h"

void ChangeClanNoticeWindow::Describe(Schema<ChangeClanNoticeWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_Input).HANDLER(CloseWindow).HANDLER(ClickEditBtn);
}

void ChangeClanNoticeWindow::OpenWindow() {
    ShowWindow(*this);
}

void ChangeClanNoticeWindow::CloseWindow() {
    HideWindow(*this);
}

void ChangeClanNoticeWindow::ClickEditBtn() {
    // The flag is tested first, so a press during a pending request does nothing at all, not even
    // show a notice about the text.
    if (m_isSending || !MayPublish(m_Input->Text(), Text::ForbiddenWord)) return;
    StartRoutine(Awaiting(&m_isSending, REQ_changeclannotice(m_Input->Text())));
}

Routine ChangeClanNoticeWindow::REQ_changeclannotice(std::string Message) {
    return Request("changeclannotice", [=] {
        // The clan is looked up inside the lambda, so the token is the one held when the fields
        // are built.
        const ClanData& clan = Main::m_UserData->m_MyClanData;
        return MemberFields({{"Message", Message}, {"ClanSecurityCode", clan.m_ClanSecurityCode}});
    });
}

void ChangeClanNoticeWindow::RES_changeclannotice(std::string_view result, std::string_view payload) {
    if (!Succeeded(result)) return;
    for (const Record& record : DistinctRecords(payload)) {
        ShowNotice(Text::ClanNoticeChanged);
        // Kept in the clan's record too, or the tab's next redraw would bring back the old notice.
        std::string& notice = Main::m_UserData->m_MyClanData.m_ClanNotice;
        // What is kept is the server's text, not what was typed. A reply without the field leaves
        // the notice empty.
        notice = record.Get<std::string>(0).value_or("");
        Main::m_Clan_MyClanInfo_Window->m_ClanNoticeLabel->SetText(notice);
        CloseWindow();
    }
}
