/*
 * Turns comma-separated text into a vector of int or int64_t through one shared template, which
 * takes its number type from the vector passed in.
 */
#include "core/NumberList.h"

#include "engine/base/Strings.h"

namespace {

template <class Number>
bool ReadList(std::vector<Number>& dest, std::string_view source) {
    // Collects in a local list first: "1,x" fails at x with 1 already read, and nothing has
    // reached `dest`.
    std::vector<Number> numbers;
    if (!source.empty()) {
        for (const std::string_view piece : Split(source, ',')) {
            const std::optional<Number> number = Parse<Number>(piece);
            if (!number) return false;
            numbers.push_back(*number);
        }
    }
    dest = std::move(numbers);
    return true;
}

}  // namespace

bool DotSplit(std::vector<int>& dest, std::string_view source) {
    return ReadList(dest, source);
}

bool DotSplit_Long(std::vector<int64_t>& dest, std::string_view source) {
    return ReadList(dest, source);
}
