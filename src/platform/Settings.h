#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct EditionSettings {
    std::string server;  // Empty: the built-in server.
    std::string storePage;
    std::string adAppId;
    std::string adUnitId;
};

// What differs from one deployment to the next. A settings file overrides any of it:
//
//   community_page = "https://example.org/community"
//   social_page = "https://example.org/news"
//   event_code_word = "LANTERN"
//
//   [ads]
//   use_test_unit = false
//   test_unit_id = "test-interstitial"
//   test_devices = ["emulator", "developer"]
//
//   [english]  # and [korean]
//   server = "https://example.org/game/"
//   store_page = "https://example.org/store"
//   ad_app_id = "app"
//   ad_unit_id = "interstitial"
struct Settings {
    // The defaults, overridden by the file. On failure `error` is one line that says what is wrong.
    static std::optional<Settings> Load(const std::filesystem::path& path, std::string& error);

    // 0 Korean, 1 English.
    std::array<EditionSettings, 2> editions{{
        {"", "https://example.org/four-lanterns/store/ko", "four-lanterns-ko", "interstitial-ko"},
        {"", "https://example.org/four-lanterns/store/en", "four-lanterns-en", "interstitial-en"},
    }};

    std::string communityPage = "https://example.org/four-lanterns/community";
    std::string socialPage = "https://example.org/four-lanterns/news";
    std::string eventCodeWord = "LANTERN";

    bool useTestAdUnit = false;
    std::string testAdUnitId = "interstitial-test";
    std::vector<std::string> adTestDevices{"emulator", "developer"};
};
