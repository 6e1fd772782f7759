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
    EXPECT_EQ(TakeNotes(), "a.awake b.awake a.on");
    Frames(1);
    EXPECT_EQ(TakeNotes(), "a.start a.step");

    m_Loaded->Children()[0]->SetActive(true);
    Send({{.kind = InputEvent::Kind::Pause}});
    EXPECT_EQ(TakeNotes(), "b.on a.pause b.pause b.start a.step b.step");
    m_Loaded->SetActive(false);
    Frames(1);
    EXPECT_EQ(TakeNotes(), "a.off b.off");
}

TEST_F(Timing, ARoutineWaitsForFramesSecondsAndOtherRoutines) {
    Find<Probe>().StartRoutine(Outer(nullptr));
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
    for (const float expected : {0, 10, 10, 0, 0, 10}) {
        Frames(15);
        EXPECT_NEAR(Subject().Position().x, expected, 0.01);
    }
}

TEST_F(Timing, TweensMayCancelAddAndDestroyWhileTheyRun) {
    Node& subject = Subject();
    const Handle<Node> handle(&subject);
    DelayedCall(subject, 0, [&] {
        CancelTweens(subject);
        for (int i = 0; i < 100; ++i) TweenY(subject, 5, 1).Then([] { Note("outlived"); });
        subject.Destroy();
        subject.Destroy();
        Note(handle ? "still-here" : "gone");
    });
    DelayedCall(subject, 0, [] { Note("cancelled"); });
    DelayedCall(*m_Loaded, 0, [] { Note("other"); });
    Frames(40);
    EXPECT_EQ(TakeNotes(), "still-here other");
    EXPECT_FALSE(handle);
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

    hold = m_Scene.HoldQuit();
    Frames(Time::FramesPerSecond + 1);
    EXPECT_TRUE(m_Scene.HasEnded());
}

}  // namespace
