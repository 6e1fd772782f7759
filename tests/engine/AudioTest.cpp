/*
 * Plays clips that decode, hold nothing, are broken or do not exist, and checks which warnings the
 * sound layer logs. The fixture picks SDL's silent driver and collects warnings through a log
 * subscription; the test then fills a temporary folder before it opens Audio on it. Each effect is
 * asked for twice, so that a repeated warning would show.
 */
#include "engine/sound/Audio.h"

#include <gmock/gmock.h>
#include <stdlib.h>

#include <fstream>

#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "support/TemporaryFolder.h"

namespace {

// A clip of so many frames of 16-bit stereo at 44.1 kHz, which effects may use whatever the file's name.
void WriteClip(const std::filesystem::path& file, uint32_t frames) {
    const auto word = [](std::ofstream& out, uint32_t value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte) out.put(static_cast<char>(value >> (8 * byte)));
    };
    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk and 8 of the
    // data header make 36, and each frame adds 4.
    word(out, 36 + frames * 4, 4);
    out << "WAVEfmt ";
    for (const auto& [value, bytes] :
         {std::pair{16u, 4}, {1u, 2}, {2u, 2}, {44100u, 4}, {44100u * 4, 4}, {4u, 2}, {16u, 2}}) {
        word(out, value, bytes);
    }
    out << "data";
    word(out, frames * 4, 4);
    // Left samples are 0xF000, which is -4096, and right ones 4096, so even a clip of one frame is
    // not silence.
    for (uint32_t sample = 0; sample < frames * 2; ++sample) word(out, sample % 2 ? 0x1000 : 0xF000, 2);
}

// The sound layer on a device that plays into nothing, so that it loads every clip as it would for a player.
class AudioTest : public testing::Test {
protected:
    AudioTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    std::vector<std::string> m_Warnings;
    // Declared after the vector that its listener writes to, and so destroyed before it.
    Log::Subscription m_Listening = Log::Subscribe([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning) m_Warnings.emplace_back(line);
    });
    TemporaryFolder m_Folder;
};

TEST_F(AudioTest, AClipThatCannotBeLoadedIsToldOnce) {
    std::filesystem::copy_file(ResourceFolder() / "sound" / "talknext_touch.ogg", m_Folder / "Chime.ogg");
    WriteClip(m_Folder / "Blip.ogg", 1);
    WriteClip(m_Folder / "Silent.ogg", 0);
    std::ofstream(m_Folder / "Broken.ogg") << "OggS and then nothing that decodes";
    std::ofstream(m_Folder / "Empty.ogg");

    Audio audio(Audio::Output::Device, m_Folder.Path());
    for (int round = 0; round < 2; ++round) {
        for (const char* name : {"Chime", "Blip", "Silent", "Broken", "Empty", "Missing"}) {
            audio.PlayEffect(name, 0.1f, 1);
        }
    }
    audio.PlayMusic("Broken", 0.5f);
    EXPECT_EQ(audio.Music(), "Broken");
    audio.PlayMusic("Chime", 0.5f);

    const auto told = [](const char* what, const char* name) {
        return testing::AllOf(testing::HasSubstr(what), testing::HasSubstr(Format("{0}.ogg", name)));
    };
    // The match is exact: a second warning for a name, or one for Chime or Blip, would fail it.
    // Music that cannot be played still becomes the current music and adds no warning here.
    EXPECT_THAT(m_Warnings,
                testing::UnorderedElementsAre(told("cannot be played", "Broken"), told("cannot be played", "Empty"),
                                              told("holds no sound", "Silent"), told("There is no sound", "Missing")));
    EXPECT_TRUE(audio.HasClip("Broken"));
    EXPECT_FALSE(audio.HasClip("Missing"));
}

}  // namespace
