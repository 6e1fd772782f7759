#include "bench/ClientBench.h"

#include <unistd.h>

#include <ctime>
#include <fstream>
#include <sstream>

#include "app/StandInSheets.h"
#include "battle/StageManager.h"
#include "battle/TalkWindowManager.h"
#include "battle/actors/PetCharManager.h"
#include "battle/hud/StageWindow.h"
#include "battle/results/GameOverWindow.h"
#include "battle/results/NormalStageClearWindow.h"
#include "core/flow/LoginWindow.h"
#include "core/options/OptionWindow.h"
#include "growth/gear/InvenWindow.h"
#include "growth/gear/SettingWindow.h"
#include "growth/items/RefineWindow.h"
#include "growth/party/CharacterLevel.h"
#include "lobby/field/LobbyCharManager.h"
#include "lobby/hub/LobbyWindow.h"
#include "lobby/hub/MainMenuWindow.h"
#include "modes/events/OneDayGiftWindow.h"
#include "playtest/Driver.h"
#include "playtest/Inspector.h"
#include "playtest/Samples.h"
#include "playtest/Visitors.h"
#include "support/TemporaryFolder.h"

namespace {

using Stopwatch = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Noon in Korea, so that no day turns over during the run.
constexpr double StartTime = 1'800'500'400;
constexpr double FramePeriod = 1.0 / Time::FramesPerSecond;
constexpr double Milliseconds = 1000;
constexpr double SecondsPerHour = 3600;

constexpr double FloorShare = 3;
constexpr double SmoothFrame = 33;
constexpr double SlowestOpening = 100;
constexpr double SlowestStart = 1000;
constexpr double FightSpeed = 200;
constexpr double MostResident = 300;
constexpr double MostGrowth = 5;

constexpr int TownVisitors = 50;
constexpr int ListedWeapons = 5000;
constexpr int OpenedBoxes = 1000;
constexpr int SlowestWindowsShown = 5;

double SecondsSince(Stopwatch::time_point start) {
    return Seconds(Stopwatch::now() - start).count();
}

std::vector<double> InMilliseconds(std::vector<double> seconds) {
    for (double& value : seconds) value *= Milliseconds;
    return seconds;
}

// Of the whole process, in megabytes: what is resident now, and the most that ever was.
double ResidentMegabytes(std::string_view field = "VmRSS:") {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field))
            return Parse<double>(Trim(line.substr(field.size(), line.size() - 2 - field.size()))).value_or(0) / 1024;
    }
    return 0;
}

class ClientBench {
public:
    ClientBench(const ClientPlan& plan, Figures& table) : m_Plan(plan), m_Table(table) {}

    void Run(Stopwatch::time_point programStart) {
        StartToTitle(programStart);
        EnterTown();
        if (Wants("windows")) OpenEveryWindow();
        if (Wants("town")) DrawTown();
        if (Wants("blur")) DrawBlurredWindow();
        if (Wants("fight")) DrawBusyFight();
        if (Wants("hours")) FightForHours();
        m_Driver.reset();

        if (Wants("lists")) {
            Launch();
            EnterTown();
            OpenHugeLists();
            m_Driver.reset();
        }
        if (!m_Floors.empty()) {
            m_Table.Note(Format("The floor, a frame that only draws one full-screen picture, took {0:F2} to {1:F2} ms.",
                                std::ranges::min(m_Floors), std::ranges::max(m_Floors)));
        }
        m_Table.Add({"resident memory, most at any time", Format("{0:F0} MB", ResidentMegabytes("VmHWM:")),
                     Format("< {0:F0} MB", MostResident), ResidentMegabytes("VmHWM:") < MostResident});
    }

private:
    bool Wants(std::string_view part) const { return m_Plan.only.empty() || m_Plan.only == part; }
    int Frames(int normal) const { return m_Plan.isQuick ? std::min(normal, 10) : normal; }

    void Launch() {
        m_Folder.emplace();
        ClientOptions options{.data = m_Folder->Path(), .device = "bench", .seed = 1};
        Application::Failure failure;
        m_Driver = Driver::Start(options, failure, StartTime);
        if (!m_Driver) throw std::runtime_error(failure.message);
        m_Driver->GetDisplay();
        m_Driver->SetDrawing(true);
    }

