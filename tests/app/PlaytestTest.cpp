// Playtest's commands, as someone who writes a script meets their mistakes.

#include "support/GameTest.h"

namespace {

using Playtest = GameTest;

TEST_F(Playtest, AMistakenCommandIsRefusedAtOnceAndSaysWhy) {
    const double start = m_Driver->WallClock();
    for (const auto& [command, error] : std::map<std::string, std::string>{
             {"wait NoSuchWindow.m_MainPanel", "no class is registered as NoSuchWindow"},
             {"get NoSuchWindow.m_MainPanel", "no class is registered as NoSuchWindow"},
             // None of the heroes' slots of a fight is showing in the town.
             {"wait StageCharSlot.m_NoSuchField", "StageCharSlot.m_NoSuchField is no field that refers to a widget"},
             {"expect LobbyWindow.m_MainPanel To Battle!", "LobbyWindow.m_MainPanel holds no text"},
             {"shot", "usage: shot FILE"},
             {"shot  ", "usage: shot FILE"},
         }) {
        EXPECT_EQ(Try(command).error, error) << command;
    }
    EXPECT_EQ(m_Driver->WallClock(), start);
}

}  // namespace
