#pragma once

#include <string_view>

#include "engine/Engine.h"

// Plays its children, which are effects, by name. A name that none of them has does nothing.
class EffectPack : public Behaviour {
public:
    // One that is playing starts over.
    void PlayEffect(std::string_view _EffectName);
    void StopEffect(std::string_view _EffectName);
    void StopEffects();

private:
    Node* Find(std::string_view name) const { return name.empty() ? nullptr : GetNode().FindChild(name); }
};

// Spins its node about the horizontal axis, which a flat picture shows as a change of height.
class MiniGunRot : public Behaviour {
public:
    static void Describe(Schema<MiniGunRot>& schema) { schema.FIELD(m_fSpeed); }

private:
    void Update() override;

    float m_fSpeed = 10;  // Radians a second.
    float fRot = 0;
};
