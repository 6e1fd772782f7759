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
}
