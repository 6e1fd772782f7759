#include "app/classes/Classes.h"
#include "core/options/LanguageSelectWindow.h"
#include "core/options/OptionWindow.h"
#include "core/progress/QuestListWindow.h"
#include "engine/base/Resources.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/LayoutLibrary.h"
#include "support/GameTest.h"
#include "ui/IDManager.h"
#include "ui/LoadingWindow.h"
#include "ui/MyPanelManager.h"

namespace {

class WindowFramework : public GameTest {
protected:
    // Adds a piece of layout to the running game.
    static Node& Add(const std::string& xml) {
        LayoutErrors errors;
        LayoutLibrary library(errors);
        library.AddFolder(ResourceFolder() / "scene/ui");
        library.Add("test", xml);
        Node& node =
            LayoutBuilder(GameClasses(), errors).Build(library.Expand("test").value(), Scene::Current().Root());
        EXPECT_EQ(errors.Text(), "");
        node.Wake();
        return node;
    }
};

TEST_F(WindowFramework, TheSortingOrderDecidesWhichWindowIsSharp) {
    const Node& options = *Main::m_OptionWindow->m_MainPanel;
    const Node& languages = *Main::m_LanguageSelectWindow->m_MainPanel;
    EXPECT_FALSE(Scene::Current().IsBlurOn());
    Main::m_LanguageSelectWindow->OpenWindow();
    Main::m_OptionWindow->OpenWindow();
    EXPECT_EQ(languages.GetLayer(), Layer::UI);
    EXPECT_EQ(options.Children().back()->GetLayer(), Layer::UI_Blur);

    Main::m_LanguageSelectWindow->CloseWindow();
    EXPECT_EQ(options.GetLayer(), Layer::UI);
    Tap("OptionWindow.ClickBlurOff");
    EXPECT_TRUE(Scene::Current().IsBlurOn()) << "the option only keeps it from coming on";
    Main::m_OptionWindow->CloseWindow();
    Main::m_OptionWindow->OpenWindow();
    EXPECT_FALSE(Scene::Current().IsBlurOn());
}

TEST_F(WindowFramework, AWindowReopenedWhileItSlidesAwayStays) {
    OptionWindow& window = *Main::m_OptionWindow;
    window.OpenWindow();
    Step(0.5);
    window.CloseWindow();
    EXPECT_TRUE(Try("tap OptionWindow.ClickSound").error) << "a closing window takes no touches";
    Step(0.2);
    window.OpenWindow();
    Step(1);
    EXPECT_TRUE(window.m_MainPanel->IsActive());
    EXPECT_EQ(window.m_MainPanel->Position().y, 0);

    window.CloseWindow();
    Step(0.3);
    EXPECT_FALSE(window.m_MainPanel->IsActive());
}

TEST_F(WindowFramework, TheLoadingOverlayReopenedWhileItFadesStays) {
    LoadingWindow& loading = *Main::m_LoadingWindow;
    loading.OpenWindow();
    loading.CloseWindow();
    Step(0.2);
    loading.OpenWindow();
    Step(1);
    EXPECT_TRUE(loading.m_MainPanel->IsActive());
    EXPECT_EQ(loading.m_MainPanel->Alpha(), 1);
}

TEST_F(WindowFramework, BoxesComeInTheirOrderAndDeletionTakesThreeAnswers) {
    Ask(GameMessageType::DeleteAccount1, Text::AskDeleteAccount);
    ShowNotice("between");
    Do("step 0.1\ntap MessageBoxManager.ClickYes");
    EXPECT_FALSE(IsShowing("MessageBoxManager.m_NoBtn"));
    EXPECT_EQ(TakeNotice(), "between");
    Do("step 0.1\ntap MessageBoxManager.ClickYes");
    EXPECT_EQ(TakeNotice(), ErrorList::GetErrorText(Text::AskDeleteAccountAgain));
    EXPECT_FALSE(Try("step 1").hasQuit);
}

TEST_F(WindowFramework, ALongListFillsOnlyTheRowsAroundItsView) {
    Node& node = Add(R"(<List h="400" cellH="100" columns="2" cellW="100"><Label w="90"/></List>)");
    RowList& list = *node.Get<RowList>();
    const auto number = [](Node& row, int i) { row.Get<Label>()->SetText(ToText(i)); };
    const auto textAt = [&](Vec2 point) {
        for (const Label* label : list.Rows<Label>()) {
            if (label->GetNode().WorldPosition() == point) return label->Text();
        }
        return std::string("none");
    };

    list.Fill(5000, number);
    EXPECT_LT(node.GetAllBelow<Label>().size(), 200u);
    EXPECT_EQ(textAt({50, 150}), "1");
    node.Get<ScrollView>()->ScrollTo(1);
    Step(0.1);
    EXPECT_EQ(textAt({50, -150}), "4999");

    list.Fill(3, number);
    EXPECT_EQ(textAt({-50, 50}), "2");
    EXPECT_EQ(std::ranges::count_if(node.GetAllBelow<Label>(), &Label::IsActiveInHierarchy), 3);
}

TEST_F(WindowFramework, ABannerFliesThroughAndAHeartBeatsInPairs) {
    Node& banner = Add(R"(<Node class="MyPanelManager" m_CurAction="LeftToRightCenterSlow" active="false"/>)");
    banner.Get<MyPanelManager>()->BringIn();
    EXPECT_FLOAT_EQ(banner.Position().x, -1536);
    Step(1.6);
    EXPECT_NEAR(banner.Position().x, 0, 1);
    Step(1.6);
    EXPECT_FALSE(banner.IsActive());

    Node& heart = Add(R"(<Lively m_HeartBeat="true" m_HeartBeatTime="0.2"/>)");
    std::string beats;
    Step(0.1 + 1.0 / Time::FramesPerSecond);
    for (int i = 0; i < 11; ++i) {
        Step(0.2);
        beats += heart.Scale().x > 1.1f ? 'O' : '.';
    }
    EXPECT_EQ(beats, "O.O......O.");
}

TEST_F(WindowFramework, AModelRootHoldsOnlyItsNewestModelAndLiftsIt) {
    Node& root = Add(R"(<Node class="CharSortOrderController" m_CurSortOrder="10"/>)");
    const Handle<Model> first = &PlaceModel(root, "chr");
    const Handle<Model> second = &PlaceModel(root, "chr");
    Step(0.1);
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetNode().Lift(), 13);
}

}  // namespace
