/*
 * Sorts each requested name into music or effect by its table row and sends it to the platform's
 * audio. Music is remembered even while the option is off, so that ActiveBGM(true) can start it
 * later. Effects are not remembered: one that the option silences is lost.
 */
#include "core/SFXManager.h"

#include "core/Main.h"
#include "core/options/OptionWindow.h"
#include "core/tables/GameTableManager.h"
#include "engine/Engine.h"
#include "engine/sound/Audio.h"
#include "platform/Platform.h"

namespace {

constexpr int BattleTrackCount = 5;
constexpr float EffectVolume = 0.1f;
// At that volume the clips would waste most of their range.
constexpr float EffectGain = 5;

Audio& Speaker() {
    return *Main::m_Platform->audio;
}

bool IsOn(OptionTypeIndex option) {
    return Main::m_OptionWindow->GetOptionOnOffState(option);
}

}  // namespace

void SFXManager::PlaySound(std::string_view name, bool ignoreOption, float pitch) {
    if (name == "Battle")
        return PlaySound(Format("Battle0{0}", Random::Between(1, BattleTrackCount)), ignoreOption, pitch);

    const SoundDataTable* row = Main::m_GameTableManager->Find_SDT_Table(name);
    if (!row || row->m_isBGM != 1) {
        // A name that neither the table nor the clips know is nothing to tell.
        if (!row && !Speaker().HasClip(name)) return;
        // Effects play at 0.1 * 5 = 0.5.
        if (ignoreOption || IsOn(OptionTypeIndex::SoundFx))
            Speaker().PlayEffect(name, EffectVolume * EffectGain, pitch);
        return;
    }

    m_Track = name;
    m_TrackVolume = row->m_fDefaultVolume;
    // With `ignoreOption` even the track already playing starts over.
    if (ignoreOption || (IsOn(OptionTypeIndex::BGM) && name != m_LastPlayBGMFileName)) ActiveBGM(true);
    m_LastPlayBGMFileName = name;
}

void SFXManager::ActiveBGM(bool isActive) {
    if (!isActive) {
        Speaker().StopMusic();
        // Forgetting the name lets PlaySound start the same track again after a stop; m_Track
        // stays for ActiveBGM(true).
        m_LastPlayBGMFileName.clear();
    } else if (!m_Track.empty()) {
        Speaker().PlayMusic(m_Track, m_TrackVolume);
    }
}
