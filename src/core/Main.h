/*
 * Gives the game's objects one place to find each other, as static pointers that can be reached
 * without a Main object. The same class runs the upkeep of each frame: it counts down to the next
 * save, moves the server clock on, and passes the back key to AnswerBackKey. Its clock and flags
 * are static too and so are shared by the whole program, while the save countdown belongs to the
 * object. The pointers must be bound before code goes through them.
 */
#pragma once

#include <array>

#include "engine/scene/Behaviour.h"

// Declarations are enough here because the registry holds nothing but pointers to these types. A
// source file that calls through one has to include that type's own header, as the back key's code
// does for the windows it closes.
class InputRouter;
// Supplies the data directory for the local files and the presenter that gets the back key first;
// the presenter may be null.
struct Platform;

class ACVWindow;
class AdmobRewardAds;
class AngelCharManager;
class AngelEnchantWindow;
class AngelInvenWindow;
class AngelPointWindow;
class AngelStat;
class AngelUpgradeResultWindow;
class AngelUpgradeWindow;
class AzitInfoWindow;
class AzitMapWindow;
class BPBar;
class BlackMarketWindow;
class BlurPanelManager;
class BossStageInfoWindow;
class BossStageListWindow;
class BossStageRewardWindow;
class ChangeCardWindow;
class ChangeClanNoticeWindow;
class ChangeWeaponWindow;
class CharTalkWindow;
class ChatWindow;
class ClanChatting_Window;
class ClanWindow;
class Clan_ClanList_Window;
class Clan_ClanMaster_Window;
class Clan_CreateClan_Window;
class Clan_Member_Window;
class Clan_MyClanInfo_Window;
class CreateNickNameWindow;
// One class serves two members of the registry, one for the enemy's side and one for the player's.
class DamageTextManager;
class DestoryAngelResultWindow;
class DestoryEquipResultWindow;
class DestoryWeaponResultWindow;
class DropItemManager;
class EffectPack;
class EnchantUpValueTextManager;
class EnemyAngelCharManager;
class EnemyCharHPBar;
class EnemyPetCharManager;
class EnemyStageSkillManager;
class EnemyStat;
class EquipEnchantWindow;
class EquipInfoWindow;
class EquipInvenWindow;
class EquipSettingInvenWindow;
class EquipSettingWindow;
class EquipStat;
class EquipUpgradeResultWindow;
class EquipUpgradeWindow;
class EventItemWindow;
class EventShopResultWindow;
class EventWindow;
class FaceBookEventWindow;
class FileIO;
class FriendCodeWindow;
class GameOverWindow;
class GameTableManager;
class GiftBoxManager;
class GotchaResultWindow;
class GotchaWindow;
class InfinityDungeon2RankingWindow;
class InfinityDungeonRankingWindow;
class IntroWindow;
class ItemInfoWindow;
class ItemInvenWindow;
class JewelWindow;
class LanguageSelectWindow;
class LoadingWindow;
class LobbyCharListWindow;
class LobbyCharManager;
class LobbyManager;
class LobbyNPCManager;
class LobbyPetManager;
class LobbyWindow;
class LoginWindow;
class MailBoxWindow;
class MainMenuWindow;
class MessageBoxManager;
class MonsterCharManager;
class MonsterHPBar;
class MyCharInfoWindow;
class MyCharManager;
class MyHPBar;
class MyStageSkillManager;
class MyStat;
class NormalChatting_Window;
class NormalStageClearWindow;
class NormalStageListWindow;
class OneDayGiftWindow;
class OptionWindow;
class PHPServerLayer;
class PetCharManager;
class PetInfo2Window;
class PetInfoWindow;
class PetListWindow;
class PetNameWindow;
class PetPassiveFirstShowWindow;
class PetStat;
class PointWindow;
class PrivateAzitInfoWindow;
class PrivateAzitMapWindow;
class PvPStartWindow;
class PvPWinWindow;
class PvPWindow;
class QuestInfoWindow;
class QuestListWindow;
class RaidBossManager;
class RankingRewardWindow;
class RefinePreviewWindow;
class RefineResultWindow;
class RefineWindow;
class ResetBoxWindow;
class ResetRaidBoxWindow;
class RewardPointWindow;
class RewardTextManager;
class RivivalWindow;
class RunePointWindow;
class SFXManager;
class SelectSkinWindow;
class SendMessageWindow;
class ShopManager;
class ShopWindow;
class SkillInfoWindow;
class SkinItemWindow;
class SpecialBossGameOverWindow;
class StageManager;
class StageRankingWindow;
class StageWindow;
class StoryListWindow;
class TalkWindowManager;
class Tournament2StartWindow;
class Tournament2WinWindow;
class Tournament2Window;
class Tournament3StartWindow;
class Tournament3WinWindow;
class Tournament3Window;
class Tournament4StartWindow;
class Tournament4WinWindow;
class Tournament4Window;
class TutorialManager;
class UserData;
class WeaponEnchantWindow;
class WeaponInfoWindow;
class WeaponInvenWindow;
class WeaponPointWindow;
class WeaponSettingInvenWindow;
class WeaponSettingWindow;
class WeaponStat;
class WeaponUpgradeResultWindow;
class WeaponUpgradeWindow;
class WorldBossManager;

