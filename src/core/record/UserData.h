#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameTypes.h"
#include "core/record/OwnedItems.h"
#include "core/record/SharedRecords.h"
#include "engine/Engine.h"

struct ItemTable;

// The player's record. The server holds it: the login brings it, and every save sends all of it back. Item counts,
// pets, skins, quests and achievements belong to it too, but live in the rows of their tables.
class UserData : public Behaviour {
public:
    static constexpr int MaxBattlePoints = 25;
    static constexpr int BaseDailyBoxes = 500;
    static constexpr int None = -1;

    static void Describe(Schema<UserData>& schema) { schema.FIELD(m_NickNameLabel); }
    void Awake() override;
    void Update() override;

    // The wallet. Each operation refreshes its counter. To spend, test the balance and add a negative amount.
    void SetPoint(int64_t point);
    void AddPoint(int64_t amount);
    void SetJewel(int64_t jewel);
    void AddJewel(int64_t amount);
    void SetRunePoint(int64_t point);
    void AddRunePoint(int64_t amount);
    void SetWeaponPoint(int64_t point);
    void AddWeaponPoint(int64_t amount);
    void SetAngelPoint(int64_t point);
    void AddAngelPoint(int64_t amount);
    void SetBP(int battlePoints);
    void AddBattlePoint(int amount);

    // The daily boxes. Bought costumes add to the allowance.
    void UseGiftBoxValue();
    void UseRaidGiftBoxValue(int count);
    int GetAddGiftBoxValue() const;
    int DailyBoxAllowance() const { return BaseDailyBoxes + GetAddGiftBoxValue(); }

    void SetNickName(std::string nickName);
    void ResetQuest();
    void ResetClanInfo();

    // Owned items, by id; null when there is none. Removing one leaves the decks and the chosen angel as they are.
    std::shared_ptr<WeaponData> FindWeapon(int id) const;
    std::shared_ptr<EquipData> FindEquip(int id) const;
    std::shared_ptr<AngelData> FindAngel(int id) const;
    void CreateWeapon(int tablePosition);
    void CreateEquip(int tablePosition);
    // Gives the new angel's quality.
    int CreateAngel(int tablePosition);
    void RemoveWeapon(int id);
    void RemoveEquip(int id);
    void RemoveAngel(int id);

    // Counted things. A negative count spends. A position that the table lacks changes nothing.
    void AddItem(ItemTable& item, int count);
    void AddItem(int tablePosition, int count);
    void AddPetCard(int tablePosition);

    // Uploads the record. It does nothing before the login is complete, or once the account is deleted.
    // `onSaved` is called only if the server confirms this very upload.
    void SaveData(std::function<void()> onSaved = {});
    Routine REQ_saveuserdata(std::function<void()> onSaved = {});
    void RES_saveuserdata(std::string_view result, std::string_view payload);
    void DeleteAccount();
    Routine REQ_deleteaccount();
    void RES_deleteaccount(std::string_view result, std::string_view payload);

    // The party as other players meet it: on the ladders, and in the lobby.
    std::string CreateMyPvPDataString() const;
    std::string CreateMyLobbyCharStatDataString() const;

    // The record's texts. A reader gives false when a value does not parse, and may have applied those before it.
    std::string CreateCharInfoString();
    bool LoadMyCharInfoState(std::string_view text);
    std::string CreatePetCurRankState() const;
    bool LoadPetCurRankState(std::string_view text);
    std::string CreatePetCurPetCardCntState() const;
    bool LoadPetCurPetCardCntState(std::string_view text);
    std::string CreateInvenItemCntState() const;
    bool LoadInvenItemCntState(std::string_view text);
    std::string CreateInvenItemGetCntState() const;
    bool LoadInvenItemGetCntState(std::string_view text);
    std::string CreateInvenItemUseCntState() const;
    bool LoadInvenItemUseCntState(std::string_view text);
    std::string CreateACVValueState() const;
    bool LoadACVValueState(std::string_view text);
    std::string CreateACVGetValueState() const;
    bool LoadACVGetValueState(std::string_view text);
    std::string CreateQuestState() const;
    bool LoadQuestState(std::string_view text);
    std::string CreateQuestValue() const;
    bool LoadQuestValue(std::string_view text);
    std::string CreateSkinBuyState() const;
    bool LoadSkinBuyState(std::string_view text);
    std::string CreateWeaponDeckState() const;
    bool LoadWeaponDeckState(std::string_view text);
    std::string CreateEquipDeckState() const;
    bool LoadEquipDeckState(std::string_view text);
    std::string CreateWeaponInvenState() const;
    bool LoadWeaponInvenState(std::string_view text);
    std::string CreateEquipInvenState() const;
    bool LoadEquipInvenState(std::string_view text);
    std::string CreateAngelInvenState() const;
    bool LoadAngelInvenState(std::string_view text);
    std::string CreateAutoSkillState() const;
    bool LoadAutoSkillState(std::string_view text);
    bool LoadShopItemBuyState(std::string_view text);

