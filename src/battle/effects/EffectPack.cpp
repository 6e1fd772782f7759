/*
 * Plays and stops child effects by name, passing over names it does not find, and spins a node.
 */
#include "battle/effects/EffectPack.h"

#include "ui/Window.h"

void EffectPack::PlayEffect(std::string_view _EffectName) {
    if (Node* effect = Find(_EffectName)) Replay(*effect);
}

void EffectPack::StopEffect(std::string_view _EffectName) {
    if (Node* effect = Find(_EffectName)) effect->SetActive(false);
}

void EffectPack::StopEffects() {
    for (const auto& effect : GetNode().Children()) effect->SetActive(false);
}

void MiniGunRot::Update() {
    fRot += m_fSpeed * Time::Delta();
    // The height swings between 1 and -1, which looks like a turn.
    GetNode().SetScale(Vec2{1, std::cos(fRot)});
}
