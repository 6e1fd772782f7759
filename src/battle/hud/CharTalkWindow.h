#pragma once

#include <string_view>

#include "engine/Engine.h"

// The fighting character's speech bubble: a remark now and then, and a word on each floor's boss.
class CharTalkWindow : public Behaviour {
public:
    static void Describe(Schema<CharTalkWindow>& schema);

    void ShowTalk(std::string_view _Talk);
    // Says nothing while another bubble is up.
    void ShowSpecialTalk(int _ErrorListIndex);

private:
    void Update() override;
    void ScaleHeight(float from, float to);
    void Hide() { ScaleHeight(1, 0); }
    void Hide2();

    bool m_isShow = false;
    float m_fTalkUpdateTime = 5;

    Node* m_TalkRoot = nullptr;
    Label* m_TalkText = nullptr;
};
