/*
 * Turns an opponent's snapshot into text and back, and falls back to a fixed opponent when the
 * text is empty, unreadable or unfit for a fight.
 */
#include "core/record/PvPData.h"

#include <algorithm>
#include <span>

#include "core/record/StateText.h"
#include "engine/base/Log.h"

namespace {

// Reading and writing share this one list, so their orders cannot drift apart; changing the order
// would misread texts already written.
void Transfer(auto& text, auto& data) {
    text.Values(data.m_UserNickName, data.m_ID, data.m_SpawnCharIndex, data.m_PvPATK, data.m_PvPHP, data.m_PvPAS,
                data.m_PvPMaxMP, data.m_PvPCool, data.m_PvPCri, data.m_PvPDamgam, data.m_PvPActiveSetIndex,
                data.m_iLevel);
    text.Optional(data.m_SkinIndex);
    text.Optional(data.m_AngelIndex);
}

bool CanFight(const PvPData& data, int fighterCount) {
    const auto isSlot = [](int slot) { return slot >= 0 && slot < PartySize; };
    const auto arePositive = [](const auto&... stats) { return (... && (std::ranges::min(stats) > 0)); };
    // Only the first fighterCount slots are checked, but the stats are checked for the whole
    // party; m_PvPATK and m_PvPCri may be 0.
    return std::ranges::all_of(std::span(data.m_SpawnCharIndex).first(fighterCount), isSlot) &&
           arePositive(data.m_PvPHP, data.m_PvPAS, data.m_PvPMaxMP, data.m_PvPCool, data.m_PvPDamgam);
}

void SetDefaultOpponent(PvPData& data) {
    data.m_SpawnCharIndex = {0, 1, 2, 3};
    data.m_PvPATK.fill(100);
    data.m_PvPHP.fill(1000);
    data.m_PvPAS.fill(1);
    data.m_PvPMaxMP.fill(100);
    data.m_PvPCool.fill(1);
    data.m_PvPCri.fill(1);
    data.m_PvPDamgam.fill(1);
    data.m_PvPActiveSetIndex.fill(PvPData::None);
    data.m_iLevel.fill(1);
    data.m_SkinIndex.fill(0);
    data.m_AngelIndex = PvPData::None;
}

}  // namespace

void PvPData::LoadPvPDataState(std::string_view text, int fighterCount) {
    if (!text.empty()) {
        // Reads into a copy, so a text that fails halfway leaves no mixed values behind.
        PvPData read = *this;
        StateReader reader(WithoutFinalComma(text));
        Transfer(reader, read);
        if (reader.IsGood() && CanFight(read, fighterCount)) {
            *this = std::move(read);
            return;
        }
        Log::Warning("An opponent's snapshot cannot be used; the default opponent stands in");
    }
    SetDefaultOpponent(*this);
}

std::string PvPData::ToStateText() const {
    StateWriter writer;
    Transfer(writer, *this);
    // WithoutFinalComma takes this comma off again on loading.
    return writer.Text() + ',';
}
