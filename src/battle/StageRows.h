#pragma once

struct BossStageTable;
struct LevelTable;
struct PetTable;
struct StageTable;

// The table rows that a fight cannot go on without. A position outside its table gives the nearest row, so a damaged
// save still has a floor to fight on, and the endless chain stays at the last level's strength.

const StageTable& CurrentFloor();
const BossStageTable& CurrentSpecialBoss();
const LevelTable& LevelRow(int level);
const PetTable& MonsterRow(int position);
