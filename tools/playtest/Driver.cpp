/*
 * Runs the game on a wall clock that the driver itself moves, and turns lines of text into frames,
 * touches and keys. Run picks a command from its table, and the command reads its words through
 * Arguments and finds its target through FindField or the Inspector. Time passes in RunFrame,
 * which moves the clock by one frame and runs the scene. A frame may destroy objects, so whatever
 * is needed across frames is held in a Handle and tested again. Failures come back as an Answer
 * with an error.
 */
#include "playtest/Driver.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "app/classes/Classes.h"
#include "engine/scene/DrawList.h"
#include "playtest/Inspector.h"
#include "playtest/Samples.h"

using Kind = InputEvent::Kind;

namespace {

constexpr float FrameTime = 1.f / Time::FramesPerSecond;
constexpr double DefaultWait = 30;

Driver::Answer Refusal(std::string_view pattern, const auto&... arguments) {
    return {.error = Format(pattern, arguments...)};
}

// Rounds to the nearest frame, so a time shorter than half a frame gives none, and a negative one
// gives no positive count.
int64_t FramesIn(double seconds) {
    return ToInt64(std::round(seconds * Time::FramesPerSecond));
}

// The node behind "Class.m_Field", or null while its object has not wired it. There is nothing, and no error either,
// while no such object is showing; but a name that no class has is an error at once, rather than something to wait for.
std::optional<Node*> FindField(std::string_view name, int index, std::optional<std::string>& error) {
    const size_t dot = name.find('.');
    const std::string_view className = name.substr(0, dot);
    // Without a dot, dot + 1 wraps round to 0, so the whole text serves as both class and field
    // and substr does not throw.
    const std::string_view field = name.substr(dot + 1);
    const ClassInfo* info = GameClasses().Find(className);
    // Only the part before a bracket is looked up: "m_Slots[2]" is checked as m_Slots.
    if (!info || !info->FindField(field.substr(0, field.find('[')))) {
        error = info ? Format("{0} is no field that refers to a widget", name)
                     : Format("no class is registered as {0}", className);
        return std::nullopt;
    }

    const std::vector<Behaviour*> objects = Inspector::ObjectsOf(className);
    if (index >= std::ssize(objects)) return std::nullopt;

    Node* node = Inspector::FieldOf(*objects[index], field);
    // A null node counts as not wired yet only if the object's class knows the whole text,
    // brackets included, as a field. Otherwise it is an error.
    if (node || objects[index]->Class()->FindField(field)) return node;
    error = Format("{0} is no field that refers to a widget", name);
    return std::nullopt;
}

}  // namespace

// Reading past the end, or a word that is no number where one is due, makes the arguments bad.
class Driver::Arguments {
public:
    // The words handed out are views into this text, so it must outlive them.
    explicit Arguments(std::string_view text) : m_Rest(text) {}

    std::string_view Word() {
        m_Rest = m_Rest.substr(std::min(m_Rest.find_first_not_of(' '), m_Rest.size()));
        const std::string_view word = m_Rest.substr(0, m_Rest.find(' '));
        // Takes away the word and just one space after it. Further spaces stay for Rest, so "type
        // A.m_B  hi" with two spaces before the last word types " hi". The minimum covers a word
        // that ends the line.
        m_Rest.remove_prefix(std::min(word.size() + 1, m_Rest.size()));
        m_IsBad |= word.empty();
        return word;
    }

    // The fallback counts only when nothing is left on the line. A word that is no number gives 0
    // and a negative one is returned as it is, but both make the arguments bad, so callers ask
    // AreBad before they use the result.
    template <class Value>
    Value Number(std::optional<Value> fallback = std::nullopt) {
        if (fallback && Trim(m_Rest).empty()) return *fallback;
        const std::optional<Value> number = Parse<Value>(Word());
        m_IsBad |= !number || *number < 0;
        return number.value_or(0);
    }

    // Nothing means that no index was given, which ControlOf is told apart from an index of 0.
    std::optional<int> Index() { return Trim(m_Rest).empty() ? std::nullopt : std::optional(Number<int>()); }