// The registry through which the game's objects reach each other, and the step that every frame begins with. It sits
// on the scene's root, so it goes first. The layout binds each member `m_X` under the name `temp_X`.
class Main : public Behaviour {
public:
    // Forgets the objects of any scene before this one.
    Main();

    // Static, so that the schema can be filled without an object to call it on.
    static void Describe(Schema<Main>& schema);

    // Both are set by the program before the scene is built. The edition is 0 for Korean and 1 for English.
    static inline Platform* m_Platform = nullptr;
    // Awake hands this to UseGlyphFormsOf, so the value has to be final by then.
    static inline int m_Language = 0;

    // Null until Awake points it at the current scene's input, which the scene owns. Update reads
    // the back key through it.
    static inline InputRouter* m_UICamera = nullptr;

    // Seconds on the server's clock. It is 0 until the login, and then follows the wall clock between replies.
    static inline double m_ServerTime = 0;
    // The wall clock at the last step of AdvanceServerClock. It starts at 0, so the first step
    // measures an enormous gap; that gap is discarded as long as m_ServerTime is still 0.
    static inline double m_LastCheckTime = 0;
    // While this is true the back key does nothing beyond dismissing an open sheet.
    static inline bool m_MustUpdate = false;

    // Core
    static inline GameTableManager* m_GameTableManager;
    // These pointers have no initialiser, but static storage starts them as null, not as garbage.
    static inline LobbyManager* m_LobbyManager;
    // Main adds the play time to it and has it save, both periodically and on a pause. Its
    // m_isLoginEnd holds back the work on a pause until the login is over.
    static inline UserData* m_UserData;
    static inline LoginWindow* m_LoginWindow;
    // Builds its paths from m_Platform, so that pointer has to be set before a file is read or
    // written.
    static inline FileIO* m_FileIO;
    static inline PHPServerLayer* m_PHPServerLayer;
    static inline AdmobRewardAds* m_AdmobRewardAds;
    // Awake loads the option state through this pointer and the intro state through m_IntroWindow,
    // so both must be bound before Awake runs.
    static inline OptionWindow* m_OptionWindow;
    static inline SFXManager* m_SFXManager;
    static inline LanguageSelectWindow* m_LanguageSelectWindow;
    static inline CreateNickNameWindow* m_CreateNickNameWindow;
    static inline IntroWindow* m_IntroWindow;
    static inline ACVWindow* m_ACVWindow;
    // The back key tries m_QuestInfoWindow before this one, so an open quest closes first and the
    // list stays.
    static inline QuestListWindow* m_QuestListWindow;
    static inline QuestInfoWindow* m_QuestInfoWindow;

