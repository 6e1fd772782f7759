/*
 * Applies a language choice to the running screen. Select stores the index in the user data,
 * switches the glyph forms, then lays out the labels and refreshes the captions. Pictures do not
 * follow by themselves: a LanguageUISprite changes when its UpdateSprite runs.
 */
#include "core/options/LanguageSelectWindow.h"

#include "core/Game.h"
#include "ui/IDManager.h"

void LanguageSelectWindow::Describe(Schema<LanguageSelectWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_UIRoot).FIELD(m_Btns);
    schema.HANDLER(CloseWindow);
    schema.HANDLER(Click0).HANDLER(Click1).HANDLER(Click2).HANDLER(Click3).HANDLER(Click4).HANDLER(Click5);
}

void LanguageSelectWindow::OpenWindow() {
    if (m_isVisible) return;
    m_Btns[SelectedLanguage()]->SetOn(true);
    ShowWindow(*this);
}

void LanguageSelectWindow::CloseWindow() {
    HideWindow(*this);
}

void LanguageSelectWindow::Select(int language) {
    Main::m_UserData->m_SelectedLanguageIndex = language;
    // Set before the labels are laid out again, so that the new layout uses the new forms.
    UseGlyphFormsOf(language);
    // A text that reads the same in the new language, as Han characters often do, still takes its shapes.
    for (Label* label : Scene::Current().Root().GetAllBelow<Label>()) label->Relayout();
    ChangeLabelText();
}

void LanguageSelectWindow::ChangeLabelText() {
    // Only captions below m_UIRoot change here, while the relayout in Select starts from the root
    // of the scene.
    for (WidgetID* id : m_UIRoot->GetAllBelow<WidgetID>()) id->ShowCaption();
}

void LanguageUISprite::Describe(Schema<LanguageUISprite>& schema) {
    schema.FIELD(m_Target).FIELD(m_Sprite).HANDLER(UpdateSprite);
}

void LanguageUISprite::UpdateSprite() {
    // A language without a picture keeps the current sprite.
    if (const Picture* picture = m_Sprite[SelectedLanguage()]) m_Target->SetSprite(picture->name);
}

void UseGlyphFormsOf(int language) {
    switch (language) {
        case Language::Japanese: return SetGlyphForms(GlyphForms::Japanese);
        case Language::SimplifiedChinese: return SetGlyphForms(GlyphForms::SimplifiedChinese);
        case Language::TraditionalChinese: return SetGlyphForms(GlyphForms::TraditionalChinese);
        // English and Spanish end here too, along with any number outside the cases.
        default: return SetGlyphForms(GlyphForms::Korean);
    }
}
