/*
 * Lets layouts name the pet list, the pets' details and stats, and the card change window.
 */
#include "app/classes/Classes.h"

#include "growth/pets/ChangeCardWindow.h"
#include "growth/pets/PetInfoWindow.h"
#include "growth/pets/PetListSlot.h"
#include "growth/pets/PetListWindow.h"
#include "growth/pets/PetPassiveFirstShowWindow.h"
#include "growth/pets/PetStat.h"

void AddPetsClasses(ClassRegistry& classes) {
    classes.ADD_CLASS(PetListWindow);
    classes.ADD_CLASS(PetInfoWindow);
    classes.ADD_CLASS(PetStat);
    classes.ADD_CLASS(PetPassiveFirstShowWindow);
    classes.ADD_CLASS(ChangeCardWindow);
    // A second info window beside PetInfoWindow, with no header of its own name; layouts choose
    // between them by name.
    classes.ADD_CLASS(PetInfo2Window);
    classes.ADD_CLASS(PetListSlot);
    classes.ADD_CLASS(PassiveSlot);
    classes.ADD_CLASS(ChangeCardSlot);
}