    // Window framework
    static inline MessageBoxManager* m_MessageBoxManager;
    // The back key cannot close it. While it is visible, the key also stays away from the stage's
    // lobby button and the quit question.
    static inline LoadingWindow* m_LoadingWindow;
    static inline BlurPanelManager* m_BlurPanelManager;

    // Battle
    static inline StageWindow* m_StageWindow;
    static inline GameOverWindow* m_GameOverWindow;
    static inline DropItemManager* m_DropItemManager;
    static inline RewardTextManager* m_RewardTextManager;
    // Two objects of one type, told apart by their bound names: temp_EnemyDamageTextManager and
    // temp_MyDamageTextManager.
    static inline DamageTextManager* m_EnemyDamageTextManager;
    static inline DamageTextManager* m_MyDamageTextManager;
    static inline StageManager* m_StageManager;
    static inline MyStageSkillManager* m_MyStageSkillManager;
    static inline EnemyStageSkillManager* m_EnemyStageSkillManager;
    // One bar for each party slot, 0 to 3. The length is written out because this header does not
    // include GameTypes.h, so it must be changed together with PartySize.
    static inline std::array<MyHPBar*, 4> m_MyHPBar;
    static inline MonsterHPBar* m_MonsterHPBar;
    static inline MyCharManager* m_MyCharManager;
    static inline MonsterCharManager* m_MonsterCharManager;
    static inline PetCharManager* m_PetCharManager;
    static inline EnemyPetCharManager* m_EnemyPetCharManager;
    // Indexed by the same party slots as m_MyHPBar, so one index means the same character in both
    // arrays.
    static inline std::array<MyStat*, 4> m_MyStat;
    static inline EnemyStat* m_EnemyStat;
    static inline AngelCharManager* m_AngelCharManager;
    static inline EnemyAngelCharManager* m_EnemyAngelCharManager;
    static inline EnchantUpValueTextManager* m_EnchantUpValueTextManager;
    static inline BPBar* m_BPBar;
    static inline SpecialBossGameOverWindow* m_SpecialBossGameOverWindow;
    static inline TalkWindowManager* m_TalkWindowManager;
    static inline TutorialManager* m_TutorialManager;
    static inline CharTalkWindow* m_CharTalkWindow;
    static inline NormalStageClearWindow* m_NormalStageClearWindow;
    static inline RivivalWindow* m_RivivalWindow;
    static inline EffectPack* m_EffectPack;
    // The member's name is shorter than its type's, and the binding follows the member:
    // temp_EnemyHPBar.
    static inline EnemyCharHPBar* m_EnemyHPBar;

