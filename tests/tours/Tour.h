#pragma once

#include "support/GameTest.h"

// A walk through some windows with realistic content. It is taken once in each language, each time in a new game.
//
//   SHOTS=FOLDER   also writes a picture of each stop
//   LANGUAGES=0,1  takes it only in these
class Tour : public GameTest {
protected:
    void SetUp() override {}
    void InEveryLanguage(const std::function<void()>& walk);

    // Lets the screen come to rest, and fails on anything in playtest's "problems".
    void Look(std::string_view name, double settleSeconds = 0.6);
};

#define TOUR(name)                           \
    class name##Tour : public Tour {         \
    protected:                               \
        void Walk();                         \
    };                                       \
    TEST_F(name##Tour, InEveryLanguage) {    \
        InEveryLanguage([this] { Walk(); }); \
    }                                        \
    void name##Tour::Walk()
