/*
 * Builds a tree of nodes from layout elements and connects it to the classes named there.
 * BuildNode works down the tree, creating nodes, widgets and behaviours, and puts aside what
 * refers to other objects. Build then resolves those references and finally checks that required
 * fields are bound, so the order is tree, bindings, check. Mistakes are collected as errors with
 * their place in the layout, and building goes on. Prefabs keep their element for later:
 * CheckPrefabs builds a sample of each to find mistakes early, and Instantiate builds the real
 * ones.
 */
#include "engine/layout/LayoutBuilder.h"

#include "engine/base/Format.h"
#include "engine/layout/Attributes.h"
#include "engine/layout/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widgets.h"

namespace {

// Gives the differently typed Add calls one signature, so that the table below can hold them as
// plain function pointers.
template <class Kind>
Widget& AddWidget(Node& node) {
    return node.Add<Kind>();
}

const std::map<std::string_view, Widget& (*)(Node&)> WidgetTags = {
    {"Blur", AddWidget<BlurEffect>}, {"Button", AddWidget<Button>},
    {"Grid", AddWidget<Grid>},       {"Input", AddWidget<TextInput>},
    {"Label", AddWidget<Label>},     {"Model", AddWidget<Model>},
    {"Panel", AddWidget<Panel>},     {"ProgressBar", AddWidget<ProgressBar>},
    {"Rect", AddWidget<ColorRect>},  {"ScrollView", AddWidget<ScrollView>},
    {"Slider", AddWidget<Slider>},   {"Sprite", AddWidget<Sprite>},
    {"Texture", AddWidget<Texture>}, {"Toggle", AddWidget<Toggle>},
};

// Position and scale are set in any case, with defaults for what is not given; the other setters
// run only when their attribute is there.
void ConfigureNode(Attributes& attributes, Node& node) {
    Vec3 position;
    attributes.Read("x", position.x);
    attributes.Read("y", position.y);
    attributes.Read("z", position.z);
    node.SetPosition(position);

    Vec2 scale{1, 1};
    // Read before the single axes, which then override it: scale="2" with scaleY="3" gives 2 by 3.
    if (attributes.Read("scale", scale.x)) scale.y = scale.x;
    attributes.Read("scaleX", scale.x);
    attributes.Read("scaleY", scale.y);
    node.SetScale(scale);

    if (std::string name; attributes.Read("name", name)) node.SetName(name);
    if (float degrees = 0; attributes.Read("rotation", degrees)) node.SetRotation(degrees);
    if (float alpha = 1; attributes.Read("alpha", alpha)) node.SetAlpha(alpha);
    if (int lift = 0; attributes.Read("lift", lift)) node.SetLift(lift);
    if (bool isTouchable = true; attributes.Read("touchable", isTouchable)) node.SetTouchable(isTouchable);
    if (bool isActive = true; attributes.Read("active", isActive)) node.SetActive(isActive);
}

std::vector<std::string_view> Words(const std::string* text) {
    return text ? SplitWords(*text) : std::vector<std::string_view>();
}

// Takes "[2]" or "(2)" off the end of a member's name, and gives what stood inside.
std::optional<std::string_view> TakeBracket(std::string_view& member) {
    const size_t open = member.find_first_of("[(");
    if (open == std::string_view::npos) return std::nullopt;
    // For "Slots[2]" the bracket is at 5 of 8 characters, so 8 - 5 - 2 = 1 character is inside,
    // and the member becomes "Slots".
    const std::string_view inside = member.substr(open + 1, member.size() - open - 2);
    member = member.substr(0, open);
    return inside;
}

// Leaves out behaviours without class information, so callers may dereference Class() of what they
// get.
std::vector<Behaviour*> BehavioursOn(const Node& node) {
    std::vector<Behaviour*> found;
    for (const auto& component : node.Components()) {
        auto* behaviour = dynamic_cast<Behaviour*>(component.get());
        if (behaviour && behaviour->Class()) found.push_back(behaviour);
    }
    return found;
}

// False means that the class has no such field that can be read from text. A value that cannot be
// read is reported here and still gives true, or the caller would go on to call the attribute
// unknown. The element must have the attribute, as the result of Take is dereferenced. The two
// names differ for shorthands, where the attribute is not called like the field.
bool SetValue(Behaviour& behaviour, std::string_view name, Attributes& attributes, std::string_view attribute) {
    const ClassInfo::Field* field = behaviour.Class()->FindField(name);
    if (!field || !field->type.read) return false;
    if (!field->type.read(field->locate(behaviour), *attributes.Take(attribute))) attributes.RefuseValue(attribute);
    return true;
}

}  // namespace

Prefab::Prefab(std::shared_ptr<const LayoutElement> element, const ClassRegistry& classes)
    : m_Element(std::move(element)), m_Classes(classes) {}

Node& Prefab::Instantiate(Node& parent) const {
    LayoutErrors errors;
    Node& node = LayoutBuilder(m_Classes, errors).Build(*m_Element, parent);
    // It was checked where it stands in the layout, so only building it somewhere else can fail.
    if (!errors.IsEmpty()) Scene::Current().ReportMissing(errors.Text());
    // Comes after Build, so that the fields and handlers are bound by the time the node wakes. The
    // node is woken and returned even if there were errors.
    node.Wake();
    return node;
}

