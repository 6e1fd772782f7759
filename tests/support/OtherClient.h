#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "support/TemporaryFolder.h"

// A second player: a playtest process of its own, in the town of the server that the test's game has built in. The
// server's clock is that of the test's game.
class OtherClient {
public:
    explicit OtherClient(const std::string& device);
    ~OtherClient();

    // Runs commands, one a line, and ends the test at the first that fails. Gives the last answer's JSON.
    std::string Do(std::string_view commands);
    std::string TextOf(std::string_view field, int index = 0);
    bool IsShowing(std::string_view field, int index = 0);

private:
    TemporaryFolder m_Folder;
    int m_Process = 0;
    FILE* m_Commands = nullptr;
    FILE* m_Answers = nullptr;
};
