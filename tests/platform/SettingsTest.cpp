/*
 * Checks how the settings are loaded from a TOML file. LoadText() writes a text to a temporary
 * file and loads it: a good file changes the defaults it names, and a bad one gives no settings
 * but a one-line error.
 */
#include "platform/Settings.h"

#include <gmock/gmock.h>

#include <fstream>

#include "support/TemporaryFolder.h"

namespace {

using testing::HasSubstr;
using testing::Not;

std::optional<Settings> LoadText(const std::string& text, std::string& error) {
    const TemporaryFolder folder;
    // The unnamed stream closes at the end of this statement, so the whole text is in the file
    // before it is loaded.
    std::ofstream(folder / "settings.toml") << text;
    return Settings::Load(folder / "settings.toml", error);
}

TEST(Settings, AFileOverridesOnlyWhatItNames) {
    std::string error;
    const auto settings = LoadText(R"(
        event_code_word = "등불"
        [ads]
        use_test_unit = true
        test_devices = ["mine"]
        [korean]
        server = "https://example.org/ko/")",
                                   error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->eventCodeWord, "등불");
    EXPECT_TRUE(settings->useTestAdUnit);
    EXPECT_THAT(settings->adTestDevices, testing::ElementsAre("mine"));
    // Edition 0 is the one set by the [korean] table; the server of edition 1 stays empty because
    // the file does not name it.
    EXPECT_EQ(settings->editions[0].server, "https://example.org/ko/");
    EXPECT_EQ(settings->editions[1].server, "");
    EXPECT_EQ(settings->editions[0].storePage, Settings().editions[0].storePage);
}

TEST(Settings, ABadFileGivesOneLineThatSaysWhere) {
    // The cases are broken syntax, an unknown name, a wrong type, an address that is not a web
    // address, and wrong values under dotted names, which mean the same as entries in an [ads]
    // table.
    const std::pair<std::string, std::string> cases[] = {
        {"\nsocial_page = ", "line 2"},
        {"[english]\nstore = 'https://example.org'", "line 2: there is no setting english.store"},
        {"event_code_word = 7", "event_code_word must be a text"},
        {"community_page = 'file:///etc/passwd'", "community_page must be an http"},
        {"ads.use_test_unit = 'yes'", "true or false"},
        {"ads.test_devices = [1]", "a list of texts"},
    };
    std::string error;
    for (const auto& [text, expected] : cases) {
        EXPECT_FALSE(LoadText(text, error)) << text;
        EXPECT_THAT(error, AllOf(HasSubstr("settings.toml"), HasSubstr(expected), Not(HasSubstr("\n"))));
    }
    // A missing file is an error as well, and does not fall back to the defaults.
    EXPECT_FALSE(Settings::Load("/nowhere/settings.toml", error));
    EXPECT_THAT(error, HasSubstr("cannot be read"));
}

}  // namespace
