/*
 * Lets layouts name the windows of the ranked modes: four ladders, two dungeon rankings, the stage
 * ranking and the reward window.
 */
#include "app/classes/Classes.h"

#include "modes/ranked/DungeonRankingWindow.h"
#include "modes/ranked/LadderStartWindow.h"
#include "modes/ranked/LadderWinWindow.h"
#include "modes/ranked/LadderWindow.h"
#include "modes/ranked/RankingRewardWindow.h"
#include "modes/ranked/StageRankingWindow.h"

void AddRankedClasses(ClassRegistry& classes) {
    // Each ladder is a set of four classes: main window, ranking slot, start window and win
    // window. The three Ladder headers serve all the sets, so a further ladder would need four
    // lines here but perhaps no new include.
    classes.ADD_CLASS(PvPWindow);
    classes.ADD_CLASS(PvPRankingSlot);
    classes.ADD_CLASS(PvPStartWindow);
    classes.ADD_CLASS(PvPWinWindow);

    classes.ADD_CLASS(Tournament2Window);
    classes.ADD_CLASS(Tournament2RankingSlot);
    classes.ADD_CLASS(Tournament2StartWindow);
    classes.ADD_CLASS(Tournament2WinWindow);

    classes.ADD_CLASS(Tournament3Window);
    classes.ADD_CLASS(Tournament3RankingSlot);
    classes.ADD_CLASS(Tournament3StartWindow);
    classes.ADD_CLASS(Tournament3WinWindow);

    classes.ADD_CLASS(Tournament4Window);
    classes.ADD_CLASS(Tournament4RankingSlot);
    classes.ADD_CLASS(Tournament4StartWindow);
    classes.ADD_CLASS(Tournament4WinWindow);

    // Each dungeon ranking needs its window and its slot; the two pairs differ only by the 2 in
    // the name.
    classes.ADD_CLASS(InfinityDungeonRankingWindow);
    classes.ADD_CLASS(InfinityDungeonRankingSlot);
    classes.ADD_CLASS(InfinityDungeon2RankingWindow);
    classes.ADD_CLASS(InfinityDungeon2RankingSlot);

    classes.ADD_CLASS(StageRankingWindow);
    classes.ADD_CLASS(StageRankingSlot);
    classes.ADD_CLASS(RankingRewardWindow);
}
