#pragma once

#include "battle/effects/FadingLine.h"

class RewardText : public FadingLine {
public:
    void initialize(std::string_view _strMessage);
    // Makes room for one more line under it.
    void Lift();

private:
    int m_UpCnt = 0;
};

// What a win yields, as lines that slide in from the right and stack upwards.
class RewardTextManager : public Pool<RewardText> {
public:
    void AddPoint(int _AddPointCnt);
    void AddRewardText(std::string_view _strMessage);

private:
    RewardText& GetEmptyRewardText() { return TakeFree(); }
    void UpYPreLine();
};
