/*
 * Lets layouts name the windows for a party's characters, skills and skins.
 */
#include "app/classes/Classes.h"

#include "growth/party/MyCharInfoWindow.h"
#include "growth/party/SelectSkinWindow.h"
#include "growth/party/SkillInfoWindow.h"
#include "growth/party/SkinItemWindow.h"

void AddPartyClasses(ClassRegistry& classes) {
    classes.ADD_CLASS(SkillInfoWindow);
    classes.ADD_CLASS(MyCharInfoWindow);
    classes.ADD_CLASS(SelectSkinWindow);
    classes.ADD_CLASS(SkinItemWindow);
    // From here on no class has a header of its own name; the four window headers bring them in.
    classes.ADD_CLASS(MyCharStatUpWindow);
    classes.ADD_CLASS(MyCharInfoSlot);
    classes.ADD_CLASS(SkillInfoSlot);
    classes.ADD_CLASS(RuneSlot);
    classes.ADD_CLASS(SkinSlot);
}
