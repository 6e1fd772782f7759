#include "server/Calendar.h"
#include "server/HideoutSchedule.h"
#include "server/areas/Areas.h"

namespace server {
namespace {

// The pace of the client's presence reports. Reporting faster gains nothing.
constexpr int64_t SecondsPerBeat = 10;
constexpr int64_t Nobody = -1;

constexpr int RegistrationClosed = 2;
constexpr int AlreadyRegistered = 3;
constexpr int GatesClosed = 2;
constexpr int NotRegistered = 3;
constexpr int RegisteredElsewhere = 4;
constexpr int NotClanMember = 7;
constexpr int Unchallenged = 10;

// All that differs between the two kinds. A contender is a clan in one and a player in the other.
struct Kind {
    HideoutKind kind;
    std::string_view word;  // In the names of the operations.
    std::string_view detailKey;
    std::string_view attackKey;
    std::string_view rewardMail;
    std::string_view nameQuery;
    std::string_view receiversQuery;
    std::string_view challengersQuery;
};

constexpr Kind Kinds[] = {
    {HideoutKind::Clan, "azit", "AzitIndex", "AttackAzitIndex", "AzitReward", "SELECT name FROM clans WHERE id = ?",
     "SELECT player FROM members WHERE clan = ?", R"(
        SELECT id, name, master_name, level, points, member_count,
               (SELECT count(*) FROM entries e WHERE (e.kind, e.contender, e.battle) = (0, c.id, r.battle))
        FROM registrations r JOIN clan_summaries c ON c.id = r.contender
        WHERE r.kind = 0 AND is_open AND battle = ? AND r.hideout = ? ORDER BY r.rowid)"},
    {HideoutKind::Private, "privateazit", "PrivateAzitIndex", "AttackPrivateAzitIndex", "PrivateAzitReward",
     "SELECT nickname FROM players WHERE id = ?", "SELECT id FROM players WHERE id = ?", R"(
        SELECT id, nickname, clan_name, max_attack FROM registrations r JOIN player_summaries p ON p.id = r.contender
        WHERE kind = 1 AND is_open AND battle = ? AND hideout = ? ORDER BY r.rowid)"},
};

// The hideouts of one kind, as they stand at the moment of one call.
class Hideouts {
public:
    Hideouts(Call& call, const Kind& kind)
        : m_Call(call),
          m_Db(call.db),
          m_Kind(kind),
          m_KindId(static_cast<int>(kind.kind)),
          m_Rewards(call.tables.hideoutRewards[m_KindId]),
          m_Battle(BattleAt(kind.kind, call.now)),
          m_Contender(IsForClans() ? call.player.clan : call.player.id) {}

    Reply Map() {
        const Registration own = OwnRegistration();
        Reply reply;
        reply.Add(
            {State(), m_Battle.id, DateText(m_Battle.enterTime), DateText(m_Battle.endTime), own.battle, own.hideout});
        for (int64_t hideout = 0; hideout < std::ssize(m_Rewards); ++hideout) {
            const int64_t owner = ShownOwners(hideout, !Challengers(hideout).empty()).present;
            reply.Add({hideout, owner, NameOf(owner)});
        }
        return reply;
    }

    Reply Detail() {
        const int64_t hideout = Asked(m_Kind.detailKey);
        const auto challengers = Challengers(hideout);
        const Owners owners = ShownOwners(hideout, !challengers.empty());
        // The client takes one off the count, for the defender.
        return Reply()
            .Add({hideout, State(), DateText(m_Battle.enterTime), DateText(m_Battle.endTime), owners.present,
                  NameOf(owners.present), challengers.size() + 1, NameOf(owners.past)})
            .AddRows(challengers);
    }

    Reply Register() {
        const int64_t hideout = Asked(m_Kind.attackKey);
        if (IsForClans()) RequireMaster(m_Call);
        Require(!AreGatesOpen(), RegistrationClosed);
        Require(OwnRegistration().battle != m_Battle.id, AlreadyRegistered);
        // Its owner is in a hideout's battle already. Against itself it would be paid for holding it alone.
        Require(OwnersOf(hideout).present != m_Contender, AlreadyRegistered);
        Enrol(hideout);
        return Reply().Add({hideout});
    }

    // An owner may come to the defence without having registered, but only against someone, or it would be paid for
    // every battle by holding it alone. A fallen player may come in again.
    Reply Enter() {
        const int64_t hideout = Asked(m_Kind.attackKey);
        if (IsForClans()) RequireMember(m_Call, NotClanMember);
        Require(AreGatesOpen(), GatesClosed);
        if (const Registration own = OwnRegistration(); own.battle == m_Battle.id) {
            Require(own.hideout == hideout, RegisteredElsewhere);
        } else {
            Require(OwnersOf(hideout).present == m_Contender, NotRegistered);
            Require(!Challengers(hideout).empty(), Unchallenged);
            Enrol(hideout);
        }
        m_Db.Run(R"(
            INSERT INTO entries (player, kind, contender, battle) VALUES (?, ?, ?, ?)
            ON CONFLICT DO UPDATE SET contender = excluded.contender, battle = excluded.battle,
                battles_entered = battles_entered + (battle != excluded.battle),
                presence = iif(battle = excluded.battle, presence, 0))",
                 m_Call.player.id, m_KindId, m_Contender, m_Battle.id);
        return Reply().Add({hideout});
    }

