/*
 * Drives the weapon, equipment, angel and exchange windows through their tap handlers, then
 * compares what the labels show with the user data behind them. A test puts items straight into
 * the inventories, opens a window, lets it settle and taps slots by their row in the list, so the
 * order of a list decides which item is meant. Tapping a greyed button is an error; Try hands it
 * back for a check, while Do and Tap serve where the tap is expected to work.
 */
#include "battle/MyStat.h"
#include "battle/StageManager.h"
#include "growth/gear/ChangeWeaponWindow.h"
#include "growth/gear/InvenWindow.h"
#include "growth/gear/SettingWindow.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace {

// In both tables a grade, or a set, is a run of eight rows: one for each buff type, or slot type.
constexpr int RowOf(int run, int type) {
    // Both arguments count from 0: RowOf(2, 7) is 2 * 8 + 7 = 23, the last row of the third run.
    return run * 8 + type;
}

class GearWindowsTest : public GameTest {
protected:
    // Grades count from 1 here, while Piece counts its sets from 0: Weapon(2, 4) and Piece(1, 4)
    // both come from row 12. The inventory holds pointers, so the reference stays good while later
    // items are added, until the item is dismantled.
    static WeaponData& Weapon(int grade, int buffType) {
        User().CreateWeapon(RowOf(grade - 1, buffType));
        return *User().m_WeaponInven.back();
    }

    static EquipData& Piece(int set, int slotType) {
        User().CreateEquip(RowOf(set, slotType));
        return *User().m_EquipInven.back();
    }

    static AngelData& Angel(int quality) {
        User().CreateAngel(0);
        User().m_AngelInven.back()->m_Percent = quality;
        return *User().m_AngelInven.back();
    }

    // Copied in inventory order, so a later comparison notices a changed order as well as a
    // missing item.
    static std::vector<int> Ids(const auto& inventory) {
        std::vector<int> ids;
        for (const auto& item : inventory) ids.push_back(item->m_id);
        return ids;
    }

    void Open(auto* window) {
        window->OpenWindow();
        Step(Settle);
    }

    // For a tap that opens or closes a window which slides or pops.
    void TapAndWait(std::string_view handler, int index = 0) {
        Tap(handler, index);
        Step(Settle);
    }

    // Reads from row 0 up to the first that is hidden or gives no answer, so rows after a gap
    // would not be seen.
    std::vector<std::string> Listed(std::string_view field) {
        std::vector<std::string> texts;
        for (int row = 0; Try(Format("get {0} {1}", field, row)).visible.value_or(false); ++row) {
            texts.push_back(TextOf(field, row));
        }
        return texts;
    }

    // The scripts given to Do write this time out as step 0.6, so a change here has to be made
    // there as well.
    static constexpr double Settle = 0.6;
};

