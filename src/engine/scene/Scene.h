#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "engine/draw/Picture.h"
#include "engine/scene/InputRouter.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Tween.h"

class Canvas;

// The tree of nodes and the frames that run it. There is one scene at a time.
class Scene {
public:
    // What the scene needs of the program around it. Each may be left out.
    struct Host {
        std::function<double()> wallClock;
        // Hands over finished requests and the platform's events.
        std::function<void()> pollServices;
        std::function<Image(const std::function<void(Canvas&)>&)> capture;
    };

    explicit Scene(Host host = {});
    ~Scene();

    static Scene& Current();

    Node& Root() { return *m_Root; }
    InputRouter& Input() { return m_Input; }
    RoutineRunner& Routines() { return m_Routines; }
    TweenRunner& Tweens() { return m_Tweens; }

    // One frame: input, services, per-frame steps, routines, tweens, `draw`, end-of-frame routines, destruction.
    void RunFrame(float realSeconds, std::span<const InputEvent> events = {}, const std::function<void()>& draw = {});

    // The whole screen, or only that subtree of it.
    void Draw(Canvas& canvas, Node* subtree = nullptr);
    Image Capture(Node* subtree = nullptr);

    void SetBlur(bool isOn) { m_IsBlurOn = isOn; }
    bool IsBlurOn() const { return m_IsBlurOn; }
    bool IsPaused() const { return m_IsPaused; }

    // From now on the scene takes no input, and it ends once nobody holds the quit back.
    void Quit();
    bool IsQuitting() const { return m_QuitTime.has_value(); }
    bool HasEnded() const;

    // A quit waits while any hold is kept, though never longer than this.
    static constexpr double LongestQuitHold = 10;
    using QuitHold = std::shared_ptr<const void>;
    [[nodiscard]] QuitHold HoldQuit() const { return m_QuitHold; }

    // Something that the game asked for by name does not exist. Each is logged once, and kept for the tests.
    void ReportMissing(const std::string& what);
    const std::set<std::string>& Missing() const { return m_Missing; }

private:
    friend class Node;

    void HandleEvent(const InputEvent& event);
    void SetPaused(bool isPaused);
    const std::vector<Component*>& StepList();
    void ListStepped(const Node& node);
    void StepComponents();
    void DestroyDoomed();

    Host m_Host;
    QuitHold m_QuitHold = std::make_shared<char>();
    std::optional<double> m_QuitTime;
    bool m_IsPaused = false;
    bool m_IsBlurOn = false;
    std::set<std::string> m_Missing;

    std::unique_ptr<Node> m_Root;
    std::vector<Component*> m_StepList;
    bool m_IsStepListStale = true;
    std::vector<Handle<Node>> m_Doomed;

    InputRouter m_Input;
    TweenRunner m_Tweens;
    RoutineRunner m_Routines;
};
