#pragma once

#include <array>

#include "core/GameTypes.h"
#include "engine/Engine.h"

// Switches the language for the rest of the run. Captions change at once; other texts when they are next built.
class LanguageSelectWindow : public Behaviour {
public:
    static void Describe(Schema<LanguageSelectWindow>& schema);

    void OpenWindow();
    void CloseWindow();

    void Click0() { Select(Language::Korean); }
    void Click1() { Select(Language::English); }
    void Click2() { Select(Language::Japanese); }
    void Click3() { Select(Language::SimplifiedChinese); }
    void Click4() { Select(Language::TraditionalChinese); }
    void Click5() { Select(Language::Spanish); }
    void Select(int language);

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    void ChangeLabelText();

    Node* m_UIRoot = nullptr;
    std::array<Toggle*, Language::Count> m_Btns{};
};

// Gives a sprite the picture of the selected language, when asked to.
class LanguageUISprite : public Behaviour {
public:
    static void Describe(Schema<LanguageUISprite>& schema);

    void UpdateSprite();

private:
    Sprite* m_Target = nullptr;
    std::array<const Picture*, Language::Count> m_Sprite{};
};

// The engine has one kind of sprite, inside windows and out.
using LanguageSprite = LanguageUISprite;

// Shapes Han characters as that language's readers know them.
void UseGlyphFormsOf(int language);
