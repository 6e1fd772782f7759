#pragma once

#include "battle/effects/FadingLine.h"

class EnchantUpValueText : public FadingLine {
public:
    // Rises by `rise` from `start`, in the space of the manager's root.
    void initialize(std::string_view _strMessage, Vec2 start, float rise);
    // Moves its text up by a line for a newer one. Only the last few stay in sight.
    void MakeRoom();
    // Whether a line that starts there would run into this one.
    bool IsNear(Vec2 start) const;
    // Takes it away at once, fading or not.
    void Clear();

    bool m_IsOverPicture = false;

private:
    int m_NewerLines = 0;
    Vec2 m_Start;
};

// What a level-up has brought, as a rising line.
class EnchantUpValueTextManager : public Pool<EnchantUpValueText> {
public:
    void AddText(std::string_view _strMessage);
    // The same from the foot of the picture of what has levelled up, while that shows, so that a window of several
    // characters tells them apart. The lines of one picture stack, and leave those of the others alone.
    void AddText(std::string_view _strMessage, const Node& picture);
    // Takes away the lines over pictures, whose window is closing or is being covered by another.
    void ClearPictureLines();

private:
    EnchantUpValueText& AddTextAt(std::string_view message, Vec2 start, float rise);
    EnchantUpValueText& GetEmptyRewardText() { return TakeFree(); }
};
