/*
 * Finds a picture by name, settles the widget's size from it, and draws it sliced, tiled,
 * stretched or fitted. Configure decides whether the size is natural; if so, a later SetPicture
 * resizes the widget. Draw and derived classes share DrawInto, which takes the box from its
 * caller. Texture draws an image that it is handed instead.
 */
#include "engine/ui/Sprite.h"

#include "engine/layout/Attributes.h"
#include "engine/scene/Scene.h"

namespace {

bool IsNineSlice(const Picture& picture) {
    const Picture::Border& border = picture.border;
    return border.left + border.top + border.right + border.bottom > 0;
}

Rect Fitted(Vec2 size, const Rect& box) {
    // A 200 by 100 picture in a 100 by 100 box is scaled by min(0.5, 1) to 100 by 50.
    return Rect::Around(box.Centre(), size * std::min(box.Width() / size.x, box.Height() / size.y));
}

}  // namespace

void Sprite::SetSprite(std::string_view name) {
    // A name that was not found leaves no picture, so asking for it again searches and reports
    // again.
    if (name == SpriteName()) return;
    SetPicture(Picture::FindSprite(name));
    if (!m_Picture && !name.empty()) Scene::Current().ReportMissing("sprite " + std::string(name));
}

std::string_view Sprite::SpriteName() const {
    return m_Picture ? std::string_view(m_Picture->name) : std::string_view();
}

void Sprite::SetPicture(const Picture* picture) {
    m_Picture = picture;
    if (m_HasNaturalSize && picture) SetSize(picture->size);
}

void Sprite::Configure(Attributes& attributes) {
    Widget::Configure(attributes);
    attributes.Read("sprite", m_Picture);
    attributes.Read("flip", m_IsFlipped);
    attributes.Read("add", m_Adds);
    attributes.Choose("mode", m_Mode, {{"stretched", Mode::Stretched}, {"tiled", Mode::Tiled}});

    // A side that the layout leaves out is natural, or follows from the other where proportions are kept.
    Vec2 size = Size();
    m_HasNaturalSize = size == Vec2{};
    // Without a picture, 1 by 1 keeps the divisions below valid.
    const Vec2 natural = m_Picture ? m_Picture->size : Vec2{1, 1};
    const bool keepsProportions = m_Mode == Mode::Automatic && !(m_Picture && IsNineSlice(*m_Picture));
    // A 200 by 100 picture given only a width of 50 gets 50 * 100 / 200 = 25 as its height. At
    // most one side is 0 in here.
    if (keepsProportions && !m_HasNaturalSize) {
        if (size.x == 0) size.x = size.y * natural.x / natural.y;
        if (size.y == 0) size.y = size.x * natural.y / natural.x;
    }
    SetSize({size.x > 0 ? size.x : natural.x, size.y > 0 ? size.y : natural.y});
}

void Sprite::Draw(Canvas& canvas, const DrawState& state) {
    DrawInto(canvas, state, Bounds());
}

void Sprite::DrawInto(Canvas& canvas, const DrawState& state, const Rect& box) const {
    if (!m_Picture || box.IsEmpty()) return;
    Paint paint = Tinted(state);
    paint.adds = m_Adds;
    // Mirrors about the middle of the box, taking x to left + right - x, so the picture stays
    // inside it.
    const Affine transform =
        m_IsFlipped ? state.transform * Affine::From({box.left + box.right, 0}, {-1, 1}) : state.transform;

    if (m_Mode != Mode::Automatic) {
        canvas.DrawPicture(*m_Picture, transform, box, m_Mode == Mode::Tiled ? Fill::Tiled : Fill::Stretched, paint);
    } else if (IsNineSlice(*m_Picture)) {
        canvas.DrawPicture(*m_Picture, transform, box, Fill::Sliced, paint);
    } else {
        canvas.DrawPicture(*m_Picture, transform, Fitted(m_Picture->size, box), Fill::Stretched, paint);
    }
}

void Texture::Draw(Canvas& canvas, const DrawState& state) {
    if (m_Image && !m_Image->pixels.empty()) canvas.DrawImage(m_Image, state.transform, Bounds(), Tinted(state));
}