    // Character growth
    static inline ItemInfoWindow* m_ItemInfoWindow;
    static inline SkillInfoWindow* m_SkillInfoWindow;
    // For weapons, the back key tries the upgrade result first, then enchanting, upgrading, this
    // window and last the inventory.
    static inline WeaponSettingWindow* m_WeaponSettingWindow;
    static inline WeaponEnchantWindow* m_WeaponEnchantWindow;
    static inline WeaponUpgradeWindow* m_WeaponUpgradeWindow;
    static inline MyCharInfoWindow* m_MyCharInfoWindow;
    // Closes after m_PetInfoWindow when both are visible, so the player returns from a pet to the
    // list.
    static inline PetListWindow* m_PetListWindow;
    static inline PetInfoWindow* m_PetInfoWindow;
    static inline ItemInvenWindow* m_ItemInvenWindow;
    static inline PetStat* m_PetStat;
    static inline AngelStat* m_AngelStat;
    // The back key cannot close it, and while it is visible the pet, equipment, option and azit
    // windows stay open too.
    static inline PetPassiveFirstShowWindow* m_PetPassiveFirstShowWindow;
    static inline WeaponStat* m_WeaponStat;
    static inline WeaponInvenWindow* m_WeaponInvenWindow;
    static inline PointWindow* m_PointWindow;
    static inline RunePointWindow* m_RunePointWindow;
    static inline WeaponPointWindow* m_WeaponPointWindow;
    static inline AngelPointWindow* m_AngelPointWindow;
    static inline JewelWindow* m_JewelWindow;
    static inline WeaponUpgradeResultWindow* m_WeaponUpgradeResultWindow;
    static inline WeaponSettingInvenWindow* m_WeaponSettingInvenWindow;
    static inline ChangeCardWindow* m_ChangeCardWindow;
    static inline ChangeWeaponWindow* m_ChangeWeaponWindow;
    static inline DestoryWeaponResultWindow* m_DestoryWeaponResultWindow;
    static inline RefineWindow* m_RefineWindow;
    static inline RefineResultWindow* m_RefineResultWindow;
    // For equipment, the back key tries the inventories before this window, the reverse of the
    // order for weapons.
    static inline EquipSettingWindow* m_EquipSettingWindow;
    static inline EquipEnchantWindow* m_EquipEnchantWindow;
    static inline EquipUpgradeWindow* m_EquipUpgradeWindow;
    static inline EquipStat* m_EquipStat;
    static inline EquipInvenWindow* m_EquipInvenWindow;
    static inline EquipUpgradeResultWindow* m_EquipUpgradeResultWindow;
    static inline EquipSettingInvenWindow* m_EquipSettingInvenWindow;
    static inline SelectSkinWindow* m_SelectSkinWindow;
    static inline DestoryEquipResultWindow* m_DestoryEquipResultWindow;
    static inline RefinePreviewWindow* m_RefinePreviewWindow;
    static inline WeaponInfoWindow* m_WeaponInfoWindow;
    static inline EquipInfoWindow* m_EquipInfoWindow;
    static inline PetInfo2Window* m_PetInfo2Window;
    static inline SkinItemWindow* m_SkinItemWindow;
    static inline AngelEnchantWindow* m_AngelEnchantWindow;
    static inline AngelUpgradeWindow* m_AngelUpgradeWindow;
    static inline AngelInvenWindow* m_AngelInvenWindow;
    static inline AngelUpgradeResultWindow* m_AngelUpgradeResultWindow;
    static inline DestoryAngelResultWindow* m_DestoryAngelResultWindow;
    static inline PetNameWindow* m_PetNameWindow;

    // Lobby and playing together
    static inline LobbyWindow* m_LobbyWindow;
    static inline MainMenuWindow* m_MainMenuWindow;
    static inline SendMessageWindow* m_SendMessageWindow;
    static inline MailBoxWindow* m_MailBoxWindow;
    static inline LobbyCharListWindow* m_LobbyCharListWindow;
    static inline FriendCodeWindow* m_FriendCodeWindow;
    static inline ChatWindow* m_ChatWindow;
    static inline NormalChatting_Window* m_NormalChatting_Window;
    static inline ClanChatting_Window* m_ClanChatting_Window;
    static inline GiftBoxManager* m_GiftBoxManager;
    // Its m_LobbyStageType tells the pause handler whether the player is in a hideout, which is
    // left for the town before the save.
    static inline LobbyCharManager* m_LobbyCharManager;
    static inline WorldBossManager* m_WorldBossManager;
    // One manager for each raid boss, indexed 0 to 4. The length has to follow RaidBossCount.
    static inline std::array<RaidBossManager*, 5> m_RaidBossManager;
    static inline LobbyNPCManager* m_LobbyNPCManager;
    static inline ClanWindow* m_ClanWindow;
    static inline Clan_ClanList_Window* m_Clan_ClanList_Window;
    static inline Clan_ClanMaster_Window* m_Clan_ClanMaster_Window;
    static inline Clan_Member_Window* m_Clan_Member_Window;
    static inline Clan_MyClanInfo_Window* m_Clan_MyClanInfo_Window;
    static inline Clan_CreateClan_Window* m_Clan_CreateClan_Window;
    static inline ChangeClanNoticeWindow* m_ChangeClanNoticeWindow;
    static inline AzitMapWindow* m_AzitMapWindow;
    // The back key tries the info window before its map, here and in the private pair below.
    static inline AzitInfoWindow* m_AzitInfoWindow;
    static inline PrivateAzitMapWindow* m_PrivateAzitMapWindow;
    static inline PrivateAzitInfoWindow* m_PrivateAzitInfoWindow;
    static inline LobbyPetManager* m_LobbyPetManager;