TEST_F(GearWindowsTest, AWeaponIsPickedIntoOneCharactersDeckAndTakenOutAgain) {
    const int sword = Weapon(1, BuffType::Attack).m_id;
    const std::string knife = Weapon(1, BuffType::AttackSpeed).Row()->ItemName.Get();
    const std::string rare = Weapon(2, BuffType::Attack).Row()->ItemName.Get();
    Open(Main::m_WeaponSettingWindow);
    const float attack = Main::m_MyStat[2]->m_CurAttackStr;

    // Character buttons count from 1 and the decks from 0, so slot 7 of the third character is
    // entry 2 * WeaponDeckSize + 7, and the stat is m_MyStat[2].
    Tap("WeaponSettingWindow.ClickSlot3");
    TapAndWait("WeaponSettingSlot.ClickBtn", 7);
    EXPECT_THAT(Listed("WeaponInvenSlot.m_ItemNameLabel"), ElementsAre(rare, knife, "Practice Sword"));
    // On the attack tab the knife drops out of the list and leaves the rare weapon and the sword,
    // so row 1 is now the sword.
    Tap("WeaponSettingInvenWindow.ClickRuneType0");
    TapAndWait("WeaponInvenSlot.ClickBtn", 1);
    EXPECT_EQ(User().m_WeaponDeckList[2 * WeaponDeckSize + 7], sword);
    EXPECT_EQ(TextOf("WeaponSettingWindow.m_AddStatLabel[0]"), "Attack +20");
    EXPECT_EQ(Main::m_MyStat[2]->m_CurAttackStr, attack + 20);

    // No other character is offered it, and the picker has kept its tab.
    Tap("WeaponSettingWindow.ClickSlot1");
    TapAndWait("WeaponSettingSlot.ClickBtn");
    EXPECT_THAT(Listed("WeaponInvenSlot.m_ItemNameLabel"), ElementsAre(rare));
    TapAndWait("WeaponInvenSlot.ClickBtn");

    // Leaves the third character shown, closes the window with the back key and opens it again.
    // Slot 7 leads to the sword only if the window has kept that character; being filled, it opens
    // the enchant window and not the picker.
    Do("tap WeaponSettingWindow.ClickSlot3\nkey back\nstep 0.6");
    Open(Main::m_WeaponSettingWindow);
    Do("tap WeaponSettingSlot.ClickBtn 7\ntap WeaponEnchantWindow.ClickChangeBtn");
    EXPECT_EQ(User().m_WeaponDeckList[2 * WeaponDeckSize + 7], UserData::None);
    EXPECT_EQ(Main::m_MyStat[2]->m_CurAttackStr, attack);
}

TEST_F(GearWindowsTest, ClearingALineFreesFiveSlotsOfTheShownCharacter) {
    for (int& entry : User().m_WeaponDeckList) entry = Weapon(1, 0).m_id;
    auto expected = User().m_WeaponDeckList;
    std::fill_n(expected.begin() + WeaponDeckSize + 15, 5, UserData::None);
    Open(Main::m_WeaponSettingWindow);
    Do("tap WeaponSettingWindow.ClickSlot2\ntap WeaponSettingWindow.DeleteLine3");
    EXPECT_EQ(User().m_WeaponDeckList, expected);
    EXPECT_EQ(TextOf("WeaponSettingWindow.m_AddStatLabel[0]"), "Attack +400");
}

TEST_F(GearWindowsTest, ALinesButtonIsGreyedWhileTheLineHoldsNoWeapon) {
    Weapon(1, 0);
    Open(Main::m_WeaponSettingWindow);
    EXPECT_TRUE(Try("tap WeaponSettingWindow.DeleteLine0").error) << "a new deck is empty";

    TapAndWait("WeaponSettingSlot.ClickBtn", 6);
    TapAndWait("WeaponInvenSlot.ClickBtn");
    EXPECT_TRUE(Try("tap WeaponSettingWindow.DeleteLine0").error);
    Tap("WeaponSettingWindow.ClickSlot2");
    EXPECT_TRUE(Try("tap WeaponSettingWindow.DeleteLine1").error) << "the weapon is in another character's deck";
    Do("tap WeaponSettingWindow.ClickSlot1\ntap WeaponSettingWindow.DeleteLine1");
    EXPECT_EQ(User().m_WeaponDeckList[6], UserData::None);
    EXPECT_TRUE(Try("tap WeaponSettingWindow.DeleteLine1").error) << "the line is cleared";
}

TEST_F(GearWindowsTest, ASlotOffersItsOwnTypeAndACompletedSetIsNamed) {
    User().m_EquipDeckList[0] = Piece(2, 0).m_id;
    Piece(2, 6);
    Piece(0, 7);
    Piece(2, 7);
    Open(Main::m_EquipSettingWindow);
    EXPECT_EQ(TextOf("EquipSettingWindow.m_ActiveSetNameAndExplain[0]"), "");

    // Slot 9 takes slot type 7, so the piece of type 6 is not offered. Row 1 is the ring of set 2,
    // which makes a pair with the piece in deck entry 0.
    TapAndWait("EquipSettingSlot.ClickBtn", 9);
    EXPECT_THAT(Listed("EquipInvenSlot.m_ItemNameLabel"), ElementsAre("Wayfarer Ring", "Wildheart Ring"));
    TapAndWait("EquipInvenSlot.ClickBtn", 1);
    EXPECT_EQ(TextOf("EquipSettingWindow.m_ActiveSetNameAndExplain[0]"),
              "Thick Hide (2 pieces)\n Attack +500, HP +5,000");

    Do("tap EquipSettingSlot.ClickBtn 9\ntap EquipEnchantWindow.ClickChangeBtn");
    EXPECT_EQ(TextOf("EquipSettingWindow.m_ActiveSetNameAndExplain[0]"), "");
}

