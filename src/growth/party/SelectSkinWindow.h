#pragma once

#include <array>

#include "engine/Engine.h"

struct SkinTable;

// Counts a skin as bought, by jewels or in the store. The attack of a paid one is the character's from that moment, and
// so no part of the gain that its next level shows.
void AddBoughtSkin(SkinTable& skin);

// A skin to buy with jewels, and then to wear in battle or in town.
class SkinSlot : public Behaviour {
public:
    static void Describe(Schema<SkinSlot>& schema);

    // The slot is hidden for a skin that is missing or not on offer.
    void SetData(SkinTable* skin);

    void ClickBuyBtn();
    void ClickUseBtn();
    void ClickLobbyCharBtn();

private:
    SkinTable* m_pSKN = nullptr;

    Model* m_AniMator = nullptr;
    Node* m_UseMarkObj = nullptr;
    Label* m_SkinNameLabel = nullptr;
    Label* m_BuffTextLabel = nullptr;
    Node* m_BuyBtn = nullptr;
    Label* m_BuyLabel = nullptr;
    Label* m_NeedJewelLabel = nullptr;
    Node* m_UseRoot = nullptr;
    Label* m_SkinBtnLabel = nullptr;
    Label* m_LobbyBtnLabel = nullptr;
};

// The skins of one character.
class SelectSkinWindow : public Behaviour {
public:
    static void Describe(Schema<SelectSkinWindow>& schema);

    void OpenWindow(int characterSlot);
    void CloseWindow();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    std::array<SkinSlot*, 4> m_SkinSlot{};
};
