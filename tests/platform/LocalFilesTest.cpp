/*
 * Checks that ReplaceFile() swaps a file in one piece, and that BrowserLinks starts its opener
 * program with web addresses alone.
 */
#include "platform/LocalFiles.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <fstream>

#include "engine/base/Resources.h"
#include "platform/Links.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(LocalFiles, AReaderOfTheOldFileNeverSeesItChange) {
    const TemporaryFolder folder;
    std::string error;
    ASSERT_TRUE(ReplaceFile(folder / "file", "old", error));
    std::ifstream reader(folder / "file");
    ASSERT_TRUE(ReplaceFile(folder / "file", "new", error));

    std::string seen;
    // The reader was opened before the replacement but reads only now. It still finds "old"
    // because the new text went into a new file that took over the name; writing into the existing
    // file would show "new" here.
    reader >> seen;
    EXPECT_EQ(seen, "old");
    EXPECT_EQ(ReadFile(folder / "file"), "new");
}

TEST(LocalFiles, AFailedWriteIsReportedAndLeavesNothingBehind) {
    const TemporaryFolder folder;
    fs::create_directory(folder / "taken");
    std::string error;
    EXPECT_FALSE(ReplaceFile(folder / "taken", "text", error));
    EXPECT_THAT(error, testing::HasSubstr("taken"));
    // The one entry is the directory "taken" itself, so no half-made file remains.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST(Links, TheOpenerGetsAWebAddressAsOneArgumentAndNothingElse) {
    const TemporaryFolder folder;
    // This opener logs each of its arguments on a line of its own, so an address split at the
    // space would show up as several lines.
    std::ofstream(folder / "opener") << "#!/bin/sh\nprintf '%s\\n' \"$@\" >>\"$0.log\"\n";
    fs::permissions(folder / "opener", fs::perms::owner_all);

    BrowserLinks links(folder / "opener");
    links.Open("--help");
    links.Open("file:///etc/passwd");
    links.Open("https://example.org/a b;$(echo c)");
    while (wait(nullptr) > 0) continue;
    // The loop above has waited for every child process, so the log is complete. The $(echo c)
    // arrives unexpanded, which means no shell read the address.
    EXPECT_EQ(ReadFile(folder / "opener.log"), "https://example.org/a b;$(echo c)\n");
}

}  // namespace
