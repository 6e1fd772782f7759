#pragma once

#include "engine/scene/Behaviour.h"

// Keeps the story table's seen flags in a local file.
class TutorialManager : public Behaviour {
public:
    // A damaged file changes nothing, and values beyond the last story are ignored.
    void LoadShowStateFile();
    void SaveShowState() const;
};
