#pragma once

#include "engine/ui/Widget.h"

// A text in a box. It is laid out only when it is drawn or measured.
class Label : public Widget {
public:
    const std::string& Text() const { return m_Text; }
    void SetText(std::string_view text);
    // The text as the player reads it.
    std::string PlainText() const;

    const TextBlock& Block();
    // Lays the text out again when it is next drawn, as the glyph forms in use may have changed.
    void Relayout() { m_Block.reset(); }

    void Configure(Attributes& attributes) override;
    void Draw(Canvas& canvas, const DrawState& state) override;

private:
    std::string m_Text;
    TextStyle m_Style;
    std::unique_ptr<TextBlock> m_Block;
    Vec2 m_BlockSize;
};
