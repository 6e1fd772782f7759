/*
 * Runs a second player as a child process and talks to it over two pipes: a command goes out as
 * one line, and one line of JSON comes back before the next is sent. The queries for text and
 * visibility go through Do and pick their field out of that JSON.
 */
#include "support/OtherClient.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "core/Game.h"
#include "platform/Platform.h"

OtherClient::OtherClient(const std::string& device) {
    std::vector<std::string> words{std::filesystem::read_symlink("/proc/self/exe").replace_filename("playtest"),
                                   "--server=" + Main::m_Platform->serverUrl,
                                   "--key-file=" + (Main::m_Platform->dataDirectory / "server.keys").string(),
                                   "--data=" + m_Folder.Path().string(),
                                   "--device=" + device,
                                   "--seed=2"};
    // These pointers lead into the strings of words, which must stay unchanged until the process
    // is started.
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int commands[2];
    int answers[2];
    // Close-on-exec keeps the pipes' original ends out of the child, leaving it only the copies
    // made as standard input and output. Otherwise it would hold its own input open and never see
    // it end.
    if (pipe2(commands, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, commands[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, answers[1], STDOUT_FILENO);
    const int error = posix_spawn(&m_Process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held the child's output end, a dead child would never show as end of file.
    close(commands[0]);
    close(answers[1]);
    if (error != 0) throw std::runtime_error("cannot start " + words[0]);
    m_Commands = fdopen(commands[1], "w");
    m_Answers = fdopen(answers[0], "r");

    // On a day's first login the daily gift is in the way.
    const std::string screen = Do("wait LoginWindow.m_MainPanel\ntap LoginWindow.ClickStartBtn\nstep 1\nscreen");
    if (screen.find("OneDayGiftWindow.CloseWindow") != std::string::npos)
        Do("tap OneDayGiftWindow.CloseWindow\nstep 1");
}

OtherClient::~OtherClient() {
    // Closing the command pipe ends the child's input, so it has to come before the wait.
    fclose(m_Commands);
    fclose(m_Answers);
    waitpid(m_Process, nullptr, 0);
}

std::string OtherClient::Do(std::string_view commands) {
    std::string answer;
    for (const std::string_view line : Split(commands, '\n')) {
        if (Trim(line).empty()) continue;
        fprintf(m_Commands, "%s\n", std::string(Trim(line)).c_str());
        // Without the flush the command could stay in the buffer while both sides wait for each
        // other.
        fflush(m_Commands);

        answer.clear();
        for (int c; (c = fgetc(m_Answers)) != EOF && c != '\n';) answer += static_cast<char>(c);
        // A child that dies gives an empty or cut-off answer, and an empty one ends up here too.
        if (!answer.starts_with(R"({"ok":true)"))
            throw std::runtime_error(Format("other client: {0}: {1}", line, answer));
    }
    return answer;
}

std::string OtherClient::TextOf(std::string_view field, int index) {
    return nlohmann::json::parse(Do(Format("get {0} {1}", field, index))).at("text");
}

bool OtherClient::IsShowing(std::string_view field, int index) {
    return nlohmann::json::parse(Do(Format("get {0} {1}", field, index))).at("visible");
}
