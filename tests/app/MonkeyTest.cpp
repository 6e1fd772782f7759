// A monkey at the phone: it taps, holds, types, walks and presses back at random, and only where a player could.
//
// Each seed is a test of its own, and repeats exactly. MONKEY_SEEDS=5,17 runs those seeds in place of the usual ones,
// and MONKEY_ACTIONS=5000 lets each go on for longer.

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>
#include <regex>
#include <thread>

#include "core/net/PHPServerLayer.h"
#include "lobby/hub/LobbyWindow.h"
#include "playtest/Inspector.h"
#include "support/GameTest.h"

namespace {

constexpr int UsualActions = 1500;
constexpr int ActionsBetweenChecks = 25;
// A request gives up after 5 s.
constexpr double LongestRequest = 8;
constexpr double Settle = 1.5;
// Measured on the steady clock, not in game time, so it also runs while no frame completes.
constexpr auto LongestAction = std::chrono::seconds(120);

int Actions() {
    const char* chosen = std::getenv("MONKEY_ACTIONS");
    // Text that is not a number falls back to the usual count.
    return chosen ? Parse<int>(chosen).value_or(UsualActions) : UsualActions;
}

std::vector<uint64_t> Seeds() {
    const char* chosen = std::getenv("MONKEY_SEEDS");
    if (!chosen) return {1, 2, 3, 4, 5, 6};
    std::vector<uint64_t> seeds;
    // An entry that does not parse becomes seed 0, so "5,x" runs seeds 5 and 0.
    for (const std::string_view seed : Split(chosen, ',')) seeds.push_back(Parse<uint64_t>(seed).value_or(0));
    return seeds;
}

// What a monkey types.
const std::vector<std::string> Typed = {
    "",
    "a",
    "Lantern",
    "등불지기",
    "提灯",
    "🏮🏮🏮",
    "-1",
    "0",
    "99999999999999999999",
    "%s%n{0}",
    "a`b&c?d|e,f",
    "<b>x</b>",
    std::string(200, 'W'),
    " ",
    "\t\n",
    "ñandú",
    "1e9",
};

// Aborts with the story so far when one action takes far too long, since a hung frame never returns to the test.
class Watchdog {
public:
    // The check runs on a thread of its own, because the test's thread is the one that may be
    // stuck. It wakes every 200 ms and compares the time since the last Beat with LongestAction.
    explicit Watchdog(std::function<std::string()> story) : m_Story(std::move(story)) {
        m_Thread = std::jthread([this](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                if (std::chrono::steady_clock::now() - Last() < LongestAction) continue;
                std::fprintf(stderr, "The game hangs.\n%s\n", m_Story().c_str());
                std::abort();
            }
        });
    }

    // The atomic holds a bare tick count, which Last turns back into a time point. It is written
    // by the test's thread and read by the watchdog's.
    void Beat() { m_Last = std::chrono::steady_clock::now().time_since_epoch().count(); }

private:
    std::chrono::steady_clock::time_point Last() const {
        return std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(m_Last.load()));
    }

    std::function<std::string()> m_Story;
    std::atomic<std::chrono::steady_clock::rep> m_Last = std::chrono::steady_clock::now().time_since_epoch().count();
    // Declared last so that it is destroyed first: the jthread asks its loop to stop and joins it
    // while m_Story and m_Last still exist. The join can take up to one sleep of 200 ms.
    std::jthread m_Thread;
};

// Wander is the main loop. Each round beats the watchdog, lets Act do one random thing and checks
// the state that must hold after it. At intervals the monkey must also find its way back to the
// town and the saved record must survive a round trip. Problems end in Fail, which throws with the
// recent story.
class Monkey : public GameTest, public testing::WithParamInterface<uint64_t> {
protected:
    // The same seed goes into the game's options and into m_Random, so both the game and the
    // monkey's choices start from it. It is set here because googletest calls SetUp only after
    // construction.
    Monkey() { m_Options.seed = GetParam(); }

    void SetUp() override {
        GameTest::SetUp();
        // Whatever is open at the start counts as the town; IsInTown compares against this set
        // later.
        m_Town = OpenWindows();
    }

