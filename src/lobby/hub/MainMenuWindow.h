#pragma once

#include "engine/Engine.h"

// The menu bar, which stays through fights. Its buttons toggle the big windows, of which one is open at a time.
class MainMenuWindow : public Behaviour {
public:
    static void Describe(Schema<MainMenuWindow>& schema);

    void OpenWindow();
    void CloseWindow();
    // The chat, the quest list, the portrait list and the private hideouts' windows stay open.
    void HideAllWindow();

    void UpdateCharMark();
    void UpdatePetMark();
    void UpdateWeaponMark();

    // These five are refused in the raid areas and the hideouts.
    void ClickMyCharBtn();
    void ClickAngelBtn();
    void ClickGuildBtn();
    void ClickWeaponBtn();
    void ClickEquipBtn();

    void ClickPetBtn();
    void ClickQuestBtn();
    void ClickInventoryBtn();
    void ClickShopBtn();
    void ClickMenuBtn();
    void ClickChatBtn();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    void Update() override;

    float m_fUpdateTime = 0;

    Node* m_CharNewMark = nullptr;
    Node* m_PetNewMark = nullptr;
    Node* m_WeaponNewMark = nullptr;
};