    // The window draws every frame, and waits for the next frame's time when it is done early.
    void StartToTitle(Stopwatch::time_point programStart) {
        Launch();
        double seconds = SecondsSince(programStart);
        m_Driver->StartTiming();
        for (int frame = 0; frame < 10 * Time::FramesPerSecond && !IsShowing(Main::m_LoginWindow->m_MainPanel);
             ++frame) {
            m_Driver->RunFrame();
        }
        for (const double frame : m_Driver->TakeFrameTimes()) seconds += std::max(frame, FramePeriod);
        const double shown = seconds * Milliseconds;
        m_Table.Add({"start to title", Format("{0:F0} ms", shown), Format("< {0:F0} ms", SlowestStart),
                     IsShowing(Main::m_LoginWindow->m_MainPanel) && shown < SlowestStart});
    }

    // A frame that draws nothing but one picture over the whole screen. It is measured again before each scene, since
    // the machine may be busier at one time than at another.
    double MeasureFloor() {
        const Picture* picture = Picture::FindSprite("title_bg");
        Display& display = m_Driver->GetDisplay();
        std::vector<double> times;
        for (int frame = 0; frame < Frames(90) + 10; ++frame) {
            const auto start = Stopwatch::now();
            display.Present([&](Canvas& canvas) { canvas.DrawPicture(*picture, {}, ScreenRect, Fill::Stretched, {}); });
            // The first frames rasterise the picture.
            if (frame >= 10) times.push_back(SecondsSince(start) * Milliseconds);
        }
        const double floor = Spread::Median(times);
        m_Floors.push_back(floor);
        return floor;
    }

    void EnterTown() {
        m_Driver->SetDrawing(false);
        Do("wait LoginWindow.m_MainPanel");
        // The first tap of the run opens the town and the day's gift, which is timed as the tour's taps are.
        if (Wants("windows") && !std::exchange(m_HasEntered, true)) {
            double milliseconds = 0;
            const auto opened = TimedTap("LoginWindow.ClickStartBtn", milliseconds);
            if (!opened) throw std::runtime_error("the title's start button cannot be tapped");
            for (const std::string& window : *opened) m_Openings.try_emplace(window, milliseconds);
            m_Driver->SetDrawing(false);
        } else {
            Do("tap LoginWindow.ClickStartBtn");
        }
        Main::m_OneDayGiftWindow->CloseWindow();
        m_Driver->Step(2);
        m_Driver->SetDrawing(true);
    }

    void Do(std::string_view command) {
        const Driver::Answer answer = m_Driver->Run(command);
        if (answer.error) throw std::runtime_error(Format("{0}: {1}", command, *answer.error));
    }

    static bool IsShowing(const Node* node) { return node && node->IsActiveInHierarchy(); }

    // Runs drawn frames, each with the input that `input` gives for its number, and gives their times.
    std::vector<double> DrawFrames(int count, const std::function<std::vector<InputEvent>(int)>& input = {}) {
        m_Driver->SetDrawing(true);
        m_Driver->StartTiming();
        for (int frame = 0; frame < count; ++frame)
            m_Driver->RunFrame(input ? input(frame) : std::vector<InputEvent>{});
        return InMilliseconds(m_Driver->TakeFrameTimes());
    }

    // The scene's frames against a floor measured just before them.
    void AddFrames(const std::string& what, double floor, const std::vector<double>& times) {
        if (!m_Plan.shots.empty()) {
            std::string name = what;
            std::ranges::replace(name, ' ', '-');
            std::filesystem::create_directories(m_Plan.shots);
            Do(Format("shot {0}", (std::filesystem::path(m_Plan.shots) / (name + ".png")).string()));
        }
        const double median = Spread::Median(times);
        const double p99 = Spread::Percentile(times, 99);
        m_Table.Add({Format("drawn frame, {0}: median", what),
                     Format("{0:F1}x floor ({1:F1} ms)", median / floor, median),
                     Format("<= {0:F0}x floor", FloorShare), median <= FloorShare * floor});
        m_Table.Add({Format("drawn frame, {0}: p99", what), Format("{0:F1} ms", p99),
                     Format("< {0:F0} ms", SmoothFrame), p99 < SmoothFrame});
    }