    Reply ReportPresence() {
        if (IsForClans()) RequireMember(m_Call);
        Require(m_Call.now >= m_Battle.startTime, Result::NothingToDo);
        const bool counts = m_Db.Run(R"(
            UPDATE entries SET presence = presence + 1, last_beat = ?1
            WHERE player = ?2 AND kind = ?3 AND contender = ?4 AND battle = ?5 AND last_beat != ?1)",
                                     m_Call.now / SecondsPerBeat, m_Call.player.id, m_KindId, m_Contender, m_Battle.id);
        Require(counts, Result::NothingToDo);
        m_Db.Run("UPDATE registrations SET presence = presence + 1 WHERE kind = ? AND contender = ?", m_KindId,
                 m_Contender);
        return Reply().Add({m_Call.player.id});
    }

    void Settle() {
        const auto ended = m_Db.Rows(
            "SELECT DISTINCT battle, hideout FROM registrations WHERE kind = ? AND is_open = 1 AND battle < ?",
            m_KindId, m_Battle.id);
        if (ended.empty()) return;
        for (const Row& fight : ended) Decide(fight.Number(0), fight.Number(1));
        m_Db.Run("UPDATE registrations SET is_open = 0 WHERE kind = ? AND is_open = 1 AND battle < ?", m_KindId,
                 m_Battle.id);
    }

private:
    struct Registration {
        int64_t battle = 0;
        int64_t hideout = -1;
    };
    struct Owners {
        int64_t present = Nobody;
        int64_t past = Nobody;
    };

    bool IsForClans() const { return m_Kind.kind == HideoutKind::Clan; }
    bool AreGatesOpen() const { return m_Call.now >= m_Battle.enterTime; }
    int State() const { return AreGatesOpen() ? 1 : 0; }
    int64_t Asked(std::string_view key) const { return m_Call.request.Integer(key, 0, std::ssize(m_Rewards) - 1); }
    // An owner that came to the defence is enrolled as well, but it is not one of its own challengers.
    std::vector<Row> Challengers(int64_t hideout) {
        std::vector<Row> rows = m_Db.Rows(m_Kind.challengersQuery, m_Battle.id, hideout);
        const int64_t owner = OwnersOf(hideout).present;
        std::erase_if(rows, [owner](const Row& row) { return row.Number(0) == owner; });
        return rows;
    }

    std::string NameOf(int64_t contender) {
        const auto row = m_Db.First(m_Kind.nameQuery, contender);
        return row ? (*row)[0] : "";
    }

    Registration OwnRegistration() {
        const auto row = m_Db.First("SELECT battle, hideout FROM registrations WHERE kind = ? AND contender = ?",
                                    m_KindId, m_Contender);
        return row ? Registration{row->Number(0), row->Number(1)} : Registration{};
    }

    void Enrol(int64_t hideout) {
        m_Db.Run("REPLACE INTO registrations (kind, contender, battle, hideout) VALUES (?, ?, ?, ?)", m_KindId,
                 m_Contender, m_Battle.id, hideout);
    }

    Owners OwnersOf(int64_t hideout) {
        const auto row = m_Db.First(
            "SELECT coalesce(owner, ?1), coalesce(past_owner, ?1) FROM hideouts WHERE kind = ?2 AND number = ?3",
            Nobody, m_KindId, hideout);
        return row ? Owners{row->Number(0), row->Number(1)} : Owners{};
    }

    // The client marks a hideout as being fought over when its gates are open and it has no owner.
    Owners ShownOwners(int64_t hideout, bool isChallenged) {
        const Owners owners = OwnersOf(hideout);
        if (!isChallenged || !AreGatesOpen() || owners.present == Nobody) return owners;
        return {Nobody, owners.present};
    }

    // The most presence wins; a tie goes to the owner, then to the first to register. When nobody came, the owner
    // stays but is not paid, or one who has stopped playing would gather rewards for ever.
    void Decide(int64_t battle, int64_t hideout) {
        const auto winner = m_Db.Number(R"(
            SELECT contender FROM registrations WHERE kind = ? AND battle = ? AND hideout = ? AND presence > 0
            ORDER BY presence DESC, contender = ? DESC, rowid)",
                                        m_KindId, battle, hideout, OwnersOf(hideout).present);
        if (!winner || hideout >= std::ssize(m_Rewards)) return;

        // Nobody holds two hideouts of a kind.
        m_Db.Run("UPDATE hideouts SET past_owner = owner, owner = NULL WHERE kind = ? AND owner = ?", m_KindId,
                 *winner);
        m_Db.Run(R"(
            INSERT INTO hideouts (kind, number, owner) VALUES (?, ?, ?)
            ON CONFLICT DO UPDATE SET past_owner = coalesce(owner, past_owner), owner = excluded.owner)",
                 m_KindId, hideout, *winner);
        for (const Row& receiver : m_Db.Rows(m_Kind.receiversQuery, *winner)) {
            SendMail(m_Call, receiver.Number(0), {m_Kind.rewardMail, m_Rewards[hideout]});
        }
    }

    Call& m_Call;
    Database& m_Db;
    const Kind& m_Kind;
    const int m_KindId;
    const std::vector<int64_t>& m_Rewards;
    const HideoutBattle m_Battle;
    const int64_t m_Contender;
};

}  // namespace

void SettleHideouts(Call& call) {
    for (const Kind& kind : Kinds) Hideouts(call, kind).Settle();
}

Operations HideoutOperations() {
    Operations operations;
    for (const Kind& kind : Kinds) {
        const auto add = [&](std::string_view pattern, Reply (Hideouts::*step)()) {
            operations[Format(pattern, kind.word)] = [&kind, step](Call& call) {
                return (Hideouts(call, kind).*step)();
            };
        };
        add("get{0}tableinfo", &Hideouts::Map);
        add("get{0}info", &Hideouts::Detail);
        add("reg{0}attack", &Hideouts::Register);
        add("start{0}", &Hideouts::Enter);
        add("report{0}", &Hideouts::ReportPresence);
    }
    return operations;
}

}  // namespace server
