#pragma once

#include "battle/effects/FadingLine.h"

class EnchantUpValueText : public FadingLine {
public:
    void initialize(std::string_view _strMessage);
    // Moves its text up by a line for a newer one. Only the last few stay in sight.
    void MakeRoom();

private:
    int m_NewerLines = 0;
};

// What a level-up has brought, as a rising line.
class EnchantUpValueTextManager : public Pool<EnchantUpValueText> {
public:
    void AddText(std::string_view _strMessage);

private:
    EnchantUpValueText& GetEmptyRewardText() { return TakeFree(); }
};
