/*
 * Lets layouts name what is drawn over a fight: health and stage bars, skill slots, talk windows,
 * the tutorial, and the items and texts that pop up.
 */
#include "app/classes/Classes.h"

#include "battle/TalkWindowManager.h"
#include "battle/TutorialManager.h"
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
#include "battle/hud/StageBar.h"
#include "battle/hud/StageCharSlot.h"
#include "battle/hud/StageWindow.h"
#include "battle/skills/SkillSlot.h"
#include "battle/skills/StageSkillManager.h"

void AddHudClasses(ClassRegistry& classes) {
    classes.ADD_CLASS(StageWindow);
    classes.ADD_CLASS(DropItemManager);
    classes.ADD_CLASS(RewardTextManager);
    classes.ADD_CLASS(DamageTextManager);
    // The two sides have separate skill managers, and likewise separate skill slots further down,
    // though one header serves each pair.
    classes.ADD_CLASS(MyStageSkillManager);
    classes.ADD_CLASS(EnemyStageSkillManager);
    classes.ADD_CLASS(MyHPBar);
    classes.ADD_CLASS(MonsterHPBar);
    classes.ADD_CLASS(EnchantUpValueTextManager);
    classes.ADD_CLASS(BPBar);
    classes.ADD_CLASS(TalkWindowManager);
    classes.ADD_CLASS(TutorialManager);
    classes.ADD_CLASS(CharTalkWindow);
    classes.ADD_CLASS(EffectPack);
    classes.ADD_CLASS(EnemyCharHPBar);
    classes.ADD_CLASS(StageBar);
    classes.ADD_CLASS(StageCharSlot);
    classes.ADD_CLASS(SkillSlot);
    classes.ADD_CLASS(EnemySkillSlot);
    // Each of these four is the single piece that goes with a manager registered above, as
    // DamageText goes with DamageTextManager. A new kind of pop-up needs both lines.
    classes.ADD_CLASS(DropItem);
    classes.ADD_CLASS(DamageText);
    classes.ADD_CLASS(RewardText);
    classes.ADD_CLASS(EnchantUpValueText);
    // Neither of these last two has a header of its own name above.
    classes.ADD_CLASS(TalkWindowRightFace);
    classes.ADD_CLASS(MiniGunRot);
}
