/*
 * Passes a click on to StageWindow while the stage is playing.
 */
#include "battle/hud/StageCharSlot.h"

#include "battle/MyStat.h"
#include "battle/StageManager.h"
#include "battle/actors/MyCharManager.h"
#include "battle/hud/StageWindow.h"
#include "core/Game.h"

void StageCharSlot::Describe(Schema<StageCharSlot>& schema) {
    schema.FIELD(m_EnchantEffectObj).FIELD(m_SlotIndex).HANDLER(ClickCharBtn);
}

void StageCharSlot::ClickCharBtn() {
    if (!Main::m_StageManager->IsPlaying()) return;
    // Automatic play changes characters through this same click, so its choice has to wait until
    // the present attack is over.
    if (Main::m_StageWindow->m_isAutoPlay && Main::m_MyCharManager->CurrentStat().m_isAttacking) return;
    Main::m_StageWindow->ClickChangeCharBtn(m_SlotIndex);
}
