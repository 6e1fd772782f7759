/*
 * Declares a dress-up window and the tab that shows one category. The window keeps two pieces of
 * working state, the current category and the costume being put together, and its click methods
 * change them and redraw. Requests read the costume back as text. InitGUI must run before the
 * window is opened or clicked, as nearly all the widget pointers are used without a check.
 */
#pragma once

#include "dormant/DeckInfo.h"
#include "engine/Engine.h"

class MyPanelManager;
class RowList;
struct CategoryTable;
struct ItemTable;

// The dress-up screen: a costume is chosen category by category. The category table is never loaded, so as the game
// ships there is nothing to choose from.
class SelectCharWindow : public Behaviour {
public:
    static void Describe(Schema<SelectCharWindow>& schema);

    void InitGUI();
    void OpenWindow();
    void CloseWindow();

    void ClickReset();
    void ClickNextBtn();
    void ClickItemTab(const CategoryTable* category);
    void ClickItem(const ItemTable& item);
    void ClickEat();
    void ClickCaptureBtn() { StartRoutine(Capture()); }
    void ClickOptionBtn();
    void ClickSaveDeck() { StartRoutine(REQ_savecostume()); }

    // Wherever the costume has chosen nothing, the default costume's choice stands.
    void SetChar(const DeckInfo& costume);
    std::string GetCurDeckString() const;

    Routine REQ_buyitem();
    Routine REQ_savecostume();
    Routine REQ_uploadcontest();
    Routine REQ_adsreward();
    // The replies are static because they only report an outcome and need no window.
    static void RES_buyitem(std::string_view result, std::string_view payload);
    static void RES_savecostume(std::string_view result, std::string_view payload);
    static void RES_uploadcontest(std::string_view result, std::string_view payload);
    static void RES_adsreward(std::string_view result, std::string_view payload);

    bool m_isVisible = false;
    // Also tells InitGUI whether the wiring has been done.
    Node* m_MainPanel = nullptr;
    // The item that REQ_buyitem asks for; while it is null, no request goes out.
    const ItemTable* m_pBuyItemTable = nullptr;

private:
    void Update() override { UpdateRealTime(); }
    void UpdateRealTime();
    void UpdateItemTabList();
    void UpdateItemList();
    // A default DeckInfo has chosen nothing in any category, so SetChar puts the default in all of
    // them.
    void CharReset() { SetChar({}); }
    void LoadCurCostumeStateFile();
    Routine Capture();

    // Null when no category was found: the item list is then empty and ClickNextBtn goes straight
    // to the finish.
    const CategoryTable* m_pCurCAT = nullptr;
    // Its list keeps CategoryCount entries; ClickItem and SetChar overwrite entries but never
    // resize it.
    DeckInfo m_CurDeckInfo;
    // Seconds left until the clock label is written again.
    float fUpdateRealTime = 0;

    RowList* m_SlotList = nullptr;
    RowList* m_SlotList2 = nullptr;
    Node* m_UIRoot = nullptr;
    Node* m_AdsBtnRoot = nullptr;
    Label* m_LeftTimeLabel = nullptr;
    Label* m_RealTimeLabel = nullptr;
    Node* m_SetEffectObj = nullptr;
    Node* m_SuccessEffectObj = nullptr;
    MyPanelManager* m_BottomPanel = nullptr;
    Node* m_EatMaskRoot = nullptr;
    Node* m_EatBtnObj = nullptr;
    Node* m_ClearShowPanel = nullptr;
    Node* m_ScreenShotShowRoot = nullptr;
};

class ItemTabSlot : public Behaviour {
public:
    static void Describe(Schema<ItemTabSlot>& schema);

    void SetData(const CategoryTable* category);

private:
    Sprite* m_ItemImageBackSprite = nullptr;
    Sprite* m_ItemImageFrontSprite = nullptr;
};
