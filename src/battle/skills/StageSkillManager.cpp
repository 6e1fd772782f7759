/*
 * Binds one side's skills to their table rows and drives them frame by frame. UpdateWindow has to
 * run first, since slots without a row are passed over. The party's manager only cools skills down
 * and rates them for auto play, whereas the opponent's manager also casts.
 */
#include "battle/skills/StageSkillManager.h"

#include "battle/EnemyStat.h"
#include "battle/StageManager.h"
#include "battle/hud/StageWindow.h"
#include "battle/skills/Skill00.h"
#include "battle/skills/SkillSlot.h"
#include "core/Game.h"

namespace {

bool BelongsTo(const SkillSlotBase& slot, int charIndex) {
    return slot.m_pSKT && slot.m_pSKT->m_SlotIndex == charIndex;
}

}  // namespace

template <class Slot>
void StageSkillManager<Slot>::Describe(Schema<StageSkillManager>& schema) {
    schema.FIELD(m_SkillSlot).FIELD(m_Skill00);
}

template <class Slot>
void StageSkillManager<Slot>::UpdateWindow() {
    for (int i = 0; i < PartySkillCount; ++i) {
        SkillTable* skill = Main::m_GameTableManager->Find_SKT_Table(i);
        // A missing row leaves the slot and the executor at this position as they were.
        if (!skill) continue;
        m_SkillSlot[i]->SetData(*skill);
        m_Skill00[i]->SetData(*skill);
    }
}

template <class Slot>
void StageSkillManager<Slot>::Reset() {
    for (Slot* slot : m_SkillSlot) slot->ClearCoolTime();
}

// The template's bodies are in this source file, so a further slot type needs its own line here to
// link.
template class StageSkillManager<SkillSlot>;
template class StageSkillManager<EnemySkillSlot>;

float MyStageSkillManager::PickPointOf(int charIndex) const {
    float sum = 0;
    for (const SkillSlot* slot : m_SkillSlot) {
        // Ready skills with multiples 2.5 and 4 beside two that are cooling give 6.5.
        if (BelongsTo(*slot, charIndex)) sum += slot->m_PickPoint;
    }
    return sum;
}

void MyStageSkillManager::Update() {
    if (!Main::m_StageWindow->m_isVisible) return;
    for (SkillSlot* slot : m_SkillSlot) {
        if (slot->m_pSKT) slot->CoolDown();
        // Rated after the cool-down, so a skill that comes ready in this frame counts at once.
        slot->UpdatePickPoint();
    }
}

void EnemyStageSkillManager::Update() {
    if (!Main::m_StageManager->m_isPvPStage || !Main::m_StageManager->IsPlaying()) return;
    for (EnemySkillSlot* slot : m_SkillSlot) {
        // Skills of the opponent's waiting characters don't cool down; their time stands still
        // until they are back.
        if (!BelongsTo(*slot, Main::m_EnemyStat->m_iCurPvPEnemyCharIndex)) continue;
        slot->CoolDown();
        // Tried every frame in table order; TryToPay turns away what isn't ready.
        slot->ClickBtn();
    }
}
