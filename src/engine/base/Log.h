#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/base/Format.h"

// The application's log. It goes to standard error, and any thread may write to it.
namespace Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view line);

// The listener hears the lines that the subscribing thread writes, for as long as the subscription is kept.
using Listener = std::function<void(Level, std::string_view)>;
using Subscription = std::shared_ptr<Listener>;
[[nodiscard]] Subscription Subscribe(Listener listener);

// The innermost calls that led here, a line each. A listener may ask, to learn where a line was written.
std::string StackTrace();

// Not printed; only listeners hear it.
void Debug(std::string_view pattern, const auto&... arguments) {
    Write(Level::Debug, Format(pattern, arguments...));
}

void Info(std::string_view pattern, const auto&... arguments) {
    Write(Level::Info, Format(pattern, arguments...));
}

void Warning(std::string_view pattern, const auto&... arguments) {
    Write(Level::Warning, Format(pattern, arguments...));
}

void Error(std::string_view pattern, const auto&... arguments) {
    Write(Level::Error, Format(pattern, arguments...));
}

}  // namespace Log
