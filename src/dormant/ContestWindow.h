#pragma once

#include <array>
#include <vector>

#include "dormant/DeckInfo.h"
#include "engine/Engine.h"

class ContestSlot : public Behaviour {
public:
    static void Describe(Schema<ContestSlot>& schema);

    void SetData(const DeckInfo& entry);

private:
    Label* m_UserNameLabel = nullptr;
};

// Other players' costumes, four to a page. Each vote turns the page, and the last one closes the window.
class ContestWindow : public Behaviour {
public:
    static void Describe(Schema<ContestWindow>& schema);

    void InitGUI();
    // Asks for the entries; their reply opens the window.
    void PreOpenWindow();
    void OpenWindow();
    void CloseWindow();
    void UpdateContestList(int page);
    void ClickVote(const DeckInfo& entry);

    static Routine REQ_getcontestcostume();
    static Routine REQ_contestvote(int voteid);
    void RES_getcontestcostume(std::string_view result, std::string_view payload);
    static void RES_contestvote(std::string_view result, std::string_view payload);

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;
    std::vector<DeckInfo> m_ContestList;

private:
    static constexpr int EntriesPerPage = 4;

    int m_iPage = 0;

    Label* m_ContestCntLabel = nullptr;
    std::array<ContestSlot*, EntriesPerPage> m_ContestSlotList{};
};
