#pragma once

#include "engine/Engine.h"

// Asks for a new clan's name, and takes the price once the server has founded it.
class Clan_CreateClan_Window : public Behaviour {
public:
    static void Describe(Schema<Clan_CreateClan_Window>& schema);

    void OpenWindow();
    void CloseWindow();
    void ClickCreateClanBtn();

    Routine REQ_createclan(std::string ClanName);
    void RES_createclan(std::string_view result, std::string_view payload);

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    TextInput* m_ClanNameInput = nullptr;
    Label* m_PriceLabel = nullptr;
    bool m_isCreating = false;  // Until the reply to the last press.
};
