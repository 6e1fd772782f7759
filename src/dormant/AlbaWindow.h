#pragma once

#include "engine/Engine.h"

class RowList;

// The list of part-time jobs. No table or reply offers any, so it is always empty.
class AlbaWindow : public Behaviour {
public:
    static void Describe(Schema<AlbaWindow>& schema);

    void InitGUI();
    void OpenWindow();
    void CloseWindow();
    void UpdateWindow() { UpdateItemList(); }

    static Routine REQ_startalba(int job);
    static Routine REQ_endalba();
    void RES_startalba(std::string_view result, std::string_view payload);
    void RES_endalba(std::string_view result, std::string_view payload);

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    void UpdateItemList();

    RowList* m_SlotList = nullptr;
    Label* m_AlbaCntLabel = nullptr;
};

// The popup of a job in progress. The client knows of no job, so nothing fills it and its button does nothing.
class AlbaPopUpWindow : public Behaviour {
public:
    static void Describe(Schema<AlbaPopUpWindow>& schema);

    void InitGUI();
    void OpenWindow();
    void CloseWindow();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    Node* m_AlbaAniImageRoot = nullptr;
    Sprite* m_BoyImageSprite = nullptr;
    Slider* m_BoyLovePointSlider = nullptr;
    Node* m_BoyNameLabel = nullptr;
    Label* m_AlbaTimeLabel = nullptr;
    Label* m_RewardJewelLabel = nullptr;
    Node* m_BoyTalkLabel = nullptr;
    Node* m_EndAlbaBtnObj = nullptr;
    Label* m_AlbaLeftTimeLabel = nullptr;
    Label* m_RewardJewelLabel2 = nullptr;
};
