#pragma once

#include "battle/effects/FadingLine.h"

class EnchantUpValueText : public FadingLine {
public:
    void initialize(std::string_view _strMessage) {
        Show(_strMessage, {}, ShowTime);
        TweenY(GetNode(), Rise, RiseTime).With(Ease::OutQuart);
    }

private:
    static constexpr float Rise = 66;
    static constexpr float RiseTime = 2;
    static constexpr float ShowTime = 3;
};

// What a level-up has brought, as a rising line.
class EnchantUpValueTextManager : public Pool<EnchantUpValueText> {
public:
    void AddText(std::string_view _strMessage) { TakeFree().initialize(_strMessage); }
};
