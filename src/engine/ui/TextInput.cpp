/*
 * Edits text with a caret, and shows the draft of an input method in place. m_Text holds what is
 * committed, m_Composition the draft, and m_Caret the index in m_Text at which the draft is
 * displayed. Changes to them end in Changed, which drops the cached block; Block builds it again
 * for drawing, caret placement and hit tests. Focus is kept by the scene's input, which this class
 * asks and tells.
 */
#include "engine/ui/TextInput.h"

#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/layout/Attributes.h"
#include "engine/scene/Scene.h"

namespace {

constexpr Vec2 Padding{20, 10};
constexpr float EndlessLine = 20000;
constexpr float StrokeWidth = 2;
constexpr double BlinkPeriod = 1;

bool IsControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character < 0xA0);
}

// One that the typeface lacks, such as an emoji, would show as a gap here and wherever the text is shown to others.
bool HasGlyph(char32_t character) {
    // Without markup, a character that could open a tag is tested as itself.
    const TextStyle plain{.hasMarkup = false};
    return !TextBlock(EncodeUtf8(std::u32string(1, character)), plain, {EndlessLine, EndlessLine}).HasMissingGlyphs();
}

}  // namespace

std::string TextInput::Text() const {
    return EncodeUtf8(m_Text);
}

void TextInput::SetText(std::string_view text) {
    m_Text.clear();
    m_Caret = 0;
    Insert(text);
}

void TextInput::Insert(std::string_view text) {
    m_Composition.clear();
    for (const char32_t character : DecodeUtf8(text)) {
        // Skips the unfit characters and keeps the rest; the limit counts code points, not bytes.
        if (IsControl(character) || !HasGlyph(character) || std::ssize(m_Text) >= m_Limit) continue;
        m_Text.insert(m_Caret++, 1, character);
    }
    Changed();
}

void TextInput::Compose(std::string_view text) {
    m_Composition = DecodeUtf8(text);
    Changed();
}

std::string TextInput::CommitDraft() {
    // Copied first, as Insert clears m_Composition. The result is the whole draft, including
    // characters that Insert leaves out.
    std::string draft = EncodeUtf8(m_Composition);
    if (!draft.empty()) Insert(draft);
    return draft;
}

void TextInput::Edit(Key key) {
    // The input method has the keys until it commits.
    if (!m_Composition.empty()) return;
    switch (key) {
        case Key::Backspace:
            if (m_Caret > 0) m_Text.erase(--m_Caret, 1);
            break;
        case Key::Delete: m_Text.erase(m_Caret, 1); break;
        // The comparison counts as 1 or 0, so the caret stops at the start.
        case Key::Left: m_Caret -= m_Caret > 0; break;
        case Key::Right: m_Caret += m_Caret < m_Text.size(); break;
        case Key::Home: m_Caret = 0; break;
        case Key::End: m_Caret = m_Text.size(); break;
        case Key::Enter: m_Submitted.Emit(); break;
        default: return;
    }
    Changed();
}

void TextInput::Changed() {
    m_Block.reset();
    // The blink starts over, so the caret shows right after a change.
    m_BlinkStart = Time::Real();
    if (Node* hint = GetNode().FindChild("Placeholder")) hint->SetActive(m_Text.empty() && m_Composition.empty());
}

void TextInput::Configure(Attributes& attributes) {
    Sprite::Configure(attributes);
    attributes.Read("limit", m_Limit);
    attributes.Read("size", m_Style.size);
    attributes.Read("wrap", m_Style.wraps);
    attributes.Read("textColor", m_TextColor);
    m_Style.hasMarkup = false;
    m_Style.horizontal = Align::Start;
    m_Style.vertical = m_Style.wraps ? Align::Start : Align::Centre;
}

bool TextInput::HasFocus() const {
    return Scene::Current().Input().Focus() == this;
}

Rect TextInput::TextArea() const {
    return Rect::Around(Bounds().Centre(), Size() - Padding * 2);
}

const TextBlock& TextInput::Block() {
    if (!m_Block) {
        // Inserted into a copy, so m_Text stays free of the draft.
        const std::string shown = EncodeUtf8(std::u32string(m_Text).insert(m_Caret, m_Composition));
        const Vec2 box{m_Style.wraps ? TextArea().Width() : EndlessLine, TextArea().Height()};
        m_Block = std::make_unique<TextBlock>(shown, m_Style, box);
    }
    return *m_Block;
}

Vec2 TextInput::BlockOrigin() {
    const Rect area = TextArea();
    if (m_Style.wraps) return area.Centre();
    // The text starts half of EndlessLine left of the block's centre, so a centre placed here puts
    // that start at the left edge of the area.
    const float start = area.left + EndlessLine / 2;
    const float caret = start + Block().CaretPosition(m_Caret + m_Composition.size()).x;
    // With the area from 0 to 300 and the caret at 350, the text moves 50 to the left; a caret
    // short of the right edge moves nothing.
    return {start - std::max(0.f, caret - area.right), area.Centre().y};
}

void TextInput::Draw(Canvas& canvas, const DrawState& state) {
    Sprite::Draw(canvas, state);
    const Affine transform = state.transform * Affine::From(BlockOrigin());
    const Color color = m_TextColor * state.paint.color;
    // A little larger than the text area, so a caret at its edge is not cut.
    canvas.SetClip(state.clip.Intersection(state.transform.Apply(TextArea().Grown(2 * StrokeWidth))));
    canvas.DrawText(Block(), transform, color);

    const Vec2 caret = Block().CaretPosition(m_Caret + m_Composition.size());
    if (!m_Composition.empty()) {
        const float underline = caret.y - m_Style.size * 0.6f;
        canvas.DrawRect(transform, {Block().CaretPosition(m_Caret).x, underline - StrokeWidth, caret.x, underline},
                        color);
    }
    // Shown for the first half of each second since the last change.
    if (HasFocus() && std::fmod(Time::Real() - m_BlinkStart, BlinkPeriod) < BlinkPeriod / 2) {
        canvas.DrawRect(transform, Rect::Around(caret, {StrokeWidth, m_Style.size * 1.1f}), color);
    }
    canvas.SetClip(state.clip);
}

void TextInput::OnPress(Vec2 screenPoint) {
    Scene::Current().Input().SetFocus(this);
    if (!m_Composition.empty()) return;

    // Taken before the loop, because BlockOrigin depends on the caret that the loop moves.
    const Vec2 point = ToLocal(screenPoint) - BlockOrigin();
    const auto distanceTo = [&](size_t caret) { return (Block().CaretPosition(caret) - point).Length(); };
    // Includes size() itself, since the caret can stand after the last character.
    for (size_t caret = 0; caret <= m_Text.size(); ++caret) {
        if (distanceTo(caret) < distanceTo(m_Caret)) m_Caret = caret;
    }
    Changed();
}

void TextInput::OnDisable() {
    // Focus held by another widget is left alone.
    if (HasFocus()) Scene::Current().Input().SetFocus(nullptr);
}
