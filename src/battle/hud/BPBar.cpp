#include "battle/hud/BPBar.h"

#include "core/Game.h"
#include "engine/base/Countdown.h"

namespace {

constexpr int SecondsPerPoint = 300;
// Only exactly this many stop the regeneration: a total that has jumped past it goes on to the record's cap.
constexpr int RestingPoints = 5;

}  // namespace

void BPBar::Describe(Schema<BPBar>& schema) {
    schema.FIELD(m_BPGauge);
}

void BPBar::Update() {
    if (!Elapses(m_fUpdateTime, CheckPeriod)) return;
    m_BPGauge->SetValue(Regenerate());
}

float BPBar::Regenerate() {
    UserData& user = *Main::m_UserData;
    if (Main::m_ServerTime == 0 || user.m_CurBP == RestingPoints) return 1;

    const int elapsed = ToInt(Main::m_ServerTime - user.m_LastGetBPTime);
    const int part = elapsed % SecondsPerPoint;
    if (elapsed > SecondsPerPoint) {
        user.m_LastGetBPTime = Main::m_ServerTime - part;
        user.AddBattlePoint(elapsed / SecondsPerPoint);
    }
    return static_cast<float>(part) / SecondsPerPoint;
}
