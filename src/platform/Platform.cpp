#include "platform/Platform.h"

#include <utility>

#include "platform/LocalFiles.h"
#include "platform/standin/DeviceId.h"
#include "platform/standin/StandInServices.h"
#include "platform/standin/StandInStore.h"

void Platform::Poll() {
    http.Poll();
    // The list is taken out first, so an event posted by a handler waits for the next Poll and
    // cannot disturb this loop.
    for (const auto& event : std::exchange(m_Events, {})) event();
}

bool InstallStandIns(Platform& platform, std::string& error) {
    if (!MakeDirectory(platform.dataDirectory, error) || !MakeDirectory(platform.CacheDirectory(), error)) return false;
    if (platform.deviceId.empty()) {
        // The file lies in the data directory, which must exist by now.
        const std::optional<std::string> deviceId = ReadOrCreateDeviceId(platform.dataDirectory / "device-id", error);
        if (!deviceId) return false;
        platform.deviceId = *deviceId;
    }
    if (!platform.links) platform.links = std::make_unique<BrowserLinks>();
    platform.signIn = MakeStandInSignIn(platform);
    platform.ads = MakeStandInAds(platform);
    platform.store = std::make_unique<StandInStore>(platform);
    platform.share = MakeStandInShareSheet(platform);
    return true;
}