// References wait until the whole tree stands, because one may name an object that comes later in
// the layout. They point into the element, which must therefore live until this returns. Each list
// is emptied as it is taken, so that the next Build starts afresh.
Node& LayoutBuilder::Build(const LayoutElement& element, Node& parent) {
    Node& node = BuildNode(element, parent);
    for (const Reference& reference : std::exchange(m_References, {})) {
        reference.signal ? BindHandler(reference) : BindField(reference);
    }
    for (const Made& made : std::exchange(m_Made, {})) CheckBound(made);
    return node;
}

void LayoutBuilder::CheckPrefabs() {
    // Samples stay in the tree until the end, as m_Prefabs may point to nodes inside them.
    std::vector<Node*> samples;
    // A sample may hold prefabs of its own.
    for (size_t i = 0; i < m_Prefabs.size(); ++i) {
        // Copied, not referenced: Build can append to m_Prefabs and move its contents. For the
        // same reason the loop uses an index and asks for the size anew each time. It ends because
        // a nested prefab holds a smaller part of the same element.
        const auto [element, node] = m_Prefabs[i];
        samples.push_back(&Build(*element, *node));
    }
    m_Prefabs.clear();
    // Last to first, since a later sample may stand inside an earlier one and has to go before the
    // node that holds it.
    for (; !samples.empty(); samples.pop_back()) samples.back()->RemoveFromParent();
}

// The order decides who gets an attribute: the node first, then its widget, then classes and
// fields, and TakeRemaining must come last as it judges what nobody took.
Node& LayoutBuilder::BuildNode(const LayoutElement& element, Node& parent) {
    Node& node = parent.AddChild();
    Attributes attributes(element, m_Errors);
    ConfigureNode(attributes, node);

    if (const auto tag = WidgetTags.find(element.tag); tag != WidgetTags.end()) {
        tag->second(node).Configure(attributes);
    } else if (element.tag == "Prefab") {
        AddPrefab(element, node);
    } else if (element.tag != "Node") {
        attributes.Fail(Format("unknown element or template \"{0}\"", element.tag));
        // Neither the attributes left nor the children are looked at, so one wrong tag does not
        // bring a string of further errors.
        return node;
    }
    AddBehaviours(element, attributes, node);
    for (const std::string_view field : Words(attributes.Take("field")))
        m_References.push_back({field, &node, &element});
    TakeRemaining(element, attributes, node);

    // The child of a prefab is not part of this tree; AddPrefab has handed it over already.
    if (element.tag == "Prefab") return node;
    for (const LayoutElement& child : element.children) BuildNode(child, node);
    return node;
}

void LayoutBuilder::AddPrefab(const LayoutElement& element, Node& node) {
    if (element.children.size() != 1) return m_Errors.Add(element.place, "a prefab must hold one element");
    // The prefab gets its own copy of the element, so it can outlive the layout it was read from.
    // The entry in m_Prefabs points to the original instead, which must stay alive until
    // CheckPrefabs is done.
    node.Add<Prefab>(std::make_shared<LayoutElement>(element.children.front()), m_Classes);
    // Runs after ConfigureNode, so it wins over an "active" attribute on the prefab.
    node.SetActive(false);
    m_Prefabs.emplace_back(&element.children.front(), &node);
}

void LayoutBuilder::AddBehaviours(const LayoutElement& element, Attributes& attributes, Node& node) {
    for (const std::string_view name : Words(attributes.Take("class"))) {
        // Without a name of its own the node takes that of the first known class: class="Shop
        // Timer" names it "Shop".
        if (AddBehaviour(name, element, node) && node.Name().empty()) node.SetName(std::string(name));
    }
    // A shorthand attribute adds a class and sets one field of it in one go. Such a class does not
    // name the node.
    for (const auto& [attribute, className, field] : m_Classes.Shorthands()) {
        if (!element.Find(attribute)) continue;
        if (Behaviour* behaviour = AddBehaviour(className, element, node)) {
            SetValue(*behaviour, field, attributes, attribute);
        }
    }
}

Behaviour* LayoutBuilder::AddBehaviour(std::string_view className, const LayoutElement& element, Node& node) {
    const ClassInfo* info = m_Classes.Find(className);
    if (!info) {
        m_Errors.Add(element.place, Format("unknown class \"{0}\"", className));
        return nullptr;
    }
    // The cast is unchecked, so what a registered class creates must be a Behaviour.
    auto& behaviour = static_cast<Behaviour&>(node.Attach(info->create()));
    // Has to be set before anything looks for the behaviour, because BehavioursOn passes over
    // those without a class.
    behaviour.m_Class = info;
    m_Made.push_back({&behaviour, &element});
    return &behaviour;
}

