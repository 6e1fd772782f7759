/*
 * Drives the node tree frame by frame and keeps what its parts share: the list of components to
 * step, the doomed nodes and the state of pausing and quitting. RunFrame moves the clock first,
 * since routines and tweens read it later in the frame. Nodes add to the doomed list and mark the
 * step list stale, and the scene acts on both at its own points in the frame.
 */
#include "engine/scene/Scene.h"

#include <cassert>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/DrawList.h"

namespace {

Scene* current = nullptr;

}  // namespace

Scene::Scene(Host host) : m_Host(std::move(host)), m_Root(std::make_unique<Node>("Scene")), m_Input(*m_Root) {
    assert(!current);
    // Set before the root wakes, because activation may ask for the current scene.
    current = this;
    Time::Reset(m_Host.wallClock);
    m_Root->Wake();
}

Scene::~Scene() {
    // Cleared before the members are destroyed, so the destructor of a node or component must not
    // call Current.
    current = nullptr;
    Time::Reset(nullptr);
}

Scene& Scene::Current() {
    return *current;
}

void Scene::RunFrame(float realSeconds, std::span<const InputEvent> events, const std::function<void()>& draw) {
    Time::BeginFrame(realSeconds);
    m_Input.BeginFrame();
    for (const InputEvent& event : events) HandleEvent(event);
    if (m_Host.pollServices) m_Host.pollServices();
    StepComponents();
    m_Routines.ResumeDue();
    m_Tweens.Advance(Time::Delta());
    if (draw) draw();
    m_Routines.ResumeAtEndOfFrame();
    DestroyDoomed();
}

void Scene::HandleEvent(const InputEvent& event) {
    // After a quit, the remaining events of the same frame are dropped too.
    if (IsQuitting()) return;
    switch (event.kind) {
        case InputEvent::Kind::Pause: SetPaused(true); break;
        case InputEvent::Kind::Resume: SetPaused(false); break;
        case InputEvent::Kind::Quit:
            // Told even when it is paused already, because the game has gone on in the background since.
            m_IsPaused = false;
            SetPaused(true);
            Quit();
            break;
        default: m_Input.Dispatch(event);
    }
}

void Scene::SetPaused(bool isPaused) {
    if (std::exchange(m_IsPaused, isPaused) == isPaused) return;
    if (isPaused) m_Input.ReleaseAll();
    for (Component* component : StepList()) component->OnApplicationPause(isPaused);
}

// Nodes are only destroyed at the end of a frame, so the list stays safe to walk whatever its members do.
const std::vector<Component*>& Scene::StepList() {
    if (std::exchange(m_IsStepListStale, false)) {
        m_StepList.clear();
        ListStepped(*m_Root);
    }
    return m_StepList;
}

void Scene::ListStepped(const Node& node) {
    for (const auto& component : node.Components()) {
        if (component->IsStepped()) m_StepList.push_back(component.get());
    }
    for (const auto& child : node.Children()) {
        if (child->IsActiveInHierarchy()) ListStepped(*child);
    }
}

void Scene::StepComponents() {
    const std::vector<Component*>& components = StepList();
    for (Component* component : components) {
        // The order of the two tests matters: an inactive component keeps its flag unset and gets
        // its Start once it is active.
        if (component->IsActiveInHierarchy() && !std::exchange(component->m_HasStarted, true)) component->Start();
    }
    // A second pass, so that the Starts come before the first Update. A component activated too
    // late for the pass above has not started, and waits for the next frame.
    for (Component* component : components) {
        if (component->IsActiveInHierarchy() && component->m_HasStarted) component->Update();
    }
}

void Scene::DestroyDoomed() {
    // The list is taken out first, so a Destroy called from an OnDisable is queued for the next
    // frame. A node queued twice, or gone with its parent, shows up here as a null handle.
    for (const Handle<Node>& node : std::exchange(m_Doomed, {})) {
        if (!node) continue;
        node->SetActive(false);
        node->RemoveFromParent();
    }
}

void Scene::Draw(Canvas& canvas, Node* subtree) {
    DrawList(subtree ? *subtree : *m_Root).Draw(canvas, m_IsBlurOn && !subtree);
}

Image Scene::Capture(Node* subtree) {
    if (!m_Host.capture) return {};
    return m_Host.capture([&](Canvas& canvas) { Draw(canvas, subtree); });
}

void Scene::Quit() {
    // Only the first call sets the time, so repeated ones do not prolong the wait.
    if (!m_QuitTime) m_QuitTime = Time::Real();
}

bool Scene::HasEnded() const {
    // A count of 1 is the scene's own pointer, so nobody holds the quit back. With a hold still
    // kept, a quit at 100 ends at 110.
    return m_QuitTime && (m_QuitHold.use_count() == 1 || Time::Real() - *m_QuitTime >= LongestQuitHold);
}

void Scene::ReportMissing(const std::string& what) {
    if (m_Missing.insert(what).second) Log::Error("Missing {0}", what);
}
