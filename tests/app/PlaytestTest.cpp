// Playtest's commands, as someone who writes a script meets their mistakes.

#include "support/GameTest.h"

namespace {

using Playtest = GameTest;

TEST_F(Playtest, AMistakenCommandIsRefusedAtOnceAndSaysWhy) {
    const double start = m_Driver->WallClock();
    for (const auto& [command, error] : std::map<std::string, std::string>{
             {"shot", "usage: shot FILE"},
             {"shot  ", "usage: shot FILE"},
         }) {
        EXPECT_EQ(Try(command).error, error) << command;
    }
    EXPECT_EQ(m_Driver->WallClock(), start);
}

}  // namespace
