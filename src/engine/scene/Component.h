#pragma once

#include "engine/scene/Handle.h"

class Node;

// What a node carries: one widget at most, and any number of behaviours. The scene calls them in the order of the
// tree, so those on the root go first.
class Component : public Trackable {
public:
    virtual ~Component() = default;

    Node& GetNode() const { return *m_Node; }
    void SetActive(bool isActive);
    bool IsActiveInHierarchy() const;

    // Once, when the layout that holds it is built and bound, whether or not its node is active.
    virtual void Awake() {}
    // Whenever its node becomes active in the hierarchy, or stops being so.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, before its first Update.
    virtual void Start() {}
    // Every frame while its node is active.
    virtual void Update() {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}

protected:
    // Most widgets have nothing to do between frames, and say so to be left out of Start, Update and the pause.
    virtual bool IsStepped() const { return true; }

private:
    friend class Node;
    friend class Scene;

    Node* m_Node = nullptr;
    bool m_HasStarted = false;
};
