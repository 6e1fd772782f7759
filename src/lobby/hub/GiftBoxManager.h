#pragma once

#include <array>
#include <optional>

#include "engine/Engine.h"

class ItemListSlot;

// The status bar: the day's boxes, the boxes in stock, and the countdowns to the hideout battles. It alone switches
// the fighting in the hideouts on and off.
class GiftBoxManager : public Behaviour {
public:
    static void Describe(Schema<GiftBoxManager>& schema);

    // After the login has stored the schedules.
    void Init();
    void UpdateGauge();
    void UpdateBoxList();
    // A tile that stands for many kinds of box leads to the bag, where they are told apart.
    void ClickBoxFamily();

    void UpdateLeftBattleTimeLabel();
    void UpdateLeftPrivateBattleTimeLabel();

private:
    static constexpr float CheckPeriod = 1;

    void Update() override;

    float m_UpdatTime = CheckPeriod;
    // The server time of each countdown's last check, if it has had one.
    std::optional<double> m_LastClanCheck;
    std::optional<double> m_LastPrivateCheck;

    ProgressBar* m_BoxGauge = nullptr;
    Label* m_LeftBoxLabel = nullptr;
    Label* m_RaidLeftBoxLabel = nullptr;
    std::array<ItemListSlot*, 5> m_BoxList{};
    // The counts of two tiles that each stand for a whole family of boxes.
    Label* m_NormalBox = nullptr;
    Label* m_PvPBox = nullptr;
    Label* m_LeftBattleTimeLabel = nullptr;
    Label* m_LeftPrivateBattleTimeLabel = nullptr;
};