// What neither the node nor its widget took is a signal of the widget, a value of a class, or a mistake.
void LayoutBuilder::TakeRemaining(const LayoutElement& element, Attributes& attributes, Node& node) {
    for (const LayoutElement::Attribute* attribute : attributes.Untaken()) {
        const std::string& name = attribute->name;
        // A signal of the widget goes before a class's field of the same name.
        if (Signal* signal = node.GetWidget() ? node.GetWidget()->FindSignal(name) : nullptr) {
            for (const auto handler : Words(&attribute->value))
                m_References.push_back({handler, &node, &element, signal});
        } else if (std::ranges::none_of(BehavioursOn(node),
                                        [&](Behaviour* own) { return SetValue(*own, name, attributes, name); })) {
            attributes.Fail(Format("unknown attribute \"{0}\"", name));
        }
    }
}

// A member belongs to the nearest class around the node that lists it. Written as "Class.Member", it belongs to the
// nearest object of that class around the node, or else to the scene's only one.
Behaviour* LayoutBuilder::FindOwner(const Reference& reference, std::string_view& member) {
    const size_t dot = member.find('.');
    const std::string_view className = dot == std::string_view::npos ? "" : member.substr(0, dot);
    // Without a dot this is npos + 1, which wraps to 0 and keeps the whole name. The caller's name
    // is changed too, so that it goes on with the bare member: "Shop.Buy" becomes "Buy".
    member = member.substr(dot + 1);

    const auto owns = [&](const Behaviour* behaviour) {
        const ClassInfo* info = behaviour->Class();
        // The null check is for the behaviours from GetAllBelow, which have not been through
        // BehavioursOn.
        if (!info || (!className.empty() && info->name != className)) return false;
        return reference.signal ? info->FindHandler(member) != nullptr : info->FindField(member) != nullptr;
    };
    Node* top = nullptr;
    // `top` trails one step behind, so when the loop runs out it is the root of the tree, from
    // which the search below starts.
    for (Node* node = reference.node; node; node = (top = node)->Parent()) {
        for (Behaviour* behaviour : BehavioursOn(*node)) {
            if (owns(behaviour)) return behaviour;
        }
    }
    if (!className.empty()) {
        std::vector<Behaviour*> all = top->GetAllBelow<Behaviour>();
        std::erase_if(all, std::not_fn(owns));
        // With several candidates the reference is ambiguous, and is reported like one with none.
        if (all.size() == 1) return all.front();
    }
    m_Errors.Add(reference.element->place,
                 Format("unknown {0} \"{1}\"", reference.signal ? "handler" : "field", reference.text));
    return nullptr;
}

void LayoutBuilder::BindField(const Reference& reference) {
    std::string_view name = reference.text;
    // The bracket has to come off first, as FindOwner looks the bare name up among the class's
    // members.
    const std::optional<std::string_view> indexText = TakeBracket(name);
    Behaviour* owner = FindOwner(reference, name);
    if (!owner) return;

    // FindOwner only returns a behaviour that lists the member, so the lookup cannot give null
    // here.
    const ClassInfo::Field& field = *owner->Class()->FindField(name);
    int index = FieldType::NoIndex;
    // Three failures share one message: an index that is no number, a field that cannot be bound
    // at all, and a binding that the field refuses.
    if ((indexText && !ReadValue(*indexText, index)) || !field.type.bind ||
        !field.type.bind(field.locate(*owner), *reference.node, index)) {
        m_Errors.Add(reference.element->place, Format("field \"{0}\" of {1} is bound already, or cannot hold this {2}",
                                                      reference.text, owner->Class()->name, reference.element->tag));
    }
}

void LayoutBuilder::BindHandler(const Reference& reference) {
    std::string_view name = reference.text;
    const std::optional<std::string_view> argumentText = TakeBracket(name);
    Behaviour* owner = FindOwner(reference, name);
    if (!owner) return;

    const ClassInfo::Handler& handler = *owner->Class()->FindHandler(name);
    int argument = 0;
    // The brackets must be there exactly when the handler takes a number: "Buy" is refused for one
    // that does, and "Buy(2)" for one that does not. Without brackets the call passes 0.
    if (handler.takesArgument != argumentText.has_value() || (argumentText && !ReadValue(*argumentText, argument))) {
        return m_Errors.Add(reference.element->place, Format("handler \"{0}\" takes {1}", reference.text,
                                                             handler.takesArgument ? "a number" : "no argument"));
    }
    // The signal may outlive the behaviour, so the connection holds a handle and does nothing once
    // that is empty.
    reference.signal->Connect(Format("{0}.{1}", owner->Class()->name, name),
                              [target = Handle(owner), call = handler.call, argument] {
                                  if (target) call(*target, argument);
                              });
}

void LayoutBuilder::CheckBound(const Made& made) {
    const ClassInfo& info = *made.behaviour->Class();
    for (const ClassInfo::Field& field : info.fields) {
        if (!field.isRequired || !field.type.targets) continue;
        const std::vector<Node*> targets = field.type.targets(field.locate(*made.behaviour));
        // A null among the targets is a gap: a list bound at 0 and 2 that reports null for 1
        // counts as not bound.
        if (targets.empty() || std::ranges::count(targets, nullptr) > 0) {
            m_Errors.Add(made.element->place, Format("field \"{0}\" of {1} is not bound", field.name, info.name));
        }
    }
}
