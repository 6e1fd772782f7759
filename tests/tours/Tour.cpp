#include "tours/Tour.h"

#include "core/options/LanguageSelectWindow.h"
#include "playtest/Inspector.h"

namespace {

// Every window has a main panel. One that is wired by numbers has none until it is set up.
std::set<std::string> WindowClasses(bool onlyShowing) {
    std::set<std::string> names;
    for (Behaviour* object : Scene::Current().Root().GetAllBelow<Behaviour>()) {
        if (!object->Class() || !object->Class()->FindField("m_MainPanel")) continue;
        const Node* panel = Inspector::FieldOf(*object, "m_MainPanel");
        if (!onlyShowing || (panel && panel->IsActiveInHierarchy())) names.insert(object->Class()->name);
    }
    return names;
}

using Tours = GameTest;

TEST_F(Tours, ShowEveryWindow) {
    std::set<std::string> unseen = WindowClasses(false);
    Erase();
    for (const Tour::Factory make : Tour::All()) {
        for (const std::string& shown : std::unique_ptr<Tour>(make())->TakeIn(Language::English)) unseen.erase(shown);
    }
    EXPECT_THAT(unseen, testing::IsEmpty());
}

}  // namespace

bool Tour::Register(const char* suite, const char* file, int line, Factory make) {
    All().push_back(make);
    return testing::RegisterTest(suite, "InEveryLanguage", nullptr, nullptr, file, line, make) != nullptr;
}

std::vector<Tour::Factory>& Tour::All() {
    static std::vector<Factory> all;
    return all;
}

void Tour::TestBody() {
    const char* chosen = std::getenv("LANGUAGES");
    for (const std::string_view number : Split(chosen ? chosen : "0,1,2,3,4,5", ','))
        TakeIn(Parse<int>(number).value());
}

std::set<std::string> Tour::TakeIn(int language) {
    SCOPED_TRACE(Format("in language {0}", language));
    m_Options.edition = language == Language::Korean ? Language::Korean : Language::English;
    Launch();
    Main::m_LanguageSelectWindow->Select(language);
    Walk();
    Erase();
    return std::exchange(m_Shown, {});
}

void Tour::Look(std::string_view name, double settleSeconds) {
    // A game that has quit shows nothing new, and its picture would only repeat the last frame.
    ASSERT_FALSE(m_Driver->GetScene().HasEnded()) << "the game has quit before " << name;
    Step(settleSeconds);
    EXPECT_THAT(Inspector::Problems(), testing::IsEmpty()) << "at " << name;
    m_Shown.merge(WindowClasses(true));
    if (const char* folder = std::getenv("SHOTS")) {
        std::filesystem::create_directories(folder);
        Do(Format("shot {0}/{1}-{2}.png", folder, name, SelectedLanguage()));
    }
}
