/*
 * Picks the way to open a window by its concrete type, after running its InitGUI handler if it has
 * one. Some types first get made-up server replies or values through their own methods; a type
 * without a case of its own falls back to its OpenWindow handler.
 */
#include "playtest/Samples.h"

#include "core/Game.h"
#include "dormant/CaptureWindow.h"
#include "dormant/ClanMessageWindow.h"
#include "dormant/ContestWindow.h"
#include "dormant/TestPanels.h"
#include "dormant/TimeRankingWindow.h"
#include "modes/shop/EventShopResultWindow.h"
#include "ui/PanelShowManager.h"

namespace {

// False when the class lists no such handler.
bool Call(Behaviour& object, std::string_view name) {
    const ClassInfo::Handler* handler = object.Class()->FindHandler(name);
    // A handler that wants an argument is refused, so the 0 passed below only fills the parameter.
    if (!handler || handler->takesArgument) return false;
    handler->call(object, 0);
    return true;
}

// The picture is of the screen as it was before the window came.
Routine CaptureThenOpen(CaptureWindow* window) {
    window->CaptureScreen();
    // One frame passes before the flag is first read, and the window opens only once the flag is
    // down; opening it sooner could put it into its own picture.
    co_await EndOfFrame{};
    while (window->nowCapturing) co_await EndOfFrame{};
    window->OpenWindow();
}

}  // namespace

bool OpenWithSample(Behaviour& window) {
    Call(window, "InitGUI");
    if (auto* contest = dynamic_cast<ContestWindow*>(&window)) {
        // Emptied first, so that rows of an earlier opening don't stay beside the sample.
        contest->m_ContestList.clear();
        contest->RES_getcontestcostume(Result::Success, "1`Mira`0&2`달빛검사`0&3`Tomás`0&4`ひかり`0&5`Oak`0&");
    } else if (auto* ranking = dynamic_cast<TimeRankingWindow*>(&window)) {
        ranking->RES_contestranking(Result::Success, "Mira`0`412&달빛검사`0`388&Tomás`0`251&ひかり`0`97&Oak`0`12&");
        ranking->OpenWindow();
    } else if (auto* capture = dynamic_cast<CaptureWindow*>(&window)) {
        // The routine goes on over later frames, so the window is not open yet when this returns.
        capture->StartRoutine(CaptureThenOpen(capture));
    } else if (auto* gift = dynamic_cast<ClanMessageWindow*>(&window)) {
        gift->OpenWindow({.m_UserName = "Mira", .m_UserID = "2"});
    } else if (auto* currencies = dynamic_cast<GoldPanel*>(&window)) {
        currencies->SetPoint(48210);
        currencies->OpenWindow();
    } else if (auto* result = dynamic_cast<EventShopResultWindow*>(&window)) {
        const auto isPackage = [](const ShopTable& offer) { return offer.Category == ShopCategory::Package; };
        if (const ShopTable* package = Main::m_GameTableManager->m_SHT.FindIf(isPackage)) result->OpenWindow(package);
    } else if (auto* testPanel = window.GetNode().Get<PanelActionManager>()) {
        testPanel->Show();
        Log::Debug("{0} is showing", window.Class()->name);
    } else {
        // The only path that can return false.
        return Call(window, "OpenWindow");
    }
    return true;
}
