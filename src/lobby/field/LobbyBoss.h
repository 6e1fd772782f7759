#pragma once

#include "lobby/field/LobbyFigure.h"

class DropItem;

// What the town mob and the raid bosses share. Their HP is this client's own: no other player sees it.
class LobbyBoss : public LobbyFigure {
public:
    static void Describe(Schema<LobbyBoss>& schema);

    void SetAnimation(std::string_view _AniName) { m_Animator->Play(_AniName); }

protected:
    void ShowHP(int64_t hp, int64_t maxHP);
    // Shows one drop for each box, and puts the boxes in the bag.
    void GiveBoxes(int item, int count);
    void HideDrops();

    Node* m_HitEffect = nullptr;
    Model* m_Animator = nullptr;

private:
    std::vector<DropItem*> m_DropItem;
    ProgressBar* m_HPGauge = nullptr;
};
