/*
 * Shows a lobby boss's health and hands out its reward boxes, both as visible drops and as items.
 */
#include "lobby/field/LobbyBoss.h"

#include <ranges>

#include "battle/effects/DropItem.h"
#include "core/Game.h"

void LobbyBoss::Describe(Schema<LobbyBoss>& schema) {
    schema.FIELD(m_HitEffect).FIELD(m_Animator).FIELD(m_DropItem).FIELD(m_HPGauge);
}

void LobbyBoss::ShowHP(int64_t hp, int64_t maxHP) {
    m_HPGauge->SetValue(maxHP > 0 ? static_cast<float>(hp) / static_cast<float>(maxHP) : 0);
}

void LobbyBoss::GiveBoxes(int item, int count) {
    // Drops are limited by the objects at hand: with 3 of them and a count of 5, 3 appear but 5
    // items are added.
    for (DropItem* drop : m_DropItem | std::views::take(count)) {
        drop->Enable();
        drop->SetDropItem(DropItemType::Item, item, GetNode().WorldPosition());
    }
    Main::m_UserData->AddItem(item, count);
}

void LobbyBoss::HideDrops() {
    for (DropItem* drop : m_DropItem) drop->Disable();
}
