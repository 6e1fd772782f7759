#pragma once

#include "engine/Engine.h"

// Something that stands in the lobby field. All figures share one frame of positions.
class LobbyFigure : public Behaviour {
public:
    Vec3 Position() const { return GetNode().Position(); }
    void PlaceAt(Vec3 position) { GetNode().SetPosition(position); }
    // Depth follows y, so a difference in y counts twice.
    float DistanceTo(const LobbyFigure& other) const { return (Position() - other.Position()).Length(); }

protected:
    void UpdateZ();

private:
    void Awake() override { UpdateZ(); }
};

// A figure that walks: a player's character, or an angel.
class LobbyWalker : public LobbyFigure {
public:
    static void Describe(Schema<LobbyWalker>& schema);

    bool m_isUse = false;
    bool m_isMoving = false;
    Node* m_ModelingRoot = nullptr;
    Handle<Model> m_Animator;

protected:
    // One frame's step on each axis. It comes to rest on the target or less than a stride above it.
    void WalkToward(Vec3 target, Vec2 stride);
    // Sets m_isMoving from the way made since the last frame, and faces that way.
    void TrackMovement();
    void Face(bool isLeft);
    // The depth, and once a second the sorting order.
    void UpdateDepth();
    // Takes the model away and goes back to the pool.
    void Free();

    Vec3 vOldPos;
    Label* m_NickNameLabel = nullptr;

private:
    static constexpr float SortingPeriod = 1;

    float fUpdateDepthTime = SortingPeriod;
};

// The first walker of the pool that is free, or a new one. It is marked in use and shown.
template <class Walker>
Walker& TakeFromPool(std::vector<Walker*>& pool, const Prefab& prefab, Node& parent) {
    const auto found = std::ranges::find(pool, false, &Walker::m_isUse);
    Walker& walker = found != pool.end() ? **found : *pool.emplace_back(&prefab.Instantiate<Walker>(parent));
    walker.m_isUse = true;
    walker.SetActive(true);
    return walker;
}

// Draws "attack1", "attack2" or "attack3", but never the same twice in a row.
std::string NextAttackAnimation(int& lastAttackIndex);
