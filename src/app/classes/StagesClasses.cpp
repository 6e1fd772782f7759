/*
 * Lets layouts name the lists of normal stages, boss stages and stories, with the windows for boss
 * details, rewards and box resets.
 */
#include "app/classes/Classes.h"

#include "modes/stages/BossStageInfoWindow.h"
#include "modes/stages/BossStageListWindow.h"
#include "modes/stages/BossStageRewardWindow.h"
#include "modes/stages/NormalStageListWindow.h"
#include "modes/stages/ResetBoxWindow.h"
#include "modes/stages/StoryListWindow.h"

void AddStagesClasses(ClassRegistry& classes) {
    classes.ADD_CLASS(NormalStageListWindow);
    classes.ADD_CLASS(NormalStageListSlot);
    classes.ADD_CLASS(BossStageListWindow);
    classes.ADD_CLASS(BossStageListSlot);
    classes.ADD_CLASS(BossStageInfoWindow);
    classes.ADD_CLASS(StoryListWindow);
    classes.ADD_CLASS(StoryListSlot);
    classes.ADD_CLASS(BossStageRewardWindow);
    classes.ADD_CLASS(ResetBoxWindow);
    // The raid form of the reset window is a class of its own, though no header here bears its
    // name.
    classes.ADD_CLASS(ResetRaidBoxWindow);
}
