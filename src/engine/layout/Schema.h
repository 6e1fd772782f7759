#pragma once

#include <map>

#include "engine/layout/Values.h"
#include "engine/scene/Behaviour.h"

// How a layout fills one type of field. A field either refers to nodes (`bind`) or holds a value (`read`).
struct FieldType {
    static constexpr int NoIndex = -1;

    bool (*bind)(void* field, Node& node, int index) = nullptr;
    // What it refers to now: one node or, for a list, one for each entry. Null stands for one that is not bound.
    std::vector<Node*> (*targets)(const void* field) = nullptr;
    bool (*read)(void* field, std::string_view text) = nullptr;
};

// What a layout may name of one class.
struct ClassInfo {
    struct Field {
        std::string_view name;
        void* (*locate)(Behaviour&);
        FieldType type;
        bool isRequired;
    };
    struct Handler {
        std::string_view name;
        void (*call)(Behaviour&, int argument);
        bool takesArgument;
    };

    std::string name;
    std::unique_ptr<Behaviour> (*create)() = nullptr;
    std::vector<Field> fields;
    std::vector<Handler> handlers;

    const Field* FindField(std::string_view fieldName) const;
    const Handler* FindHandler(std::string_view handlerName) const;
};

namespace fields {

template <class Target>
concept Referable = std::same_as<Target, Node> || std::derived_from<Target, Component>;

template <Referable Target>
bool Bind(Target*& field, Node& node, int index) {
    if (field || index != FieldType::NoIndex) return false;
    if constexpr (std::same_as<Target, Node>) {
        field = &node;
    } else {
        field = node.Get<Target>();
    }
    return field != nullptr;
}

template <Referable Target, size_t Count>
bool Bind(std::array<Target*, Count>& field, Node& node, int index) {
    return index >= 0 && index < std::ssize(field) && Bind(field[index], node, FieldType::NoIndex);
}

template <Referable Target>
bool Bind(std::vector<Target*>& field, Node& node, int index) {
    if (index >= std::ssize(field)) field.resize(index + 1);
    return index >= 0 && Bind(field[index], node, FieldType::NoIndex);
}

inline Node* NodeOf(Node* node) {
    return node;
}

inline Node* NodeOf(const Component* component) {
    return component ? &component->GetNode() : nullptr;
}

template <class Value>
std::vector<Node*> Targets(const void* field) {
    const Value& value = *static_cast<const Value*>(field);
    std::vector<Node*> nodes;
    if constexpr (std::is_pointer_v<Value>) {
        nodes.push_back(NodeOf(value));
    } else {
        for (auto* entry : value) nodes.push_back(NodeOf(entry));
    }
    return nodes;
}

template <class Value>
FieldType TypeOf() {
    if constexpr (requires(Value & value, Node & node) { Bind(value, node, 0); }) {
        const auto bind = [](void* field, Node& node, int index) {
            return Bind(*static_cast<Value*>(field), node, index);
        };
        return {.bind = bind, .targets = Targets<Value>};
    } else {
        return {
            .read = [](void* field, std::string_view text) { return ReadValue(text, *static_cast<Value*>(field)); }};
    }
}

}  // namespace fields

// A class lists its bindings through the three macros below:
//
//     schema.FIELD(m_MainPanel).FIELD(m_Tabs).OPTIONAL_FIELD(m_Badge).HANDLER(ClickTab);
//
// A field is a pointer to a Node or a component, an array or vector of such, or a value that ReadValue knows.
// The layout must bind every pointer that is not optional; a value keeps its default when the layout is silent.
// A handler takes nothing, or one number that the layout gives: click="ClickTab(2)".
template <class Self>
class Schema {
public:
    explicit Schema(ClassInfo& info) : m_Info(info) {}

    template <class Access>
    Schema& Field(std::string_view name, Access, bool isRequired = true) {
        using Value = std::remove_reference_t<std::invoke_result_t<Access, Self&>>;
        const auto locate = [](Behaviour& self) -> void* { return &Access{}(static_cast<Self&>(self)); };
        m_Info.fields.push_back({name, locate, fields::TypeOf<Value>(), isRequired});
        return *this;
    }

    template <class Call>
    Schema& Handler(std::string_view name, Call) {
        constexpr bool takesArgument = !std::is_invocable_v<Call, Self&>;
        const auto call = [](Behaviour& self, [[maybe_unused]] int argument) {
            if constexpr (takesArgument) {
                Call{}(static_cast<Self&>(self), argument);
            } else {
                Call{}(static_cast<Self&>(self));
            }
        };
        m_Info.handlers.push_back({name, call, takesArgument});
        return *this;
    }

    // Takes over what the shared class of some twins lists.
    template <class Base>
    Schema& Include() {
        Schema<Base> base(m_Info);
        Base::Describe(base);
        return *this;
    }

private:
    ClassInfo& m_Info;
};

#define FIELD(name) \
    Field(          \
        #name, [](auto& self) -> auto& { return self.name; })
#define OPTIONAL_FIELD(name) \
    Field(                   \
        #name, [](auto& self) -> auto& { return self.name; }, false)
#define HANDLER(name) \
    Handler(#name,    \
            [](auto& self, auto... argument) -> decltype(void(self.name(argument...))) { self.name(argument...); })

// The classes that layouts may name.
class ClassRegistry {
public:
    // An attribute that stands for a class with one value: caption="7" for class="WidgetID" m_ID="7".
    struct Shorthand {
        std::string attribute;
        std::string className;
        std::string field;
    };

    template <class Class>
    void Add(const std::string& name) {
        ClassInfo& info = m_Classes[name];
        info = {name, []() -> std::unique_ptr<Behaviour> { return std::make_unique<Class>(); }};
        if constexpr (requires { &Class::Describe; }) RunDescribe(info, &Class::Describe);
    }

    void AddShorthand(Shorthand shorthand) { m_Shorthands.push_back(std::move(shorthand)); }

    const ClassInfo* Find(std::string_view name) const;
    const std::vector<Shorthand>& Shorthands() const { return m_Shorthands; }

private:
    // A twin may leave the describing to the class it shares.
    template <class Described>
    static void RunDescribe(ClassInfo& info, void (*describe)(Schema<Described>&)) {
        Schema<Described> schema(info);
        describe(schema);
    }

    std::map<std::string, ClassInfo, std::less<>> m_Classes;
    std::vector<Shorthand> m_Shorthands;
};

// Registers a class under its own name: classes.ADD_CLASS(OptionWindow);
#define ADD_CLASS(name) Add<name>(#name)
