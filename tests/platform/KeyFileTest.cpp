/*
 * Checks how the file with the cipher key and the store key is read and created. Read() leaves a
 * missing file missing, while ReadOrCreate() makes one with new keys; a file that exists but is
 * malformed is an error for both and stays as it is.
 */
#include "platform/KeyFile.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/base/Resources.h"
#include "support/TemporaryFolder.h"

namespace {

using std::filesystem::perms;
using testing::HasSubstr;

TEST(KeyFile, AMissingFileIsMadeOnceAndKeptPrivate) {
    const TemporaryFolder folder;
    std::string error;
    EXPECT_FALSE(KeyFile::Read(folder / "keys", error));

    const auto keys = KeyFile::ReadOrCreate(folder / "keys", error);
    ASSERT_TRUE(keys) << error;
    EXPECT_EQ(std::filesystem::status(folder / "keys").permissions(), perms::owner_read | perms::owner_write);
    EXPECT_EQ(KeyFile::ReadOrCreate(folder / "keys", error), keys);
    // A second file gets keys of its own, so they are generated and not constants.
    EXPECT_NE(KeyFile::ReadOrCreate(folder / "other", error), keys);

    // The missing parent directory is not created along with the file.
    EXPECT_FALSE(KeyFile::ReadOrCreate(folder / "nowhere/keys", error));
    EXPECT_THAT(error, HasSubstr("cannot create"));
}

TEST(KeyFile, ABadFileIsExplainedWithoutShowingOrChangingIt) {
    const TemporaryFolder folder;
    const std::string cipher = "secret-secret-secret-secret-1234";
    std::string error;
    // In turn: no key at all, a first line that is too short, and a good first line of 32
    // characters with no store key after it.
    for (const auto& [text, complaint] : {std::pair<std::string, std::string>{"", "first line"},
                                          {"secret\nstore\n", "first line"},
                                          {cipher + "\n", "second line"}}) {
        std::ofstream(folder / "keys") << text;
        EXPECT_FALSE(KeyFile::ReadOrCreate(folder / "keys", error));
        EXPECT_THAT(error, AllOf(HasSubstr(complaint), Not(HasSubstr("secret"))));
        EXPECT_EQ(ReadFile(folder / "keys"), text);
    }

    // The carriage return is not part of the key, which would otherwise have 33 characters, and
    // the last line needs no line break.
    std::ofstream(folder / "keys") << cipher << "\r\nstore";
    EXPECT_EQ(KeyFile::Read(folder / "keys", error), (Keys{cipher, "store"}));
}

}  // namespace
