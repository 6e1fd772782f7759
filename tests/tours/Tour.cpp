#include "tours/Tour.h"

#include "core/options/LanguageSelectWindow.h"
#include "playtest/Inspector.h"

void Tour::InEveryLanguage(const std::function<void()>& walk) {
    const char* chosen = std::getenv("LANGUAGES");
    for (const std::string_view number : Split(chosen ? chosen : "0,1,2,3,4,5", ',')) {
        const int language = Parse<int>(number).value();
        SCOPED_TRACE(Format("in language {0}", language));
        m_Options.edition = language == Language::Korean ? Language::Korean : Language::English;
        Launch();
        Main::m_LanguageSelectWindow->Select(language);
        walk();
        Erase();
    }
}

void Tour::Look(std::string_view name, double settleSeconds) {
    Step(settleSeconds);
    EXPECT_THAT(Inspector::Problems(), testing::IsEmpty()) << "at " << name;
    if (const char* folder = std::getenv("SHOTS")) {
        std::filesystem::create_directories(folder);
        Do(Format("shot {0}/{1}-{2}.png", folder, name, SelectedLanguage()));
    }
}
