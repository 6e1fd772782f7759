/*
 * Plays one music track and a pool of sound effects through SDL_mixer. Audio remembers the name of
 * the music and passes calls on to a Device, which exists only if one was asked for and could be
 * opened; otherwise the calls are silent. Effects are decoded on first use, cached by name,
 * resampled to their pitch and put on a mixer channel. The Device owns the samples that a channel
 * reads, so it must keep them unchanged while they play.
 */
#include "engine/sound/Audio.h"

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <set>
#include <span>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/draw/Sdl.h"

namespace {

constexpr int SampleRate = 44100;
constexpr int Channels = 2;
constexpr int BufferFrames = 1024;
constexpr int Voices = 16;
// Pitches are clamped to this range. The lower bound also keeps the step in Resampled above zero,
// without which its loop would not end.
constexpr float LowestPitch = 0.25f;
constexpr float HighestPitch = 4;

using Samples = std::vector<int16_t>;

std::filesystem::path FileOf(const std::filesystem::path& folder, std::string_view name) {
    return folder / (std::string(name) + ".ogg");
}

int MixerVolume(float volume) {
    // Clamped before scaling: 0.5 gives 64 of the mixer's 128, and 1.5 gives no more than 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// The mixer converts what it loads to the format of the open device, so the device must be open
// first, and the cast to 16-bit samples relies on that format. A failed load gives an empty clip.
Samples Decode(const std::filesystem::path& file) {
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    if (!chunk) return {};
    // The load itself succeeded, so an error is set for the report that the empty clip leads to.
    if (chunk->alen == 0) SDL_SetError("it holds no sound");
    const auto* first = reinterpret_cast<const int16_t*>(chunk->abuf);
    // The length is in bytes: 1000 of them make 500 samples, or 250 stereo frames.
    return {first, first + chunk->alen / sizeof(int16_t)};
}

// The clip played `pitch` times as fast.
Samples Resampled(const Samples& clip, float pitch) {
    Samples samples;
    samples.reserve(static_cast<size_t>(clip.size() / pitch) + Channels);
    // Each step blends a frame with the one after it, so the last frame serves only as a
    // neighbour. At pitch 1.5 the second step stands at 1.5 and mixes frames 1 and 2 half and
    // half; these begin at samples 2 and 4, as the channels are interleaved. A clip of fewer than
    // two frames gives nothing.
    for (double frame = 0; frame + 1 < clip.size() / Channels; frame += pitch) {
        const size_t first = static_cast<size_t>(frame) * Channels;
        const auto fraction = static_cast<float>(frame - std::floor(frame));
        for (size_t i = first; i < first + Channels; ++i) {
            samples.push_back(static_cast<int16_t>(Lerp<float>(clip[i], clip[i + Channels], fraction)));
        }
    }
    return samples;
}

// The open sound device.
class Device {
public:
    static std::unique_ptr<Device> Open(std::filesystem::path folder) {
        auto device = std::make_unique<Device>();
        device->m_Folder = std::move(folder);
        // No change of format is allowed, since effects are resampled here.
        if (!device->m_Subsystem.IsRunning() ||
            Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Channels, BufferFrames, nullptr, 0) != 0) {
            Log::Info("There will be no sound: {0}", SDL_GetError());
            return nullptr;
        }
        // A channel's number is also its index in m_Voices, so there must not be more channels
        // than voices.
        Mix_AllocateChannels(Voices);
        return device;
    }

    ~Device() {
        // Music has to be freed while the mixer is open. The voices are members and outlive this
        // body, so their samples are still there until the mixer has closed.
        m_Music.reset();
        Mix_CloseAudio();
    }

    void PlayMusic(std::string_view name, float volume) {
        // The old track is freed, and so stopped, even when the new one fails to load.
        m_Music.reset(Mix_LoadMUS(FileOf(m_Folder, name).c_str()));
        Mix_VolumeMusic(MixerVolume(volume));
        if (m_Music) {
            Mix_PlayMusic(m_Music.get(), -1);
        } else {
            ReportUnplayable(name);
        }
        // Puts a pause already in force on the new track as well.
        SetPaused(m_IsPaused);
    }

    void StopMusic() { m_Music.reset(); }

    void PlayEffect(std::string_view name, float volume, float pitch) {
        auto clip = m_Clips.find(name);
        if (clip == m_Clips.end()) {
            // A clip that fails to decode is cached as empty, so its file is not tried again.
            clip = m_Clips.emplace(name, Decode(FileOf(m_Folder, name))).first;
            if (clip->second.empty()) ReportUnplayable(name);
        }
        // An effect asked for during a pause is dropped rather than held back, though its clip is
        // cached by now.
        if (clip->second.empty() || m_IsPaused) return;

        int channel = Mix_GroupAvailable(-1);
        // With no channel free, the effect that has played longest is cut off.
        if (channel < 0) channel = std::max(0, Mix_GroupOldest(-1));
        // The mixer reads the samples on its own thread through a plain pointer, so the channel
        // must be halted before they are replaced.
        Mix_HaltChannel(channel);
        Voice& voice = m_Voices[channel];
        voice.samples = Resampled(clip->second, std::clamp(pitch, LowestPitch, HighestPitch));
        // The leading 0 marks the buffer as not the mixer's to free; the voice's vector owns it.
        voice.chunk = {0, reinterpret_cast<Uint8*>(voice.samples.data()),
                       static_cast<Uint32>(std::span(voice.samples).size_bytes()),
                       static_cast<Uint8>(MixerVolume(volume))};
        Mix_PlayChannel(channel, &voice.chunk, 0);
    }

    void SetPaused(bool isPaused) {
        m_IsPaused = isPaused;
        if (isPaused) {
            Mix_PauseMusic();
            Mix_Pause(-1);
        } else {
            Mix_ResumeMusic();
            Mix_Resume(-1);
        }
    }

private:
    // Right after the failed load, whose error it tells.
    void ReportUnplayable(std::string_view name) {
        // Music and effects share this set, so a name is reported once, however often it is asked
        // for.
        if (!m_Unplayable.emplace(name).second) return;
        const std::filesystem::path file = FileOf(m_Folder, name);
        std::error_code ignored;
        if (std::filesystem::exists(file, ignored)) {
            Log::Warning("The sound {0} cannot be played: {1}", file.string(), SDL_GetError());
        } else {
            Log::Warning("There is no sound {0}", file.string());
        }
    }

    struct Voice {
        Samples samples;
        Mix_Chunk chunk{};
    };

    // Declared first and so destroyed last, after everything that uses the audio subsystem.
    SdlSubsystem m_Subsystem{SDL_INIT_AUDIO};
    std::filesystem::path m_Folder;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> m_Music{nullptr, Mix_FreeMusic};
    std::map<std::string, Samples, std::less<>> m_Clips;
    std::array<Voice, Voices> m_Voices;
    std::set<std::string, std::less<>> m_Unplayable;
    bool m_IsPaused = false;
};

}  // namespace

