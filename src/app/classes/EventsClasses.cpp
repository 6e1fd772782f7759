/*
 * Lets layouts name the event, gift and reward point windows; each of the five has a header of its
 * own.
 */
#include "app/classes/Classes.h"

#include "modes/events/EventItemWindow.h"
#include "modes/events/EventWindow.h"
#include "modes/events/FaceBookEventWindow.h"
#include "modes/events/OneDayGiftWindow.h"
#include "modes/events/RewardPointWindow.h"

void AddEventsClasses(ClassRegistry& classes) {
    classes.ADD_CLASS(RewardPointWindow);
    classes.ADD_CLASS(EventItemWindow);
    classes.ADD_CLASS(EventWindow);
    classes.ADD_CLASS(FaceBookEventWindow);
    classes.ADD_CLASS(OneDayGiftWindow);
}
