/*
 * Loads small scenes from XML, sends them pointer, key and text events, and checks what the
 * widgets did. Handlers named in the XML leave notes, which TakeNotes returns and clears, so each
 * check sees what happened since the one before; other results are read from the widgets or from a
 * fresh DrawList. Held fingers, focus and held keys last from one Send to the next, so the steps
 * within a test build on each other and cannot be reordered freely.
 */
#include "engine/SceneTest.h"
#include "engine/scene/DrawList.h"

namespace {

using enum InputEvent::Kind;

InputEvent At(InputEvent::Kind kind, float x, float y, int pointer = InputEvent::Mouse) {
    return {.kind = kind, .pointer = pointer, .position = {x, y}};
}

// Sends no release, so a key that the scene takes counts as held from then on.
InputEvent Stroke(Key key) {
    return {.kind = KeyDown, .key = key};
}

// Sends what was typed into its input.
class Sender : public Behaviour {
public:
    static void Describe(Schema<Sender>& schema) {
        schema.FIELD(m_Input);
        schema.HANDLER(Send);
    }

    // Reads m_Input unguarded, so a scene may call this only if one of its inputs is bound by
    // field="m_Input".
    void Send() { Note(m_Input->Text()); }

    TextInput* m_Input = nullptr;
};

class Input : public SceneTest {
protected:
    // Uses the mouse as its pointer, so it never stands for one of the numbered fingers.
    void Tap(float x, float y) { Send({At(PointerDown, x, y), At(PointerUp, x, y)}); }
};

TEST_F(Input, TheFrontmostWidgetTakesTheTouch) {
    Load(R"xml(<Node class="Probe">
      <Panel order="20"><Button click="Pick(1)" x="-200" w="80" h="80"/><Rect x="200" w="80" h="80" blocks="true"/></Panel>
      <Button click="Pick(2)" w="600" h="100"/>
      <Button click="Pick(3)" w="80" h="80" z="5"/>
      <Button click="Pick(4)" x="100" w="80" h="80" enabled="false"/>
      <Panel x="-100" w="20" h="20" clip="true"><Button click="Pick(5)" w="80" h="80"/></Panel>
    </Node>)xml");
    // At 0 the wide button wins although Pick(3) comes later, because z="5" puts that one behind
    // it. At 200 and 100 the blocking rectangle and the disabled button swallow the touch instead
    // of passing it on. The clipped panel spans -110 to -90, so at -120 its button is cut off and
    // the wide one is hit.
    for (const auto& [x, expected] : {std::pair{-200, "1"}, {0, "2"}, {200, ""}, {100, ""}, {-100, "5"}, {-120, "2"}}) {
        Tap(x, 0);
        EXPECT_EQ(TakeNotes(), expected) << x;
    }
}

TEST_F(Input, AButtonSmallerThanAFingertipTakesTheTouchesAroundIt) {
    Load(R"(<Button class="Probe" click="Click" w="20" h="20"/>)");
    // The button ends at 10, so a touch 15 units outside it still counts and one 30 units outside
    // does not.
    for (const auto& [x, expected] : {std::pair{25, "click"}, {-25, "click"}, {40, ""}}) {
        Tap(x, 0);
        EXPECT_EQ(TakeNotes(), expected) << x;
    }
}

TEST_F(Input, EveryPressIsReleasedButOnlyOneThatEndsOnTheButtonClicks) {
    Load(R"(<Button class="Probe" click="Click" press="Down" release="Up" w="100" h="100"/>)");
    Tap(0, 0);
    EXPECT_EQ(TakeNotes(), "down up click");

    // The release comes although the finger lifts far from the button; only the click is lost.
    Send({At(PointerDown, 0, 0), At(PointerMove, 300, 0), At(PointerUp, 300, 0)});
    EXPECT_EQ(TakeNotes(), "down up");
    // The pause already released the button, so the lift that follows adds neither a second
    // release nor a click.
    Send({At(PointerDown, 0, 0), {.kind = Pause}, At(PointerUp, 0, 0)});
    EXPECT_EQ(TakeNotes(), "down up");
    Send({At(PointerDown, 0, 0), At(PointerCancel, 0, 0), At(PointerUp, 0, 0)});
    EXPECT_EQ(TakeNotes(), "down up");

    Send({At(PointerDown, 0, 0)});
    // Hiding the button releases it at once, before the finger lifts.
    m_Loaded->SetActive(false);
    EXPECT_EQ(TakeNotes(), "down up");
    Send({At(PointerUp, 0, 0)});
    EXPECT_EQ(TakeNotes(), "");
}

// A button laid over art beside it, because it hides while the art stays, sinks the art with it.
TEST_F(Input, AHeldButtonSinksItselfOrAllThatLiesBesideItButNotUnderTheFinger) {
    Load(R"xml(<Node class="Probe">
      <Node x="-200"><Rect x="10" w="80" h="80"/><Button click="Pick(1)" x="10" w="80" h="80" sinks="parent"/></Node>
      <Node x="200"><Rect w="80" h="80"/><Button click="Pick(2)" w="80" h="80"><Rect w="80" h="80"/></Button></Node>
    </Node>)xml");
    // Builds a new list for each call, so it measures where the rectangle is drawn now. One that
    // is not drawn gives an empty Rect.
    const auto drawn = [&](int rect) {
        const DrawList list(m_Scene.Root());
        for (const DrawList::Item& item : list.Items()) {
            if (item.widget == &Find<ColorRect>(rect)) return item.ScreenBounds();
        }
        return Rect{};
    };
    const Rect atRest[] = {drawn(0), drawn(1), drawn(2)};
    const struct {
        // The first button sinks its parent and with it rectangle 0. The second sinks itself with
        // its child, rectangle 2, while rectangle 1 beside it stays.
        float x;
        std::array<bool, 3> sinks;
    } cases[] = {{-190, {true, false, false}}, {200, {false, false, true}}};
    for (const auto& [x, sinks] : cases) {
        Send({At(PointerDown, x, 0)});
        for (int rect = 0; rect < 3; ++rect) {
            const Rect shown = drawn(rect);
            // A sunk tile shrinks to nine tenths, 80 to 72, and moves down by 3. Its centre keeps
            // its x: the first tile lies 10 off its parent's origin, and shrinking about that
            // origin would shift it by 1.
            EXPECT_EQ(shown.Width(), sinks[rect] ? 72 : 80) << x << " " << rect;
            const Vec2 centre = atRest[rect].Centre() + Vec2{0, sinks[rect] ? -3.f : 0};
            EXPECT_EQ(shown.Centre(), centre) << x << " " << rect;
        }
        // At the very edge, where the drawn tile no longer reaches.
        Send({At(PointerUp, x + 39, 0)});
        EXPECT_EQ(TakeNotes(), x < 0 ? "1" : "2");
        EXPECT_EQ(drawn(0).Width(), 80);
    }

    Send({At(PointerDown, -190, 0)});
    Find<Button>(0).GetNode().SetActive(false);
    EXPECT_EQ(drawn(0).Width(), 80) << "a button that hides while held lets go of the art";
}

TEST_F(Input, ADragThatStartsOnARowScrollsWithMomentumAndDoesNotClick) {
    Load(R"(<ScrollView class="Probe" w="400" h="400"><Grid cellH="100">
      <Repeat count="40"><Button click="Click" w="400" h="100"/></Repeat>
    </Grid></ScrollView>)");
    const ScrollView& view = Find<ScrollView>();
    Send({At(PointerDown, 0, -150, 0)});
    for (int i = 1; i <= 4; ++i) Send({At(PointerMove, 0, -150 + 40 * i, 0)});
    // The finger went from -150 to 10, and the list follows it for all 160 units, with nothing
    // lost to the distance that tells a drag from a tap.
    EXPECT_EQ(view.Offset(), 160);
    Send({At(PointerUp, 0, 10, 0)});
    Frames(3);
    // Well past 160 without a finger on it, so the list glides on.
    EXPECT_GT(view.Offset(), 220);

    // The touch that stops the list is no click either; the next one is.
    Tap(0, 0);
    EXPECT_EQ(TakeNotes(), "");
    Tap(0, 0);
    EXPECT_EQ(TakeNotes(), "click");

    Send({{.kind = Wheel, .notches = -1000}});
    // 40 rows of 100 make 4000, and the view shows 400 of them, so the offset stops at 3600
    // however far the wheel turns.
    EXPECT_EQ(view.Offset(), 3600);
}

TEST_F(Input, OneFingerAtATimeWorksTheControlsAndAStickWorksBesideThem) {
    Load(R"xml(<Node class="Probe">
      <Button press="Down" release="Up" click="Pick(1)" x="-200" y="300" w="80" h="80"/>
      <Button click="Pick(2)" y="300" w="80" h="80"/>
      <Button press="Pick(3)" release="Pick(4)" x="200" y="300" w="80" h="80"/>
      <Rect y="-300" w="80" h="80" blocks="true"/>
      <Button x="200" y="-300" w="80" h="80" enabled="false"/>
      <ScrollView w="400" h="400"><Grid cellH="100">
        <Repeat count="40"><Button click="Click" w="400" h="100"/></Repeat>
      </Grid></ScrollView>
    </Node>)xml");
    // Makes the third button the stick of the cases below, which may be held while another finger
    // works the other controls.
    Find<Button>(2).SetOwnFinger(true);
    const ScrollView& list = Find<ScrollView>();
    struct Case {
        std::vector<InputEvent> events;
        std::string notes;
    };
    // The cases run in order on one scene, and a finger left down stays down for the next. Finger
    // 0 keeps the stick from "3 2" on, so fingers 2 and 3 get nothing from it, and "4" comes only
    // when 0 lifts two cases later.
    const Case cases[] = {
        // A second finger on another button, or on the one held, touches nothing, whichever lifts first.
        {{At(PointerDown, -200, 300, 0), At(PointerDown, 0, 300, 1), At(PointerUp, 0, 300, 1),
          At(PointerUp, -200, 300, 0)},
         "down up 1"},
        {{At(PointerDown, -200, 300, 0), At(PointerDown, -200, 300, 1), At(PointerUp, -200, 300, 1),
          At(PointerUp, -200, 300, 0)},
         "down up 1"},
        // Nor does it once the first has lifted.
        {{At(PointerDown, -200, 300, 0), At(PointerDown, 0, 300, 1), At(PointerUp, -200, 300, 0),
          At(PointerUp, 0, 300, 1)},
         "down up 1"},
        // A finger resting on what only blocks touches, or on a disabled button, holds nothing.
        {{At(PointerDown, 0, -300, 0), At(PointerDown, 0, 300, 1), At(PointerUp, 0, 300, 1), At(PointerUp, 0, -300, 0)},
         "2"},
        {{At(PointerDown, 200, -300, 0), At(PointerDown, 0, 300, 1), At(PointerUp, 0, 300, 1),
          At(PointerUp, 200, -300, 0)},
         "2"},
        // The stick's finger and another work side by side; the stick takes no second finger.
        {{At(PointerDown, 200, 300, 0), At(PointerDown, 0, 300, 1), At(PointerUp, 0, 300, 1)}, "3 2"},
        {{At(PointerDown, 200, 300, 2), At(PointerUp, 200, 300, 2), At(PointerDown, 200, 300, 3)}, ""},
        {{At(PointerUp, 200, 300, 3), At(PointerUp, 200, 300, 0)}, "4"},
        {{At(PointerDown, 0, 300, 1), At(PointerDown, 200, 300, 0), At(PointerUp, 200, 300, 0),
          At(PointerUp, 0, 300, 1)},
         "3 4 2"},
    };
    for (const Case& test : cases) {
        Send(test.events);
        EXPECT_EQ(TakeNotes(), test.notes);
    }

    // While one finger drags the list, another neither taps a row nor drags it.
    Send({At(PointerDown, 0, -150, 0), At(PointerMove, 0, -100, 0), At(PointerDown, 0, 0, 1),
          At(PointerMove, 0, 100, 1)});
    // Only the first finger's way from -150 to -100 counts; the 100 units of the second add
    // nothing.
    EXPECT_EQ(list.Offset(), 50);
    Send({At(PointerUp, 0, 100, 1)});
    Frames(3);
    EXPECT_EQ(list.Offset(), 50) << "the list glides only once its own finger lets go";
    Send({At(PointerUp, 0, -100, 0)});
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(Input, TogglesOfAGroupKeepOneOnAndASliderKeepsToItsSteps) {
    Load(R"(<Node class="Probe">
      <Repeat count="2" dx="100"><Toggle group="g" w="80" h="80"><Node name="On"/></Toggle></Repeat>
      <Slider change="Click" y="200" w="400" h="20" steps="5"/>
    </Node>)");
    // The second tap at 100 hits a toggle that is already on, which must not switch it off and
    // leave the group without one.
    for (const float x : {0, 100, 100}) Tap(x, 0);
    EXPECT_FALSE(Find<Toggle>(0).GetNode().FindChild("On")->IsActive());
    EXPECT_TRUE(Find<Toggle>(1).IsOn());

    Send({At(PointerDown, 90, 200), At(PointerMove, 110, 200), At(PointerUp, 110, 200)});
    // Five steps are the stops 0, 0.25, 0.5, 0.75 and 1. The slider runs from -200 to 200, so 90
    // lies at 0.725 and 110 at 0.775, both nearest to 0.75. The move therefore changes nothing
    // more, and there is one note for the whole drag.
    EXPECT_EQ(Find<Slider>().Value(), 0.75f);
    EXPECT_EQ(TakeNotes(), "click");
}

TEST_F(Input, TypingEditsByCharactersWithinTheLimitAndDoesNotWalk) {
    Load(R"(<Input class="Probe" submit="Click" w="400" h="64" limit="5"/>)");
    const TextInput& input = Find<TextInput>();
    Tap(0, 0);
    // The line break is dropped, which leaves three characters. Left puts the caret before the c,
    // and Backspace removes the whole 달, not one of its bytes. W types nothing by itself, since
    // characters come as Text events.
    Send({{.kind = Text, .text = "a\n달c"}, Stroke(Key::Left), Stroke(Key::Backspace), Stroke(Key::W)});
    EXPECT_EQ(input.Text(), "ac");
    EXPECT_FALSE(m_Scene.Input().IsKeyHeld(Key::W));

    // Until the input method commits, the keys are its own.
    Send({{.kind = Composition, .text = "ㅂ"}, Stroke(Key::Backspace), Stroke(Key::Enter)});
    EXPECT_EQ(input.Text(), "ac");
    Send({{.kind = Text, .text = "빛1234"}, Stroke(Key::Enter)});
    // The caret stands after the a. Of the limit of 5 two characters are taken, so 빛, 1 and 2 fit
    // and the rest is cut. The single click shows that Enter did not submit while the draft was
    // open.
    EXPECT_EQ(input.Text(), "a빛12c");
    EXPECT_EQ(TakeNotes(), "click");

    // A tap beside the input ends the typing, so the same key now reaches the scene.
    Tap(0, 300);
    Send({Stroke(Key::W), {.kind = Text, .text = "w"}});
    EXPECT_TRUE(m_Scene.Input().IsKeyHeld(Key::W));

    // The repeats of a held key are no new presses, or a held back key would close a window each time.
    Send({Stroke(Key::Back)});
    EXPECT_TRUE(m_Scene.Input().WasKeyPressed(Key::Back));
    Send({{.kind = KeyDown, .key = Key::Back, .isRepeat = true}});
    EXPECT_FALSE(m_Scene.Input().WasKeyPressed(Key::Back));
    EXPECT_TRUE(m_Scene.Input().IsKeyHeld(Key::Back));
}

TEST_F(Input, CharactersThatTheTypefaceLacksAreLeftOutAndTakeNoRoom) {
    Load(R"(<Input class="Probe" w="400" h="64" limit="6"/>)");
    const TextInput& input = Find<TextInput>();
    Tap(0, 0);
    Send({{.kind = Text, .text = "Ñ😀 שלום👍🏽مرحباé가ЖΩ나"}});
    // The six characters left fill the limit exactly. Those dropped before them did not count, and
    // 나 is cut as the seventh.
    EXPECT_EQ(input.Text(), "Ñ é가ЖΩ");
}

TEST_F(Input, AnInputMethodsDraftStandsAtTheCaretUntilItCommitsOrGivesUp) {
    Load(R"(<Input class="Probe" w="400" h="64"/>)");
    const TextInput& input = Find<TextInput>();
    Tap(0, 0);
    Send({{.kind = Text, .text = "東京"},
          Stroke(Key::Left),
          {.kind = Composition, .text = "に"},
          {.kind = Composition, .text = "にほ"},
          {.kind = Composition, .text = ""}});
    // A draft that ends empty leaves the text as it was.
    EXPECT_EQ(input.Text(), "東京");
    Send({{.kind = Composition, .text = "にほん"}, {.kind = Text, .text = "日本"}, Stroke(Key::Backspace)});
    // The commit replaces the draft between the two characters and gives 東日本京. Backspace belongs
    // to the input again by then and removes the 本 before the caret.
    EXPECT_EQ(input.Text(), "東日京");
}

TEST_F(Input, ADraftCountsAsTypedOnceThePlayerTurnsElsewhereAndIsNotTypedTwice) {
    // The class has to be known before Load, which creates it by its name.
    m_Classes.ADD_CLASS(Sender);
    Load(R"(<Node class="Sender">
      <Input field="m_Input" x="-100" w="180" h="64"/><Input x="100" w="180" h="64"/>
      <Button click="Send" y="200" w="100" h="100"/>
    </Node>)");
    const TextInput& first = Find<TextInput>(0);
    const TextInput& second = Find<TextInput>(1);
    Tap(-20, 0);
    Send({{.kind = Composition, .text = "미"}, {.kind = Text, .text = "미"}, {.kind = Composition, .text = "라"}});
    Tap(0, 200);
    // The button's handler already sees 라, which was still a draft when the tap began, so the
    // draft is taken over before the click.
    EXPECT_EQ(TakeNotes(), "미라");

    // Once stopped, some input methods hand the draft over again.
    Tap(-20, 0);
    Send({{.kind = Composition, .text = "ㅎ"}});
    Tap(100, 0);
    // This ㅎ repeats the draft that the first input has just kept, so the second, which now has
    // the focus, must not take it. The same text after a new composition is real typing and does
    // count.
    Send({{.kind = Text, .text = "ㅎ"}});
    Send({{.kind = Composition, .text = "ㅎ"}, {.kind = Text, .text = "ㅎ"}});
    EXPECT_EQ(first.Text(), "미라ㅎ");
    EXPECT_EQ(second.Text(), "ㅎ");
}

}  // namespace
