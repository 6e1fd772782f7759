/*
 * Keeps one list of the shared objects that hang off Main and runs two jobs from it: the
 * constructor empties the listed members, and Describe hands them to the schema as named fields.
 * ForEachMember calls a visitor once per entry with a field name and an accessor, so the two jobs
 * cannot drift apart. The members are static, which is why other code reaches them as
 * Main::m_FileIO without holding a Main. Constructing another Main would therefore empty them for
 * the whole program, and code that follows such a pointer has to run after it has been set.
 */
#include "core/Main.h"

#include "battle/EnemyStat.h"
#include "battle/MyStat.h"
#include "battle/StageManager.h"
#include "battle/TalkWindowManager.h"
#include "battle/TutorialManager.h"
#include "battle/actors/AngelCharManager.h"
#include "battle/actors/MonsterCharManager.h"
#include "battle/actors/MyCharManager.h"
#include "battle/actors/PetCharManager.h"
#include "battle/effects/DamageTextManager.h"
#include "battle/effects/DropItemManager.h"
#include "battle/effects/EffectPack.h"
#include "battle/effects/EnchantUpValueTextManager.h"
#include "battle/effects/RewardTextManager.h"
#include "battle/hud/BPBar.h"
#include "battle/hud/CharTalkWindow.h"
#include "battle/hud/EnemyCharHPBar.h"
#include "battle/hud/MonsterHPBar.h"
#include "battle/hud/MyHPBar.h"
#include "battle/hud/StageWindow.h"
#include "battle/results/GameOverWindow.h"
#include "battle/results/NormalStageClearWindow.h"
#include "battle/results/RivivalWindow.h"
#include "battle/results/SpecialBossGameOverWindow.h"
#include "battle/skills/StageSkillManager.h"
#include "core/AdmobRewardAds.h"
#include "core/FileIO.h"
#include "core/SFXManager.h"
#include "core/flow/IntroWindow.h"
#include "core/flow/LobbyManager.h"
#include "core/flow/LoginWindow.h"
#include "core/net/PHPServerLayer.h"
#include "core/options/CreateNickNameWindow.h"
#include "core/options/LanguageSelectWindow.h"
#include "core/options/OptionWindow.h"
#include "core/progress/ACVWindow.h"
#include "core/progress/QuestInfoWindow.h"
#include "core/progress/QuestListWindow.h"
#include "core/record/UserData.h"
#include "core/tables/GameTableManager.h"
#include "engine/layout/Schema.h"
#include "growth/CurrencyCounter.h"
#include "growth/gear/ChangeWeaponWindow.h"
#include "growth/gear/DestoryResultWindow.h"
#include "growth/gear/EnchantWindow.h"
#include "growth/gear/GearStat.h"
#include "growth/gear/InfoWindow.h"
#include "growth/gear/InvenWindow.h"
#include "growth/gear/PetNameWindow.h"
#include "growth/gear/SettingInvenWindow.h"
#include "growth/gear/SettingWindow.h"
#include "growth/gear/UpgradeResultWindow.h"
#include "growth/gear/UpgradeWindow.h"
#include "growth/items/ItemInfoWindow.h"
#include "growth/items/ItemInvenWindow.h"
#include "growth/items/RefinePreviewWindow.h"
#include "growth/items/RefineResultWindow.h"
#include "growth/items/RefineWindow.h"
#include "growth/party/MyCharInfoWindow.h"
#include "growth/party/SelectSkinWindow.h"
#include "growth/party/SkillInfoWindow.h"
#include "growth/party/SkinItemWindow.h"
#include "growth/pets/ChangeCardWindow.h"
#include "growth/pets/PetInfoWindow.h"
#include "growth/pets/PetListWindow.h"
#include "growth/pets/PetPassiveFirstShowWindow.h"
#include "growth/pets/PetStat.h"
#include "lobby/azit/AzitInfoWindow.h"
#include "lobby/azit/AzitMapWindow.h"
#include "lobby/chat/ChatTab.h"
#include "lobby/chat/ChatWindow.h"
#include "lobby/clan/ChangeClanNoticeWindow.h"
#include "lobby/clan/ClanWindow.h"
#include "lobby/clan/Clan_ClanList_Window.h"
#include "lobby/clan/Clan_ClanMaster_Window.h"
#include "lobby/clan/Clan_CreateClan_Window.h"
#include "lobby/clan/Clan_Member_Window.h"
#include "lobby/clan/Clan_MyClanInfo_Window.h"
#include "lobby/field/LobbyCharManager.h"
#include "lobby/field/LobbyNPCManager.h"
#include "lobby/field/LobbyPetManager.h"
#include "lobby/field/RaidBossManager.h"
#include "lobby/field/WorldBossManager.h"
#include "lobby/hub/GiftBoxManager.h"
#include "lobby/hub/LobbyCharListWindow.h"
#include "lobby/hub/LobbyWindow.h"
#include "lobby/hub/MainMenuWindow.h"
#include "lobby/mail/FriendCodeWindow.h"
#include "lobby/mail/MailBoxWindow.h"
#include "lobby/mail/SendMessageWindow.h"
#include "modes/events/EventItemWindow.h"
#include "modes/events/EventWindow.h"
#include "modes/events/FaceBookEventWindow.h"
#include "modes/events/OneDayGiftWindow.h"
#include "modes/events/RewardPointWindow.h"
#include "modes/ranked/DungeonRankingWindow.h"
#include "modes/ranked/LadderStartWindow.h"
#include "modes/ranked/LadderWinWindow.h"
#include "modes/ranked/LadderWindow.h"
#include "modes/ranked/RankingRewardWindow.h"
#include "modes/ranked/StageRankingWindow.h"
#include "modes/shop/BlackMarketWindow.h"
#include "modes/shop/EventShopResultWindow.h"
#include "modes/shop/GotchaResultWindow.h"
#include "modes/shop/GotchaWindow.h"
#include "modes/shop/ShopManager.h"
#include "modes/shop/ShopWindow.h"
#include "modes/stages/BossStageInfoWindow.h"
#include "modes/stages/BossStageListWindow.h"
#include "modes/stages/BossStageRewardWindow.h"
#include "modes/stages/NormalStageListWindow.h"
#include "modes/stages/ResetBoxWindow.h"
#include "modes/stages/StoryListWindow.h"
#include "ui/BlurPanelManager.h"
#include "ui/LoadingWindow.h"
#include "ui/MessageBoxManager.h"

