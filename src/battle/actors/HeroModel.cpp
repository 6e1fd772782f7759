/*
 * Builds the sprite and animation names for a party slot. Slots are clamped to the party.
 */
#include "battle/actors/HeroModel.h"

#include "core/Game.h"

namespace {

// Indexed by slot; the model numbers its characters in another order.
constexpr std::array<int, PartySize> ModelNumbers{4, 2, 1, 3};

}  // namespace

std::string_view HeroFace(int slot) {
    constexpr std::array<std::string_view, PartySize> Faces{"ui_main_chr3", "ui_main_chr0", "ui_main_chr2",
                                                            "ui_main_chr1"};
    return Faces[std::clamp(slot, 0, PartySize - 1)];
}

std::string HeroState(int slot, std::string_view action, int skin) {
    // Slot 0 doing "idle" in skin 2 gives "chr4_idle_2", or "chr4_idle_0" if that skin is unknown.
    const int number = ModelNumbers[std::clamp(slot, 0, PartySize - 1)];
    return HeroSkillState(slot, Format("{0}{1}_{2}", HeroModelName, number, action), skin);
}

std::string HeroSkillState(int slot, std::string_view animation, int skin) {
    return Format("{0}_{1}", animation, Main::m_GameTableManager->Find_SKN_Sub(slot, skin) ? skin : 0);
}
