/*
 * Lays labelled cells out in rows from the origin downwards, with y growing upwards, and captures
 * them as one image.
 */
#include "Sheet.h"

namespace {

constexpr float Gap = 6;
constexpr float LabelHeight = 20;
constexpr Color Shade{0, 0, 0, 0.12f};
constexpr TextStyle LabelStyle{
    .size = 15, .minSize = 9, .outline = 2, .outlineColor = Color::FromBytes(36, 26, 58), .hasMarkup = false};

}  // namespace

Image Sheet::Draw(Display& display) const {
    const Vec2 pitch = cellSize + Vec2{Gap, Gap + LabelHeight};
    // Rounds up, so 7 cells in 3 columns take (7 + 2) / 3 = 3 rows; columns must not be zero.
    const size_t rows = (cells.size() + columns - 1) / columns;
    const Rect area{-Gap, -pitch.y * rows, pitch.x * std::min(columns, cells.size()), Gap};
    const auto draw = [&](Canvas& canvas) {
        canvas.DrawRect({}, area, background);
        for (size_t i = 0; i < cells.size(); ++i) {
            const Vec2 corner{pitch.x * (i % columns), -pitch.y * (i / columns)};
            const Rect room{corner.x, corner.y - cellSize.y, corner.x + cellSize.x, corner.y};
            canvas.SetClip(room);
            canvas.DrawRect({}, room, Shade);
            cells[i].draw(canvas, room);
            // The label lies below the room, so the clip must widen to the whole sheet or the
            // label would be cut away.
            canvas.SetClip(area);
            canvas.DrawText(TextBlock(cells[i].label, LabelStyle, {cellSize.x, LabelHeight}),
                            Affine::From({room.Centre().x, room.bottom - LabelHeight / 2}), {});
        }
    };
    return display.Capture(draw, area, 1);
}
