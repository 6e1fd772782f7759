#pragma once

#include "engine/ui/Widget.h"

// A picture by name. A nine-slice piece is sliced to the box; any other keeps its proportions inside it, unless the
// layout asks for it to be stretched or tiled.
class Sprite : public Widget {
public:
    // An empty name shows nothing.
    void SetSprite(std::string_view name);
    std::string_view SpriteName() const;

    void Configure(Attributes& attributes) override;
    void Draw(Canvas& canvas, const DrawState& state) override;

protected:
    void SetPicture(const Picture* picture);
    // Draws the sprite's picture into some other box than its own.
    void DrawInto(Canvas& canvas, const DrawState& state, const Rect& box) const;

private:
    enum class Mode { Automatic, Stretched, Tiled };

    const Picture* m_Picture = nullptr;
    Mode m_Mode = Mode::Automatic;
    bool m_HasNaturalSize = true;
    bool m_IsFlipped = false;
    bool m_Adds = false;
};

// An image that was made while the game runs.
class Texture : public Widget {
public:
    void SetImage(std::shared_ptr<const Image> image) { m_Image = std::move(image); }

    void Draw(Canvas& canvas, const DrawState& state) override;

private:
    std::shared_ptr<const Image> m_Image;
};
