#pragma once

// What nearly every source file of the game needs.

#include "core/Achievement.h"
#include "core/CommonFuctions.h"
#include "core/GameTypes.h"
#include "core/Item.h"
#include "core/Main.h"
#include "core/Text.h"
#include "core/net/Reply.h"
#include "core/net/Request.h"
#include "core/record/UserData.h"
#include "core/tables/ErrorList.h"
#include "core/tables/GameTableManager.h"
#include "engine/Engine.h"
#include "ui/MessageBoxManager.h"
#include "ui/RowList.h"
#include "ui/Window.h"