    void Wander() {
        const int actions = Actions();
        for (m_Action = 1; m_Action <= actions; ++m_Action) {
            m_Watchdog.Beat();
            Act();
            CheckAfterAction();
            // With 1500 actions this happens 60 times, after 25, 50 and so on up to 1500. With
            // 1510 there is a 61st time, after the last action, so that no run ends unchecked.
            if (m_Action % ActionsBetweenChecks == 0 || m_Action == actions) {
                GoBackToTown();
                CheckRecordReadsBack();
            }
        }
    }

    // The windows that it never saw.
    std::string Unseen() const {
        std::string unseen;
        for (const std::string& window : OpenWindows(true)) {
            if (!m_Seen.contains(window)) unseen += ' ' + window;
        }
        return unseen;
    }

    std::set<std::string> m_Seen;

private:
    using Random = std::mt19937_64;

    // Gives 0 to below - 1, both included, so below must be at least 1. Pick relies on this and
    // needs a vector that is not empty.
    int Roll(int below) { return std::uniform_int_distribution(0, below - 1)(m_Random); }
    double Seconds(double from, double to) { return std::uniform_real_distribution(from, to)(m_Random); }
    template <class Thing>
    const Thing& Pick(const std::vector<Thing>& things) {
        return things[Roll(static_cast<int>(things.size()))];
    }

    // A run of the same action is one line.
    void Note(std::string what) {
        // The action's number is part of the line, so only repeats within one action are merged.
        // Three back keys in a row during the way home after action 25 read "25: key back (3
        // times)".
        std::string line = Format("{0}: {1}", m_Action, what);
        if (!m_Story.empty() && m_Story.back().first == line) return ++m_Story.back().second, void();
        m_Story.emplace_back(std::move(line), 1);
        // Forty lines are kept, so the story stays short however long the run is.
        if (m_Story.size() > 40) m_Story.pop_front();
    }

    std::string Story() const {
        std::string story =
            Format("seed {0}, action {1}; MONKEY_SEEDS={0} repeats it. The last actions:", GetParam(), m_Action);
        for (const auto& [line, times] : m_Story)
            story += times == 1 ? "\n  " + line : Format("\n  {0} ({1} times)", line, times);
        return story;
    }

    [[noreturn]] void Fail(std::string_view what) const {
        std::string controls;
        for (const std::string& control : Inspector::Controls()) controls += ' ' + control;
        std::string windows;
        for (const std::string& window : OpenWindows()) windows += ' ' + window;
        // Thrown rather than asserted, so it leaves any depth of helper at once, and googletest
        // reports it as a failure of this seed's test.
        throw std::runtime_error(Format("{0}\nOpen:{1}\nTappable:{2}\n{3}", what, windows, controls, Story()));
    }

    void Run(std::string_view command) {
        // Noted before it is tried, so that the story names the command even if it hangs or fails.
        // An error from a command fails the test, whereas Press only notes one.
        Note(std::string(command));
        if (const Driver::Answer answer = Try(command); answer.error) Fail(*answer.error);
        AfterQuit();
    }

    void Press(Widget& control, double seconds) {
        // The name is taken before the press, since pressing may change or remove the control. A
        // control without handlers goes by the inspector's description.
        const std::vector<std::string> handlers = Inspector::HandlersOf(control);
        const std::string name = handlers.empty() ? Inspector::Describe(control) : handlers.front();
        Note(seconds == 0 ? Format("tap {0}", name) : Format("hold {0} {1}", name, seconds));
        // The control may move away while its window settles, as it would under a finger.
        if (const Driver::Answer answer = m_Driver->Press(control, seconds); answer.error) Note(*answer.error);
        AfterQuit();
    }

    // A quit button, or a deleted account, ends the game; the monkey starts it again.
    void AfterQuit() {
        Scene& scene = m_Driver->GetScene();
        if (!scene.IsQuitting()) return;
        for (int frame = 0; !scene.HasEnded(); ++frame) {
            // The limit counts frames, 30 seconds' worth of them, and so does not depend on how
            // fast the machine runs them.
            if (frame > 30 * Time::FramesPerSecond) Fail("the game does not end after it quits");
            m_Driver->RunFrame();
        }
        Note("the game has quit; starting it again");
        Kill();
        Launch();
        // The timing belonged to a request of the game that has ended. Kept, it could make the new
        // game's line look busy since before its start.
        m_LineBusySince.reset();
    }