    static std::vector<Behaviour*> ShowingWindowObjects() {
        std::vector<Behaviour*> windows;
        for (Behaviour* object : Scene::Current().Root().GetAllBelow<Behaviour>()) {
            if (!object->Class() || !object->Class()->FindField("m_MainPanel")) continue;
            if (IsShowing(Inspector::FieldOf(*object, "m_MainPanel"))) windows.push_back(object);
        }
        return windows;
    }

    // The classes whose windows are showing.
    static std::set<std::string> ShowingWindows() {
        std::set<std::string> names;
        for (const Behaviour* window : ShowingWindowObjects()) names.insert(window->Class()->name);
        return names;
    }

    // Gives the windows that the tap opened, with the time of its frame and the next, both drawn. Nothing when the
    // control cannot be tapped.
    std::optional<std::set<std::string>> TimedTap(const std::string& control, double& milliseconds) {
        const std::set<std::string> before = ShowingWindows();
        m_Driver->SetDrawing(true);
        m_Driver->StartTiming();
        const Driver::Answer answer = m_Driver->Run("tap " + control);
        if (answer.error || m_Driver->GetScene().IsQuitting()) {
            m_Driver->TakeFrameTimes();
            return std::nullopt;
        }
        m_Driver->RunFrame();
        const std::vector<double> frames = m_Driver->TakeFrameTimes();
        milliseconds = (frames.end()[-1] + (frames.size() > 1 ? frames.end()[-2] : 0)) * Milliseconds;
        std::set<std::string> opened;
        std::ranges::set_difference(ShowingWindows(), before, std::inserter(opened, opened.end()));
        return opened;
    }

    // Some controls would end the run, or leave for another program.
    static bool MayTap(const std::string& control) {
        for (const std::string_view word : {"Quit", "Exit", "Logout", "LogOut", "Delete", "Withdraw"}) {
            if (control.find(word) != std::string::npos) return false;
        }
        return true;
    }

    void ReturnToTown() {
        m_Driver->SetDrawing(false);
        for (int attempt = 0; attempt < 10; ++attempt) {
            if (Main::m_StageManager->m_StageState != STAGESTATE::NONE) {
                Main::m_StageManager->SetState(STAGESTATE::LOADINGLOBBY);
                for (int frame = 0;
                     frame < 10 * Time::FramesPerSecond && Main::m_StageManager->m_StageState != STAGESTATE::NONE;
                     ++frame) {
                    m_Driver->RunFrame();
                }
            }
            while (Main::m_MessageBoxManager->isShow) Main::m_MessageBoxManager->ClickNo();
            if (Main::m_TalkWindowManager->m_isVisible) Main::m_TalkWindowManager->CloseWindow();
            for (Behaviour* sheets : Inspector::ObjectsOf("StandInSheets"))
                dynamic_cast<SheetPresenter&>(*sheets).Dismiss();
            Main::m_MainMenuWindow->HideAllWindow();
            for (Behaviour* window : ShowingWindowObjects()) {
                const ClassInfo::Handler* close = window->Class()->FindHandler("CloseWindow");
                if (!m_TownWindows.contains(window->Class()->name) && close && !close->takesArgument) {
                    close->call(*window, 0);
                }
            }
            m_Driver->Step(0.2);
            if (std::ranges::includes(m_TownWindows, ShowingWindows())) break;
            Do("key back");
        }
        while (Main::m_MessageBoxManager->isShow) Main::m_MessageBoxManager->ClickNo();
        m_Driver->Step(0.5);
    }

