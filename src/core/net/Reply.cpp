/*
 * Cuts payloads into records and judges result codes and typed text.
 */
#include "core/net/Reply.h"

#include <unordered_set>

#include "ui/MessageBoxManager.h"

std::vector<Record> ReadRecords(std::string_view payload) {
    std::vector<std::string_view> pieces = Split(payload, '&');
    // Drops what follows the last '&': "a&b&" splits into "a", "b" and "", and two records remain.
    // A payload without '&' gives none.
    pieces.pop_back();
    return {pieces.begin(), pieces.end()};
}

std::vector<Record> DistinctRecords(std::string_view payload) {
    std::vector<std::string_view> pieces = Split(payload, '&');
    pieces.pop_back();
    std::unordered_set<std::string_view> seen;
    std::vector<Record> records;
    for (const std::string_view piece : pieces) {
        // The set only detects repeats; the vector keeps the order of first appearance.
        if (seen.insert(piece).second) records.emplace_back(piece);
    }
    return records;
}

bool Succeeded(std::string_view result) {
    if (result == Result::Failure) ShowNotice("");
    return result == Result::Success;
}

bool BreaksReplies(std::string_view text) {
    return text.find_first_of("&`") != std::string_view::npos;
}

bool BreaksSaves(std::string_view text) {
    return BreaksReplies(text) || text.find_first_of(",|") != std::string_view::npos;
}
