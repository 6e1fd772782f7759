#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

// A span of time for the minute forms: "{0:m\:ss}" and "{0:m\:ss\.fff}".
struct Duration {
    double seconds = 0;
};

// One argument of Format. It only looks at texts, so it must not outlive the call.
struct FormatArgument {
    FormatArgument(std::integral auto number) : value(static_cast<int64_t>(number)) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(Duration duration) : value(duration) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}

    std::variant<int64_t, float, double, Duration, std::string_view> value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

// Fills the placeholders "{0}", "{1}"... of a pattern, the same in every locale.
//   {0}     a float with 7 and a double with 15 significant digits, "2E+07" when that is not enough
//   {0:N0}  rounded to so many decimals, with thousands separators
//   {0:F1}  rounded to so many decimals
//   {0:00}  a whole number of at least so many digits (also {0:D2})
// A placeholder that has no argument, or that is not understood, stays as it stands.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

// A value as "{0}" shows it.
std::string ToText(FormatArgument value);
