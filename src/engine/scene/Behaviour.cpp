/*
 * Ties a behaviour's routines, run by the current scene, and delayed calls to its node.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/Scene.h"

void Behaviour::StartRoutine(Routine routine) {
    Scene::Current().Routines().Start(GetNode(), std::move(routine));
}

void Behaviour::Invoke(float seconds, std::function<void()> call) {
    DelayedCall(GetNode(), seconds, std::move(call));
}
