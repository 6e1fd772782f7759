/*
 * Registers the classes of the dormant folder in the same way as those of the other groups, so a
 * layout that names one can still be built. GameClasses adds this group last.
 */
#include "app/classes/Classes.h"

#include "dormant/AlbaWindow.h"
#include "dormant/CaptureWindow.h"
#include "dormant/ClanMessageWindow.h"
#include "dormant/ContestWindow.h"
#include "dormant/DeckListWindow.h"
#include "dormant/SelectCharWindow.h"
#include "dormant/TestPanels.h"
#include "dormant/TimeRankingWindow.h"

void AddDormantClasses(ClassRegistry& classes) {
    classes.ADD_CLASS(SelectCharWindow);
    classes.ADD_CLASS(ItemTabSlot);
    classes.ADD_CLASS(DeckListWindow);
    classes.ADD_CLASS(DeckListSlot);
    classes.ADD_CLASS(ContestWindow);
    classes.ADD_CLASS(ContestSlot);
    classes.ADD_CLASS(TimeRankingWindow);
    classes.ADD_CLASS(TimeRankingListSlot);
    classes.ADD_CLASS(AlbaWindow);
    classes.ADD_CLASS(AlbaPopUpWindow);
    classes.ADD_CLASS(CaptureWindow);
    classes.ADD_CLASS(DateCaptureWindow);
    classes.ADD_CLASS(ClanMessageWindow);
    // No header above is named after these last four, so they depend on what the other headers
    // bring in.
    classes.ADD_CLASS(GoldPanel);
    classes.ADD_CLASS(LoginManager);
    classes.ADD_CLASS(LogCallback);
    classes.ADD_CLASS(DeviceID);
}
