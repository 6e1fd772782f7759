/*
 * Builds the one registry that the layout builder works from, by passing an empty one through each
 * group's function. A new group has to be called here, or layouts cannot name its classes.
 */
#include "app/classes/Classes.h"

const ClassRegistry& GameClasses() {
    // Filled on the first call and constant afterwards; the language runs this once even if
    // threads race to it.
    static const ClassRegistry registry = [] {
        ClassRegistry classes;
        AddCoreClasses(classes);
        AddHudClasses(classes);
        AddFightClasses(classes);
        AddItemsClasses(classes);
        AddPartyClasses(classes);
        AddGearClasses(classes);
        AddPetsClasses(classes);
        AddTownClasses(classes);
        AddMailClasses(classes);
        AddChatClasses(classes);
        AddClanClasses(classes);
        AddAzitClasses(classes);
        AddEventsClasses(classes);
        AddStagesClasses(classes);
        AddShopClasses(classes);
        AddRankedClasses(classes);
        AddDormantClasses(classes);
        return classes;
    }();
    return registry;
}
