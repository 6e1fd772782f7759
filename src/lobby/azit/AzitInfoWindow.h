/*
 * Declares the detail window of a hideout as a template over its kind, a derived window for each
 * of the two kinds, and a list row for each sort of attacker. The template holds the state and the
 * course of events; the derived windows supply the requests and turn records into rows. A button
 * press leads to a REQ_ routine, and the RES_ method with the same ending passes the reply to one
 * of the Read methods or, for a report, drops it.
 */
#pragma once

#include <span>

#include "engine/Engine.h"
#include "lobby/azit/AzitKind.h"

class Record;
class RowList;
struct ClanData;
struct FriendData;

// One hideout in detail: who holds it, who challenges it, and the ways to register and to enter. Only the server knows
// whether it is the time for either.
template <class Kind>
class AzitInfo : public Behaviour {
public:
    static void Describe(Schema<AzitInfo>& schema);

    // Does nothing while the window is visible, so it has to be closed before another hideout can
    // be shown.
    void OpenWindow(const typename Kind::Row& _pAZT);
    void CloseWindow();
    void ClickUpdateConquerState();
    virtual void ClickRegBtn() = 0;
    virtual void ClickAttackBtn() = 0;

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

protected:
    // Takes the reply to RequestDetail: the hideout's own record first, then one for each
    // attacker.
    void ReadDetail(std::string_view result, std::string_view payload);
    void ReadRegistration(std::string_view result);
    void ReadEntry(std::string_view result, std::string_view payload);
    // A registration or an entry: a press while the last one waits for its reply is ignored.
    void Send(Routine request);

    // Null until the first OpenWindow and kept after closing, so a late reply can still be
    // compared with it. The derived click handlers use it without a check and rely on the window
    // having been opened.
    const typename Kind::Row* m_pCurAZT = nullptr;
    RowList* m_SlotList = nullptr;

private:
    // Called by the template whenever the state is needed: on opening, on a refresh and after a
    // registration.
    virtual Routine RequestDetail(int azit) = 0;
    // Lists the registered attackers.
    virtual void UpdateList(std::span<const Record> records) = 0;
    void ClearWindow();
    void UpdateWindow();

    // Covers registration and entry together, but not the request for details.
    bool m_isSending = false;

    Sprite* m_SlectedAreaImage = nullptr;
    Label* m_SlectedAreaImageAreaName = nullptr;
    Label* m_OwnerClanNameLabel = nullptr;
    Label* m_RegClanCntLabel = nullptr;
    Label* m_PastOwnerClanNameLabel = nullptr;
    Label* m_AzitStateLabel = nullptr;
    Label* m_GetBoxCntLabel = nullptr;
};

class AzitInfoWindow : public AzitInfo<ClanAzit> {
public:
    void ClickRegBtn() override;
    void ClickAttackBtn() override;

    Routine REQ_getazitinfo(int _AzitIndex);
    Routine REQ_regazitattack(int _AttackAzitIndex, int _ClanIndex);
    Routine REQ_startazit(int _AttackAzitIndex, int _ClanIndex);
    // Takes its fields from the kind's Contender and not from the hideout shown here, so it needs
    // no arguments. Its reply is ignored below.
    Routine REQ_reportazit() { return Request("reportazit", ClanAzit::Contender); }

    void RES_getazitinfo(std::string_view result, std::string_view payload) { ReadDetail(result, payload); }
    void RES_regazitattack(std::string_view result, std::string_view) { ReadRegistration(result); }
    void RES_startazit(std::string_view result, std::string_view payload) { ReadEntry(result, payload); }
    void RES_reportazit(std::string_view, std::string_view) {}

private:
    Routine RequestDetail(int azit) override { return REQ_getazitinfo(azit); }
    void UpdateList(std::span<const Record> records) override;
};

class PrivateAzitInfoWindow : public AzitInfo<PrivateAzit> {
public:
    // Nothing is checked before sending, unlike in the clan window; a refusal comes back as a
    // result code, for which ReadRegistration has the messages.
    void ClickRegBtn() override { Send(REQ_regprivateazitattack(m_pCurAZT->m_Index)); }
    void ClickAttackBtn() override { Send(REQ_startprivateazit(m_pCurAZT->m_Index)); }

    Routine REQ_getprivateazitinfo(int _PrivateAzitIndex);
    Routine REQ_regprivateazitattack(int _AttackPrivateAzitIndex);
    Routine REQ_startprivateazit(int _AttackPrivateAzitIndex);
    Routine REQ_reportprivateazit() { return Request("reportprivateazit", PrivateAzit::Contender); }

    void RES_getprivateazitinfo(std::string_view result, std::string_view payload) { ReadDetail(result, payload); }
    void RES_regprivateazitattack(std::string_view result, std::string_view) { ReadRegistration(result); }
    void RES_startprivateazit(std::string_view result, std::string_view payload) { ReadEntry(result, payload); }
    void RES_reportprivateazit(std::string_view, std::string_view) {}

private:
    Routine RequestDetail(int azit) override { return REQ_getprivateazitinfo(azit); }
    void UpdateList(std::span<const Record> records) override;
};

// The row of an attacking clan. It takes what it shows from the data in SetData and keeps no
// pointer to it.
class AzitBattleRegClanListSlot : public Behaviour {
public:
    static void Describe(Schema<AzitBattleRegClanListSlot>& schema);

    void SetData(const ClanData& _pClanData);

private:
    Label* m_ClanLevel = nullptr;
    Label* m_ClanNameLabel = nullptr;
    Label* m_ClanMasterNickName = nullptr;
    Label* m_ClanMemberCntLabel = nullptr;
};

// The row of a single attacking player, with name and attack only; the clan name that is read with
// them is not shown.
class PrivateAzitBattleRegUserListSlot : public Behaviour {
public:
    static void Describe(Schema<PrivateAzitBattleRegUserListSlot>& schema);

    void SetData(const FriendData& _UserData);

private:
    Label* m_UserNameLabel = nullptr;
    Label* m_AttackStrLabel = nullptr;
};
