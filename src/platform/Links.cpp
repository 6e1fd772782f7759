/*
 * Opens web addresses by starting a separate program without waiting for it. Started children are
 * remembered, and those that have ended are collected at the next accepted call.
 */
#include "platform/Links.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "engine/base/Log.h"

bool IsWebAddress(std::string_view text) {
    return text.starts_with("https://") || text.starts_with("http://");
}

void BrowserLinks::Open(const std::string& url) {
    if (!IsWebAddress(url)) return Log::Warning("Not a web address: {0}", url);
    // With WNOHANG, waitpid gives 0 only while the child still runs, so ended and unknown ones are
    // dropped.
    std::erase_if(m_Children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    // In a group of its own, the browser survives a Ctrl+C that is meant for the game.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // The argument array needs writable characters, hence the copy.
    std::string address = url;
    char* const arguments[] = {m_Opener.data(), address.data(), nullptr};
    pid_t child = 0;
    const int failure = posix_spawnp(&child, m_Opener.c_str(), nullptr, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);

    // posix_spawnp returns its error number, so errno isn't consulted.
    if (failure != 0) return Log::Warning("Cannot open {0} with {1}: {2}", url, m_Opener, std::strerror(failure));
    m_Children.push_back(child);
}