    // Identity and login
    std::string m_NickName;
    std::string m_ID;
    int m_RecomCode = 0;  // The friend code.
    std::string m_SecurityCode;
    int iLoginKey = -1;
    int m_SelectedLanguageIndex = 0;
    bool m_isLoginEnd = false;
    std::string LimitEnterBundleVersion;
    std::string ServerDay;
    std::string GiftBoxResetDay;
    std::string m_GoogleID;
    std::string m_GoogleUserNickName;
    int m_isEdit = 0;  // The server's flag: advertisements need 1, and the ranked fights are reported only at 0.

    // Wallet and account level
    int64_t m_Point = 0;
    int64_t m_HaveJewel = 0;
    int64_t m_RunePoint = 0;    // Enchants weapons.
    int64_t m_WeaponPoint = 0;  // Enchants equipment.
    int64_t m_AngelPoint = 0;
    int m_CurBP = 0;
    double m_LastGetBPTime = 0;
    int64_t m_GetPauseTimeRewardPoint = 0;
    int64_t m_MaxExp = 0;  // The highest experience of any character. It is not saved.
    int m_NextGetLevelReward = 5;

    // By character slot
    std::array<int64_t, PartySize> m_CurExp{};
    std::array<int, PartySize> m_AddMaxLevel{};
    std::array<int, PartySize> m_SelectedPetIndex{None, None, None, None};
    std::array<int, PartySize> m_CurSkinIndex{};  // The skin's SubType.
    std::array<int, PartySize> m_CurSelectedDeckIndex{0, 1, 2, 3};
    std::array<int, PartySize> m_PvPSpawnIndex{None, None, None, None};  // Entry k is the slot that enters k-th.

    // Inventories and decks. A deck holds ids, one run of slots for each character; an id that finds nothing is empty.
    Inventory<WeaponData> m_WeaponInven;
    Inventory<EquipData> m_EquipInven;
    Inventory<AngelData> m_AngelInven;
    std::array<int, PartySize * WeaponDeckSize> m_WeaponDeckList{};
    std::array<int, PartySize * EquipDeckSize> m_EquipDeckList{};
    int m_CurSelectedAngelIndex = None;  // An id.
    std::string m_CurSelectedAngelName;
    int m_LastMakeWeaponID = 1;
    int m_LastMakeEquipID = 1;
    int m_LastMakeAngelID = 1;
    int m_PetGiftCnt = 0;

    // Lobby
    int m_CurSelectedSkinIndex = 0;  // A position in the skin table.
    int m_LobbyCharIndex = 5;        // This and the next are keys of the talk table.
    int m_LobbyBGIndex = 82;
    int m_isGhostMode = 0;
    int m_isAzitAttackMode = 0;
    int m_isPrivateAzitAttackMode = 0;

    // Stage progress
    int m_CurStageIndex = 0;
    int m_MaxClearStageIndex = 0;
    int m_MaxClearBossStageIndex = 0;
    int m_CurBossStageIndex = 0;
    int m_CurSubStageIndex = 0;
    int m_CurMonsterSpawnCnt = 0;
    int m_SpawnRankingBoss2Index = 0;
    int m_SpawnRankingBoss2Level = 0;

    // Daily boxes
    int m_LeftBoxCnt = 0;
    int m_LeftRaidBoxCnt = 0;
    int m_AddGiftBoxCnt = 0;
    bool m_OpenGiftBoxWindow = false;

    // Times, in seconds. The cool-downs end at these times on the server's clock.
    int m_LastPauseTime = 0;
    int m_iWeek = 0;
    int m_iWeekEndTime = 0;
    double m_iTimeRankingEndCoolTime = 0;
    double m_iInfinityRankingEndCoolTime = 0;
    double m_iPvPEndCoolTime = 0;
    double m_iTournament2EndCoolTime = 0;
    double m_iTournament3EndCoolTime = 0;
    double m_iTournament4EndCoolTime = 0;
    double m_LastGetAdsTime = 0;
    float m_fSppedAdsTime = 0;  // What is left of the speed boost; below 0 there is none.
    double m_PlayTime = 0;

    // Events and statistics
    int m_FaceBookRubyEventState = 0;
    float MaxDamage = 0;
    float MinDamage = 0;
    float MinAttackTime = 0;
    float MinMaxMonsterHP = 0;

    // Clan and hideouts
    ClanData m_MyClanData;
    int m_MyClanIndex = NoClan;
    int m_IamClanMaster = 0;
    std::string m_MyClanName;
    std::string m_ClanJoinDay;
    int64_t m_AzitBattlePoint = 0;
    int m_LastEnterAzitBattleUniqueIndex = 0;
    int m_AzitBattleEnterCnt = 0;
    std::vector<int> m_AzitOpenState = std::vector<int>(AzitCount);  // The login may change its length.
    std::array<int, AzitCount> m_PrivateAzitOpenState{};
    int m_CurRegPrivateAzitBattleUniqueIndex = 0;
    int m_CurRegAttackPrivateAzitIndex = 0;

private:
    Label* m_NickNameLabel = nullptr;
    bool m_isAccountDeleted = false;
    bool m_isSaveConfirmed = false;  // From the reply's handler to the routine that awaited the reply.
};
