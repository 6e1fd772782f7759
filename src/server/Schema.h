/*
 * Lays out the SQLite database as one script of tables, views and triggers. Rows that belong to a
 * player or a clan go with it by foreign keys, which SQLite enforces only on a connection that has
 * them switched on. The owner of a hideout and the contender of a registration are a clan or a
 * player depending on the kind, so no foreign key can cover them and the two triggers clean them
 * up instead. The master of a clan has no delete action, so a player cannot be deleted while a
 * clan still names them. In player_summaries each player has exactly one row, since the joined
 * tables allow one membership and one entry of a kind.
 */
#pragma once

namespace server {

// The script has no IF NOT EXISTS, so it runs only where these tables do not exist yet, and an
// edit to it does not reach a database already made. AUTOINCREMENT keeps a deleted id from coming
// back and inheriting what still bears it. The triggers' nullif empties only a column that names
// the deleted one: when clan 7 goes, a hideout with owner 7 and past_owner 3 gets a null owner and
// keeps the 3. NOCASE makes Ann and ann the same name, but folds ASCII letters alone. IS makes
// is_master 0, not null, for a player without a clan.
inline constexpr int SchemaVersion = 1;

// Times are seconds since 1970, and a "day" counts Korean days since then. Ids are never used twice.
// Deleting a player or a clan removes it from everything else by the references and triggers here.
inline constexpr const char* Schema = R"sql(
CREATE TABLE players (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    identity_hash TEXT NOT NULL UNIQUE,
    login_key_hash TEXT NOT NULL DEFAULT '',
    nickname TEXT NOT NULL COLLATE NOCASE,
    friend_code INTEGER UNIQUE,
    used_friend_code INTEGER NOT NULL DEFAULT 0,
    banned_until INTEGER NOT NULL DEFAULT 0,
    account_flag INTEGER NOT NULL DEFAULT 0,
    last_seen INTEGER NOT NULL DEFAULT 0,
    max_attack INTEGER NOT NULL DEFAULT 0,
    best_stage INTEGER NOT NULL DEFAULT 0,
    best_stage_time INTEGER NOT NULL DEFAULT 0,
    donation_day INTEGER NOT NULL DEFAULT 0,
    clan_reward_day INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX players_by_nickname ON players (nickname);
CREATE INDEX players_by_stage ON players (best_stage DESC, best_stage_time);

CREATE TABLE saved_texts (
    player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    name TEXT NOT NULL,
    text TEXT NOT NULL,
    PRIMARY KEY (player, name)
);

-- An order outlives its buyer, so that its receipt cannot be used again. The client adds the goods to its
-- record: they are 'sent' with the grant, 'saved' with its next save, and 'lost' if it logs in anew before that.
CREATE TABLE orders (
    id TEXT PRIMARY KEY,
    player INTEGER REFERENCES players ON DELETE SET NULL,
    product TEXT NOT NULL,
    time INTEGER NOT NULL,
    goods TEXT NOT NULL DEFAULT 'sent'
);
CREATE INDEX orders_by_player ON orders (player);

CREATE TABLE mail (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    type TEXT NOT NULL,
    sender TEXT NOT NULL DEFAULT '',
    rank INTEGER NOT NULL DEFAULT 0,
    amount INTEGER NOT NULL DEFAULT 0,
    message TEXT NOT NULL DEFAULT '',
    sent TEXT NOT NULL DEFAULT ''
);
CREATE INDEX mail_by_player ON mail (player);

CREATE TABLE operator_messages (
    player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    time INTEGER NOT NULL,
    text TEXT NOT NULL
);

CREATE TABLE clans (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL UNIQUE COLLATE NOCASE,
    master INTEGER NOT NULL REFERENCES players,
    token INTEGER NOT NULL,
    created TEXT NOT NULL,
    level INTEGER NOT NULL DEFAULT 1,
    points INTEGER NOT NULL DEFAULT 0,
    notice TEXT NOT NULL DEFAULT ''
);

CREATE TABLE members (
    seniority INTEGER PRIMARY KEY,
    player INTEGER NOT NULL UNIQUE REFERENCES players ON DELETE CASCADE,
    clan INTEGER NOT NULL REFERENCES clans ON DELETE CASCADE,
    joined TEXT NOT NULL
);
CREATE INDEX members_by_clan ON members (clan);

CREATE TABLE applications (
    clan INTEGER NOT NULL REFERENCES clans ON DELETE CASCADE,
    player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    PRIMARY KEY (clan, player)
);

-- A room is a channel of the world chat, or minus the id of a clan.
CREATE TABLE chat_rooms (id INTEGER PRIMARY KEY, last_time INTEGER NOT NULL);
CREATE TABLE chat_lines (
    room INTEGER NOT NULL REFERENCES chat_rooms ON DELETE CASCADE,
    time INTEGER NOT NULL,
    player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    text TEXT NOT NULL,
    PRIMARY KEY (room, time)
);

-- Clans contend for the hideouts of kind 0, and players for those of kind 1.
CREATE TABLE hideouts (
    kind INTEGER NOT NULL,
    number INTEGER NOT NULL,
    owner INTEGER,
    past_owner INTEGER,
    PRIMARY KEY (kind, number)
);

-- Each contender's latest registration.
CREATE TABLE registrations (
    kind INTEGER NOT NULL,
    contender INTEGER NOT NULL,
    battle INTEGER NOT NULL,
    hideout INTEGER NOT NULL,
    presence INTEGER NOT NULL DEFAULT 0,
    is_open INTEGER NOT NULL DEFAULT 1,
    PRIMARY KEY (kind, contender)
);
CREATE INDEX open_registrations ON registrations (kind, is_open, battle);

-- The battle that each player entered last.
CREATE TABLE entries (
    player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    kind INTEGER NOT NULL,
    contender INTEGER NOT NULL,
    battle INTEGER NOT NULL,
    battles_entered INTEGER NOT NULL DEFAULT 1,
    presence INTEGER NOT NULL DEFAULT 0,
    last_beat INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (player, kind)
);

-- A slot that has no row here is held by the house.
CREATE TABLE ladder_slots (
    team_size INTEGER NOT NULL,
    league INTEGER NOT NULL,
    slot INTEGER NOT NULL,
    player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    party TEXT NOT NULL,
    PRIMARY KEY (team_size, league, player)
);

-- Today's best runs. The lowest sort key ranks first, and of two equal ones the earlier row.
CREATE TABLE dungeon_scores (
    dungeon INTEGER NOT NULL,
    league INTEGER NOT NULL,
    player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    sort_key INTEGER NOT NULL,
    score TEXT NOT NULL,
    PRIMARY KEY (dungeon, league, player)
);
CREATE TABLE ranking_period (day INTEGER NOT NULL);
INSERT INTO ranking_period VALUES (0);

CREATE VIEW clan_summaries AS
SELECT clans.*, players.nickname AS master_name, players.last_seen,
       (SELECT count(*) FROM members WHERE clan = clans.id) AS member_count,
       coalesce((SELECT number FROM hideouts WHERE kind = 0 AND owner = clans.id), -1) AS hideout
FROM clans JOIN players ON players.id = clans.master;

CREATE VIEW player_summaries AS
SELECT players.*, coalesce(clans.id, -1) AS clan, clans.name AS clan_name, coalesce(clans.level, 0) AS clan_level,
       clans.master IS players.id AS is_master, members.joined, members.seniority,
       coalesce(entries.presence, 0) AS presence, coalesce(entries.battle, 0) AS last_battle,
       coalesce(entries.battles_entered, 0) AS battles_entered
FROM players
LEFT JOIN members ON members.player = players.id
LEFT JOIN clans ON clans.id = members.clan
LEFT JOIN entries ON entries.player = players.id AND entries.kind = 0;

CREATE TRIGGER forget_clan AFTER DELETE ON clans BEGIN
    DELETE FROM chat_rooms WHERE id = -old.id;
    DELETE FROM registrations WHERE kind = 0 AND contender = old.id;
    UPDATE hideouts SET owner = nullif(owner, old.id), past_owner = nullif(past_owner, old.id) WHERE kind = 0;
END;

CREATE TRIGGER forget_player AFTER DELETE ON players BEGIN
    DELETE FROM registrations WHERE kind = 1 AND contender = old.id;
    UPDATE hideouts SET owner = nullif(owner, old.id), past_owner = nullif(past_owner, old.id) WHERE kind = 1;
END;
)sql";

}  // namespace server