TEST_F(GearWindowsTest, TheWeaponBulkDismantleSparesOtherTabsAndGradesAndWhatIsInUse) {
    // What has to survive: a weapon in the last deck entry, one with experience, one of another
    // tab, one of the third grade, and one with row number 9999. The three created after the
    // snapshot are to go.
    User().m_WeaponDeckList.back() = Weapon(1, 4).m_id;
    Weapon(1, 4).m_iCurExp = 1;
    Weapon(1, 3);
    Weapon(3, 4);
    User().CreateWeapon(9999);
    const auto spared = Ids(User().m_WeaponInven);
    Weapon(2, 4);
    Weapon(1, 4);
    Weapon(1, 4).m_iCurUpGrade = 3;
    const int64_t points = User().m_RunePoint;

    Open(Main::m_WeaponInvenWindow);
    Do("tap WeaponInvenWindow.ClickRuneType4\ntap WeaponInvenWindow.ClickDestroyAll");
    // The first button takes both first-grade weapons, with 8 stones for the plain one and 80 for
    // the one whose m_iCurUpGrade is 3. An upgrade does not spare a weapon, but a single point of
    // experience does.
    EXPECT_EQ(Held(Item::WeaponStone), 8 + 80);
    EXPECT_EQ(User().m_RunePoint, points + 200);
    Tap("WeaponInvenWindow.ClickDestroyAll2");
    EXPECT_EQ(Ids(User().m_WeaponInven), spared);
    EXPECT_EQ(Listed("WeaponInvenSlot.m_LevelLabel").size(), 2u);
    EXPECT_EQ(Tables().Find_ACV_Table(Achievement::WeaponsDismantled)->m_CurACVValue, 0);

    // Greyed while they would find nothing, by the tab that is shown.
    for (const char* button : {"ClickDestroyAll", "ClickDestroyAll2"}) {
        EXPECT_TRUE(Try(Format("tap WeaponInvenWindow.{0}", button)).error) << button;
    }
    Do("tap WeaponInvenWindow.ClickRuneType3\ntap WeaponInvenWindow.ClickDestroyAll");
    EXPECT_EQ(User().m_WeaponInven.size(), spared.size() - 1);
}

TEST_F(GearWindowsTest, TheEquipmentBulkDismantlesTakeOneSetOfTheTabEach) {
    User().m_EquipDeckList.back() = Piece(0, 5).m_id;
    Piece(1, 5).m_iCurExp = 1;
    Piece(1, 4);
    Piece(3, 5);
    auto left = Ids(User().m_EquipInven);
    // Pushed in the order 2, 1, 0 because the buttons below take sets 0, 1 and 2 in turn, so each
    // tap must remove just the last id left.
    for (const int set : {2, 1, 0}) left.push_back(Piece(set, 5).m_id);

    Open(Main::m_EquipInvenWindow);
    Tap("EquipInvenWindow.ClickEquipType5");
    for (const std::string set : {"Cron", "Mati", "Cif"}) {
        Tap("EquipInvenWindow.ClickDestroyAll" + set);
        left.pop_back();
        EXPECT_EQ(Ids(User().m_EquipInven), left) << set;
        EXPECT_TRUE(Try("tap EquipInvenWindow.ClickDestroyAll" + set).error) << "nothing is left for it";
    }
    EXPECT_EQ(Held(Item::EquipStone), 24);
    Do("tap EquipInvenWindow.ClickEquipType4\ntap EquipInvenWindow.ClickDestroyAllMati");
    EXPECT_EQ(User().m_EquipInven.size(), left.size() - 1);
}

