#pragma once

#include <functional>
#include <memory>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/draw/Picture.h"
#include "engine/draw/TextBlock.h"

struct Paint {
    Color color;        // Multiplied in.
    bool adds = false;  // Adds light instead of covering.
    bool grey = false;  // Drained of colour, as a disabled button is.
    bool snaps = true;  // Keeps to whole pixels where it can, which is sharper but makes slow movement jerky.
};

enum class Fill { Stretched, Sliced, Tiled };

// One frame's drawing, back to front. Every transform takes local units to screen units.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void DrawPicture(const Picture& picture, const Affine& transform, const Rect& box, Fill fill,
                             const Paint& paint) = 0;
    virtual void DrawImage(const std::shared_ptr<const Image>& image, const Affine& transform, const Rect& box,
                           const Paint& paint) = 0;
    virtual void DrawRect(const Affine& transform, const Rect& box, Color color) = 0;
    // The block's box is centred on the local origin. `color` is that of glyphs outside any markup; its alpha fades
    // the whole text.
    virtual void DrawText(const TextBlock& text, const Affine& transform, Color color) = 0;

    // What follows is cut to this part of the screen.
    virtual void SetClip(const Rect& screenRect) = 0;

    // What `draw` draws appears blurred. It is the first thing drawn in its frame. `contents` names what it draws:
    // while they stay the same, a canvas may show a blur that it made of them a frame or two before, and not call
    // `draw`.
    virtual void DrawBlurred(const std::function<void()>& draw, uint64_t contents) = 0;
};
