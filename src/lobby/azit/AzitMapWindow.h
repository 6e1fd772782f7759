#pragma once

#include <array>

#include "engine/Engine.h"
#include "lobby/azit/AzitKind.h"

// Shows an owner's name, or else the placeholder that the label holds as its child.
void ShowAzitOwner(Label& label, std::string_view name);

// One hideout on its map.
template <class Kind>
class AzitMapIcon : public Behaviour {
public:
    static void Describe(Schema<AzitMapIcon>& schema);

    void SetData(const typename Kind::Row& _pAZT);
    void ClickBtn();

    const typename Kind::Row* m_pAZT = nullptr;

private:
    void UpdateWindow();
    void UpdateBalloon();

    Label* m_NameLabel = nullptr;
    Label* m_OwnerClanNameLabel = nullptr;
    Label* m_OwnerText = nullptr;  // Only a clan's hideout has one.
    Node* m_BallonTipRoot = nullptr;
    Label* m_ClanStateLabel = nullptr;
};

using AzitIcon = AzitMapIcon<ClanAzit>;
using PrivateAzitIcon = AzitMapIcon<PrivateAzit>;

// The map of the four hideouts of one kind.
template <class Kind>
class AzitMap : public Behaviour {
public:
    static void Describe(Schema<AzitMap>& schema);

    // Asks the server again even when it is open already.
    void OpenWindow();
    void CloseWindow();
    void ClickCloseBtn() { CloseWindow(); }
    void SetMapFocus(const AzitMapIcon<Kind>& _AzitIcon);
    // Asks the server again, and redraws when it answers.
    void Refresh() { StartRoutine(RequestMap()); }

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

protected:
    // Before the first reply, so that it matches nobody's registration.
    static constexpr int UnknownBattle = -1;

    void ReadMap(std::string_view result, std::string_view payload);

private:
    virtual Routine RequestMap() = 0;
    void UpdateWindow();

    std::array<AzitMapIcon<Kind>*, AzitCount> m_AzitMapIcons{};
};

class AzitMapWindow : public AzitMap<ClanAzit> {
public:
    Routine REQ_getazittableinfo() { return Request("getazittableinfo", ClanAzit::Contender); }
    void RES_getazittableinfo(std::string_view result, std::string_view payload) { ReadMap(result, payload); }

    int m_AzitBattleState = AzitBattleState::Registration;
    int m_AzitBattleUniqueIndex = UnknownBattle;
    int m_NextAzitBattleEnterTime = 0;
    int m_NextAzitBattleStartTime = 0;
    int m_NextAzitBattleEndTime = 0;

private:
    Routine RequestMap() override { return REQ_getazittableinfo(); }
};

class PrivateAzitMapWindow : public AzitMap<PrivateAzit> {
public:
    Routine REQ_getprivateazittableinfo() { return Request("getprivateazittableinfo", PrivateAzit::Contender); }
    void RES_getprivateazittableinfo(std::string_view result, std::string_view payload) { ReadMap(result, payload); }

    int m_PrivateAzitBattleState = AzitBattleState::Registration;
    int m_PrivateAzitBattleUniqueIndex = UnknownBattle;
    int m_NextPrivateAzitBattleEnterTime = 0;
    int m_NextPrivateAzitBattleStartTime = 0;
    int m_NextPrivateAzitBattleEndTime = 0;

private:
    Routine RequestMap() override { return REQ_getprivateazittableinfo(); }
};
