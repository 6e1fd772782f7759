#include "engine/sound/Audio.h"

#include <SDL_mixer.h>

#include <array>
#include <map>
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
constexpr float LowestPitch = 0.25f;
constexpr float HighestPitch = 4;

using Samples = std::vector<int16_t>;

std::filesystem::path FileOf(std::string_view name) {
    return ResourceFolder() / "sound" / (std::string(name) + ".ogg");
}

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

Samples Decode(std::string_view name) {
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(FileOf(name).c_str()), Mix_FreeChunk);
    if (!chunk) return {};
    const auto* first = reinterpret_cast<const int16_t*>(chunk->abuf);
    return {first, first + chunk->alen / sizeof(int16_t)};
}

// The clip played `pitch` times as fast.
Samples Resampled(const Samples& clip, float pitch) {
    Samples samples;
    samples.reserve(static_cast<size_t>(clip.size() / pitch) + Channels);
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
    static std::unique_ptr<Device> Open() {
        auto device = std::make_unique<Device>();
        // No change of format is allowed, since effects are resampled here.
        if (!device->m_Subsystem.IsRunning() ||
            Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Channels, BufferFrames, nullptr, 0) != 0) {
            Log::Info("There will be no sound: {0}", SDL_GetError());
            return nullptr;
        }
        Mix_AllocateChannels(Voices);
        return device;
    }

    ~Device() {
        m_Music.reset();
        Mix_CloseAudio();
    }

    void PlayMusic(std::string_view name, float volume) {
        m_Music.reset(Mix_LoadMUS(FileOf(name).c_str()));
        Mix_VolumeMusic(MixerVolume(volume));
        if (m_Music) Mix_PlayMusic(m_Music.get(), -1);
        SetPaused(m_IsPaused);
    }

    void StopMusic() { m_Music.reset(); }

    void PlayEffect(std::string_view name, float volume, float pitch) {
        auto clip = m_Clips.find(name);
        if (clip == m_Clips.end()) clip = m_Clips.emplace(name, Decode(name)).first;
        if (clip->second.empty() || m_IsPaused) return;

        int channel = Mix_GroupAvailable(-1);
        if (channel < 0) channel = std::max(0, Mix_GroupOldest(-1));
        Mix_HaltChannel(channel);
        Voice& voice = m_Voices[channel];
        voice.samples = Resampled(clip->second, std::clamp(pitch, LowestPitch, HighestPitch));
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
    struct Voice {
        Samples samples;
        Mix_Chunk chunk{};
    };

    SdlSubsystem m_Subsystem{SDL_INIT_AUDIO};
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> m_Music{nullptr, Mix_FreeMusic};
    std::map<std::string, Samples, std::less<>> m_Clips;
    std::array<Voice, Voices> m_Voices;
    bool m_IsPaused = false;
};

}  // namespace

struct Audio::Mixer {
    std::unique_ptr<Device> device;
    std::string music;
};

Audio::Audio(Output output) : m_Mixer(std::make_unique<Mixer>(output == Output::Device ? Device::Open() : nullptr)) {}

Audio::~Audio() = default;

void Audio::PlayMusic(std::string_view name, float volume) {
    m_Mixer->music = std::string(name);
    if (m_Mixer->device) m_Mixer->device->PlayMusic(m_Mixer->music, volume);
}

void Audio::StopMusic() {
    m_Mixer->music.clear();
    if (m_Mixer->device) m_Mixer->device->StopMusic();
}

std::string_view Audio::Music() const {
    return m_Mixer->music;
}

void Audio::PlayEffect(std::string_view name, float volume, float pitch) {
    if (m_Mixer->device) m_Mixer->device->PlayEffect(name, volume, pitch);
}

void Audio::SetPaused(bool isPaused) {
    if (m_Mixer->device) m_Mixer->device->SetPaused(isPaused);
}
