#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

// Plays the clips of a folder (resources/sound) by name: one looping music source and any number of effects. Without
// a sound device, and for a name that has no clip, it is silent; a clip that it cannot load is told in the log, once.
class Audio {
public:
    enum class Output { Device, None };

    explicit Audio(Output output);
    Audio(Output output, std::filesystem::path folder);
    ~Audio();

    bool HasClip(std::string_view name) const;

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
