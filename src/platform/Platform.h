#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Http.h"
#include "platform/KeyFile.h"
#include "platform/Links.h"
#include "platform/Services.h"
#include "platform/Settings.h"

class Audio;
class SheetPresenter;

// Everything that the game takes from the machine it runs on. It outlives the scene.
struct Platform {
    Platform() = default;
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    const EditionSettings& Edition() const { return settings.editions[edition]; }
    std::filesystem::path CacheDirectory() const { return dataDirectory / "cache"; }

    // Once a frame: moves the requests on and delivers the services' events.
    void Poll();
    // For the services: the event is delivered by the next Poll.
    void Post(std::function<void()> event) { m_Events.push_back(std::move(event)); }

    Settings settings;
    int edition = 1;  // 0 Korean, 1 English.
    std::string serverUrl;
    Keys keys;
    std::filesystem::path dataDirectory;
    std::string version = "2.8";
    std::string deviceId;

    Audio* audio = nullptr;  // The program owns it.
    HttpClient http;
    std::unique_ptr<Links> links;
    std::unique_ptr<SignIn> signIn;
    std::unique_ptr<Ads> ads;
    std::unique_ptr<Store> store;
    std::unique_ptr<ShareSheet> share;

    // Set by the scene's object that draws the stand-ins' sheets. Without one, an advertisement closes at once and a
    // purchase is cancelled.
    SheetPresenter* presenter = nullptr;

private:
    std::vector<std::function<void()>> m_Events;
};

// Completes a platform whose data directory is set: makes the directories, and adds the desktop's stand-ins for the
// phone's services. A device identifier or links that are set already are kept. On failure `error` is one line that
// says what is wrong.
[[nodiscard]] bool InstallStandIns(Platform& platform, std::string& error);