struct Audio::Mixer {
    std::filesystem::path folder;
    std::unique_ptr<Device> device;
    std::string music;
};

Audio::Audio(Output output) : Audio(output, ResourceFolder() / "sound") {}

Audio::Audio(Output output, std::filesystem::path folder)
    : m_Mixer(std::make_unique<Mixer>(folder, output == Output::Device ? Device::Open(folder) : nullptr)) {}

// Defaulted here because Mixer must be a complete type where its pointer deletes it.
Audio::~Audio() = default;

bool Audio::HasClip(std::string_view name) const {
    std::error_code ignored;
    // Looks only at the file, so it answers without a device too. A failed lookup counts as no
    // clip.
    return std::filesystem::is_regular_file(FileOf(m_Mixer->folder, name), ignored);
}

void Audio::PlayMusic(std::string_view name, float volume) {
    // The name may be a view of this very string, as Music returns it. It is copied before the
    // assignment, and only the stored string is used afterwards.
    m_Mixer->music = std::string(name);
    if (m_Mixer->device) m_Mixer->device->PlayMusic(m_Mixer->music, volume);
}

void Audio::StopMusic() {
    m_Mixer->music.clear();
    if (m_Mixer->device) m_Mixer->device->StopMusic();
}

std::string_view Audio::Music() const {
    // The view holds only until the next PlayMusic or StopMusic. The name is that of the music
    // last asked for, even if it could not be played.
    return m_Mixer->music;
}

void Audio::PlayEffect(std::string_view name, float volume, float pitch) {
    if (m_Mixer->device) m_Mixer->device->PlayEffect(name, volume, pitch);
}

void Audio::SetPaused(bool isPaused) {
    if (m_Mixer->device) m_Mixer->device->SetPaused(isPaused);
}
