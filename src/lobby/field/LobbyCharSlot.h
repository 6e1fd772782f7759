#pragma once

#include "lobby/field/LobbyCharData.h"
#include "lobby/field/LobbyFigure.h"

class DamageTextManager;
class LobbyPetSlot;

// One player's character in the field. Every client plays out the fights of all the characters it shows, but only
// lowers the HP of its own: that of the others comes with their reports.
class LobbyCharSlot : public LobbyWalker {
public:
    static void Describe(Schema<LobbyCharSlot>& schema);

    void SetData(const LobbyCharData& record);
    // Takes over a newer report of the same player.
    void Merge(const LobbyCharData& record);
    void Disable();
    void DismissAngel();

    void ShowChatMessage(std::string_view message);
    void ShowHPBar(bool isShown) { m_HPBarRoot->SetActive(isShown); }
    void UpdateHPBar();
    void ShowAsGhost(bool isGhost);

    void AddDamage(float _Damage);

    LobbyCharData m_LobbyCharData;
    float m_fCurHP = 0;
    LobbyPetSlot* m_LobbyPetSlot = nullptr;
    bool m_WorldBossAttack = false;  // It is striking, in any of the lobby's fights.

private:
    static constexpr int NoArea = -1;
    static constexpr float HPRefreshPeriod = 1;
    static constexpr float TownMobInterval = 1.5f;

    void Update() override;
    void Hide() { m_ChatRoot->SetActive(false); }
    void OtherUserMove();
    void ChangeMoveAni();
    void SetAnimation(std::string_view name);
    void UpdateLabels(int area);
    void UpdateHP(int area);
    void EnterArea(int area);
    void ShowLevel();

    // The fights, in LobbyCombat.cpp.
    void Fight(int area);
    void AttackWorldBoss();
    void AttackRaidBoss(int _RaidIndex);
    // Clanmates spare each other in the clans' hideouts, but not in the private ones.
    void MyCharProcess(bool sparesClan = true);
    void OtherCharProcess(bool sparesClan = true);
    void MyCharProcess_PrivateAzit() { MyCharProcess(false); }
    void OtherCharProcess_PrivateAzit() { OtherCharProcess(false); }
    bool IsFoe(const LobbyCharSlot& other, bool sparesClan) const;
    LobbyCharSlot* NearestFoe(bool sparesClan) const;
    void HitCharacter(LobbyCharSlot* target);
    bool IsAttackDue(float interval);
    float AttackInterval() const;
    // Strikes at the target if it is within reach and the character stands still.
    bool TryStrike(const LobbyFigure& target, float reach);
    void Strike(const LobbyFigure& target);
    void SetAttackAni() { SetAnimation(NextAttackAnimation(iLastAttackIndex)); }
    void Fall();

    bool m_isMyChar = false;
    bool m_FirstIn = false;  // It has moved since it last stood still.
    int m_iLastLobbyStageIndex = NoArea;
    int iLastAttackIndex = -1;
    float m_AutoAddHPTime = 0;
    float m_fUpdateHPBarTime = HPRefreshPeriod;
    float m_fUpdateWorldBossAttackTime = TownMobInterval;

    Label* m_LevelLabel = nullptr;
    Label* m_ClanNameLabel = nullptr;
    Node* m_ChatRoot = nullptr;
    Label* m_ChatLabel = nullptr;
    Node* m_HPBarRoot = nullptr;
    ProgressBar* m_HpBar = nullptr;
    DamageTextManager* m_DamageTextManager = nullptr;
};
