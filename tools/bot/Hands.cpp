/*
 * Turns the bot's wishes into presses and keys for the Driver, and lets simulated time pass
 * between them. A control is found through its owner's class and the name of its handler, after
 * any notices in the way have been dismissed. Waits look at the game again every Blink. What
 * cannot be done ends in Fail, which throws Stuck with a list of what could be tapped instead.
 */
#include "bot/Hands.h"

#include "lobby/field/LobbyCharManager.h"
#include "lobby/field/LobbyCharSlot.h"

namespace {

constexpr double PauseAfterTap = 0.7;
constexpr double Patience = 30;
// Both the time between two looks at a condition and the length of one step when walking.
constexpr double Blink = 0.1;
// One step must cover less than the 60 from edge to edge, or the hero could stride back and forth
// across the goal until Patience runs out.
constexpr float NearEnough = 30;

}  // namespace

bool Hands::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the clock, so one that already holds succeeds without any
    // waiting, even with 0 seconds allowed.
    for (const double end = Now() + seconds; !condition(); Wait(Blink)) {
        if (m_Driver.GetScene().IsQuitting()) Fail("the game has quit");
        if (Now() > end) return false;
    }
    return true;
}

void Hands::WaitFor(const Node& node) {
    if (!WaitUntil([&] { return node.IsActiveInHierarchy(); }, Patience)) Fail("waited in vain for a window");
    // Being active is not enough: the pause gives the window time to settle before the next tap.
    Wait(PauseAfterTap);
}

void Hands::Hold(const Behaviour* owner, std::string_view handler, double seconds) {
    // The message box itself is exempt, because DismissNotices works by tapping it and would
    // otherwise be called again from within.
    if (owner != Main::m_MessageBoxManager) DismissNotices();
    // Gathered at every press, and kept in a set so that a problem which repeats is held once.
    for (std::string& problem : Inspector::Problems()) m_Problems.insert(std::move(problem));

    if (const Driver::Answer answer = m_Driver.Press(ControlOf(owner, handler), seconds); answer.error) {
        Fail(*answer.error);
    }
    Wait(PauseAfterTap);
}

void Hands::TapIfEnabled(const Behaviour* owner, std::string_view handler) {
    if (owner != Main::m_MessageBoxManager) DismissNotices();
    const auto* button = dynamic_cast<const Button*>(&ControlOf(owner, handler));
    // Controls that are not buttons have no such state to ask about and are tapped regardless. One
    // that is not showing at all still throws.
    if (!button || button->IsEnabled()) Tap(owner, handler);
}

Widget& Hands::ControlOf(const Behaviour* owner, std::string_view handler) const {
    const std::string name = Format("{0}.{1}", owner->Class()->name, handler);
    std::vector<Widget*> controls = Inspector::ControlsBoundTo(name);
    // The only control of its name may lie in another object's layout, as the raids' doors do.
    if (controls.size() > 1) {
        // Several objects of one class can bind the same handler, as the slots of a list do. Only
        // the control lying under this owner is meant.
        std::erase_if(controls, [&](const Widget* control) { return !control->GetNode().IsUnder(owner->GetNode()); });
    }
    if (controls.empty()) Fail(Format("{0} is not showing", name));
    return *controls.front();
}

void Hands::DismissNotices() {
    // Another notice may follow the one just closed, so this goes on until none is showing.
    while (Main::m_MessageBoxManager->isShow) {
        Wait(PauseAfterTap);
        Tap(Main::m_MessageBoxManager, "ClickYes");
    }
}

void Hands::WalkTo(float x) {
    // Measured afresh after each step, and its sign picks the key: from 500 to 820 it is 320, so
    // "d" is held for 0.1 s at a time until 30 or less is left.
    const auto way = [x] { return x - Main::m_LobbyCharManager->m_MyLobbyChar->Position().x; };
    for (const double end = Now() + Patience; std::abs(way()) > NearEnough;) {
        if (Now() > end) Fail(Format("cannot walk to {0}", x));
        m_Driver.Run(Format("key {0} {1}", way() > 0 ? "d" : "a", Blink));
    }
    Wait(PauseAfterTap);
}

void Hands::Fail(std::string_view what) const {
    std::string message = Format("{0}; these can be tapped:", what);
    for (const std::string& control : Inspector::Controls()) message += ' ' + control;
    throw Stuck(message);
}
