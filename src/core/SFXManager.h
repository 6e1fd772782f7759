#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"

// Plays sounds by name, as far as the options allow: one looping music track, and any number of effects.
class SFXManager : public Behaviour {
public:
    // The sound table says whether the name is music. "Battle" stands for one of the battle tracks, chosen by chance.
    void PlaySound(std::string_view name, bool ignoreOption = false, float pitch = 1);
    // Starts the track that was last asked for from its beginning, or stops it.
    void ActiveBGM(bool isActive);

private:
    std::string m_Track;
    float m_TrackVolume = 0;
    // The track that asking for again does not restart.
    std::string m_LastPlayBGMFileName;
};
