/*
 * Derives a pet's attack from its grade's base and its rank.
 */
#include "core/tables/GrowthTables.h"

namespace {

struct GradeAttack {
    int base = 0;
    int perRank = 0;
};

GradeAttack AttackOf(int grade) {
    constexpr std::array<GradeAttack, PetTable::GradeCount> byGrade{
        {{100, 10}, {200, 20}, {400, 40}, {800, 80}, {1600, 160}}};
    return grade >= 1 && grade <= PetTable::GradeCount ? byGrade[grade - 1] : GradeAttack{};
}

}  // namespace

// Relies on m_ATK holding the grade's base already: grade 3 at rank 2 gives 400 + 2 * 40 = 480.
float PetTable::GetATK() const {
    return static_cast<float>(m_ATK) + static_cast<float>(m_CurRank) * static_cast<float>(AttackOf(m_iGrade).perRank);
}

int PetTable::BaseATK(int grade) {
    return AttackOf(grade).base;
}
