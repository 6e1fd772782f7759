/*
 * Opens boxes: it lists the prizes that a box can give, draws at most one per box, credits each
 * win to the user data at once and gathers the wins into lines for display. The odds are worked
 * out once per call and serve all its boxes. A box tries the candidates in order and stops at the
 * first hit, so a prize's real chance also depends on those tried before it. The counters are
 * refreshed after the last box, and then the lines are sorted.
 */
#include "growth/items/BoxDraw.h"

#include <algorithm>

#include "core/Game.h"
#include "core/progress/ACVWindow.h"

namespace {

constexpr float LuckPerBoxGrade = 0.1f;

// A prize with its odds in the box being opened: a try hits once in `oneIn`.
struct Candidate {
    const GotchaTable* prize;
    int oneIn;
};

// Rarest first, which is the order in which a box tries them.
std::vector<Candidate> CandidatesOf(const ItemTable& box) {
    // Grade 0 leaves the odds alone, and each grade adds a tenth: grade 5 gives a luck of 1.5.
    const float luck = static_cast<float>(box.m_iGrade) * LuckPerBoxGrade + 1;
    std::vector<Candidate> candidates;
    for (const GotchaTable* prize : Main::m_GameTableManager->m_GotchaList) {
        // Despite its name, m_Percent is the number of tries per hit: 300 at a luck of 1.5 becomes
        // one in 200. Candidates keep the order of m_GotchaList, so that list has to run from
        // rarest to commonest.
        if (CanGive(box, *prize)) candidates.push_back({prize, ToInt(static_cast<float>(prize->m_Percent) / luck)});
    }
    return candidates;
}

// Null when the box turns out empty.
const GotchaTable* Draw(const std::vector<Candidate>& candidates) {
    for (const Candidate& candidate : candidates) {
        // With candidates of one in 100 and then one in 2, about 1% of boxes give the first, 49.5%
        // the second and 49.5% nothing.
        if (Random::Below(candidate.oneIn) == 0) return candidate.prize;
    }
    return nullptr;
}

// Currencies go straight into the balances, so that their counters move once for the whole opening.
void Credit(const GotchaTable& prize) {
    UserData& user = *Main::m_UserData;
    // Angels do not come here, since Win creates them itself. Jewels add their amount to the
    // achievement, the other counted prizes add one per win, and items add to none.
    switch (prize.m_Type) {
        case PrizeType::RunePoints:
            user.m_RunePoint = SaturatingAdd(user.m_RunePoint, prize.m_RewardCnt);
            return ACVWindow::AddACVCnt(Achievement::RunePointPrizes, 1);
        case PrizeType::Jewels:
            user.m_HaveJewel = SaturatingAdd(user.m_HaveJewel, prize.m_RewardCnt);
            return ACVWindow::AddACVCnt(Achievement::JewelsFromBoxes, prize.m_RewardCnt);
        case PrizeType::WeaponPoints:
            user.m_WeaponPoint = SaturatingAdd(user.m_WeaponPoint, prize.m_RewardCnt);
            return ACVWindow::AddACVCnt(Achievement::WeaponPointPrizes, 1);
        case PrizeType::Weapon:
            user.CreateWeapon(prize.m_TypeIndex);
            return ACVWindow::AddACVCnt(Achievement::WeaponsFromBoxes, 1);
        case PrizeType::Equip:
            user.CreateEquip(prize.m_TypeIndex);
            return ACVWindow::AddACVCnt(Achievement::EquipFromBoxes, 1);
        case PrizeType::PetCard:
            user.AddPetCard(prize.m_TypeIndex);
            return ACVWindow::AddACVCnt(Achievement::PetCardsFromBoxes, 1);
        case PrizeType::Item: return user.AddItem(prize.m_TypeIndex, 1);
    }
}

void RefreshCounters() {
    UserData& user = *Main::m_UserData;
    // Adding zero changes no balance, but it goes through the calls that move the counters, which
    // Credit passed by when it wrote to the fields.
    user.AddPoint(0);
    user.AddJewel(0);
    user.AddRunePoint(0);
    user.AddWeaponPoint(0);
}

// Every angel has a line of its own, since each has its own quality.
void Win(const GotchaTable& prize, std::vector<GotchaResultTable>& lines) {
    if (prize.m_Type == PrizeType::Angel) {
        // CreateAngel returns the new angel's quality, which the line keeps for the sort in
        // DrawPrizes.
        lines.push_back({.m_GotchaTable = &prize, .m_PetPercent = Main::m_UserData->CreateAngel(prize.m_TypeIndex)});
        return;
    }
    Credit(prize);
    // Compares addresses of table rows, so repeats of one prize in the same opening share a line.
    const auto line = std::ranges::find(lines, &prize, &GotchaResultTable::m_GotchaTable);
    if (line == lines.end()) {
        lines.push_back({.m_GotchaTable = &prize});
    } else {
        ++line->m_RefineCollapseCnt;
    }
}

}  // namespace

bool CanGive(const ItemTable& box, const GotchaTable& prize) {
    // The angel box gives only prizes that name it; a prize meant for any box stays out of it.
    if (prize.m_DropBoxIndex == GotchaTable::AnyBox) return box.index != Item::AngelBox;
    return prize.m_DropBoxIndex == box.index;
}

std::vector<GotchaResultTable> DrawPrizes(const ItemTable& box, int count) {
    const std::vector<Candidate> candidates = CandidatesOf(box);
    std::vector<GotchaResultTable> lines;
    for (int i = 0; i < count; ++i) {
        // An empty box adds no line, so the result can hold fewer lines than boxes, or none.
        if (const GotchaTable* prize = Draw(candidates)) Win(*prize, lines);
    }
    RefreshCounters();

    // Sorts downwards. A higher m_Percent is rarer, so a one in 500 prize comes before a one in
    // 20. Lines that tie keep the order in which they were first won.
    std::ranges::stable_sort(lines, std::greater(), [&box](const GotchaResultTable& line) {
        return box.index == Item::AngelBox ? line.m_PetPercent : line.m_GotchaTable->m_Percent;
    });
    return lines;
}
