/*
 * Lets layouts name what runs a fight: the stage manager, the managers of the characters, the
 * fighters' stats, the windows that close a fight, and the skill classes.
 */
#include "app/classes/Classes.h"

#include "battle/EnemyStat.h"
#include "battle/MyStat.h"
#include "battle/StageManager.h"
#include "battle/actors/AngelCharManager.h"
#include "battle/actors/MonsterCharManager.h"
#include "battle/actors/MyCharManager.h"
#include "battle/actors/PetCharManager.h"
#include "battle/results/GameOverWindow.h"
#include "battle/results/NormalStageClearWindow.h"
#include "battle/results/RivivalWindow.h"
#include "battle/results/SpecialBossGameOverWindow.h"
#include "battle/skills/Skill00.h"

void AddFightClasses(ClassRegistry& classes) {
    classes.ADD_CLASS(GameOverWindow);
    classes.ADD_CLASS(StageManager);
    classes.ADD_CLASS(MyCharManager);
    classes.ADD_CLASS(MonsterCharManager);
    classes.ADD_CLASS(PetCharManager);
    // The enemy's side has its own classes for pets, stats and angels, so a change to one side's
    // registration usually has a twin to check.
    classes.ADD_CLASS(EnemyPetCharManager);
    classes.ADD_CLASS(MyStat);
    classes.ADD_CLASS(EnemyStat);
    classes.ADD_CLASS(AngelCharManager);
    classes.ADD_CLASS(EnemyAngelCharManager);
    classes.ADD_CLASS(SpecialBossGameOverWindow);
    classes.ADD_CLASS(NormalStageClearWindow);
    classes.ADD_CLASS(RivivalWindow);
    classes.ADD_CLASS(TimeOverWindow);
    classes.ADD_CLASS(Skill00);
    // The player-against-player form of Skill00 is a separate class, which layouts name in its
    // place.
    classes.ADD_CLASS(Skill00PvP);
}