namespace {

// clang-format off
#define MEMBER(name) visit("temp_" #name, [](auto&) -> auto& { return Main::m_##name; })
// clang-format on

void ForEachMember(const auto& visit) {
    // This entry becomes a call of visit with "temp_GameTableManager" and a lambda that returns a
    // reference to Main::m_GameTableManager. The lambda ignores the object it is given, because
    // the member is static. Each lambda has a type of its own, so a visitor has to take it as
    // auto. A new shared object needs a line here, or it is neither emptied nor described.
    // m_Platform is also reached through Main but has no entry, so neither job touches it.
    MEMBER(GameTableManager);
    MEMBER(LobbyManager);
    MEMBER(UserData);
    MEMBER(LoginWindow);
    MEMBER(FileIO);
    MEMBER(PHPServerLayer);
    MEMBER(AdmobRewardAds);
    MEMBER(OptionWindow);
    MEMBER(SFXManager);
    MEMBER(LanguageSelectWindow);
    MEMBER(CreateNickNameWindow);
    MEMBER(IntroWindow);
    MEMBER(ACVWindow);
    MEMBER(QuestListWindow);
    MEMBER(QuestInfoWindow);

    // Blank lines split the list by the top folder of the headers: core above, then ui, battle,
    // growth, lobby and modes. The order does not matter to the constructor, since each assignment
    // concerns one member, but the fields reach the schema in this order.
    MEMBER(MessageBoxManager);
    MEMBER(LoadingWindow);
    MEMBER(BlurPanelManager);

    MEMBER(StageWindow);
    MEMBER(GameOverWindow);
    MEMBER(DropItemManager);
    MEMBER(RewardTextManager);
    MEMBER(EnemyDamageTextManager);
    MEMBER(MyDamageTextManager);
    MEMBER(StageManager);
    MEMBER(MyStageSkillManager);
    MEMBER(EnemyStageSkillManager);
    MEMBER(MyHPBar);
    MEMBER(MonsterHPBar);
    MEMBER(MyCharManager);
    MEMBER(MonsterCharManager);
    MEMBER(PetCharManager);
    MEMBER(EnemyPetCharManager);
    // This member is not a single pointer: LobbyManager loops over m_MyStat and resets each MyStat
    // in it. The accessor returns the whole container, so one entry covers all its elements.
    MEMBER(MyStat);
    MEMBER(EnemyStat);
    MEMBER(AngelCharManager);
    MEMBER(EnemyAngelCharManager);
    MEMBER(EnchantUpValueTextManager);
    MEMBER(BPBar);
    MEMBER(SpecialBossGameOverWindow);
    MEMBER(TalkWindowManager);
    MEMBER(TutorialManager);
    MEMBER(CharTalkWindow);
    MEMBER(NormalStageClearWindow);
    MEMBER(RivivalWindow);
    MEMBER(EffectPack);
    // Entries name members, not types or headers. The include list has EnemyCharHPBar.h, yet the
    // field is "temp_EnemyHPBar", because the text comes from the member's name.
    MEMBER(EnemyHPBar);

    MEMBER(ItemInfoWindow);
    MEMBER(SkillInfoWindow);
    // Gear windows have a separate member for each kind of gear, told apart by the prefix.
    // Enchanting, for example, has WeaponEnchantWindow here and EquipEnchantWindow and
    // AngelEnchantWindow further down. A change to one kind's entry leaves the others as they are.
    // Not every window exists for all three: there is no Angel entry for the setting windows.
    MEMBER(WeaponSettingWindow);
    MEMBER(WeaponEnchantWindow);
    MEMBER(WeaponUpgradeWindow);
    MEMBER(MyCharInfoWindow);
    MEMBER(PetListWindow);
    MEMBER(PetInfoWindow);
    MEMBER(ItemInvenWindow);
    MEMBER(PetStat);
    MEMBER(AngelStat);
    MEMBER(PetPassiveFirstShowWindow);
    MEMBER(WeaponStat);
    MEMBER(WeaponInvenWindow);
    // LobbyManager::OpenLobby opens this counter and the next four without a null check, so all
    // five must be set before the flow reaches LOBBY.
    MEMBER(PointWindow);
    MEMBER(RunePointWindow);
    MEMBER(WeaponPointWindow);
    MEMBER(AngelPointWindow);
    MEMBER(JewelWindow);
    MEMBER(WeaponUpgradeResultWindow);
    MEMBER(WeaponSettingInvenWindow);
    MEMBER(ChangeCardWindow);
    MEMBER(ChangeWeaponWindow);
    // The spelling goes into the field name letter by letter, here
    // "temp_DestoryWeaponResultWindow". Renaming a member renames its field too, and whatever
    // looks the field up by name has to follow.
    MEMBER(DestoryWeaponResultWindow);
    MEMBER(RefineWindow);
    MEMBER(RefineResultWindow);
    MEMBER(EquipSettingWindow);
    MEMBER(EquipEnchantWindow);
    MEMBER(EquipUpgradeWindow);
    MEMBER(EquipStat);
    MEMBER(EquipInvenWindow);
    MEMBER(EquipUpgradeResultWindow);
    MEMBER(EquipSettingInvenWindow);
    MEMBER(SelectSkinWindow);
    MEMBER(DestoryEquipResultWindow);
    MEMBER(RefinePreviewWindow);
    MEMBER(WeaponInfoWindow);
    MEMBER(EquipInfoWindow);
    MEMBER(PetInfo2Window);
    MEMBER(SkinItemWindow);
    MEMBER(AngelEnchantWindow);
    MEMBER(AngelUpgradeWindow);
    MEMBER(AngelInvenWindow);
    MEMBER(AngelUpgradeResultWindow);
    MEMBER(DestoryAngelResultWindow);
    MEMBER(PetNameWindow);

    MEMBER(LobbyWindow);
    MEMBER(MainMenuWindow);
    MEMBER(SendMessageWindow);
    MEMBER(MailBoxWindow);
    MEMBER(LobbyCharListWindow);
    MEMBER(FriendCodeWindow);
    MEMBER(ChatWindow);
    MEMBER(NormalChatting_Window);
    MEMBER(ClanChatting_Window);
    MEMBER(GiftBoxManager);
    MEMBER(LobbyCharManager);
    // LobbyManager::ShowTitle calls Init on this one and on LobbyNPCManager without a null check,
    // so both must be set before TITLE.
    MEMBER(WorldBossManager);
    MEMBER(RaidBossManager);
    MEMBER(LobbyNPCManager);
    MEMBER(ClanWindow);
    MEMBER(Clan_ClanList_Window);
    MEMBER(Clan_ClanMaster_Window);
    MEMBER(Clan_Member_Window);
    MEMBER(Clan_MyClanInfo_Window);
    MEMBER(Clan_CreateClan_Window);
    MEMBER(ChangeClanNoticeWindow);
    MEMBER(AzitMapWindow);
    MEMBER(AzitInfoWindow);
    MEMBER(PrivateAzitMapWindow);
    MEMBER(PrivateAzitInfoWindow);
    MEMBER(LobbyPetManager);

    MEMBER(RewardPointWindow);
    MEMBER(NormalStageListWindow);
    MEMBER(BossStageListWindow);
    MEMBER(BossStageInfoWindow);
    MEMBER(GotchaWindow);
    MEMBER(EventItemWindow);
    MEMBER(ShopManager);
    MEMBER(GotchaResultWindow);
    MEMBER(EventShopResultWindow);
    MEMBER(InfinityDungeonRankingWindow);
    MEMBER(InfinityDungeon2RankingWindow);
    MEMBER(EventWindow);
    MEMBER(StoryListWindow);
    MEMBER(FaceBookEventWindow);
    MEMBER(BossStageRewardWindow);
    // PvP and Tournament2, 3 and 4 each have the same trio of members: a window, a start window
    // and a win window, twelve in all. The include list has no header named after any of them,
    // only LadderWindow.h, LadderStartWindow.h and LadderWinWindow.h. A further ladder of this
    // kind would need three entries of its own.
    MEMBER(PvPWindow);
    MEMBER(PvPStartWindow);
    MEMBER(ResetBoxWindow);
    MEMBER(PvPWinWindow);
    MEMBER(OneDayGiftWindow);
    MEMBER(RankingRewardWindow);
    MEMBER(ShopWindow);
    MEMBER(BlackMarketWindow);
    MEMBER(Tournament2Window);
    MEMBER(Tournament2StartWindow);
    MEMBER(Tournament2WinWindow);
    MEMBER(Tournament4Window);
    MEMBER(Tournament4StartWindow);
    MEMBER(Tournament4WinWindow);
    MEMBER(Tournament3Window);
    MEMBER(Tournament3StartWindow);
    MEMBER(Tournament3WinWindow);
    MEMBER(StageRankingWindow);
    MEMBER(ResetRaidBoxWindow);
}

}  // namespace

Main::Main() {
    // The accessor yields a reference to the static member, and the empty braces assign an empty
    // value of whatever type it has, which is null for a pointer. That lets one line serve both
    // single pointers and the container m_MyStat. The field name is of no use here and stays
    // unnamed.
    ForEachMember([this](const char*, auto member) { member(*this) = {}; });
    // These three have no entry in the list, so they are set one by one, and Describe does not
    // offer them as fields.
    m_ServerTime = 0;
    m_LastCheckTime = 0;
    m_MustUpdate = false;
}

void Main::Describe(Schema<Main>& schema) {
    // Passes on the accessor itself, not the member's present value, so registering a field does
    // not depend on the pointer being set yet.
    ForEachMember([&](const char* name, auto member) { schema.Field(name, member); });
}
