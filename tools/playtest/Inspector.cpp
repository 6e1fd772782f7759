/*
 * Answers questions about the running scene from its node tree and from draw lists built afresh
 * for each call, so nothing is remembered between calls. Names lead to objects, and objects to
 * fields or bound controls. A list of DrawList::Scope::All supplies candidates, including those
 * scrolled away, while the plain list settles what is in front at a point. Indices rest on one
 * shared reading order, which is why both objects and controls go through the same sort.
 */
#include "playtest/Inspector.h"

#include "engine/scene/DrawList.h"
#include "ui/PanelShowManager.h"

namespace Inspector {
namespace {

// Rounding y makes a row of controls that differ by fractions, and the minus sign puts greater y
// first. Positions (50, 200.3) and (10, 199.8) both get the key -200, so x decides and the second
// comes first. Full ties keep their incoming order.
template <class Kind>
void SortInReadingOrder(std::vector<Kind*>& components) {
    std::ranges::stable_sort(components, {}, [](const Kind* component) {
        const Vec2 position = component->GetNode().WorldPosition();
        return std::pair(-std::round(position.y), position.x);
    });
}

// A window that is on its way out counts as gone.
bool IsShowing(const Behaviour* object) {
    const PanelShow* window = object->GetNode().GetInParents<PanelShow>();
    return object->IsActiveInHierarchy() && (!window || window->GetNode().IsTouchable());
}

// Only the centre counts: a control whose edge is free but whose middle is covered fails. `inView`
// must be the plain list of the same scene.
bool CanBeTapped(const DrawList::Item& item, const DrawList& inView) {
    const auto* button = dynamic_cast<const Button*>(item.widget);
    if (!item.state.isTouchable || (button && !button->IsEnabled())) return false;

    const Vec2 centre = item.ScreenBounds().Centre();
    if (item.state.clip.Contains(centre)) return inView.WidgetAt(centre) == item.widget;

    // It is scrolled away, and can be reached if its list can.
    const ScrollView* list = item.widget->GetNode().GetInParents<ScrollView>();
    // What is found at the middle of the list must belong to the list, so another window in front
    // of it rules out its scrolled rows too.
    const Widget* front = list ? inView.WidgetAt(list->ScreenBounds().Centre()) : nullptr;
    return front && front->GetNode().IsUnder(list->GetNode());
}

// What lies in the lobby's field scrolls in and out of the screen by design.
bool IsPartOfTheInterface(const DrawList::Item& item) {
    constexpr int lowestOrder = 100;
    return item.state.order >= lowestOrder && !item.widget->GetNode().GetInParents<ScrollView>();
}

}  // namespace

// The order of the names matters, since Describe takes the first handler as the widget's name.
std::vector<std::string> HandlersOf(Widget& widget) {
    std::vector<std::string> handlers;
    for (const std::string_view name : {"click", "press", "change"}) {
        if (const Signal* signal = widget.FindSignal(name)) std::ranges::copy(signal->Names(), back_inserter(handlers));
    }
    return handlers;
}

std::vector<Behaviour*> ObjectsOf(std::string_view className) {
    std::vector<Behaviour*> objects = Scene::Current().Root().GetAllBelow<Behaviour>();
    std::erase_if(objects, [&](const Behaviour* one) { return !one->Class() || one->Class()->name != className; });
    // Hidden objects go only when there is a choice. With three objects of which one shows, that
    // one is left; with three hidden ones the result is empty, yet a single hidden one stays. An
    // index can therefore mean another object once a window opens or closes.
    if (objects.size() > 1) std::erase_if(objects, std::not_fn(IsShowing));
    SortInReadingOrder(objects);
    return objects;
}

// The object must have a class, as those from ObjectsOf do. Without a bracket the whole name is
// looked up and the first target is taken.
Node* FieldOf(Behaviour& object, std::string_view name) {
    const size_t open = name.find('[');
    const ClassInfo::Field* field = object.Class()->FindField(name.substr(0, open));
    if (!field || !field->type.targets) return nullptr;

    const std::vector<Node*> targets = field->type.targets(field->locate(object));
    // For "m_Field[2]" the bracket is at 7 and the size is 10, so one character from position 8 is
    // parsed, the "2".
    const auto index = open == name.npos ? 0 : Parse<size_t>(name.substr(open + 1, name.size() - open - 2));
    return index && *index < targets.size() ? targets[*index] : nullptr;
}

std::vector<Widget*> ControlsBoundTo(std::string_view handler) {
    std::vector<Widget*> controls;
    // Scope::All lets rows that are scrolled away count. Unlike Reachable, this does not ask
    // whether something covers the control.
    const DrawList all(Scene::Current().Root(), DrawList::Scope::All);
    for (const auto& [widget, state] : all.Items()) {
        if (state.isTouchable && std::ranges::count(HandlersOf(*widget), handler) > 0) controls.push_back(widget);
    }
    SortInReadingOrder(controls);
    return controls;
}

Widget* ControlOf(std::string_view handler, std::optional<int> index) {
    std::vector<Widget*> controls = ControlsBoundTo(handler);
    const std::vector<Behaviour*> objects = ObjectsOf(handler.substr(0, handler.find('.')));
    // With one object or none, the index picks among the controls: 2 gives the third, or null if
    // there are only two.
    if (!index || objects.size() <= 1)
        return index.value_or(0) < std::ssize(controls) ? controls[index.value_or(0)] : nullptr;
    if (*index >= std::ssize(objects)) return nullptr;

    const Node& owner = objects[*index]->GetNode();
    // With several objects, the index picks the object first and then the topmost bound control
    // beneath its node. Index 1 of three rows thus gives the second row's control, however many
    // controls each row has.
    const auto own = std::ranges::find_if(controls, [&](const Widget* one) { return one->GetNode().IsUnder(owner); });
    return own == controls.end() ? nullptr : *own;
}

// Without a handler the name comes from the nearest owner, climbing from the widget's own node,
// whose class has an m_MainPanel field.
std::string Describe(Widget& widget) {
    if (const std::vector<std::string> handlers = HandlersOf(widget); !handlers.empty()) return handlers.front();
    for (const Node* node = &widget.GetNode(); node; node = node->Parent()) {
        const Behaviour* owner = node->Get<Behaviour>();
        if (owner && owner->Class() && owner->Class()->FindField("m_MainPanel")) return owner->Class()->name;
    }
    return "the scene";
}

std::vector<std::string> Labels() {
    std::vector<std::string> texts;
    const DrawList inView(Scene::Current().Root());
    for (const auto& [widget, state] : inView.Items()) {
        const auto* label = dynamic_cast<const Label*>(widget);
        // Fully transparent labels are left out, because they are in the draw list but cannot be
        // read.
        if (label && !label->Text().empty() && state.paint.color.a > 0) texts.push_back(label->PlainText());
        const auto* input = dynamic_cast<const TextInput*>(widget);
        if (input && !input->Text().empty()) texts.push_back(input->Text());
    }
    return texts;
}

std::vector<Widget*> Reachable() {
    std::vector<Widget*> reachable;
    const DrawList inView(Scene::Current().Root());
    const DrawList all(Scene::Current().Root(), DrawList::Scope::All);
    for (const DrawList::Item& item : all.Items()) {
        // An input counts even with no handler bound, since a tap on it is what starts typing.
        const bool isInput = dynamic_cast<const TextInput*>(item.widget);
        if ((isInput || !HandlersOf(*item.widget).empty()) && CanBeTapped(item, inView))
            reachable.push_back(item.widget);
    }
    return reachable;
}

std::vector<std::string> Controls() {
    // The set sorts the names and merges repeats, so ten rows with the same handler give one
    // entry.
    std::set<std::string> handlers;
    for (Widget* control : Reachable())
        std::ranges::copy(HandlersOf(*control), std::inserter(handlers, handlers.end()));
    return {handlers.begin(), handlers.end()};
}

std::vector<std::string> Problems() {
    // As a set, it reports the same fault in many equal rows once.
    std::set<std::string> problems;
    for (const std::string& what : Scene::Current().Missing()) problems.insert("missing " + what);

    const DrawList all(Scene::Current().Root(), DrawList::Scope::All);
    for (const DrawList::Item& item : all.Items()) {
        const auto report = [&](std::string_view what) {
            problems.insert(Format("{0}: {1}", Describe(*item.widget), what));
        };
        if (auto* label = dynamic_cast<Label*>(item.widget); label && !label->Text().empty()) {
            if (label->Block().Overflows()) report(Format("\"{0}\" overflows its box", label->Text()));
            if (label->Block().HasMissingGlyphs()) report(Format("\"{0}\" lacks glyphs", label->Text()));
        }
        const bool isControl = dynamic_cast<Sprite*>(item.widget) && item.widget->TakesTouches();
        // One unit of overhang is tolerated: a control 0.5 past the edge passes, one 3 past is
        // reported. A control that covers the whole screen is exempt, as it is meant to reach
        // beyond the edges.
        if (isControl && item.state.isTouchable && IsPartOfTheInterface(item) &&
            !ScreenRect.Grown(1).Contains(item.ScreenBounds()) && !item.ScreenBounds().Contains(ScreenRect)) {
            report("cut off by the screen's edge");
        }
    }
    return {problems.begin(), problems.end()};
}

}  // namespace Inspector
