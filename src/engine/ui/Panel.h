#pragma once

#include <optional>

#include "engine/ui/Widget.h"

// A group of widgets that is faded, sorted and clipped as one.
class Panel : public Widget {
public:
    float Alpha() const { return GetNode().Alpha(); }
    void SetAlpha(float alpha) { GetNode().SetAlpha(alpha); }

    // Higher orders are drawn later and touched first. A panel without one has that of the panel around it.
    int SortingOrder() const;

    void Configure(Attributes& attributes) override;
    void Adjust(DrawState& state) const override;

protected:
    bool m_Clips = false;

private:
    std::optional<int> m_Order;
};

// A box of one colour.
class ColorRect : public Widget {
public:
    void Draw(Canvas& canvas, const DrawState& state) override;
};

// The switch of the scene's full-screen blur.
class BlurEffect : public Widget {
public:
    void SetEnabled(bool isEnabled);
};
