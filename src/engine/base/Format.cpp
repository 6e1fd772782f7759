/*
 * Fills numbered placeholders such as {0} or {1:00} in a pattern. FormatList finds the braces,
 * Filled splits off the argument's number and its form, and Shown turns the value into text by its
 * type and that form. An empty optional from any of these means the placeholder was not
 * understood, and FormatList then copies it unchanged instead of failing.
 */
#include "engine/base/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/base/Numbers.h"
#include "engine/base/Strings.h"

namespace {

constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;
// Also keeps Print within its buffer: a sign, 309 digits, a point and 15 decimals make 326
// characters.
constexpr int MostDecimals = 15;

std::string Print(double number, std::chars_format form, int precision) {
    char buffer[352];  // The largest double has 309 digits.
    return {buffer, std::to_chars(buffer, std::end(buffer), number, form, precision).ptr};
}

std::string General(double number, int digits) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    // Catches negative zero too, which would otherwise print as "-0".
    if (number == 0) return "0";
    std::string text = Print(number, std::chars_format::general, digits);
    std::ranges::replace(text, 'e', 'E');
    return text;
}

// Halves round away from zero, and nothing rounds to "-0".
std::string Fixed(double number, int decimals) {
    const double unit = std::pow(10.0, decimals);
    // Rounding first settles ties that the printing would send to the even digit: 0.125 with two
    // decimals becomes 0.13, not 0.12. From 1e15 up the number is printed as it is.
    const double rounded = std::abs(number) < 1e15 ? std::round(number * unit) / unit : number;
    return Print(rounded == 0 ? 0 : rounded, std::chars_format::fixed, decimals);
}

std::string Grouped(std::string text) {
    const size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Works leftwards from the point, or from the end if there is none, so positions still to be
    // visited do not shift. "-1234567.5" becomes "-1234,567.5" and then "-1,234,567.5". The bound
    // keeps a comma from landing in front of the first digit.
    for (size_t at = std::min(text.find('.'), text.size()); at > firstDigit + 3;) text.insert(at -= 3, 1, ',');
    return text;
}

// The sign does not count towards the width: -5 with three digits gives "-005".
std::string Padded(int64_t number, size_t digits) {
    std::string text = std::to_string(number);
    const size_t firstDigit = number < 0 ? 1 : 0;
    if (text.size() - firstDigit < digits) text.insert(firstDigit, digits - (text.size() - firstDigit), '0');
    return text;
}

std::optional<std::string> DurationText(Duration duration, std::string_view form) {
    // Rounds before splitting, so 59.9996 seconds carries over to "1:00". The sign is dropped, and
    // hours are too: 3725 seconds shows as "2:05".
    const int64_t milliseconds = ToInt64(std::round(std::abs(duration.seconds) * 1000));
    const std::string text = Padded(milliseconds / 60'000 % 60, 1) + ':' + Padded(milliseconds / 1000 % 60, 2);
    if (form == R"(m\:ss)") return text;
    if (form == R"(m\:ss\.fff)") return text + '.' + Padded(milliseconds % 1000, 3);
    return std::nullopt;
}

std::optional<std::string> Shown(const FormatArgument& argument, std::string_view form) {
    if (const auto* text = std::get_if<std::string_view>(&argument.value)) return std::string(*text);
    if (const auto* duration = std::get_if<Duration>(&argument.value)) return DurationText(*duration, form);

    const auto* whole = std::get_if<int64_t>(&argument.value);
    const auto* single = std::get_if<float>(&argument.value);
    const double number = whole ? static_cast<double>(*whole) : single ? *single : std::get<double>(argument.value);
    // A float is cut to the digits it can hold, so 0.1f shows as "0.1" and not with the tail it
    // gains as a double.
    if (form.empty()) return whole ? std::to_string(*whole) : General(number, single ? FloatDigits : DoubleDigits);
    // Must stay ahead of the conversion to an integer, which has no value for infinity or NaN.
    if (!std::isfinite(number)) return General(number, DoubleDigits);

    const int64_t rounded = whole ? *whole : ToInt64(std::round(number));
    // A form made only of zeros gives the least number of digits: "00" turns 7 into "07".
    if (form.find_first_not_of('0') == std::string_view::npos) return Padded(rounded, form.size());

    const std::optional<int> digits = Parse<int>(form.substr(1));
    if (!digits || *digits < 0 || *digits > MostDecimals) return std::nullopt;
    // A whole number without decimals skips the double, which could not hold every value beyond
    // 2^53 exactly.
    const std::string fixed = whole && *digits == 0 ? std::to_string(*whole) : Fixed(number, *digits);
    switch (form.front()) {
        case 'N': return Grouped(fixed);
        case 'F': return fixed;
        case 'D': return Padded(rounded, *digits);
        default: return std::nullopt;
    }
}

// `inside` is what stands between the braces.
std::optional<std::string> Filled(std::string_view inside, std::initializer_list<FormatArgument> arguments) {
    const size_t colon = inside.find(':');
    const std::optional<int> index = Parse<int>(inside.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
    return Shown(arguments.begin()[*index], colon == std::string_view::npos ? "" : inside.substr(colon + 1));
}

}  // namespace

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const size_t close = pattern[at] == '{' ? pattern.find('}', at) : std::string_view::npos;
        if (close != std::string_view::npos) {
            if (const auto text = Filled(pattern.substr(at + 1, close - at - 1), arguments)) {
                result += *text;
                // Lands on the closing brace, and the loop's own step moves past it.
                at = close;
                continue;
            }
        }
        // Only one character is copied, so the search resumes right behind a brace that failed: in
        // "{{0}" the first brace stays and the {0} is still filled.
        result += pattern[at];
    }
    return result;
}

std::string ToText(FormatArgument value) {
    // Only a Duration has no text for the empty form, so it comes out as an empty string.
    return Shown(value, "").value_or("");
}
