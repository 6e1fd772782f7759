#pragma once

#include <array>

#include "lobby/field/LobbyArea.h"
#include "lobby/field/LobbyCharSlot.h"

class UIJoystick;

// The field that the players of one area share. It moves the player's own character and reports where that is; the
// replies say where the others are.
class LobbyCharManager : public Behaviour {
public:
    static void Describe(Schema<LobbyCharManager>& schema);

    // The one way to change the area. It ends ghost mode and closes the big windows.
    void SetLobbyStage(int area);
    // After a change to the player's name, clan, skin, angel or stats.
    void InitMyCharData();
    void DismissMyAngel() { m_MyLobbyChar->DismissAngel(); }
    void RenameMyAngel(std::string name);

    // Starts a report of where the player stands now.
    void SendMyPos();
    Routine REQ_reportmypos(float fPosX, float fPosY);
    void RES_reportmypos(std::string_view result, std::string_view payload);

    int m_LobbyStageType = LobbyArea::Town;
    LobbyCharSlot* m_MyLobbyChar = nullptr;
    std::vector<LobbyCharSlot*> m_OtherCharList;  // A pool: only those in use are anybody.
    UIJoystick* m_Joystick = nullptr;

private:
    static constexpr float PresencePeriod = 10;

    void Update() override;
    void MoveMyChar();
    void MoveWorld();
    void PlaceOnEntering(int area);
    void ShowScenery(int area);

    void ReportMyPos();
    void ReportMyPosAlways();
    void ReportAzitInfo();
    void ReportPrivateAzitInfo();

    void UpdateOtherChar(std::vector<LobbyCharData> records);
    void CreateOtherLobbyChar(const LobbyCharData& record);
    LobbyCharSlot& GetEmptySlot() { return TakeFromPool(m_OtherCharList, *m_CharTemplate, *m_OtherCharObjRoot); }

    bool m_fFirstOpen = false;
    Vec3 m_RaidDoorLastPos;
    float m_fReportMyPosUpdateTime = 0;
    float m_fReportMyPosUpdateTime2 = 0;
    float m_fReportMyPosUpdateTime3 = PresencePeriod;
    float m_fReportMyPosUpdateTime4 = PresencePeriod;

    Node* m_LobbyWorldRoot = nullptr;
    Node* m_OtherCharObjRoot = nullptr;
    Prefab* m_CharTemplate = nullptr;
    Node* m_LobbyBuildRoot = nullptr;
    std::array<Node*, RaidBossCount> m_RaidBuildRoot{};
    std::array<Node*, AzitCount> m_AzitBuildRoot{};
    std::array<Node*, AzitCount> m_PrivateAzitBuildRoot{};
};
