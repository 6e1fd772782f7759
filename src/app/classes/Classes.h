/*
 * Declares the registry of classes for layouts and the functions that fill it, one for each group.
 * Application::BuildScene asks GameClasses for the result and gives it to the LayoutBuilder.
 */
#pragma once

#include "engine/layout/Schema.h"

// Every class that the game's layouts may name.
const ClassRegistry& GameClasses();

// Each adds its group to the registry it is given, and is defined in the source file named after
// the group.
void AddCoreClasses(ClassRegistry& classes);
void AddHudClasses(ClassRegistry& classes);
void AddFightClasses(ClassRegistry& classes);
void AddItemsClasses(ClassRegistry& classes);
void AddPartyClasses(ClassRegistry& classes);
void AddGearClasses(ClassRegistry& classes);
void AddPetsClasses(ClassRegistry& classes);
void AddTownClasses(ClassRegistry& classes);
void AddMailClasses(ClassRegistry& classes);
void AddChatClasses(ClassRegistry& classes);
void AddClanClasses(ClassRegistry& classes);
void AddAzitClasses(ClassRegistry& classes);
void AddEventsClasses(ClassRegistry& classes);
void AddStagesClasses(ClassRegistry& classes);
void AddShopClasses(ClassRegistry& classes);
void AddRankedClasses(ClassRegistry& classes);
void AddDormantClasses(ClassRegistry& classes);
