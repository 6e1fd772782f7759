/*
 * Registers the classes that the rest of the game leans on: the entry object, tables, user data,
 * sound, server access, login, options, quests, currency counters and general interface helpers.
 * Registering only makes a class known by name; an object of it comes into being when a layout
 * that uses it is built.
 */
#include "app/classes/Classes.h"

#include "app/StandInSheets.h"
#include "core/AdmobRewardAds.h"
#include "core/FileIO.h"
#include "core/Game.h"
#include "core/SFXManager.h"
#include "core/flow/IntroWindow.h"
#include "core/flow/LobbyManager.h"
#include "core/flow/LoginWindow.h"
#include "core/net/PHPServerLayer.h"
#include "core/options/CreateNickNameWindow.h"
#include "core/options/LanguageSelectWindow.h"
#include "core/options/OptionWindow.h"
#include "core/progress/ACVWindow.h"
#include "core/progress/QuestInfoWindow.h"
#include "core/progress/QuestListWindow.h"
#include "growth/CurrencyCounter.h"
#include "ui/BlurPanelManager.h"
#include "ui/DisplayHelpers.h"
#include "ui/IDManager.h"
#include "ui/LoadingWindow.h"
#include "ui/MyPanelManager.h"
#include "ui/PanelShowManager.h"

void AddCoreClasses(ClassRegistry& classes) {
    classes.ADD_CLASS(Main);
    classes.ADD_CLASS(GameTableManager);
    classes.ADD_CLASS(UserData);
    classes.ADD_CLASS(FileIO);
    classes.ADD_CLASS(SFXManager);
    classes.ADD_CLASS(AdmobRewardAds);
    // Being an ordinary scene class, this has to be placed by a layout; its Awake then makes it
    // the platform's presenter.
    classes.ADD_CLASS(StandInSheets);
    classes.ADD_CLASS(PHPServerLayer);
    classes.ADD_CLASS(LobbyManager);
    classes.ADD_CLASS(LoginWindow);
    classes.ADD_CLASS(IntroWindow);
    classes.ADD_CLASS(OptionWindow);
    classes.ADD_CLASS(LanguageSelectWindow);
    // No header is named after either sprite class, so they come in through one of the others.
    classes.ADD_CLASS(LanguageSprite);
    classes.ADD_CLASS(LanguageUISprite);
    classes.ADD_CLASS(CreateNickNameWindow);
    classes.ADD_CLASS(ACVWindow);
    classes.ADD_CLASS(ACVListSlot);
    classes.ADD_CLASS(QuestListWindow);
    classes.ADD_CLASS(QuestListSlot);
    classes.ADD_CLASS(QuestInfoWindow);
    classes.ADD_CLASS(QuestWindow);
    classes.ADD_CLASS(RequiredItemUI);

    // One counter for each currency. A new currency needs its own line here before a layout can
    // show it.
    classes.ADD_CLASS(PointWindow);
    classes.ADD_CLASS(JewelWindow);
    classes.ADD_CLASS(RunePointWindow);
    classes.ADD_CLASS(WeaponPointWindow);
    classes.ADD_CLASS(AngelPointWindow);

    classes.ADD_CLASS(BlurPanelManager);
    classes.ADD_CLASS(MessageBoxManager);
    classes.ADD_CLASS(LoadingWindow);
    classes.ADD_CLASS(RowList);
    classes.ADD_CLASS(PanelShowManager);
    // Variants of PanelShowManager, each registered separately because layouts pick one by its
    // full name.
    classes.ADD_CLASS(PanelShowManager_Up);
    classes.ADD_CLASS(PanelShowManager_Scale);
    classes.ADD_CLASS(PanelShowManager_Side);
    classes.ADD_CLASS(PanelActionManager);
    classes.ADD_CLASS(MyPanelManager);
    classes.ADD_CLASS(CharSortOrderController);
    classes.ADD_CLASS(EffectSortOrderController);
    classes.ADD_CLASS(AutoDestory);
    classes.ADD_CLASS(FPSSHOW);
    classes.ADD_CLASS(RemoveSampleObjects);
    classes.ADD_CLASS(Parallax);
    classes.ADD_CLASS(ButtonDisableLink);
    classes.ADD_CLASS(WidgetID);

    // Each shorthand gives a short name, then the class and the field it stands for. Both of these
    // lead to m_ID of WidgetID, so "caption" and "id" are two spellings of one setting, and
    // renaming that field means changing both lines.
    classes.AddShorthand({"caption", "WidgetID", "m_ID"});
    classes.AddShorthand({"id", "WidgetID", "m_ID"});
}
