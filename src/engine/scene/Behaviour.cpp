#include "engine/scene/Behaviour.h"

#include "engine/scene/Scene.h"

void Behaviour::StartRoutine(Routine routine) {
    Scene::Current().Routines().Start(GetNode(), std::move(routine));
}

void Behaviour::Invoke(float seconds, std::function<void()> call) {
    DelayedCall(GetNode(), seconds, std::move(call));
}

Node* Behaviour::BoundNode(std::string_view field) const {
    const auto found = std::ranges::find(m_Bindings, field, &Binding::field);
    return found == m_Bindings.end() ? nullptr : found->node.Get();
}
