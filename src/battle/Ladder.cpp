/*
 * Keeps one row for each kind of fight against another player, so that the stage code can ask for
 * the row instead of switching over the types. A null from Of is also how StageManager tells that
 * a fight is not of this kind.
 */
#include "battle/Ladder.h"

#include "core/Game.h"
#include "modes/ranked/LadderStartWindow.h"
#include "modes/ranked/LadderWinWindow.h"
#include "modes/ranked/LadderWindow.h"

namespace {

// The parameter refers to the global pointer itself, so the window is looked up at the call, not
// when the constant table is built.
template <auto& StartWindow>
std::string NameIn() {
    return StartWindow->m_TargetNickName;
}

template <auto& WinWindow>
void Open() {
    WinWindow->OpenWindow();
}

constexpr Ladder Ladders[] = {
    {StageType::PvP, 1, Text::PvPTitle, Item::PvPBox, NameIn<Main::m_PvPStartWindow>,
     [] { return Main::m_PvPWindow->REQ_WinPvP(); }, Open<Main::m_PvPWinWindow>},
    {StageType::Tournament2, 2, Text::Tournament2Title, Item::Tournament2Box, NameIn<Main::m_Tournament2StartWindow>,
     [] { return Main::m_Tournament2Window->REQ_WinTournament2(); }, Open<Main::m_Tournament2WinWindow>},
    {StageType::Tournament3, 3, Text::Tournament3Title, Item::Tournament3Box, NameIn<Main::m_Tournament3StartWindow>,
     [] { return Main::m_Tournament3Window->REQ_WinTournament3(); }, Open<Main::m_Tournament3WinWindow>},
    {StageType::Tournament4, 4, Text::Tournament4Title, Item::Tournament4Box, NameIn<Main::m_Tournament4StartWindow>,
     [] { return Main::m_Tournament4Window->REQ_WinTournament4(); }, Open<Main::m_Tournament4WinWindow>},
};

}  // namespace

// The result points into the static table, so it stays valid and nobody has to free it.
const Ladder* Ladder::Of(StageType type) {
    const auto found = std::ranges::find(Ladders, type, &Ladder::type);
    return found == std::end(Ladders) ? nullptr : found;
}
