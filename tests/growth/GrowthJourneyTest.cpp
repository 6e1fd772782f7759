#include "battle/FightTest.h"

namespace {

class GrowthJourney : public FightTest {
protected:
    // Enters the floor from the town and comes back. The weakest of some automatic attacks is no critical hit.
    double PlainHit() {
        for (StageTable& floor : Tables().m_SST) floor.Talk = {};
        Tap("LobbyWindow.ClickEnterStage");
        RunUntil(STAGESTATE::PLAYING);
        Enemy().SetMaxHP(1'000'000);
        Enemy().m_CurHP = Enemy().m_MaxHP;

        double weakest = Enemy().m_MaxHP;
        for (int hit = 0; hit < 6; ++hit) {
            const double before = Enemy().m_CurHP;
            StepUntil([before] { return Enemy().m_CurHP < before; });
            weakest = std::min(weakest, before - Enemy().m_CurHP);
        }
        Do("tap StageWindow.ClickLobbyBtn\nwait LobbyWindow.m_MainPanel\nstep 3");
        return weakest;
    }
};

TEST_F(GrowthJourney, FromABoxToAStrongerHitThatOutlastsARestart) {
    const double bareHit = PlainHit();

    // Enough boxes that a sword and the points to enchant it are all but certain.
    for (ItemTable& item : Tables().m_ITM) item.m_CurCnt = 0;
    User().AddItem(Item::DailyBox, 1000);
    Do("tap MainMenuWindow.ClickInventoryBtn\nstep 0.6");
    // The bag's one tile comes after those of the status bar, which lie behind the window.
    for (int tile = 0; Try(Format("tap ItemListSlot.ClickBtn {0}", tile)).error; ++tile) ASSERT_LT(tile, 5);
    Do(R"(tap RefineWindow.Click1000
          tap RefineWindow.ClickRefineBtn
          step 0.6
          tap RefineResultWindow.CloseWindow
          step 0.6
          tap RefineWindow.CloseWindow

          tap MainMenuWindow.ClickWeaponBtn
          step 0.6
          tap WeaponSettingSlot.ClickBtn
          step 0.6
          tap WeaponSettingInvenWindow.ClickRuneType0
          tap WeaponInvenSlot.ClickBtn
          step 0.6
          tap WeaponSettingSlot.ClickBtn
          hold WeaponEnchantWindow.OnPressEnchant 4
          tap WeaponEnchantWindow.CloseWindow
          tap WeaponSettingWindow.CloseWindow
          step 0.6)");
    const WeaponData sword = *User().FindWeapon(User().m_WeaponDeckList[0]);
    const double armedHit = bareHit + sword.Row()->m_BuffValue[1];
    EXPECT_EQ(PlainHit(), armedHit);

    const size_t weapons = User().m_WeaponInven.size();
    const int64_t points = User().m_RunePoint;
    Restart();
    EXPECT_EQ(User().m_WeaponInven.size(), weapons);
    EXPECT_EQ(User().m_RunePoint, points);
    EXPECT_EQ(Held(Item::DailyBox), 0);
    EXPECT_EQ(User().FindWeapon(User().m_WeaponDeckList[0])->m_iCurExp, sword.m_iCurExp);
    EXPECT_EQ(PlainHit(), armedHit);
}

}  // namespace