TEST_F(GearWindowsTest, AngelsAreKeptBestFirstAndTheBulkDismantleTakesThoseUnder90) {
    AngelData& enchanted = Angel(50);
    enchanted.m_iCurExp = 1;
    const int chosen = User().m_CurSelectedAngelIndex = Angel(60).m_id;
    Angel(89);
    Angel(70);
    const int good = Angel(90).m_id;

    Open(Main::m_AngelInvenWindow);
    EXPECT_THAT(Listed("AngelInvenSlot.m_PercentLabel"), ElementsAre("90%", "89%", "70%", "60%", "50%"));
    // The handler's name says 80, yet the limit is 90: 89% and 70% go, 90% stays, and the chosen
    // 60% and the enchanted 50% are spared. Two angels at 8 stones give 16.
    Tap("AngelInvenWindow.ClickDestroy80");
    EXPECT_THAT(Ids(User().m_AngelInven), ElementsAre(good, chosen, enchanted.m_id));
    EXPECT_EQ(Held(Item::AngelStone), 16);
    EXPECT_EQ(User().m_AngelPoint, 200);

    // Greyed while every angel under 90% is chosen or enchanted, until one is no longer chosen.
    EXPECT_TRUE(Try("tap AngelInvenWindow.ClickDestroy80").error);
    Do("tap AngelInvenSlot.ClickBtn 1\ntap AngelEnchantWindow.ClickChangeBtn");
    Tap("AngelInvenWindow.ClickDestroy80");
    EXPECT_THAT(Ids(User().m_AngelInven), ElementsAre(good, enchanted.m_id));
}

TEST_F(GearWindowsTest, ChoosingAnAngelStrengthensThePartyAndIsSavedAtOnce) {
    const int id = Angel(100).m_id;
    const float attack = Main::m_MyStat[3]->m_CurAttackStr;
    Open(Main::m_AngelInvenWindow);
    Do("tap AngelInvenSlot.ClickBtn\ntap AngelEnchantWindow.ClickMasterPet");
    EXPECT_EQ(TakeNotice(), ErrorList::Message(Text::AngelChosen));
    EXPECT_EQ(Main::m_MyStat[3]->m_CurAttackStr, attack + 72);
    EXPECT_TRUE(IsShowing("AngelInvenSlot.m_UseMarkObj"));

    // Kill comes straight after the choice, so the choice is found again only if it was stored
    // when it was made.
    Kill();
    Launch();
    ASSERT_EQ(User().m_CurSelectedAngelIndex, id);
    Open(Main::m_AngelInvenWindow);
    Do("tap AngelInvenSlot.ClickBtn\ntap AngelEnchantWindow.ClickDisBtn");
    EXPECT_EQ(TakeNotice(), ErrorList::Message(Text::CannotDismantleChosenAngel));
    Tap("AngelEnchantWindow.ClickChangeBtn");
    EXPECT_EQ(User().m_CurSelectedAngelIndex, UserData::None);
    EXPECT_EQ(Main::m_MyStat[3]->m_CurAttackStr, attack);
}

