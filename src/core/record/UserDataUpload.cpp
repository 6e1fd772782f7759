// The record's two requests: the upload, and the account's deletion.

#include "core/Achievement.h"
#include "core/Main.h"
#include "core/net/PHPServerLayer.h"
#include "core/net/Reply.h"
#include "core/net/Request.h"
#include "core/progress/ACVWindow.h"
#include "core/record/StateText.h"
#include "core/record/UserData.h"
#include "modes/shop/ShopManager.h"
#include "platform/Platform.h"

namespace {

// Called from the save request's own function, so the fields hold the values of the moment when
// Request asks for them, not those of the call to SaveData.
Fields UploadOf(UserData& user) {
    Fields upload{
        {"UserID", user.m_ID},
        {"MyCharInfoState", user.CreateCharInfoString()},
        {"PetCurRankState", user.CreatePetCurRankState()},
        {"PetCurPetCardCntState", user.CreatePetCurPetCardCntState()},
        {"InvenItemCntState", user.CreateInvenItemCntState()},
        {"WeaponDeckState", user.CreateWeaponDeckState()},
        {"WeaponInvenState", user.CreateWeaponInvenState()},
        {"EquipDeckState", user.CreateEquipDeckState()},
        {"EquipInvenState", user.CreateEquipInvenState()},
        {"AngelInvenState", user.CreateAngelInvenState()},
        {"SkillAutoState", user.CreateAutoSkillState()},
        {"ACVValue", user.CreateACVValueState()},
        {"ACVGetValue", user.CreateACVGetValueState()},
        {"QuestState", user.CreateQuestState()},
        {"QuestValue", user.CreateQuestValue()},
        {"MaxDamage", StateText(user.MaxDamage)},
        {"MinDamage", StateText(user.MinDamage)},
        {"MinAttackTime", StateText(user.MinAttackTime)},
        {"MinMaxMonsterHP", StateText(user.MinMaxMonsterHP)},
        {"SkinBuyState", user.CreateSkinBuyState()},
        {"InvenItemGetCntState", user.CreateInvenItemGetCntState()},
        {"InvenItemUseCntState", user.CreateInvenItemUseCntState()},
        {"ClientVersion", Main::m_Platform->version},
        {"MaxClearStageIndex", user.m_MaxClearStageIndex},
    };
    Main::m_ShopManager->AddUnansweredOrders(upload);
    return upload;
}

}  // namespace

// Before the login has ended, or once the account is deleted, this returns without ever calling
// onSaved.
void UserData::SaveData(std::function<void()> onSaved) {
    if (!m_isLoginEnd || m_isAccountDeleted) return;
    // Comes before the request starts so that the upload can carry the current minutes: an
    // m_PlayTime of 180 seconds counts as 3.
    Main::m_ACVWindow->UpdateACV(Achievement::MinutesPlayed, ToInt(m_PlayTime / 60));
    StartRoutine(REQ_saveuserdata(std::move(onSaved)));
}

Routine UserData::REQ_saveuserdata(std::function<void()> onSaved) {
    // Lives until the coroutine ends, so it spans the wait for an earlier request as well as the
    // upload.
    const Scene::QuitHold hold = Scene::Current().HoldQuit();
    // The request ahead of this one may be the account's deletion.
    while (Main::m_PHPServerLayer->isSending()) co_await WaitSeconds{0.1f};
    // Tested again because the flag can change during the wait, after SaveData has looked at it.
    if (m_isAccountDeleted) co_return;
    const Routine upload = Request("saveuserdata", [this] { return UploadOf(*this); });
    co_await upload;
    // RES_saveuserdata sets the flag. Reading and clearing it in one step keeps this confirmation
    // from being taken for that of a later request.
    if (std::exchange(m_isSaveConfirmed, false) && onSaved) onSaved();
}

void UserData::RES_saveuserdata(std::string_view result, std::string_view payload) {
    // Settled before the payload is read, so a record that cannot be read ends the loop but leaves
    // the save confirmed.
    m_isSaveConfirmed = Succeeded(result);
    if (!m_isSaveConfirmed) return;
    for (const Record& record : ReadRecords(payload)) {
        if (!record.Read(Record::Skip, m_isEdit)) return;
    }
}

void UserData::DeleteAccount() {
    StartRoutine(REQ_deleteaccount());
}

Routine UserData::REQ_deleteaccount() {
    return Request("deleteaccount", [this] { return Fields{{"UserID", m_ID}}; });
}

void UserData::RES_deleteaccount(std::string_view result, std::string_view payload) {
    // Success also needs an '&' beyond the first character: "1&" passes, while "&" alone or an
    // empty payload changes nothing.
    const size_t lastRecordEnd = payload.rfind('&');
    if (!Succeeded(result) || lastRecordEnd == 0 || lastRecordEnd == std::string_view::npos) return;
    // Set before quitting, so that a save asked for or still waiting from here on ends without an
    // upload.
    m_isAccountDeleted = true;
    Scene::Current().Quit();
}
