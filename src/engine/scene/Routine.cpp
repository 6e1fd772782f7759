/*
 * Starts coroutines on behalf of nodes and resumes them when their waits are over. A wait writes
 * the coroutine that waits and its wake time into the task's Sleep, and each pass of Resume
 * decides from that record. Routines that are over are dropped only after the pass.
 */
#include "engine/scene/Routine.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"

std::suspend_always Routine::Sleep::Begin(std::coroutine_handle<> who, float seconds, bool untilEndOfFrame) {
    *this = {who, untilEndOfFrame, Time::FrameNumber(), Time::Game() + seconds};
    return {};
}

struct RoutineRunner::Task {
    Routine routine;
    Handle<Node> owner;
    uint32_t deactivations;
    Routine::Sleep sleep;

    bool IsOver() const { return routine.m_Coroutine.done() || !owner || owner->Deactivations() != deactivations; }

    // Each kind of wait is served only by its own pass. A wait of 0 seconds begun in frame 7 is
    // due in frame 8 at the earliest.
    bool IsDue(bool isEndOfFrame) const {
        if (sleep.isUntilEndOfFrame || isEndOfFrame) return sleep.isUntilEndOfFrame == isEndOfFrame;
        return Time::FrameNumber() > sleep.frame && Time::Game() + Time::Tolerance >= sleep.wakeTime;
    }
};

RoutineRunner::RoutineRunner() = default;
RoutineRunner::~RoutineRunner() = default;

void RoutineRunner::Start(Node& owner, Routine routine) {
    if (!owner.IsActiveInHierarchy()) {
        Log::Warning("A routine cannot start on the inactive node \"{0}\"", owner.Name());
        return;
    }
    Task& task = *m_Tasks.emplace_back(std::make_unique<Task>(std::move(routine), &owner, owner.Deactivations()));
    // Must be in place before the first resume, since a co_await writes through it. The task lives
    // on the heap, so the pointer holds when the list grows.
    task.routine.m_Coroutine.promise().sleep = &task.sleep;
    task.routine.m_Coroutine.resume();
}

void RoutineRunner::ResumeDue() {
    Resume(false);
}

void RoutineRunner::ResumeAtEndOfFrame() {
    Resume(true);
}

void RoutineRunner::Resume(bool isEndOfFrame) {
    // Routines started meanwhile have just run, and lie beyond the count.
    for (size_t i = 0, count = m_Tasks.size(); i < count; ++i) {
        const Task& task = *m_Tasks[i];
        // The sleeper may be an inner routine; when it finishes, its caller goes on by itself.
        if (!task.IsOver() && task.IsDue(isEndOfFrame)) task.sleep.sleeper.resume();
    }
    std::erase_if(m_Tasks, [](const auto& task) { return task->IsOver(); });
}
