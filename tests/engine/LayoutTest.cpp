/*
 * Loads small XML layouts through the SceneTest fixture and checks either the tree that comes out
 * or the errors. The first two tests use Load, which demands an empty error text, and then look
 * widgets up with Find. The last one calls TryLoad and reads the error text itself, so it does not
 * touch the tree.
 */
#include "engine/SceneTest.h"

namespace {

using Layouts = SceneTest;

TEST_F(Layouts, TemplatesRepeatsAndPrefabsAreWrittenOutAndBound) {
    // The outer Box has side 60, so its Panel is 60 by 30 and its Label (60 - 20) * 2 = 80 wide.
    // The inner Box lands in the Slot and falls back on the defaults: side 100 gives 100 by 50,
    // and the empty labelField makes the "if" drop its Label.
    Load(R"xml(<Layout>
      <Template name="Box" side="100" labelField="">
        <Panel w="$side" h="$side/2"><Label if="$labelField" field="$labelField" w="($side - 20)*2"/><Slot/></Panel>
      </Template>
      <Node class="Probe" m_Speed="2.5">
        <Box side="60" labelField="m_Label" x="7"><Box/></Box>
        <Repeat of="left right" dx="30"><Node name="${item}Side" field="m_Pair[$i]" x="-5"/></Repeat>
        <Prefab field="m_Row"><Button click="Pick(1+2)"/></Prefab>
      </Node>
    </Layout>)xml");
    const Probe& probe = Find<Probe>();
    EXPECT_EQ(probe.m_Speed, 2.5f);
    EXPECT_EQ(probe.m_Label->Size().x, 80);
    EXPECT_EQ(probe.m_Label->GetNode().WorldPosition().x, 7);
    EXPECT_EQ(Find<Panel>(1).Size(), (Vec2{100, 50}));
    EXPECT_EQ(m_Loaded->GetAllBelow<Label>().size(), 1u);
    EXPECT_EQ(probe.m_Pair[1]->Name(), "rightSide");
    // The second turn of the Repeat has $i = 1 and is shifted by one dx: -5 + 30 = 25.
    EXPECT_EQ(probe.m_Pair[1]->Position().x, 25);

    // What a Prefab holds is not built with the tree. The Button exists only once it is
    // instantiated, and its handler then gets 1+2 as 3.
    EXPECT_TRUE(m_Loaded->GetAllBelow<Button>().empty());
    probe.m_Row->Instantiate<Button>(*m_Loaded).OnClick();
    EXPECT_EQ(TakeNotes(), "3");
}

// The pivot is the point of the widget that stands at its position.
TEST_F(Layouts, EachPivotPlacesTheWidgetAroundItsPosition) {
    // The corner is the left bottom one and y grows upwards, so "top" on a panel 40 high puts the
    // bottom edge at -40.
    const std::pair<const char*, Vec2> cases[] = {
        {"centre", {-50, -20}}, {"left", {0, -20}},   {"right", {-100, -20}},
        {"top", {-50, -40}},    {"bottom", {-50, 0}}, {"topleft", {0, -40}},
    };
    for (const auto& [pivot, corner] : cases) {
        Load(Format(R"(<Node class="Probe"><Panel pivot="{0}" w="100" h="40"/></Node>)", pivot));
        const Rect bounds = Find<Panel>().Bounds();
        EXPECT_EQ((Vec2{bounds.left, bounds.bottom}), corner) << pivot;
    }
}

TEST_F(Layouts, EveryMistakeIsNamedWithItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Nod/>", R"(unknown element or template "Nod")"},
        {R"(<Node class="Prob"/>)", R"(unknown class "Prob")"},
        {R"(<Node colour="1"/>)", R"(unknown attribute "colour")"},
        {R"(<Node x="1+"/>)", R"(unknown x "1+")"},
        {R"(<Node x="$left"/>)", R"(unknown parameter "left")"},
        {R"(<Sprite sprite="nothing"/>)", R"(unknown sprite "nothing")"},
        {R"(<Model model="nothing"/>)", R"(model "nothing")"},
        {R"(<Model model="chr" state="dance"/>)", R"(no state "dance")"},
        {R"(<Include layout="nothing"/>)", R"(unknown layout "nothing")"},
        {R"(<Include layout="test"/>)", "contains itself"},
        {R"(<Node field="m_Lable"/>)", R"(unknown field "m_Lable")"},
        {R"(<Node field="m_Label"/>)", "cannot hold this Node"},
        {R"(<Node field="m_Pair[2]"/>)", "cannot hold"},
        {R"(<Node field="m_Pair[0]"/><Node field="m_Pair[0]"/>)", "bound already"},
        {R"(<Node class="Needy"/>)", R"(field "m_Panel" of Needy is not bound)"},
        {R"(<Button click="Clack"/>)", R"(unknown handler "Clack")"},
        {R"(<Button click="Pick"/>)", "takes a number"},
        {R"(<Prefab><Button click="Clack"/></Prefab>)", R"(unknown handler "Clack")"},
        {"<Node></Panel>", "mismatch"},
    };
    for (const auto& [mistake, message] : cases) {
        const std::string errors = TryLoad(Format("<Node class=\"Probe\">\n{0}</Node>", mistake));
        EXPECT_THAT(errors, testing::HasSubstr(message)) << mistake;
        EXPECT_THAT(errors, testing::StartsWith("test.xml:")) << mistake;
        if (!errors.ends_with("itself")) {
            EXPECT_THAT(errors, testing::StartsWith("test.xml:2: ")) << mistake;
        }
    }
}

}  // namespace
