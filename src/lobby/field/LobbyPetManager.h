#pragma once

#include "lobby/field/LobbyFigure.h"

class LobbyCharSlot;
struct LobbyCharData;

// The angel that trails a character.
class LobbyPetSlot : public LobbyWalker {
public:
    void SetData(const LobbyCharSlot& master, int masterUserID, std::string angelName, int angelIndex);
    void SetName(std::string angelName);
    void Disable();
    void SetAnimation(std::string_view name);

    int m_MasterUserID = 0;
    // Changing these two changes neither the model nor the name over it.
    std::string m_AngelName;
    int m_AngelIndex = 0;

private:
    static constexpr float Idle2Period = 3;

    void Update() override;
    void Move();
    void ChangeMoveAni();
    void UpdateIdle2();
    void EndIdle2() { m_isShowIdle2 = false; }

    const LobbyCharSlot* m_pMasterChar = nullptr;
    float m_fIdle2AniUpdateTime = Idle2Period;
    bool m_isShowIdle2 = false;
};

// The pool of the angels in the field.
class LobbyPetManager : public Behaviour {
public:
    static void Describe(Schema<LobbyPetManager>& schema);

    LobbyPetSlot& GetEmptySlot() { return TakeFromPool(m_PetList, *m_PetTemplate, *m_OtherCharObjRoot); }
    // The record's angel, beside its master.
    LobbyPetSlot& CreatePet(const LobbyCharData& record, const LobbyCharSlot& master);

    std::vector<LobbyPetSlot*> m_PetList;

private:
    Node* m_OtherCharObjRoot = nullptr;
    Prefab* m_PetTemplate = nullptr;
};
