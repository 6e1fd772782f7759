/*
 * Holds a text with its style and caches the layout made from them. SetText and Relayout drop the
 * cached block, and Block builds it anew on the next call, also when the box has changed size
 * since.
 */
#include "engine/ui/Label.h"

#include "engine/layout/Attributes.h"

namespace {

constexpr float DefaultHeightPerSize = 1.35f;

}  // namespace

void Label::SetText(std::string_view text) {
    if (text == m_Text) return;
    m_Text = text;
    m_Block.reset();
}

std::string Label::PlainText() const {
    return m_Style.hasMarkup ? WithoutMarkup(m_Text) : m_Text;
}

const TextBlock& Label::Block() {
    if (!m_Block || m_BlockSize != Size()) {
        m_BlockSize = Size();
        m_Block = std::make_unique<TextBlock>(m_Text, m_Style, m_BlockSize);
    }
    return *m_Block;
}

void Label::Configure(Attributes& attributes) {
    attributes.Read("text", m_Text);
    attributes.Read("size", m_Style.size);
    attributes.Read("minSize", m_Style.minSize);
    attributes.Read("outline", m_Style.outline);
    attributes.Read("outlineColor", m_Style.outlineColor);
    attributes.Read("wrap", m_Style.wraps);
    attributes.Read("markup", m_Style.hasMarkup);
    attributes.Choose("align", m_Style.horizontal,
                      {{"left", Align::Start}, {"centre", Align::Centre}, {"right", Align::End}});
    attributes.Choose("valign", m_Style.vertical,
                      {{"top", Align::Start}, {"centre", Align::Centre}, {"bottom", Align::End}});
    // Keeps minSize from exceeding size, even when the layout gives only a small size.
    m_Style.minSize = std::min(m_Style.minSize, m_Style.size);

    // A label stands on the edge that its text keeps to.
    SetPivot({static_cast<float>(m_Style.horizontal) / 2, 0.5f});
    // The defaults go in before Widget::Configure, which may replace them; the width of 0 marks
    // one that was not given. A size of 20 gives a height of 27.
    SetSize({0, m_Style.size * DefaultHeightPerSize});
    Widget::Configure(attributes);
    if (Size().x <= 0) attributes.Fail("a label needs a width");
}

void Label::Draw(Canvas& canvas, const DrawState& state) {
    if (m_Text.empty()) return;
    // The block is drawn about its centre, so it is moved to that of the box.
    canvas.DrawText(Block(), state.transform * Affine::From(Bounds().Centre()), Tinted(state).color);
}
