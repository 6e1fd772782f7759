/*
 * Sends each line to one process-wide logger first and then to the listeners of the writing
 * thread. Subscribe hands the owning pointer to the caller and keeps a weak one, so letting go of
 * it ends the listening.
 */
#include "engine/base/Log.h"

#include <execinfo.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <vector>

#include "engine/base/Strings.h"

namespace Log {
namespace {

// One list per thread, so it needs no lock.
thread_local std::vector<std::weak_ptr<Listener>> listeners;

spdlog::logger& Logger() {
    static spdlog::logger logger = [] {
        spdlog::logger made("game", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%T %^%l%$: %v");
        return made;
    }();
    return logger;
}

spdlog::level::level_enum Converted(Level level) {
    // Indexed by the value of Level, so the order must match that enum.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    return levels[static_cast<int>(level)];
}

}  // namespace

void Write(Level level, std::string_view line) {
    Logger().log(Converted(level), spdlog::string_view_t(line.data(), line.size()));
    // A copy, because a listener may subscribe another.
    for (const auto& entry : std::vector(listeners)) {
        // The lock keeps the listener alive during its call, even if it drops its own subscription
        // there.
        if (const Subscription listener = entry.lock()) (*listener)(level, line);
    }
}

std::string StackTrace() {
    void* frames[8];
    const int count = backtrace(frames, std::size(frames));
    const std::unique_ptr<char*[], decltype(&std::free)> names(backtrace_symbols(frames, count), std::free);
    std::string trace;
    // Frame 0 is this function itself, so at most seven lines come out. The names are null when
    // their memory could not be had, and the trace is then empty.
    for (int i = 1; names && i < count; ++i) {
        const std::string_view call = Split(names[i], ' ').front();
        trace += Format(trace.empty() ? "{0}" : "\n{0}", Split(call, '/').back());
    }
    return trace;
}

Subscription Subscribe(Listener listener) {
    // Expired entries are cleared only here; until then Write skips them.
    std::erase_if(listeners, [](const auto& entry) { return entry.expired(); });
    Subscription subscription = std::make_shared<Listener>(std::move(listener));
    listeners.push_back(subscription);
    return subscription;
}

}  // namespace Log
