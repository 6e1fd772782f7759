#pragma once

#include "engine/base/InputEvent.h"
#include "engine/ui/Sprite.h"

// A box that the player types into. Its text has no line breaks and no character that the typeface lacks, and is never
// read as markup. A child named "Placeholder" shows while it is empty.
class TextInput : public Sprite {
public:
    std::string Text() const;
    void SetText(std::string_view text);

    // What the player does while it has the focus.
    void Insert(std::string_view text);
    void Compose(std::string_view text);
    // Makes what the input method has so far part of the text, and gives it.
    std::string CommitDraft();
    void Edit(Key key);

    void Configure(Attributes& attributes) override;
    Signal* FindSignal(std::string_view name) override { return name == "submit" ? &m_Submitted : nullptr; }
    void Draw(Canvas& canvas, const DrawState& state) override;
    bool TakesTouches() const override { return true; }
    bool WorksByTouch() const override { return true; }
    void OnPress(Vec2 screenPoint) override;
    void OnDisable() override;

private:
    bool HasFocus() const;
    void Changed();
    Rect TextArea() const;
    const TextBlock& Block();
    // Where the block's origin lies, so that the caret is in view.
    Vec2 BlockOrigin();

    std::u32string m_Text;
    std::u32string m_Composition;  // Stands at the caret, and is not yet part of the text.
    size_t m_Caret = 0;
    int m_Limit = 100;
    TextStyle m_Style;
    Color m_TextColor;
    std::unique_ptr<TextBlock> m_Block;
    double m_BlinkStart = 0;
    Signal m_Submitted;
};
