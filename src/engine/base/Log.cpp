#include "engine/base/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <vector>

namespace Log {
namespace {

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
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    return levels[static_cast<int>(level)];
}

}  // namespace

void Write(Level level, std::string_view line) {
    Logger().log(Converted(level), spdlog::string_view_t(line.data(), line.size()));
    // A copy, because a listener may subscribe another.
    for (const auto& entry : std::vector(listeners)) {
        if (const Subscription listener = entry.lock()) (*listener)(level, line);
    }
}

void SetThreshold(Level level) {
    Logger().set_level(Converted(level));
}

Subscription Subscribe(Listener listener) {
    std::erase_if(listeners, [](const auto& entry) { return entry.expired(); });
    Subscription subscription = std::make_shared<Listener>(std::move(listener));
    listeners.push_back(subscription);
    return subscription;
}

}  // namespace Log
