#pragma once

#include <vector>

#include "engine/Engine.h"

// On a model root: lifts the models placed under it above the widgets of its panel.
class CharSortOrderController : public Behaviour {
public:
    static void Describe(Schema<CharSortOrderController>& schema);

    void UpdateSortOrder();

private:
    int m_CurSortOrder = 0;
};

// Gives every effect under it one sorting order, counted from that of its panel.
class EffectSortOrderController : public Behaviour {
public:
    static void Describe(Schema<EffectSortOrderController>& schema);

    void UpdateSortOrder();

private:
    void Awake() override { UpdateSortOrder(); }

    int m_CurSortOrder = 0;
};

// Destroys its node a while after it starts.
class AutoDestory : public Behaviour {
public:
    static void Describe(Schema<AutoDestory>& schema);

private:
    void Start() override;

    float m_MaxLifeTime = 2;
};

class FPSSHOW : public Behaviour {
public:
    static void Describe(Schema<FPSSHOW>& schema);

private:
    void Update() override;

    Label* m_Text = nullptr;
};

// Clears away the samples that a layout holds only to be looked at while it is edited.
class RemoveSampleObjects : public Behaviour {
public:
    static void Describe(Schema<RemoveSampleObjects>& schema);

private:
    void Start() override;

    std::vector<Node*> m_SampleObjects;
};

// Keeps a distant part of the scenery moving with the view by a fraction of its way: at 1 it stands still on screen.
class Parallax : public Behaviour {
public:
    static void Describe(Schema<Parallax>& schema);

private:
    void Awake() override { m_RestX = GetNode().Position().x; }
    void OnEnable() override { Update(); }
    void Update() override;

    float m_Follow = 0;
    float m_RestX = 0;
};