    // Mostly taps, on any control that a finger can reach now, with a person's pause after each.
    void Act() {
        std::vector<Widget*> reachable = Inspector::Reachable();
        // One roll of 0 to 99 settles the kind of action: 0 to 5 back, 6 to 11 let time pass, 12
        // to 14 walk, 15 pause and resume, and the remaining 84 use a control. With nothing in
        // reach it is always the back key.
        const int roll = Roll(100);
        if (roll < 6 || reachable.empty()) return Run("key back");
        if (roll < 12) return Run(Format("step {0}", Seconds(0.5, 10)));
        if (roll < 15) return Run(Format("key {0} {1}", Roll(2) ? "a" : "d", Seconds(0.2, 2)));
        if (roll < 16) {
            Run("pause");
            return Run("resume");
        }

        // A list of many rows would otherwise take most of the taps.
        std::map<std::string, std::vector<Widget*>> byHandler;
        // Controls are grouped by their first handler, and the group is drawn before the control.
        // With 50 rows sharing one handler and a single close button, each group has a chance of 1
        // in 2, so one given row has 1 in 100. The map is ordered by name and not by address,
        // which keeps the draw repeatable for a seed.
        for (Widget* widget : reachable) {
            const std::vector<std::string> handlers = Inspector::HandlersOf(*widget);
            byHandler[handlers.empty() ? "input" : handlers.front()].push_back(widget);
        }
        auto chosen = byHandler.begin();
        std::advance(chosen, Roll(static_cast<int>(byHandler.size())));
        Widget& control = *Pick(chosen->second);

        if (auto* input = dynamic_cast<TextInput*>(&control)) {
            const std::string& text = Pick(Typed);
            Note(Format("type \"{0}\"", text));
            if (const Driver::Answer answer = m_Driver->Type(*input, text); answer.error) Note(*answer.error);
            // Half of the time the text is followed by Enter, so that both submitted and abandoned
            // input occur.
            if (Roll(2)) m_Driver->RunFrame({{.kind = InputEvent::Kind::KeyDown, .key = Key::Enter}});
        } else {
            // The roll from above is used again. Only 16 to 23 can arrive here below 24, so about
            // 8 in 100 actions are holds and 76 are taps, less those that land on a text input.
            Press(control, roll < 24 ? Seconds(0.3, 3) : 0);
        }
        if (!m_Driver->GetScene().HasEnded()) m_Driver->Step(Seconds(0.2, 1));
    }

    void CheckAfterAction() {
        // Windows are gathered after each action, and Unseen later lists those that never appeared
        // here.
        for (const std::string& window : OpenWindows()) m_Seen.insert(window);
        CheckBalances();
        const PHPServerLayer& link = *Main::m_PHPServerLayer;
        if (!link.isSending()) {
            // An idle line clears the start time, so the next request is timed from when it is
            // first noticed.
            m_LineBusySince.reset();
        } else if (!m_LineBusySince || link.www != m_OnTheLine) {
            // A slow server keeps the line busy with one request after another, each of which gives up in time.
            m_LineBusySince = m_Driver->WallClock().load();
            // Holding the shared pointer keeps the old request alive, so a new one cannot get the
            // same address and be taken for it. Request A seen for 6 s and then B for 5 s passes,
            // although the line was busy for 11 s; one request seen for more than 8 s fails.
            m_OnTheLine = link.www;
        } else if (m_Driver->WallClock() - *m_LineBusySince > LongestRequest) {
            Fail("a request has been on its way for too long");
        }
    }

