#pragma once

// The numbers of both kinds are fixed: a stage type also indexes the auto-fire switches that a save holds.

enum class STAGESTATE {
    NONE,
    LOADING,
    SPAWN_MYCHAR,
    SPAWN_SUB1_NMONSTER,  // The first monster of a wave, after the floor's story.
    SPAWN_NMONSTER,
    SPAWN_NBOSS,
    SPWAN_SBOSS,
    SPWAN_RANKINGBOSS,
    SPWAN_RANKINGBOSS2,
    SPAWN_PVP,
    INTRO,
    PLAYING,
    SUCCESS,
    KILLBOSS,
    GAMEOVER,
    LOADINGLOBBY,
};

enum class StageType {
    Normal,        // The waves of the current floor.
    Normal_Boss,   // Its boss.
    SpecialBoss,   // One boss against a time limit.
    RankingBoss,   // The time attack, on a boss that never strikes back.
    RankingBoss2,  // The endless chain of bosses.
    PvP,
    Tournament2,
    Tournament3,
    Tournament4,
};
