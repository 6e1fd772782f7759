#pragma once

#include "core/tables/GrowthTables.h"
#include "engine/Engine.h"

// One of a weapon's four tiers, covered while the level is too low for it.
class WeaponPassiveSlot : public Behaviour {
public:
    static void Describe(Schema<WeaponPassiveSlot>& schema);

    void SetData(const WeaponTable& row, int level, int tier);

private:
    Label* m_Exp = nullptr;
    Node* m_LockObj = nullptr;
    Label* m_LockMessageLabel = nullptr;
};

// One step of the set that a piece belongs to. It hides when the set has no such step.
class EquipPassiveSlot : public Behaviour {
public:
    static constexpr int LineCount = 4;

    static void Describe(Schema<EquipPassiveSlot>& schema);

    void SetData(const EquipTable& row, int line);

private:
    Label* m_SetNameLabel = nullptr;
    Label* m_ExplainLabel = nullptr;
};

using TierLines = std::array<WeaponPassiveSlot*, WeaponTable::TierCount>;
using SetLines = std::array<EquipPassiveSlot*, EquipPassiveSlot::LineCount>;

void ShowLines(const TierLines& lines, const WeaponTable& row, int level);
void ShowLines(const SetLines& lines, const EquipTable& row);