    // Keeps the text exactly, trailing spaces included, and empties the line so that AreBad finds
    // nothing left over. It may be empty.
    std::string_view Rest() { return std::exchange(m_Rest, {}); }
    // The rest without the spaces around it, which must not be empty.
    std::string_view Path() {
        const std::string_view path = Trim(Rest());
        m_IsBad |= path.empty();
        return path;
    }
    // Words left over are bad too, so this is only meaningful once a command has read all of its
    // arguments.
    bool AreBad() const { return m_IsBad || !Trim(m_Rest).empty(); }

private:
    std::string_view m_Rest;
    bool m_IsBad = false;
};

std::string Driver::Answer::ToJson() const {
    nlohmann::ordered_json json{{"ok", !error}};
    const auto add = [&](const char* key, const auto& field) {
        if (field) json[key] = *field;
    };
    add("error", error);
    if (hasQuit) json["quit"] = true;
    add("visible", visible);
    add("text", text);
    add("sprite", sprite);
    add("value", value);
    add("labels", labels);
    add("controls", controls);
    add("problems", problems);
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::unique_ptr<Driver> Driver::Start(const ClientOptions& options, Application::Failure& failure, double startTime) {
    // The driver needs its final address before the application starts, because the environment's
    // functions keep a plain pointer to it. Moving the unique_ptr later leaves that address as it
    // is.
    std::unique_ptr<Driver> driver(new Driver);
    Driver* self = driver.get();
    // Set before the application starts, as the application may ask for the time while starting.
    self->m_WallClock = startTime;
    Random::Seed(options.seed ? *options.seed : std::random_device()());

    const Application::Environment environment{
        .wallClock = [self] { return self->m_WallClock.load(); },
        .isUnattended = true,
        .capture = [self](const auto& draw) { return self->GetDisplay().Capture(draw); }};
    self->m_Application = Application::Start(options, environment, failure);
    return self->m_Application ? std::move(driver) : nullptr;
}

Display& Driver::GetDisplay() {
    // Opened at first use, so a run that neither draws nor captures does without a display.
    if (!m_Display) m_Display = Display::Open({.isOffscreen = true});
    // Opening has said why. Even the software renderer failed, so nothing can be drawn on this machine.
    if (!m_Display) std::exit(1);
    return *m_Display;
}

void Driver::RunFrame(const std::vector<InputEvent>& events) {
    if (GetScene().HasEnded()) return;
    // The simulated clock stands still while requests are open, so a slow reply costs no game
    // time. The wait also comes before the timer starts and is not part of the frame times.
    m_Application->GetPlatform().http.WaitForOpenRequests();
    m_WallClock += 1.0 / Time::FramesPerSecond;
    const auto start = std::chrono::steady_clock::now();
    if (m_IsDrawing) {
        Scene& scene = GetScene();
        scene.RunFrame(FrameTime, events, [&] {
            if (!scene.IsPaused()) GetDisplay().Present([&](Canvas& canvas) { scene.Draw(canvas); });
        });
    } else {
        GetScene().RunFrame(FrameTime, events);
    }
    if (m_IsTiming)
        m_FrameTimes.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void Driver::Step(double seconds) {
    for (int64_t frames = FramesIn(seconds); frames > 0 && !GetScene().HasEnded(); --frames) RunFrame();
}

Driver::Answer Driver::Run(std::string_view line) {
    struct Command {
        std::string_view usage;
        Answer (Driver::*run)(Arguments&);
    };
    // The first word of each usage is the command's name, and the whole of it is the answer to bad
    // arguments, so a new command needs just one entry here.
    static constexpr Command commands[] = {
        {"step SECONDS", &Driver::RunStep},
        {"wait Class.m_Field [SECONDS]", &Driver::RunWait},
        {"tap Class.Handler [N]", &Driver::RunTap},
        {"hold Class.Handler SECONDS [N]", &Driver::RunHold},
        {"type Class.m_Field TEXT", &Driver::RunType},
        {"key back|w|a|s|d [SECONDS]", &Driver::RunKey},
        {"pause", &Driver::RunPause},
        {"resume", &Driver::RunResume},
        {"clock SECONDS", &Driver::RunClock},
        {"get Class.m_Field [N]", &Driver::RunGet},
        {"expect Class.m_Field TEXT", &Driver::RunExpect},
        {"screen", &Driver::RunScreen},
        {"open Class", &Driver::RunOpen},
        {"shot FILE", &Driver::RunShot},
        {"quit", &Driver::RunQuit},
    };

    Arguments arguments(line);
    const std::string_view name = arguments.Word();
    const auto* command =
        std::ranges::find(commands, name, [](const Command& one) { return Split(one.usage, ' ')[0]; });
    if (command == std::end(commands)) return Refusal("unknown command \"{0}\"", name);

    // A command with bad arguments returns before it does anything.
    const Answer answer = (this->*command->run)(arguments);
    // Asked after the command, since only then have its words been read. The empty answer that a
    // command returns for bad arguments is replaced here.
    if (arguments.AreBad()) return Refusal("usage: {0}", command->usage);
    // Any command may run the frame in which the game starts to quit. Its own answer, even a
    // refusal, then gives way to the one that reports the quit.
    if (!GetScene().IsQuitting()) return answer;

    while (!GetScene().HasEnded()) RunFrame();
    return {.hasQuit = true};
}

Driver::Answer Driver::RunStep(Arguments& arguments) {
    const auto seconds = arguments.Number<double>();
    if (!arguments.AreBad()) Step(seconds);
    return {};
}

Driver::Answer Driver::RunWait(Arguments& arguments) {
    const std::string_view field = arguments.Word();
    const auto seconds = arguments.Number<double>(DefaultWait);
    if (arguments.AreBad()) return {};

    // Searching the whole scene is slow, so a field that has been found is only looked for again now and then.
    Handle<Node> node;
    // Looks before it runs a frame, so a field that already shows costs no time, and a wait of 0
    // seconds still looks once. If the game quits meanwhile, the empty answer is replaced by Run.
    for (int64_t frame = 0; !GetScene().IsQuitting(); ++frame, RunFrame()) {
        std::optional<std::string> error;
        // The handle turns null when its node is destroyed, which brings on a new search at once.
        if (!node || frame % Time::FramesPerSecond == 0) node = FindField(field, 0, error).value_or(nullptr);
        if (error) return {.error = error};
        if (node && node->IsActiveInHierarchy()) break;
        if (frame >= FramesIn(seconds)) return Refusal("{0} did not show within {1} s", field, seconds);
    }
    return {};
}

Driver::Answer Driver::RunTap(Arguments& arguments) {
    const std::string_view handler = arguments.Word();
    const std::optional<int> index = arguments.Index();
    return arguments.AreBad() ? Answer{} : PressControl(handler, index, 0);
}

Driver::Answer Driver::RunHold(Arguments& arguments) {
    const std::string_view handler = arguments.Word();
    const auto seconds = arguments.Number<double>();
    const std::optional<int> index = arguments.Index();
    return arguments.AreBad() ? Answer{} : PressControl(handler, index, seconds);
}

Driver::Answer Driver::PressControl(std::string_view handler, std::optional<int> index, double seconds) {
    Widget* control = Inspector::ControlOf(handler, index);
    return control ? Press(*control, seconds) : Refusal("no such control of {0} is showing", handler);
}

// A player does not aim at a window that is still sliding or popping in.
void Driver::LetSettle(const Widget& control) {
    // One second of frames, granted to each of the two loops, so settling takes at most two
    // seconds.
    constexpr int longestEntrance = Time::FramesPerSecond;
    const Handle<const Widget> handle(&control);
    for (int frame = 0; frame < longestEntrance && handle && !ScreenRect.Contains(handle->ScreenBounds()); ++frame) {
        RunFrame();
    }
    // On its way in, it may also pass under something else.
    for (int frame = 0; frame < longestEntrance && handle; ++frame) {
        const Vec2 centre = handle->ScreenBounds().Centre();
        if (DrawList(GetScene().Root()).WidgetAt(centre) == &control) return;
        RunFrame();
        // A centre that stayed put for a frame means the control has arrived, and whatever covers
        // it is there to stay. Press then names the one in front.
        if (handle && handle->ScreenBounds().Centre() == centre) return;
    }
}

Driver::Answer Driver::Press(Widget& control, double seconds) {
    const Handle<Widget> target(&control);
    // Described now, because the frames that follow may destroy the control and the refusals still
    // need its name.
    const std::string name = Inspector::Describe(control);
    // Scrolling moves the control, so this must come before its place is measured.
    if (auto* list = control.GetNode().GetInParents<ScrollView>()) list->Reveal(control.ScreenBounds());
    LetSettle(control);
    // The handle is tested first: once it is null, the reference must not be touched.
    if (!target || !control.IsActiveInHierarchy()) return Refusal("{0} is no longer showing", name);

    const auto* button = dynamic_cast<const Button*>(&control);
    if (button && !button->IsEnabled()) return Refusal("{0} is disabled", name);
    const Vec2 centre = control.ScreenBounds().Centre();
    // A touch goes to whatever is in front at that point, so pressing while something else covers
    // the centre would set off the wrong control.
    Widget* front = DrawList(GetScene().Root()).WidgetAt(centre);
    if (!front) return Refusal("{0} is off the screen", name);
    if (front != &control) return Refusal("{0} would take the touch meant for {1}", Inspector::Describe(*front), name);

    const InputEvent down{.kind = Kind::PointerDown, .position = centre};
    const InputEvent up{.kind = Kind::PointerUp, .position = centre};
    if (seconds == 0) {
        RunFrame({down, up});
    } else {
        RunFrame({down});
        // The frame with the press already counts as held time: a hold of 1 s is that frame and 1
        // s less one frame here. A hold of under a frame adds none.
        Step(seconds - FrameTime);
        RunFrame({up});
    }
    return {};
}

Driver::Answer Driver::RunType(Arguments& arguments) {
    const std::string_view field = arguments.Word();
    const std::string text(arguments.Rest());
    if (arguments.AreBad()) return {};

    std::optional<std::string> error;
    const Node* node = FindField(field, 0, error).value_or(nullptr);
    TextInput* input = node && node->IsActiveInHierarchy() ? node->Get<TextInput>() : nullptr;
    // An error from FindField, such as an unknown class, goes before the general refusal.
    if (!input) return {.error = error.value_or(Format("{0} is no input that is showing", field))};
    return Type(*input, text);
}

Driver::Answer Driver::Type(TextInput& input, std::string_view text) {
    const Handle<TextInput> target(&input);
    // The press comes first, as a player touches an input before typing. It runs frames, hence the
    // test of the handle after it.
    if (const Answer answer = Press(input, 0); answer.error) return answer;
    if (!target) return Refusal("the input is no longer showing");

    // Clears the old text with one End and then one Backspace for each code point, not each byte:
    // "abc" gives End and three Backspaces. An empty new text thus leaves the input empty.
    std::vector<InputEvent> events(1 + DecodeUtf8(input.Text()).size(), {.kind = Kind::KeyDown, .key = Key::Backspace});
    events.front().key = Key::End;
    events.push_back({.kind = Kind::Text, .text = std::string(text)});
    RunFrame(events);
    return {};
}

Driver::Answer Driver::RunKey(Arguments& arguments) {
    static const std::map<std::string_view, Key> keys = {
        {"back", Key::Back}, {"w", Key::W}, {"a", Key::A}, {"s", Key::S}, {"d", Key::D}};
    const std::string_view name = arguments.Word();
    const auto seconds = arguments.Number<double>(FrameTime);
    if (arguments.AreBad()) return {};
    if (!keys.contains(name)) return Refusal("unknown key \"{0}\"", name);

    RunFrame({{.kind = Kind::KeyDown, .key = keys.at(name)}});
    Step(seconds - FrameTime);
    // The release goes straight to the input without a frame of its own, so the command takes only
    // the frames of the press and the step.
    GetScene().Input().Dispatch({.kind = Kind::KeyUp, .key = keys.at(name)});
    return {};
}

Driver::Answer Driver::RunPause(Arguments& arguments) {
    if (!arguments.AreBad()) RunFrame({{.kind = Kind::Pause}});
    return {};
}

Driver::Answer Driver::RunResume(Arguments& arguments) {
    if (!arguments.AreBad()) RunFrame({{.kind = Kind::Resume}});
    return {};
}

Driver::Answer Driver::RunQuit(Arguments& arguments) {
    // Only sends the event; Run then runs the remaining frames until the scene has ended.
    if (!arguments.AreBad()) RunFrame({{.kind = Kind::Quit}});
    return {};
}

Driver::Answer Driver::RunClock(Arguments& arguments) {
    const auto seconds = arguments.Number<double>();
    if (arguments.AreBad()) return {};
    // A request that is on its way belongs to the time before the jump.
    m_Application->GetPlatform().http.WaitForOpenRequests();
    // Only the wall clock jumps. No frame runs, so the game's own frame time does not advance.
    m_WallClock += seconds;
    return {};
}

Driver::Answer Driver::RunGet(Arguments& arguments) {
    const std::string_view field = arguments.Word();
    const int index = arguments.Index().value_or(0);
    return arguments.AreBad() ? Answer{} : Inspect(field, index);
}

Driver::Answer Driver::Inspect(std::string_view field, int index) {
    Answer answer;
    const std::optional<Node*> found = FindField(field, index, answer.error);
    // Three cases differ here: no such object is refused, a field not yet wired is merely not
    // visible, and a node found is described below.
    if (!found) return answer.error ? answer : Refusal("no object with {0} is showing", field);
    const Node* node = *found;
    if (!node) return {.visible = false};

    answer.visible = node->IsActiveInHierarchy();
    if (const auto* label = node->Get<Label>()) answer.text = label->PlainText();
    // Comes after the label, so on a node with both the input's text wins.
    if (const auto* input = node->Get<TextInput>()) answer.text = input->Text();
    if (const auto* sprite = node->Get<Sprite>()) answer.sprite = sprite->SpriteName();
    if (const auto* bar = node->Get<ProgressBar>()) answer.value = bar->Value();
    if (const auto* toggle = node->Get<Toggle>()) answer.value = toggle->IsOn();
    return answer;
}

Driver::Answer Driver::RunExpect(Arguments& arguments) {
    const std::string_view field = arguments.Word();
    const std::string_view expected = arguments.Rest();
    if (arguments.AreBad()) return {};

    const Answer found = Inspect(field, 0);
    if (found.error) return found;
    // Inspect sets visible in each answer without an error, so it can be dereferenced. A field not
    // yet wired ends here as not showing.
    if (!*found.visible) return Refusal("{0} is not showing", field);
    if (!found.text) return Refusal("{0} holds no text", field);
    // The comparison is exact, spaces at the end included, and an expected text left out matches
    // only an empty one.
    if (found.text != expected)
        return Refusal("{0} shows \"{1}\", not \"{2}\"", field, found.text.value_or(""), expected);
    return {};
}

// Reads no arguments and changes nothing; Run refuses any extra words afterwards.
Driver::Answer Driver::RunScreen(Arguments&) {
    return {.labels = Inspector::Labels(), .controls = Inspector::Controls(), .problems = Inspector::Problems()};
}

Driver::Answer Driver::RunOpen(Arguments& arguments) {
    const std::string_view className = arguments.Word();
    if (arguments.AreBad()) return {};

    const std::vector<Behaviour*> objects = Inspector::ObjectsOf(className);
    // The class must have exactly one object, since with several it would be unclear which to
    // open.
    if (objects.size() != 1 || !OpenWithSample(*objects.front())) return Refusal("{0} is no window to open", className);
    Step(0.1);
    return {};
}

Driver::Answer Driver::RunShot(Arguments& arguments) {
    const std::string path(arguments.Path());
    if (arguments.AreBad()) return {};
    std::ofstream file(path, std::ios::binary);
    // The flush brings a failed write to light before the stream is tested; otherwise it might
    // only fail on closing, after the answer.
    if (file) file << GetScene().Capture().EncodePng() << std::flush;
    return file ? Answer{} : Refusal("cannot write \"{0}\"", path);
}
