#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace server {

// The little that the server needs of the game's tables. Rows keep their positions.
struct Tables {
    struct Product {
        std::string id;  // Empty for a row that the store does not sell.
        int64_t amount = 0;
    };
    // A party character without any gear.
    struct Level {
        int64_t attack = 0;
        int64_t health = 0;
    };

    // Throws, naming the file and the line, when a table is missing or malformed.
    static Tables Load();

    // A level beyond the table reads as the last one.
    const Level& AtLevel(int level) const;

    // Whether one of the words that players may not show each other stands anywhere in the text, exactly as listed.
    // Clients refuse to send such a text, so only a tampered one does.
    bool HasForbiddenWord(std::string_view text) const;

    // Whether the text is what a client writes before the sender of a chat line, in one of the languages.
    bool IsChatCaption(std::string_view text) const;

    std::vector<Product> products;
    std::vector<Level> levels;
    std::array<std::vector<int64_t>, 2> hideoutRewards;  // By HideoutKind.
    std::vector<std::string> forbiddenWords;
    std::vector<std::string> chatCaptions;
};

}  // namespace server
