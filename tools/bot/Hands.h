#pragma once

#include <functional>
#include <set>
#include <stdexcept>

#include "core/Game.h"
#include "playtest/Driver.h"
#include "playtest/Inspector.h"

// The game would not let the bot do what a player could expect to do.
struct Stuck : std::runtime_error {
    using runtime_error::runtime_error;
};

// The bot's only way to change the game: taps and keys, at a person's pace. What fails throws Stuck.
class Hands {
public:
    explicit Hands(Driver& driver) : m_Driver(driver), m_StartTime(driver.WallClock()) {}

    // Seconds on the simulated wall clock since the game started.
    double Now() const { return m_Driver.WallClock() - m_StartTime; }

    void Wait(double seconds) { m_Driver.Step(seconds); }
    // Tells whether the condition came true in time.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);
    void WaitFor(const Node& node);

    // One of the object's own controls, by its handler.
    void Tap(const Behaviour* owner, std::string_view handler) { Hold(owner, handler, 0); }
    void Hold(const Behaviour* owner, std::string_view handler, double seconds);
    void Close(const Behaviour* window) { Tap(window, "CloseWindow"); }
    // Taps the control unless it is greyed, as a player passes over a button that cannot be pressed.
    void TapIfEnabled(const Behaviour* owner, std::string_view handler);

    // Along the lobby's field.
    void WalkTo(float x);

    // What looked wrong on the screen at any tap, such as a number that had outgrown its box.
    std::set<std::string> m_Problems;

private:
    Widget& ControlOf(const Behaviour* owner, std::string_view handler) const;
    void DismissNotices();
    [[noreturn]] void Fail(std::string_view what) const;

    Driver& m_Driver;
    double m_StartTime;
};

// The rows of a window's list, in order.
template <class Row>
std::vector<Row*> RowsOf(Behaviour* window) {
    return Inspector::FieldOf(*window, "m_SlotList")->Get<RowList>()->Rows<Row>();
}
