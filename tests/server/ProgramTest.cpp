/*
 * Runs the real server program as a child process and checks what a test inside one process
 * cannot: surviving a kill, a full disk, file permissions, the address it announces and its
 * refusal to start. Start() launches it, waits for the line that says where it listens, and fills
 * m_Link from that line and the key file. Scripted players then talk to it over that link.
 */
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "server/ServerTest.h"

namespace {

using namespace testing;

// The server as a process of its own, with both its outputs in one pipe.
class ServerProcess {
public:
    // The shell prints its process id and then becomes the server through exec, which keeps both
    // the id and the ignored signal. The first line read is therefore the id of the server itself.
    explicit ServerProcess(const std::string& arguments)
        // With that signal ignored, a write beyond the file size limit fails as it would on a full disk.
        : m_Output(popen(Format("trap '' XFSZ; echo $$; exec '{0}' {1} 2>&1", SERVER_PROGRAM, arguments).c_str(), "r")),
          m_Id(Parse<pid_t>(ReadLine()).value()) {}
    // Without the kill, pclose would wait for a server that does not end by itself. After Wait()
    // the pointer is null and there is nothing left to stop.
    ~ServerProcess() {
        if (m_Output) Stop(SIGKILL);
    }

    std::string ReadLine() {
        char line[1000];
        return fgets(line, sizeof line, m_Output) ? std::string(Trim(line)) : "";
    }

    // Returns the wait status as pclose gives it, not the bare exit code; 0 means a normal exit
    // with code 0.
    int Wait() { return pclose(std::exchange(m_Output, nullptr)); }

    int Stop(int signal) {
        kill(m_Id, signal);
        return Wait();
    }

    void LimitFileSize(rlim_t bytes) {
        // The hard limit stays unlimited, so that the soft one can be raised again later.
        const rlimit limit{bytes, RLIM_INFINITY};
        EXPECT_EQ(prlimit(m_Id, RLIMIT_FSIZE, &limit, nullptr), 0);
    }

private:
    // Must be declared before m_Id, whose initializer already reads a line from it.
    FILE* m_Output;
    pid_t m_Id;
};

class ServerProgram : public Test {
protected:
    std::string Arguments(std::string_view database, std::string_view keyFile, std::string_view address) const {
        return Format("--db '{0}/{1}' --key-file '{0}/{2}' --listen {3}", m_Folder.Path().string(), database, keyFile,
                      address);
    }

    void Start() {
        // Port 0 lets the system pick a free one, so the address has to be taken from the output.
        // After a restart the port may differ, and m_Link is filled anew.
        m_Process.emplace(Arguments("game.db", "keys", "127.0.0.1:0"));
        const std::string line = m_Process->ReadLine();
        ASSERT_THAT(line, MatchesRegex("listening on http://127.0.0.1:[0-9]+/"));
        m_Link.url = SplitWords(line).back();
        std::string error;
        m_Link.keys = KeyFile::Read(m_Folder / "keys", error).value();
    }

    // Declared first and so destroyed last, after the server that uses its files has been stopped.
    TemporaryFolder m_Folder;
    std::optional<ServerProcess> m_Process;
    Link m_Link;
};

TEST_F(ServerProgram, AnAnsweredSaveSurvivesBeingKilled) {
    Start();
    ScriptedPlayer ann(m_Link, "Ann");
    ann.Do("saveuserdata", SaveWith({{"MyCharInfoState", "precious"}}));
    m_Process->Stop(SIGKILL);
    Start();
    EXPECT_EQ(ann.LogIn()[4], "precious");
    EXPECT_EQ(m_Process->Stop(SIGTERM), 0);
}

TEST_F(ServerProgram, AFullDiskIsAFailureThatLosesNothing) {
    Start();
    ScriptedPlayer ann(m_Link, "Ann");
    ann.Do("saveuserdata", SaveWith({{"MyCharInfoState", "old"}}));
    const Fields large = SaveWith({{"MyCharInfoState", "new"}, {"QuestValue", std::string(1'500'000, '1')}});
    // The quest value alone exceeds this limit. The small "new" sent with it must not be kept
    // either: a save is stored whole or not at all.
    m_Process->LimitFileSize(1'000'000);
    const Answer refused = ann.Ask("saveuserdata", large);
    EXPECT_EQ(refused.operation, "error");
    EXPECT_THAT(refused.payload, StartsWith("The server cannot save now: "));
    EXPECT_EQ(ann.LogIn()[4], "old");

    m_Process->LimitFileSize(RLIM_INFINITY);
    ann.Do("saveuserdata", large);
    EXPECT_EQ(ann.LogIn()[4], "new");
}

TEST_F(ServerProgram, MakesItsMissingFilesForItsOwnerAlone) {
    Start();
    ScriptedPlayer ann(m_Link, "Ann");
    ann.Do("saveuserdata", SaveWith({{"MyCharInfoState", "private"}}));
    // The -wal file is SQLite's write-ahead log, which is there while the database is open, so the
    // server is left running for this check.
    for (const char* name : {"game.db", "game.db-wal", "keys"}) {
        EXPECT_EQ(std::filesystem::status(m_Folder / name).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << name;
    }
}

TEST_F(ServerProgram, SaysALinkThatWorksForAnIpv6AddressWithoutBrackets) {
    m_Process.emplace(Arguments("game.db", "keys", "::1:0"));
    const std::string line = m_Process->ReadLine();
    if (line.find("cannot listen") != line.npos) GTEST_SKIP() << "This machine has no IPv6 loopback: " << line;
    ASSERT_THAT(line, MatchesRegex("listening on http://\\[::1\\]:[0-9]+/"));
    m_Link.url = SplitWords(line).back();
    std::string error;
    m_Link.keys = KeyFile::Read(m_Folder / "keys", error).value();
    ScriptedPlayer ann(m_Link, "Ann");
    ann.Do("saveuserdata", SaveWith({{"MyCharInfoState", "reached"}}));
    EXPECT_EQ(ann.LogIn()[4], "reached");
}

TEST_F(ServerProgram, ABadStartIsExplainedInOneLine) {
    Start();
    const std::string takenAddress(Split(m_Link.url, '/').at(2));
    std::ofstream(m_Folder / "junk") << "neither a key file nor a database, and long enough to be taken for either";
    for (const auto& [arguments, complaint] : std::map<std::string, std::string>{
             {"", "--db is required"},
             {Arguments("other.db", "junk", "127.0.0.1:0"), "key file"},
             {Arguments("junk", "keys", "127.0.0.1:0"), "cannot open the database"},
             {Arguments("other.db", "keys", "127.0.0.1:70000"), "expected HOST:PORT"},
             {Arguments("other.db", "keys", takenAddress), "already in use"},
             {Format("--db '' --key-file '{0}' --listen 127.0.0.1:0", (m_Folder / "keys").string()),
              "--db: must name a file"}}) {
        ServerProcess process(arguments);
        // Ends the test if no complaint came, since reading on from a server that did start would
        // block.
        ASSERT_THAT(process.ReadLine(), HasSubstr(complaint));
        EXPECT_EQ(process.ReadLine(), "");
        const int status = process.Wait();
        EXPECT_EQ(WEXITSTATUS(status), 2);
    }
}

}  // namespace