    // Modes and shop
    static inline RewardPointWindow* m_RewardPointWindow;
    static inline NormalStageListWindow* m_NormalStageListWindow;
    static inline BossStageListWindow* m_BossStageListWindow;
    static inline BossStageInfoWindow* m_BossStageInfoWindow;
    // The back key tries m_GotchaResultWindow before this one, so the result goes first and the
    // draw window stays open.
    static inline GotchaWindow* m_GotchaWindow;
    static inline EventItemWindow* m_EventItemWindow;
    static inline ShopManager* m_ShopManager;
    static inline GotchaResultWindow* m_GotchaResultWindow;
    static inline EventShopResultWindow* m_EventShopResultWindow;
    static inline InfinityDungeonRankingWindow* m_InfinityDungeonRankingWindow;
    static inline InfinityDungeon2RankingWindow* m_InfinityDungeon2RankingWindow;
    static inline EventWindow* m_EventWindow;
    static inline StoryListWindow* m_StoryListWindow;
    static inline FaceBookEventWindow* m_FaceBookEventWindow;
    // Visible, it uses up the back key without closing, so the player has to leave it in another
    // way.
    static inline BossStageRewardWindow* m_BossStageRewardWindow;
    static inline PvPWindow* m_PvPWindow;
    static inline PvPStartWindow* m_PvPStartWindow;
    static inline ResetBoxWindow* m_ResetBoxWindow;
    static inline PvPWinWindow* m_PvPWinWindow;
    static inline OneDayGiftWindow* m_OneDayGiftWindow;
    static inline RankingRewardWindow* m_RankingRewardWindow;
    static inline ShopWindow* m_ShopWindow;
    static inline BlackMarketWindow* m_BlackMarketWindow;
    static inline Tournament2Window* m_Tournament2Window;
    static inline Tournament2StartWindow* m_Tournament2StartWindow;
    static inline Tournament2WinWindow* m_Tournament2WinWindow;
    static inline Tournament4Window* m_Tournament4Window;
    static inline Tournament4StartWindow* m_Tournament4StartWindow;
    static inline Tournament4WinWindow* m_Tournament4WinWindow;
    static inline Tournament3Window* m_Tournament3Window;
    static inline Tournament3StartWindow* m_Tournament3StartWindow;
    static inline Tournament3WinWindow* m_Tournament3WinWindow;
    static inline StageRankingWindow* m_StageRankingWindow;
    static inline ResetRaidBoxWindow* m_ResetRaidBoxWindow;

private:
    // In seconds of Time::Delta, so a save falls due after five minutes of frame time.
    static constexpr float AutoSavePeriod = 300;

    // Has to run before the first Update, which reads the key through the m_UICamera set here.
    void Awake() override;
    void Update() override;
    // Saves when the application loses the foreground, not when it returns. Before the login has
    // ended it does nothing.
    void OnApplicationPause(bool pausedState) override;

    // Adds the wall time since its last call, so a slow or skipped frame loses nothing: from a
    // check at 100.0 to one at 100.5, the server clock and the play time each gain 0.5.
    void AdvanceServerClock();
    // Defined in BackKey.cpp, which keeps the many window headers it needs out of Main.cpp.
    void AnswerBackKey();

    // Starts at the full period, so the first save does not fall on the first frame. Each save
    // sets it back to the full period and drops any overshoot, so one very long frame causes one
    // save and not several.
    float m_fAutoSaveTime = AutoSavePeriod;
};
