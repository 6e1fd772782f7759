/*
 * Show sets text, opacity and place and waits the given seconds; then the panel fades for half a
 * second, and Disable makes the line free for its pool again.
 */
#pragma once

#include <string_view>

#include "battle/effects/Pool.h"

// A line of text that stays a while, fades and frees itself.
class FadingLine : public Pooled {
public:
    static void Describe(Schema<FadingLine>& schema) { schema.FIELD(m_MainPanel).FIELD(m_MessageLabel); }

protected:
    void Show(std::string_view message, Vec3 start, float seconds) {
        m_MessageLabel->SetText(message);
        // The fade of the last use ended at 0.
        m_MainPanel->SetAlpha(1);
        GetNode().SetPosition(start);
        Invoke(seconds, [this] { disapear(); });
    }

    Node* m_MainPanel = nullptr;

private:
    static constexpr float FadeTime = 0.5f;

    void disapear() {
        TweenAlpha(*m_MainPanel, 1, 0, FadeTime).Then([this] { Disable(); });
    }

    Label* m_MessageLabel = nullptr;
};
