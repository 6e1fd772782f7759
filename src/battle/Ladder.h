#pragma once

#include <string>

#include "battle/StageTypes.h"
#include "engine/scene/Routine.h"

// What differs between the four kinds of fight against another player.
struct Ladder {
    // Null for any other stage type.
    static const Ladder* Of(StageType type);

    StageType type;
    int fighterCount;  // A side.
    int title;
    int consolationBox;
    std::string (*opponentName)();
    Routine (*reportWin)();
    void (*openWinWindow)();
};