    void CheckBalances() const {
        const UserData& user = User();
        const std::pair<const char*, int64_t> wallet[] = {
            {"gold", user.m_Point},
            {"jewels", user.m_HaveJewel},
            {"rune points", user.m_RunePoint},
            {"weapon points", user.m_WeaponPoint},
            {"angel points", user.m_AngelPoint},
            {"battle points", user.m_CurBP},
            {"daily boxes", user.m_LeftBoxCnt},
            {"daily raid boxes", user.m_LeftRaidBoxCnt},
            {"clan battle points", user.m_AzitBattlePoint},
        };
        for (const auto& [name, balance] : wallet) {
            // Zero is a valid balance; only going below it means that something was spent that was
            // not there.
            if (balance < 0) Fail(Format("{0} stand at {1}", name, balance));
        }
        for (const ItemTable& item : Tables().m_ITM) {
            // The smallest of the three counts is enough to find a negative one, and the message
            // then gives all three.
            if (std::min({item.m_CurCnt, item.m_GetCnt, item.m_UseCnt}) < 0) {
                Fail(Format("item {0} is counted {1} held, {2} gained, {3} spent", item.index, item.m_CurCnt,
                            item.m_GetCnt, item.m_UseCnt));
            }
        }
        for (const PetTable& pet : Tables().m_PET) {
            if (pet.m_HaveCardCnt < 0 || pet.m_CurRank < 0) Fail(Format("pet {0} has a negative count", pet.m_Index));
        }
    }

    // The windows whose main panels are up, or with `all` every window that there is.
    static std::set<std::string> OpenWindows(bool all = false) {
        std::set<std::string> open;
        // A window is known by its class having an m_MainPanel field, so a new one is covered
        // without being listed here. The result holds class names, and several objects of one
        // class count once.
        for (Behaviour* object : Scene::Current().Root().GetAllBelow<Behaviour>()) {
            const ClassInfo* kind = object->Class();
            if (!kind || !kind->FindField("m_MainPanel")) continue;
            const Node* panel = Inspector::FieldOf(*object, "m_MainPanel");
            // Being active is not enough: PanelShow::Hide takes touches away at once but
            // deactivates the panel only when its animation is over. Such a panel already counts
            // as closed.
            if (all || (panel && panel->IsActiveInHierarchy() && panel->IsTouchable())) open.insert(kind->name);
        }
        return open;
    }

    bool IsInTown() const {
        // Each open window must be among those of the start, but not all of those need be open. If
        // the town is A and B, then A alone passes, and A with C does not. Both are ordered sets,
        // as std::ranges::includes requires.
        return Main::m_LobbyWindow->m_isVisible && !Main::m_MessageBoxManager->isShow &&
               std::ranges::includes(m_Town, OpenWindows());
    }

    // The back key and the controls that close, answer or leave take a player back to the town from anywhere. Where
    // there is no such control, the monkey taps what there is.
    void GoBackToTown() {
        // Searched for anywhere in the handler's name, class part included, and with case. "No$"
        // must stand at the end, so "ClickNo" matches and "ClickNotice" does not.
        static const std::regex closing("Close|Exit|End|Lobby|Town|Back|Cancel|No$|Ok|OK|Confirm|Skip");
        constexpr int tries = 60;
        for (int attempt = 0; attempt < tries; ++attempt) {
            // Time passes before each look, so that animations and messages set off by the
            // previous attempt can finish first.
            m_Driver->Step(Settle);
            if (IsInTown()) return;
            std::vector<Widget*> controls;
            std::vector<Widget*> ways;
            for (Widget* control : Inspector::Reachable()) {
                const std::vector<std::string> handlers = Inspector::HandlersOf(*control);
                // Saying yes could quit the game, which would prove nothing.
                if (handlers.empty() || handlers.front() == "MessageBoxManager.ClickYes") continue;
                controls.push_back(control);
                if (std::regex_search(handlers.front(), closing)) ways.push_back(control);
            }
            // A story is left by paging through it.
            if (ways.empty()) ways = controls;
            // Back key and control are mixed at random, so that one way which leads nowhere is not
            // repeated until the tries run out. The back key is also what remains when there is no
            // control at all.
            Roll(2) == 0 || ways.empty() ? Run("key back") : Press(*Pick(ways), 0);
        }
        Fail("the game cannot be left for the town by the back key and the closing controls");
    }

