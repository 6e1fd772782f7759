/*
 * Opens windows and panels by name with the open command and calls Look on each.
 */
#include "tours/Tour.h"

TOUR(Dormant) {
    Do("open SelectCharWindow");
    Look("dress-up");
    Do("tap SelectCharWindow.ClickNextBtn\ntap SelectCharWindow.ClickEat");
    Look("dress-up-done");
    Tap("SelectCharWindow.CloseWindow");

    for (const char* window : {"DeckListWindow", "ContestWindow", "TimeRankingWindow", "AlbaWindow", "AlbaPopUpWindow",
                               "CaptureWindow", "DateCaptureWindow", "ClanMessageWindow"}) {
        // The one name serves to open the window, to name the look and to find the close handler,
        // so an entry needs a CloseWindow of its own.
        Do(Format("open {0}", window));
        Look(window);
        Tap(Format("{0}.CloseWindow", window));
    }

    Do("open GoldPanel\nopen LoginManager\ntap LoginManager.OnBtnLoginClicked");
    Look("LoginManager");
    for (const char* panel : {"LogCallback", "DeviceID"}) {
        Do(Format("tap PanelActionManager.Hide\nstep 1.1\nopen {0}", panel));
        Look(panel);
    }
}
