#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

class Button;

namespace CommonFuctions {

// Sprite names; empty for a grade or an element that does not exist.
std::string GetGradeSpriteFileName(int grade);
std::string GetElementSpriteFileName(int element);
std::string GetElementPetFrameFileName(int element);
std::string GetElementWeaponFrameFileName(int element);

// "RRGGBB".
std::string GetGradeColor(int grade);
std::string GetRuneGradeName(int grade);

// The server writes "YYYY-MM-DD HH:MM:SS" in Korean standard time. The result is on the server's clock.
std::optional<int> strToTime(std::string_view text);
// The device's clock, in seconds since 1970-01-01 00:00 UTC.
int GetRealTimeSec();
// An hour of the Korean day, in seconds from midnight UTC.
int GetKorTime(int hour);
// How long ago a time on the server's clock was.
std::string GetLastConnectTimeString(int lastConnectTime);

// The cards it takes to raise a pet from this rank.
int GetPetNeedCardCnt(int rank);

// Moves a node and everything under it.
void SetChildLayer(Node& root, Layer layer);
// Greys a disabled button's linked labels, and whitens an enabled one's.
void ActiveSubBtnState(Button& button);

// The nearest of a fixed series of multiples of `unit`.
std::string AnalyticsNearValue(int64_t target, int unit);

// Whether a forbidden word stands anywhere in the text, exactly as it is listed.
bool isContainBadMent(std::string_view message);

}  // namespace CommonFuctions
