/*
 * Reads a character's comma-separated stat text into a temporary object and takes it over only
 * once every value has parsed.
 */
#include "lobby/field/LobbyCharData.h"

#include <array>

#include "engine/base/Strings.h"

void LobbyStatData::LoadStatDataState(std::string_view text) {
    LobbyStatData read;
    const std::array values{&read.m_PvPATK,  &read.m_PvPHP,  &read.m_PvPAS,    &read.m_PvPMaxMP,
                            &read.m_PvPCool, &read.m_PvPCri, &read.m_PvPDamgam};
    const std::vector<std::string_view> pieces = Split(text, ',');
    // Seven numbers and the level behind them need eight pieces, so seven or fewer are refused
    // before anything is indexed.
    if (pieces.size() <= values.size()) return;

    for (size_t i = 0; i < values.size(); ++i) {
        const std::optional<float> value = Parse<float>(pieces[i]);
        if (!value || *value < 0) return;
        *values[i] = *value;
    }
    const std::optional<int> level = Parse<int>(pieces[values.size()]);
    if (!level) return;
    read.m_iLevel = *level;
    *this = read;
}