    // Taps every control of the town, and every control of each window that opens, as a curious newcomer would; each
    // window's first opening is timed. The account has a little of everything, so that the windows have content.
    void OpenEveryWindow() {
        Stock();
        m_Driver->Step(1);
        m_TownWindows = ShowingWindows();
        const std::vector<std::string> townControls = Inspector::Controls();
        const auto note = [&](const std::set<std::string>& opened, double milliseconds) {
            for (const std::string& window : opened) m_Openings.try_emplace(window, milliseconds);
        };
        size_t taps = 0;
        for (const std::string& control : townControls) {
            if (!MayTap(control) || (m_Plan.isQuick && taps >= 3)) continue;
            double milliseconds = 0;
            const auto opened = TimedTap(control, milliseconds);
            ++taps;
            if (!opened || opened->empty()) {
                ReturnToTown();
                continue;
            }
            note(*opened, milliseconds);
            std::vector<std::string> inner;
            for (const std::string& next : Inspector::Controls()) {
                if (std::ranges::find(townControls, next) == townControls.end() && MayTap(next)) inner.push_back(next);
            }
            for (const std::string& next : m_Plan.isQuick ? std::vector<std::string>{} : inner) {
                ReturnToTown();
                double again = 0;
                if (!TimedTap(control, again)) break;
                if (const auto deeper = TimedTap(next, milliseconds)) note(*deeper, milliseconds);
            }
            ReturnToTown();
        }

        std::vector<std::pair<double, std::string>> slowest;
        for (const auto& [window, milliseconds] : m_Openings) slowest.emplace_back(milliseconds, window);
        std::ranges::sort(slowest, std::greater{});
        const double worst = slowest.empty() ? 0 : slowest.front().first;
        m_Table.Add({Format("first opening of a window, slowest of {0}", slowest.size()), Format("{0:F0} ms", worst),
                     Format("< {0:F0} ms", SlowestOpening), worst < SlowestOpening});
        std::string names;
        for (size_t i = 0; i < slowest.size() && i < SlowestWindowsShown; ++i) {
            names += Format("{0}{1} {2:F0} ms", i ? ", " : "", slowest[i].second, slowest[i].first);
        }
        m_Table.Note("The slowest first openings, each with the frame after it: " + names + ".");
    }

