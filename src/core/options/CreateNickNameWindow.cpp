#include "core/options/CreateNickNameWindow.h"

#include "core/Game.h"
#include "core/progress/ACVWindow.h"
#include "lobby/field/LobbyCharManager.h"

namespace {

constexpr int RenamePrice = 10000;

}  // namespace

void CreateNickNameWindow::Describe(Schema<CreateNickNameWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_MessageInputLabel).FIELD(m_NeedJewelLabel);
    schema.HANDLER(CloseWindow).HANDLER(ClickSendMessage);
}

void CreateNickNameWindow::OpenWindow() {
    if (m_isVisible) return;
    const ACVTable* changes = Main::m_GameTableManager->Find_ACV_Table(Achievement::NickNameChanges);
    m_NeedJewel = changes && changes->m_CurACVValue != 0 ? RenamePrice : 0;
    m_NeedJewelLabel->SetText(ToText(m_NeedJewel));
    ShowWindow(*this);
}

void CreateNickNameWindow::CloseWindow() {
    HideWindow(*this);
}

void CreateNickNameWindow::ClickSendMessage() {
    const std::string nickName = m_MessageInputLabel->Text();
    if (nickName.empty()) return;
    if (BreaksSaves(nickName)) return ShowNotice(Text::ForbiddenCharacter);
    if (Main::m_UserData->m_HaveJewel < m_NeedJewel) return ShowNotice(Text::NotEnoughJewels);
    StartRoutine(REQ_changenickname());
}

Routine CreateNickNameWindow::REQ_changenickname() {
    // The fields are read when the line is free, not when the button was pressed.
    return Request("changenickname", [this] {
        return Fields{{"UserID", Main::m_UserData->m_ID}, {"NickName", m_MessageInputLabel->Text()}};
    });
}

void CreateNickNameWindow::RES_changenickname(std::string_view result, std::string_view payload) {
    if (!Succeeded(result)) return;
    UserData& user = *Main::m_UserData;
    for (const Record& record : DistinctRecords(payload)) {
        std::string nickName;
        if (!record.Read(Record::Skip, nickName)) return;
        // A second press before the reply sends the same name again, and a name that is already the player's own
        // changes nothing to pay for.
        if (nickName == user.m_NickName) {
            CloseWindow();
            continue;
        }

        user.SetNickName(nickName);
        // Jewels may have been spent while the reply was on its way.
        user.AddJewel(-std::min<int64_t>(m_NeedJewel, user.m_HaveJewel));
        Main::m_LobbyCharManager->InitMyCharData();
        ACVWindow::AddACVCnt(Achievement::NickNameChanges, 1);
        user.SaveData();
        CloseWindow();
        ShowNotice(Text::NickNameChanged);
    }
}
