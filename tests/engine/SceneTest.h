/*
 * Gives engine tests a scene, a class registry and a log of words. TryLoad turns XML into a tree
 * in two stages, expanding it with LayoutLibrary and building it with LayoutBuilder, and leaves
 * the result in m_Loaded, where Find looks. Handlers call Note, and TakeNotes empties the log as
 * it reads it, so a check sees only what is new.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/LayoutLibrary.h"

// What has happened, in order, as words between blanks.
inline std::string happened;

inline void Note(std::string_view word) {
    happened += (happened.empty() ? "" : " ") + std::string(word);
}

inline std::string TakeNotes() {
    return std::exchange(happened, {});
}

// A class for the tests' layouts, with every kind of field and handler.
class Probe : public Behaviour {
public:
    // A number such as m_Speed may be left out of a layout, while a pointer under FIELD must be
    // bound, as Needy shows.
    static void Describe(Schema<Probe>& schema) {
        schema.FIELD(m_Speed).OPTIONAL_FIELD(m_Label).OPTIONAL_FIELD(m_Pair).OPTIONAL_FIELD(m_Row);
        schema.HANDLER(Click).HANDLER(Down).HANDLER(Up).HANDLER(Pick);
    }

    void Click() { Note("click"); }
    void Down() { Note("down"); }
    void Up() { Note("up"); }
    void Pick(int number) { Note(ToText(number)); }

    float m_Speed = 1;
    Label* m_Label = nullptr;
    std::array<Node*, 2> m_Pair{};
    Prefab* m_Row = nullptr;
};

class Needy : public Behaviour {
public:
    static void Describe(Schema<Needy>& schema) { schema.FIELD(m_Panel); }

    Panel* m_Panel = nullptr;
};

class SceneTest : public testing::Test {
protected:
    SceneTest() {
        happened.clear();
        m_Classes.ADD_CLASS(Probe);
        m_Classes.ADD_CLASS(Needy);
    }

    // Gives the errors.
    std::string TryLoad(const std::string& xml) {
        LayoutErrors errors;
        LayoutLibrary library(errors);
        library.Add("test", xml);
        const std::optional<LayoutElement> layout = library.Expand("test");
        // Guards the *layout below. After this return m_Loaded still holds whatever the last load
        // left there.
        if (!errors.IsEmpty()) return errors.Text();
        LayoutBuilder builder(m_Classes, errors);
        m_Loaded = &builder.Build(*layout, m_Scene.Root());
        builder.CheckPrefabs();
        // A tree with errors is not woken, since its required fields may be null.
        if (errors.IsEmpty()) m_Loaded->Wake();
        return errors.Text();
    }

    void Load(const std::string& xml) { ASSERT_EQ(TryLoad(xml), ""); }

    template <class Kind>
    Kind& Find(size_t index = 0) {
        return *m_Loaded->GetAllBelow<Kind>().at(index);
    }

    void Frames(int count) {
        while (count-- > 0) Send({});
    }
    // Each call is one frame of fixed length, so tests can measure time in frames.
    void Send(const std::vector<InputEvent>& events) { m_Scene.RunFrame(1.f / Time::FramesPerSecond, events); }

    ClassRegistry m_Classes;
    Scene m_Scene;
    Node* m_Loaded = nullptr;
};
