#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

struct ClassInfo;
template <class Self>
class Schema;

// The base of every game class that lives in the scene. One that a layout may name fields or handlers of lists them:
//
//     static void Describe(Schema<MyWindow>& schema);
class Behaviour : public Component {
public:
    // The routine is dropped when this behaviour's node is deactivated.
    void StartRoutine(Routine routine);
    // A delayed call on this behaviour's node.
    void Invoke(float seconds, std::function<void()> call);

    // Null for one that no layout made.
    const ClassInfo* Class() const { return m_Class; }

private:
    friend class LayoutBuilder;

    const ClassInfo* m_Class = nullptr;
};