    // Each part of the saved record gives the same text again once it is read back.
    void CheckRecordReadsBack() {
        // Reading goes into the live user data, not into a copy, so the game continues with what
        // the text gave. A part that loses something would change the second text.
        UserData& user = User();
        struct Part {
            const char* name;
            std::function<std::string()> write;
            bool (UserData::*read)(std::string_view);
        };
        // Binds a member function to this user, so that the table can hold the writers as plain
        // calls without arguments. The reference to user is enough, as the table does not outlive
        // this call.
        const auto write = [&user](auto create) { return [&user, create] { return (user.*create)(); }; };
        const Part parts[] = {
            {"MyCharInfoState", write(&UserData::CreateCharInfoString), &UserData::LoadMyCharInfoState},
            {"PetCurRankState", write(&UserData::CreatePetCurRankState), &UserData::LoadPetCurRankState},
            {"PetCurPetCardCntState", write(&UserData::CreatePetCurPetCardCntState),
             &UserData::LoadPetCurPetCardCntState},
            {"InvenItemCntState", write(&UserData::CreateInvenItemCntState), &UserData::LoadInvenItemCntState},
            {"InvenItemGetCntState", write(&UserData::CreateInvenItemGetCntState), &UserData::LoadInvenItemGetCntState},
            {"InvenItemUseCntState", write(&UserData::CreateInvenItemUseCntState), &UserData::LoadInvenItemUseCntState},
            {"WeaponDeckState", write(&UserData::CreateWeaponDeckState), &UserData::LoadWeaponDeckState},
            {"WeaponInvenState", write(&UserData::CreateWeaponInvenState), &UserData::LoadWeaponInvenState},
            {"EquipDeckState", write(&UserData::CreateEquipDeckState), &UserData::LoadEquipDeckState},
            {"EquipInvenState", write(&UserData::CreateEquipInvenState), &UserData::LoadEquipInvenState},
            {"AngelInvenState", write(&UserData::CreateAngelInvenState), &UserData::LoadAngelInvenState},
            {"SkillAutoState", write(&UserData::CreateAutoSkillState), &UserData::LoadAutoSkillState},
            {"ACVValue", write(&UserData::CreateACVValueState), &UserData::LoadACVValueState},
            {"ACVGetValue", write(&UserData::CreateACVGetValueState), &UserData::LoadACVGetValueState},
            {"QuestState", write(&UserData::CreateQuestState), &UserData::LoadQuestState},
            {"QuestValue", write(&UserData::CreateQuestValue), &UserData::LoadQuestValue},
            {"SkinBuyState", write(&UserData::CreateSkinBuyState), &UserData::LoadSkinBuyState},
        };
        for (const Part& part : parts) {
            const std::string saved = part.write();
            // A refusal to read is told apart from a reading that gives other text, and both
            // messages carry the saved text.
            if (!(user.*part.read)(saved)) Fail(Format("the saved {0} cannot be read: {1}", part.name, saved));
            if (const std::string again = part.write(); again != saved) {
                Fail(Format("the saved {0} reads back otherwise:\n  {1}\n  {2}", part.name, saved, again));
            }
        }
    }

    Random m_Random{GetParam()};
    int m_Action = 0;
    // Pairs of a line and the number of times in a row that it occurred, oldest first.
    std::deque<std::pair<std::string, int>> m_Story;
    std::set<std::string> m_Town;
    std::optional<double> m_LineBusySince;
    std::shared_ptr<HttpRequest> m_OnTheLine;
    // Declared after the members that Story reads. Members are destroyed in reverse order, so the
    // watchdog's thread has ended before the story goes.
    Watchdog m_Watchdog{[this] { return Story(); }};
};

TEST_P(Monkey, NeitherBreaksNorTrapsNorLosesAnything) {
    Wander();
    // Reached only when nothing failed. The windows that were not seen are printed for information
    // and do not fail the test.
    std::printf("Seed %llu opened %zu windows, but not:%s\n", static_cast<unsigned long long>(GetParam()),
                m_Seen.size(), Unseen().c_str());
}

// The seeds are read when the tests are registered, before any of them runs. They must differ,
// because the seed forms the test's name and googletest does not accept the same name twice in a
// suite.
INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::ValuesIn(Seeds()),
                         [](const auto& seed) { return Format("Seed{0}", seed.param); });

}  // namespace
