/*
 * Declares a window over a list of costumes and the row type that the list fills, one DeckInfo to
 * a row. The window finds its widgets in InitGUI, which must run before the methods that draw.
 */
#pragma once

#include "engine/Engine.h"

class RowList;
struct DeckInfo;

// The list of saved costumes. Nothing keeps any, so it is always empty.
class DeckListWindow : public Behaviour {
public:
    static void Describe(Schema<DeckListWindow>& schema);

    void InitGUI();
    void OpenWindow();
    void CloseWindow();
    void UpdateDeckList();
    void LoadDeck() { CloseWindow(); }

    static Routine REQ_deletecostume(int costume);
    void RES_deletecostume(std::string_view result, std::string_view payload);

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    Label* m_DeckCntLabel = nullptr;
    // Null until InitGUI has run; UpdateDeckList needs it.
    RowList* m_SlotList = nullptr;
};

class DeckListSlot : public Behaviour {
public:
    static void Describe(Schema<DeckListSlot>& schema);

    void SetData(const DeckInfo& costume);

private:
    Label* m_IndexLabel = nullptr;
};
