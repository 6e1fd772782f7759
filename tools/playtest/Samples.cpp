#include "playtest/Samples.h"

#include "core/Game.h"

bool OpenWithSample(Behaviour& window) {
    const ClassInfo::Handler* open = window.Class()->FindHandler("OpenWindow");
    if (!open || open->takesArgument) return false;
    open->call(window, 0);
    return true;
}
