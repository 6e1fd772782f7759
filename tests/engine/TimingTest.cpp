/*
 * Checks when things happen in a scene: the calls a Behaviour gets, routines, tweens, delayed
 * calls and the end of the scene. Tests advance time with Frames or Send and compare the words
 * noted so far, so both the order and the frame of an event count. The expected values rest on 30
 * frames a second, which makes 15 frames half a second. The Timing fixture loads a Probe below a
 * plain Node, so a test can switch the parent off as well as the Probe's own node.
 */
#include "engine/SceneTest.h"

namespace {

// Notes every call that the scene makes.
class Witness : public Behaviour {
    void Tell(std::string_view what) { Note(Format("{0}.{1}", GetNode().Name(), what)); }
    void Awake() override { Tell("awake"); }
    void OnEnable() override { Tell("on"); }
    void OnDisable() override { Tell("off"); }
    void Start() override { Tell("start"); }
    void Update() override { Tell("step"); }
    void OnApplicationPause(bool isPaused) override { Tell(isPaused ? "pause" : "resume"); }
};

class Timing : public SceneTest {
protected:
    Timing() {
        m_Classes.ADD_CLASS(Witness);
        Load(R"(<Node><Node class="Probe"/></Node>)");
    }

    Node& Subject() { return Find<Probe>().GetNode(); }
};

Routine Inner(float seconds) {
    co_await WaitSeconds{seconds};
    Note("inner");
}

// Holds on to the pointer for as long as the routine lives, so a test can tell from the use count
// whether the routine was destroyed.
Routine Outer([[maybe_unused]] std::shared_ptr<int> kept) {
    Note("begun");
    co_await EndOfFrame{};
    Note("end");
    co_await Inner(0.1f);
    Note("outer");
    co_await NextFrame{};
    Note("done");
}

TEST_F(Timing, ObjectsWakeStartAndStepInTheOrderOfTheTree) {
    Load(R"(<Node name="a" class="Witness"><Node name="b" class="Witness" active="false"/></Node>)");
    // An inactive object is woken too, but gets no OnEnable until it is switched on.
    EXPECT_EQ(TakeNotes(), "a.awake b.awake a.on");
    Frames(1);
    EXPECT_EQ(TakeNotes(), "a.start a.step");

    m_Loaded->Children()[0]->SetActive(true);
    Send({{.kind = InputEvent::Kind::Pause}});
    // OnEnable comes at once from SetActive. In the frame itself the pause goes to the whole tree
    // first, then b starts, and only then do both step.
    EXPECT_EQ(TakeNotes(), "b.on a.pause b.pause b.start a.step b.step");
    m_Loaded->SetActive(false);
    Frames(1);
    EXPECT_EQ(TakeNotes(), "a.off b.off");
}

TEST_F(Timing, ARoutineWaitsForFramesSecondsAndOtherRoutines) {
    Find<Probe>().StartRoutine(Outer(nullptr));
    // The routine runs up to its first wait as soon as it is started, so "begun" is there before
    // any frame. The 0.1 seconds begin at the end of frame 1 and take three frames, so "inner
    // outer" comes after frame 4.
    for (const char* expected : {"begun", "end", "", "", "inner outer", "done", ""}) {
        EXPECT_EQ(TakeNotes(), expected);
        Frames(1);
    }
}

TEST_F(Timing, ARoutineIsDroppedWhenItsObjectIsOffEvenForAMoment) {
    const auto kept = std::make_shared<int>();
    Find<Probe>().StartRoutine(Outer(kept));
    Frames(1);
    m_Loaded->SetActive(false);
    m_Loaded->SetActive(true);
    Frames(10);
    EXPECT_EQ(TakeNotes(), "begun end");
    // Only the test's own pointer is left, so the routine was destroyed and not merely stopped.
    EXPECT_EQ(kept.use_count(), 1);
}

TEST_F(Timing, OnlyValueTweensStandStillWhileInactive) {
    float value = 0;
    TweenValue(Subject(), 0, 30, 1, [&](float now) { value = now; }).With(Ease::Linear).Then([] { Note("value"); });
    TweenX(Subject(), 30, 1);
    DelayedCall(Subject(), 0.5f, [] { Note("call"); });
    Frames(10);
    Subject().SetActive(false);
    Frames(20);
    // Ten of 30 frames ran before the object went off, so the value stays at 10. The move along x
    // and the call after 15 frames went on meanwhile.
    EXPECT_NEAR(value, 10, 0.01);
    EXPECT_EQ(Subject().Position().x, 30);

    Subject().SetActive(true);
    Frames(20);
    EXPECT_EQ(value, 30);
    EXPECT_EQ(TakeNotes(), "call value");
}

TEST_F(Timing, EveryTurnOfALoopWaitsItsDelayAndTimeCanBeScaled) {
    TweenX(Subject(), 10, 1).After(1).PingPong();
    Time::SetScale(2);
    // At double speed 15 frames are one second, which is one delay or one move. The values
    // therefore go in pairs: wait at 0, move to 10, wait at 10, move back to 0, and so on.
    for (const float expected : {0, 10, 10, 0, 0, 10}) {
        Frames(15);
        EXPECT_NEAR(Subject().Position().x, expected, 0.01);
    }
}

TEST(Ease, EveryCurveFollowsItsStandardShapeAndEndsExactly) {
    const struct {
        const char* name;
        float atQuarter, atHalf;
    } curves[] = {
        {"linear", 0.25f, 0.5f},
        {"outQuart", 0.68359375f, 0.9375f},
        {"inOutQuart", 0.03125f, 0.5f},
        {"inQuart", 0.00390625f, 0.0625f},
        {"inCirc", 0.0317541f, 0.1339746f},
        {"outCirc", 0.6614378f, 0.8660254f},
        {"outBack", 0.8174097f, 1.0876975f},
        {"outElastic", 0.9116117f, 1.015625f},
        {"outExpo", 0.8232233f, 0.96875f},
    };
    for (const auto& [name, atQuarter, atHalf] : curves) {
        const std::optional<Ease> ease = EaseNamed(name);
        ASSERT_TRUE(ease) << name;
        EXPECT_NEAR(Eased(*ease, 0.25f), atQuarter, 1e-5) << name;
        EXPECT_NEAR(Eased(*ease, 0.5f), atHalf, 1e-5) << name;
        EXPECT_EQ(Eased(*ease, 0), 0) << name;
        // The bare outExpo formula gives 1 - 2^-10, about 0.999, at the end. Without an exact 1 a
        // tween would stop just short of its target.
        EXPECT_EQ(Eased(*ease, 1), 1) << name;
    }
    EXPECT_FALSE(EaseNamed("outquart"));
}

TEST_F(Timing, TweensMayCancelAddAndDestroyWhileTheyRun) {
    Node& subject = Subject();
    const Handle<Node> handle(&subject);
    // Runs while the tweens are being stepped, so it changes the list under the loop. The second
    // call on the subject is due in the same frame and must not run any more, and the hundred new
    // tweens must end with their node, although 40 frames would be enough to finish them.
    DelayedCall(subject, 0, [&] {
        CancelTweens(subject);
        for (int i = 0; i < 100; ++i) TweenY(subject, 5, 1).Then([] { Note("outlived"); });
        subject.Destroy();
        subject.Destroy();
        // Destroy takes effect later, so the node is still valid for the rest of the callback, and
        // a second Destroy does no harm.
        Note(handle ? "still-here" : "gone");
    });
    DelayedCall(subject, 0, [] { Note("cancelled"); });
    DelayedCall(*m_Loaded, 0, [] { Note("other"); });
    Frames(40);
    EXPECT_EQ(TakeNotes(), "still-here other");
    EXPECT_FALSE(handle);
}

TEST_F(Timing, AnEffectStartsOverWhenItIsShownAgainAndAFigureGoesOn) {
    Load(R"(<Node><Model model="chr" replays="true"/><Model model="chr"/></Node>)");
    for (Model* model : m_Loaded->GetAllBelow<Model>()) model->Play("chr4_run_0");
    Frames(1);
    m_Loaded->SetActive(false);
    m_Loaded->SetActive(true);
    // With replays set the model falls back to its idle state when shown again. The other keeps
    // the state it was playing.
    EXPECT_EQ(Find<Model>(0).State(), "chr4_idle_0");
    EXPECT_EQ(Find<Model>(1).State(), "chr4_run_0");
}

TEST_F(Timing, AQuitPausesFirstAndIsHeldBackForABoundedTime) {
    Load(R"(<Node name="a" class="Witness"/>)");
    Scene::QuitHold hold = m_Scene.HoldQuit();
    Send({{.kind = InputEvent::Kind::Quit}});
    EXPECT_THAT(TakeNotes(), testing::HasSubstr("a.pause"));

    Frames(9 * Time::FramesPerSecond);
    EXPECT_FALSE(m_Scene.HasEnded());
    hold.reset();
    EXPECT_TRUE(m_Scene.HasEnded());

    // A new hold does not start the time over: about ten seconds after the quit the scene ends
    // although this hold is still kept.
    hold = m_Scene.HoldQuit();
    Frames(Time::FramesPerSecond + 1);
    EXPECT_TRUE(m_Scene.HasEnded());
}

}  // namespace