TEST_F(GearWindowsTest, AnAngelsNameIsRefusedWhenItWouldBreakTheRecord) {
    const auto rename = [this](std::string_view name) {
        Do(Format("type PetNameWindow.m_MessageInputLabel {0}\ntap PetNameWindow.ClickSendMessage", name));
        return TakeNotice();
    };
    User().m_CurSelectedAngelIndex = Angel(99).m_id;
    Angel(60);
    const int64_t jewels = User().m_HaveJewel;
    Open(Main::m_AngelInvenWindow);

    Do("tap AngelInvenSlot.ClickBtn 0\ntap AngelEnchantWindow.ClickChangeNickName");
    EXPECT_EQ(rename("별 {0}"), ErrorList::Message(Text::AngelRenamed));
    for (const auto name : {"a,b", "a|b", "a&b", "a`b"}) {
        EXPECT_EQ(rename(name), ErrorList::Message(Text::ForbiddenCharacter)) << name;
    }
    Do("tap PetNameWindow.CloseWindow\ntap AngelEnchantWindow.CloseWindow");
    Do("tap AngelInvenSlot.ClickBtn 1\ntap AngelEnchantWindow.ClickChangeNickName");
    // The angel in row 1 is not the chosen one, so its new name must leave m_CurSelectedAngelName
    // alone.
    rename("Other");
    EXPECT_EQ(User().m_CurSelectedAngelName, "별 {0}");
    EXPECT_EQ(User().m_HaveJewel, jewels);

    Restart();
    Open(Main::m_AngelInvenWindow);
    EXPECT_THAT(Listed("AngelInvenSlot.m_ItemNameLabel"), ElementsAre("별 {0}", "Other"));
}

TEST_F(GearWindowsTest, TheLongestAngelNameFitsOverTheAngelInTheTownAndInAFight) {
    Angel(99);
    Open(Main::m_AngelInvenWindow);
    Do("tap AngelInvenSlot.ClickBtn\ntap AngelEnchantWindow.ClickMasterPet");
    TakeNotice();
    Do("step 1\ntap AngelInvenSlot.ClickBtn\ntap AngelEnchantWindow.ClickChangeNickName");
    for (const std::string name : {"가나다라마바사아자차카타", "ＷＷＷＷＷＷＷＷＷＷＷＷ"}) {
        Do(Format("type PetNameWindow.m_MessageInputLabel {0}\ntap PetNameWindow.ClickSendMessage", name));
        TakeNotice();
        // Both names are twelve characters long and must be kept uncut. The wide one is set last,
        // so it is the one drawn in the town and in the fight.
        ASSERT_EQ(User().m_CurSelectedAngelName, name);
    }
    Do("tap PetNameWindow.CloseWindow\ntap AngelEnchantWindow.CloseWindow\ntap AngelInvenWindow.CloseWindow\nstep 1");
    EXPECT_THAT(*Try("screen").problems, testing::IsEmpty());

    for (StageTable& floor : Tables().m_SST) floor.Talk = {};
    Main::m_StageManager->EnterStage(StageType::Normal);
    StepUntil([] { return Main::m_StageManager->m_StageState == STAGESTATE::PLAYING; });
    EXPECT_THAT(*Try("screen").problems, testing::IsEmpty());
}

TEST_F(GearWindowsTest, TheExchangeSellsEachGradeAtItsPrice) {
    Open(Main::m_ChangeWeaponWindow);
    // run is raised once a round, so it gives the grade's row first and then the number of weapons
    // bought so far. Each purchase uses up its vouchers, so price - 1 is again one too few: in the
    // third round 39 are refused and the 40th buys row 18.
    for (int run = 0; const int price : {10, 20, 40, 80, 160}) {
        const int row = RowOf(run++, 2);
        User().AddItem(Item::WeaponTicket, price - 1);
        Tap("ChangeWeaponSlot.ClickBuy", row);
        EXPECT_EQ(TakeNotice(), ErrorList::Message(Text::NotEnoughWeaponTickets));

        User().AddItem(Item::WeaponTicket, 1);
        Tap("ChangeWeaponSlot.ClickBuy", row);
        ASSERT_EQ(std::ssize(User().m_WeaponInven), run);
        EXPECT_EQ(User().m_WeaponInven.back()->m_WPTIndex, row);
        EXPECT_EQ(TextOf("ChangeWeaponWindow.m_HaveChangeCardCntLabel"), "Weapon Vouchers: 0");
    }
    EXPECT_EQ(Tables().Find_ACV_Table(Achievement::WeaponsBought)->m_CurACVValue, 5);
}

}  // namespace
