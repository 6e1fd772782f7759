#pragma once

#include "support/GameTest.h"

// A walk through some windows with realistic content. It is taken once in each language, each time in a new game.
// Together the tours must show every window of the game.
//
//   SHOTS=FOLDER   also writes a picture of each stop
//   LANGUAGES=0,1  takes it only in these
class Tour : public GameTest {
public:
    using Factory = Tour* (*)();

    // Makes the tour a test of its own, and one of All.
    static bool Register(const char* suite, const char* file, int line, Factory make);
    static std::vector<Factory>& All();

    // Gives the classes of the windows that it showed.
    std::set<std::string> TakeIn(int language);

protected:
    virtual void Walk() = 0;

    // Lets the screen come to rest, and fails on anything in playtest's "problems", or when the game has quit.
    void Look(std::string_view name, double settleSeconds = 0.6);

private:
    void SetUp() override {}
    void TestBody() override;

    std::set<std::string> m_Shown;
};

// Base is Tour, or a class of it with steps that several tours share.
#define TOUR_ON(Base, name)                                                                         \
    class name##Tour : public Base {                                                                \
        void Walk() override;                                                                       \
    };                                                                                              \
    const bool is##name##Registered =                                                               \
        Tour::Register(#name "Tour", __FILE__, __LINE__, []() -> Tour* { return new name##Tour; }); \
    void name##Tour::Walk()

#define TOUR(name) TOUR_ON(Tour, name)
