#pragma once

#include <memory>
#include <string_view>

// Plays the clips under resources/sound by name: one looping music source and any number of effects. Without a
// sound device, and for a name that has no clip, it is silent.
class Audio {
public:
    enum class Output { Device, None };

    explicit Audio(Output output);
    ~Audio();

    // From the beginning.
    void PlayMusic(std::string_view name, float volume);
    void StopMusic();
    // The track that is playing, heard or not; empty when there is none.
    std::string_view Music() const;

    void PlayEffect(std::string_view name, float volume, float pitch);

    // Everything holds while the application is in the background.
    void SetPaused(bool isPaused);

private:
    struct Mixer;
    std::unique_ptr<Mixer> m_Mixer;
};
