#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Handle.h"

class Node;

// What a routine can co_await, besides another routine.
struct WaitSeconds {
    float seconds = 0;  // Of game time; at least until the next frame.
};
struct NextFrame {};
struct EndOfFrame {};

// Work that spreads over frames, written as a coroutine. It does nothing until a behaviour starts it or another
// routine awaits it. Its arguments must be values: a reference would be gone by the time it goes on.
class [[nodiscard]] Routine {
public:
    // Where a started routine stands. Those that it awaits share it.
    struct Sleep {
        std::coroutine_handle<> sleeper;
        bool isUntilEndOfFrame = false;
        int64_t frame = 0;
        double wakeTime = 0;

        std::suspend_always Begin(std::coroutine_handle<> who, float seconds, bool untilEndOfFrame);
    };

    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    // Suspends the running coroutine and goes straight on with another.
    struct Transfer : std::suspend_always {
        std::coroutine_handle<> next;
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return next; }
    };

    struct promise_type {
        Sleep* sleep = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();

        Coroutine Self() { return Coroutine::from_promise(*this); }
        Routine get_return_object() { return Routine(Self()); }
        std::suspend_always initial_suspend() { return {}; }
        Transfer final_suspend() noexcept { return {{}, caller}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        auto await_transform(WaitSeconds wait) { return sleep->Begin(Self(), wait.seconds, false); }
        auto await_transform(NextFrame) { return sleep->Begin(Self(), 0, false); }
        auto await_transform(EndOfFrame) { return sleep->Begin(Self(), 0, true); }
        Transfer await_transform(const Routine& inner) {
            inner.m_Coroutine.promise().sleep = sleep;
            inner.m_Coroutine.promise().caller = Self();
            return {{}, inner.m_Coroutine};
        }
    };

    Routine(Routine&& other) noexcept : m_Coroutine(std::exchange(other.m_Coroutine, nullptr)) {}
    ~Routine() {
        if (m_Coroutine) m_Coroutine.destroy();
    }

private:
    friend class RoutineRunner;

    explicit Routine(Coroutine coroutine) : m_Coroutine(coroutine) {}

    Coroutine m_Coroutine;
};

// The scene's started routines.
class RoutineRunner {
public:
    RoutineRunner();
    ~RoutineRunner();

    // Runs it up to its first wait. It is dropped as soon as its owner is, or has been, inactive.
    void Start(Node& owner, Routine routine);

    void ResumeDue();
    void ResumeAtEndOfFrame();

private:
    struct Task;

    void Resume(bool isEndOfFrame);

    std::vector<std::unique_ptr<Task>> m_Tasks;
};