    static void Stock() {
        UserData& user = *Main::m_UserData;
        user.AddPoint(5'000'000);
        user.AddJewel(5'000);
        for (const int item : {Item::WeaponStone, Item::EquipStone, Item::AngelStone, Item::DailyBox}) {
            user.AddItem(item, 30);
        }
        int made = 0;
        for (const WeaponTable& row : Main::m_GameTableManager->m_WPT) {
            if (made++ < 60) user.CreateWeapon(row.index);
        }
        made = 0;
        for (const EquipTable& row : Main::m_GameTableManager->m_EQP) {
            if (made++ < 60) user.CreateEquip(row.index);
        }
        user.CreateAngel(2);
        user.CreateAngel(5);
    }

    // Fifty other players stroll to and fro in front of the player, who walks a few steps right and back. The screen
    // is 640 wide, so the stretch from 100 left of where the player started to 300 right of it stays in view
    // throughout, and each of them walks 250 along it every second.
    void FillTown(int step) {
        std::vector<Visitor> visitors;
        const std::string_view chats[] = {"", "Anyone for the Boar King?", "", "안녕하세요!", "", "LFG floor 30"};
        for (int i = 0; i < TownVisitors; ++i) {
            const float start = m_TownStart - 100.f + static_cast<float>(i * 29 % 150);
            visitors.push_back({.id = Visitor::FirstId + i,
                                .name = Format("Player {0}", i + 1),
                                .x = start + ((step + i) % 2 == 0 ? 0.f : 250.f),
                                .y = -200.f + static_cast<float>(i * 37 % 180),
                                .skin = i % 10,
                                .chat = std::string(chats[i % std::size(chats)]),
                                .angel = i % 4 == 0 ? i % 8 : LobbyCharData::NoAngel});
        }
        Visitors::Meet(visitors);
    }

    // How many of the other players are in view, and how many of those are walking.
    static std::pair<int, int> Strollers() {
        const float middle = Main::m_LobbyCharManager->m_MyLobbyChar->Position().x;
        std::pair<int, int> strollers;
        for (const LobbyCharSlot* slot : Main::m_LobbyCharManager->m_OtherCharList) {
            if (!slot->GetNode().IsActiveInHierarchy() || std::abs(slot->Position().x - middle) > ScreenSize.x / 2)
                continue;
            ++strollers.first;
            strollers.second += slot->m_isMoving;
        }
        return strollers;
    }

    std::vector<double> WalkThroughTown(int frames) {
        int fewest = TownVisitors;
        int walking = 0;
        std::vector<double> times = DrawFrames(frames, [&](int frame) -> std::vector<InputEvent> {
            if (frame > 0) {
                const auto [inView, moving] = Strollers();
                fewest = std::min(fewest, inView);
                walking += moving;
            }
            // The first of these follows the one that placed them, so that they set off at once.
            if (frame % Time::FramesPerSecond == 0) FillTown(1 + frame / Time::FramesPerSecond);
            // Half a second each way, some 200 units.
            constexpr int Leg = Time::FramesPerSecond / 2;
            const Key key = frame / Leg % 2 == 0 ? Key::D : Key::A;
            if (frame % Leg == 0) {
                return {{.kind = InputEvent::Kind::KeyUp, .key = Key::A},
                        {.kind = InputEvent::Kind::KeyUp, .key = Key::D},
                        {.kind = InputEvent::Kind::KeyDown, .key = key}};
            }
            return {};
        });
        m_Table.Note(
            Format("In the town, at least {0} of the {1} other players were in view in each frame, and on "
                   "average {2:F0} of them were walking.",
                   fewest, TownVisitors, walking / std::max(1.0, frames - 1.0)));
        return times;
    }

    void DrawTown() {
        m_ServerUrl = Main::m_PHPServerLayer->url;
        Visitors::CutOffServer();
        m_TownStart = Main::m_LobbyCharManager->m_MyLobbyChar->Position().x;
        FillTown(0);
        m_Driver->Step(1);
        const double floor = MeasureFloor();
        AddFrames(Format("town with {0} players", TownVisitors), floor, WalkThroughTown(Frames(300)));
    }

    void DrawBlurredWindow() {
        if (m_ServerUrl.empty()) m_ServerUrl = Main::m_PHPServerLayer->url;
        Visitors::CutOffServer();
        m_TownStart = Main::m_LobbyCharManager->m_MyLobbyChar->Position().x;
        Main::m_OptionWindow->OpenWindow();
        m_Driver->Step(1);
        const double floor = MeasureFloor();
        // A window over the stick keeps the player standing, while the others go on strolling behind the blur.
        AddFrames("blurred window over that town", floor, DrawFrames(Frames(300), [this](int frame) {
                      if (frame % Time::FramesPerSecond == 0) FillTown(frame / Time::FramesPerSecond);
                      return std::vector<InputEvent>{};
                  }));
        ReturnToTown();
        m_Driver->GetScene().Input().Dispatch({.kind = InputEvent::Kind::KeyUp, .key = Key::A});
        m_Driver->GetScene().Input().Dispatch({.kind = InputEvent::Kind::KeyUp, .key = Key::D});
        // The visitors are gone with the next reply.
        Main::m_PHPServerLayer->url = m_ServerUrl;
    }

    // The party fights by itself, as the player leaves it to, and calls each floor's boss when it is due.
    void KeepFighting() {
        if (Main::m_GameOverWindow->m_isVisible) Main::m_GameOverWindow->ClickEnd();
        if (Main::m_TalkWindowManager->m_isVisible) Main::m_TalkWindowManager->ClickBtn();
        if (Main::m_NormalStageClearWindow->m_isVisible) Main::m_NormalStageClearWindow->CloseWindow();
        if (Main::m_LobbyWindow->m_isVisible && Main::m_StageManager->m_StageState == STAGESTATE::NONE) {
            Main::m_StageManager->EnterStage(StageType::Normal);
        }
        StageWindow& hud = *Main::m_StageWindow;
        if (hud.m_isVisible && !hud.m_isAutoPlay) {
            hud.ClickAutoPlay();
            hud.ClickAutoLevelUp();
        }
    }

    void EnterFight() {
        m_Driver->SetDrawing(false);
        for (StageTable& floor : Main::m_GameTableManager->m_SST) floor.Talk = {};
        Main::m_UserData->m_CurExp.fill(Main::m_GameTableManager->Find_LVT_Table(60)->m_iMinExp);
        Main::m_UserData->m_CurStageIndex = 12;
        Main::m_UserData->m_MaxClearStageIndex = 12;
        Main::m_UserData->CreateAngel(3);
        Main::m_UserData->m_CurSelectedAngelIndex = Main::m_UserData->m_AngelInven.back()->m_id;
        Main::m_LobbyWindow->ClickEnterStage();
        for (int frame = 0; frame < 20 * Time::FramesPerSecond && !Main::m_StageManager->IsPlaying(); ++frame) {
            KeepFighting();
            m_Driver->RunFrame();
        }
        KeepFighting();
    }

    // Four heroes, their pets and their skills against a floor's monsters.
    void DrawBusyFight() {
        EnterFight();
        m_Driver->Step(3);
        const double floor = MeasureFloor();
        const std::vector<double> times = DrawFrames(Frames(600), [this](int frame) -> std::vector<InputEvent> {
            KeepFighting();
            if (frame % (5 * Time::FramesPerSecond) == 0) {
                Main::m_PetCharManager->Spawn_Pet(51, 10);
                for (const Widget* skill : Inspector::ControlsBoundTo("SkillSlot.ClickBtn")) {
                    const Vec2 centre = skill->ScreenBounds().Centre();
                    return {{.kind = InputEvent::Kind::PointerDown, .position = centre},
                            {.kind = InputEvent::Kind::PointerUp, .position = centre}};
                }
            }
            return {};
        });
        AddFrames("busy fight", floor, times);
    }

    // Hours of fighting with a frame drawn now and then, as a player might glance at it. Memory is read at each glance.
    // Textures and pictures come and go, so the growth is told by the median of an hour's last ten readings.
    void FightForHours() {
        const double hour = m_Plan.isQuick ? 60 : SecondsPerHour;
        const int frames = ToInt(hour * Time::FramesPerSecond);
        constexpr int Glance = 60 * Time::FramesPerSecond;
        std::vector<double> undrawn;
        std::vector<double> readings[2];
        for (std::vector<double>& resident : readings) {
            for (int frame = 0; frame < frames; ++frame) {
                KeepFighting();
                const bool isDrawn = frame % Glance == 0;
                m_Driver->SetDrawing(isDrawn);
                m_Driver->StartTiming();
                m_Driver->RunFrame();
                const std::vector<double> time = m_Driver->TakeFrameTimes();
                if (isDrawn) {
                    resident.push_back(ResidentMegabytes());
                } else {
                    undrawn.insert(undrawn.end(), time.begin(), time.end());
                }
            }
        }
        const double speed = static_cast<double>(undrawn.size()) * FramePeriod / Spread::Sum(undrawn);
        m_Table.Add({"fight without drawing, times real time", Format("{0:F0}x", speed),
                     Format(">= {0:F0}x", FightSpeed), speed >= FightSpeed});
        const auto endOf = [](const std::vector<double>& resident) {
            return Spread::Median({resident.end() - std::min<size_t>(10, resident.size()), resident.end()});
        };
        const double most = std::ranges::max(readings[1]);
        const double growth = (endOf(readings[1]) / endOf(readings[0]) - 1) * 100;
        m_Table.Add({"resident memory in the second hour of fighting, most", Format("{0:F0} MB", most),
                     Format("< {0:F0} MB", MostResident), most < MostResident});
        m_Table.Add({"growth in the second hour", Format("{0:F1} %", growth), Format("< {0:F0} %", MostGrowth),
                     growth < MostGrowth});
        m_Table.Note(Format("The fight reached floor {0}, at level {1}.", Main::m_UserData->m_MaxClearStageIndex,
                            CharacterLevel(0)));
    }

    // The gear inventory holds thousands of weapons, and a thousand boxes are opened at once.
    void OpenHugeLists() {
        std::vector<int> rows;
        for (const WeaponTable& row : Main::m_GameTableManager->m_WPT) rows.push_back(row.index);
        for (int i = 0; i < ListedWeapons; ++i) Main::m_UserData->CreateWeapon(rows[i % rows.size()]);
        Main::m_WeaponSettingWindow->OpenWindow();
        m_Driver->Step(1);

        const double opening = TimeTap("WeaponSettingWindow.ClickInvenBtn");
        m_Table.Add({Format("opening an inventory of {0} weapons", ListedWeapons), Format("{0:F0} ms", opening),
                     Format("< {0:F0} ms", SlowestOpening), opening < SlowestOpening});
        m_Driver->Step(1);
        ScrollList();
        ReturnToTown();

        ItemTable& box = *Main::m_GameTableManager->Find_ITM_Table(Item::DailyBox);
        box.m_CurCnt = OpenedBoxes;
        Main::m_RefineWindow->OpenWindow(&box);
        m_Driver->Step(1);
        const double boxes = TimeTap("RefineWindow.ClickRefineBtn");
        m_Table.Add({Format("opening {0} boxes", OpenedBoxes), Format("{0:F0} ms", boxes),
                     Format("< {0:F0} ms", SlowestOpening), boxes < SlowestOpening});
    }

    // The milliseconds of the frame in which a control is tapped, and of the next, both drawn: the way back to the town
    // may have left the drawing off.
    double TimeTap(const std::string& control) {
        m_Driver->SetDrawing(true);
        m_Driver->StartTiming();
        Do("tap " + control);
        m_Driver->RunFrame();
        return Spread::Sum(InMilliseconds(m_Driver->TakeFrameTimes()));
    }

    // A finger flicks the list one way and then the other, and lets it glide in between.
    void ScrollList() {
        const ScrollView* list = Main::m_WeaponInvenWindow->GetNode().GetAllBelow<ScrollView>().front();
        const Vec2 centre = list->ScreenBounds().Centre();
        constexpr int Stroke = 20;
        constexpr int Glide = 20;
        constexpr float Reach = 500;
        const double floor = MeasureFloor();
        const std::vector<double> times = DrawFrames(Frames(600), [&](int frame) -> std::vector<InputEvent> {
            const int phase = frame % (Stroke + Glide);
            const float direction = frame / (Stroke + Glide) % 6 < 4 ? 1.f : -1.f;
            const Vec2 at = centre + Vec2{0, direction * (Reach * phase / Stroke - Reach / 2)};
            if (phase == 0) return {{.kind = InputEvent::Kind::PointerDown, .position = at}};
            if (phase < Stroke) return {{.kind = InputEvent::Kind::PointerMove, .position = at}};
            if (phase == Stroke) return {{.kind = InputEvent::Kind::PointerUp, .position = at}};
            return {};
        });
        AddFrames(Format("scrolling list of {0} rows", ListedWeapons), floor, times);
    }

    const ClientPlan& m_Plan;
    Figures& m_Table;
    std::optional<TemporaryFolder> m_Folder;
    std::unique_ptr<Driver> m_Driver;
    std::vector<double> m_Floors;
    std::set<std::string> m_TownWindows;
    // The time of each window's first opening, with the frame after it.
    std::map<std::string, double> m_Openings;
    bool m_HasEntered = false;
    std::string m_ServerUrl;
    float m_TownStart = 0;  // Where the player stands when the town's frames begin.
};

}  // namespace

Stopwatch::time_point ProcessStart() {
    const auto now = Stopwatch::now();
    std::ifstream stat("/proc/self/stat");
    std::string text;
    std::getline(stat, text);
    // The start is the 22nd field, in ticks since the machine booted. The program's name before it is in brackets,
    // and may hold spaces.
    std::istringstream fields(text.substr(std::min(text.size(), text.rfind(')') + 1)));
    std::string field;
    for (int number = 3; number <= 22; ++number) fields >> field;
    const std::optional<double> ticks = Parse<double>(field);
    timespec boot{};
    if (!fields || !ticks || clock_gettime(CLOCK_BOOTTIME, &boot) != 0) return now;
    const double sinceBoot = static_cast<double>(boot.tv_sec) + static_cast<double>(boot.tv_nsec) / 1e9;
    const double age = sinceBoot - *ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
    return now - std::chrono::duration_cast<Stopwatch::duration>(Seconds(std::max(0.0, age)));
}

void MeasureClient(const ClientPlan& plan, Stopwatch::time_point programStart, Figures& table) {
    ClientBench(plan, table).Run(programStart);
}
