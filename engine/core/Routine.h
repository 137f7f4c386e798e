// Resumable routines: C++20 coroutines stepped by the engine once per frame on the main thread.
//
//   Routine FadeOut(float seconds) {
//       co_await WaitForSeconds(seconds);   // scaled time
//       co_await NextFrame();               // one frame (also: co_await nullptr)
//       co_await someRequest;               // any CustomYieldInstruction, polled once per frame
//       co_await otherComponent->StartCoroutine(Other());  // until that routine has ended
//       co_await Nested();                  // runs inline as part of this routine
//   }
//   Coroutine handle = host->StartCoroutine(FadeOut(0.5f));
//
// A Routine object does nothing until it is started (or awaited): creating it runs no statement.
// Starting runs the first step at once, inside the start call. Waiting on a routine's handle always
// takes at least one frame; waiting on a yield instruction that is already done does not wait.
// A routine that throws is ended and the exception is logged.
//
// Compiler note (GCC 12): a lambda temporary inside a co_await expression is destroyed twice, so
// a lambda that owns what it captures (a shared_ptr, a string, a std::function) must not be
// written there, nor passed straight into a routine call that is awaited. Capture by reference
// (the routine's frame outlives its waits) or name the lambda first. WaitUntil and WaitWhile
// refuse such a temporary at compile time.
#pragma once

#include "engine/core/Export.h"

#include "engine/core/ObjectPool.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

class Component;
struct RoutineState;

class ENGINE_CORE_API Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_Handle(h) {}
    Routine(Routine&& o) noexcept : m_Handle(std::exchange(o.m_Handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            m_Handle = std::exchange(o.m_Handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool IsValid() const { return static_cast<bool>(m_Handle); }
    Handle handle() const { return m_Handle; }
    void Reset();

private:
    Handle m_Handle{};
};

// Base of every object a routine can wait on by polling: the routine resumes in the first frame
// in which keepWaiting() answers false.
class ENGINE_CORE_API CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    virtual bool keepWaiting() const = 0;
    bool isDone() const { return !keepWaiting(); }
};

// The handle of a started routine.
class ENGINE_CORE_API Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<RoutineState> s) : m_State(std::move(s)) {}
    explicit operator bool() const { return static_cast<bool>(m_State); }
    bool IsNull() const { return !m_State; }
    // Ended normally, stopped, or failed.
    bool IsDone() const;
    bool IsRunning() const { return m_State && !IsDone(); }
    const std::shared_ptr<RoutineState>& state() const { return m_State; }
    bool operator==(const Coroutine& o) const { return m_State == o.m_State; }

private:
    std::shared_ptr<RoutineState> m_State;
};

// Wait kinds.
struct NextFrame {};
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
};
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
namespace detail {
// GCC 12 destroys a lambda temporary that is part of a co_await expression twice. Lambdas written
// straight into the wait must therefore capture nothing that owns (capture by reference: the
// routine's own frame outlives the wait); name an owning predicate first and pass it by name.
template <class F>
constexpr void CheckWaitPredicate() {
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_reference_t<F>>,
                  "a predicate written inside co_await must not own its captures (capture by reference, "
                  "or make the predicate a named variable and pass that)");
}
} // namespace detail

struct WaitUntil {
    std::function<bool()> predicate;
    template <class F>
    explicit WaitUntil(F&& p) : predicate(std::forward<F>(p)) {
        detail::CheckWaitPredicate<F>();
    }
};
struct WaitWhile {
    std::function<bool()> predicate;
    template <class F>
    explicit WaitWhile(F&& p) : predicate(std::forward<F>(p)) {
        detail::CheckWaitPredicate<F>();
    }
};

enum class RoutineWait : uint8_t { None, NextFrame, ScaledTime, UnscaledTime, EndOfFrame, FixedUpdate, Poll, Routine };

struct RoutineState {
    Component* host = nullptr;
    std::string name;
    Routine root;
    Routine::Handle leaf{};
    RoutineWait wait = RoutineWait::None;
    uint64_t waitFrame = 0;
    double until = 0;
    std::function<bool()> keepWaiting;
    std::shared_ptr<RoutineState> target;
    std::shared_ptr<void> keepAlive;
    bool running = false;
    bool finished = false;
    bool stopped = false;
    bool failed = false;
    bool done() const { return finished || stopped || failed; }
};

namespace detail {
// Records the wait on the routine that owns `h` (implemented by the scheduler).
ENGINE_CORE_API void SetWait(Routine::Handle h, RoutineWait kind, double until = 0, std::function<bool()> poll = {},
                             std::shared_ptr<RoutineState> target = {}, std::shared_ptr<void> keepAlive = {});
ENGINE_CORE_API double ScaledNow();
ENGINE_CORE_API double UnscaledNow();
void LogRoutineException(const char* what);

template <class T>
concept Yieldable = std::is_base_of_v<CustomYieldInstruction, std::remove_cvref_t<T>>;

struct SimpleAwaiter {
    SimpleAwaiter(RoutineWait k, double u = 0) : kind(k), until(u) {}
    RoutineWait kind;
    double until = 0;
    std::function<bool()> poll;
    std::shared_ptr<RoutineState> target;
    std::shared_ptr<void> keepAlive;
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(Routine::Handle h) {
        SetWait(h, kind, until, std::move(poll), std::move(target), std::move(keepAlive));
    }
    void await_resume() const noexcept {}
};

struct ENGINE_CORE_API NestedAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.IsValid(); }
    std::coroutine_handle<> await_suspend(Routine::Handle parent);
    void await_resume() const noexcept {}
};
} // namespace detail

struct Routine::promise_type {
    RoutineState* state = nullptr;
    Handle parent{};

    // Routine frames come from the object pool, beside the states that step them.
    static void* operator new(std::size_t bytes) { return detail::PoolAllocate(bytes); }
    static void operator delete(void* frame, std::size_t bytes) noexcept { detail::PoolFree(frame, bytes); }

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    detail::SimpleAwaiter await_transform(NextFrame) { return {RoutineWait::NextFrame}; }
    detail::SimpleAwaiter await_transform(std::nullptr_t) { return {RoutineWait::NextFrame}; }
    detail::SimpleAwaiter await_transform(WaitForSeconds w) {
        return {RoutineWait::ScaledTime, detail::ScaledNow() + static_cast<double>(w.seconds)};
    }
    detail::SimpleAwaiter await_transform(WaitForSecondsRealtime w) {
        return {RoutineWait::UnscaledTime, detail::UnscaledNow() + static_cast<double>(w.seconds)};
    }
    detail::SimpleAwaiter await_transform(WaitForEndOfFrame) { return {RoutineWait::EndOfFrame}; }
    detail::SimpleAwaiter await_transform(WaitForFixedUpdate) { return {RoutineWait::FixedUpdate}; }
    detail::SimpleAwaiter await_transform(const WaitUntil& w) {
        detail::SimpleAwaiter a{RoutineWait::Poll};
        a.ready = w.predicate();
        a.poll = [p = w.predicate] { return !p(); };
        return a;
    }
    detail::SimpleAwaiter await_transform(const WaitWhile& w) {
        detail::SimpleAwaiter a{RoutineWait::Poll};
        a.ready = !w.predicate();
        a.poll = w.predicate;
        return a;
    }
    detail::SimpleAwaiter await_transform(const Coroutine& c) {
        if (c.IsNull()) return {RoutineWait::NextFrame};
        detail::SimpleAwaiter a{RoutineWait::Routine};
        a.target = c.state();
        return a;
    }
    detail::NestedAwaiter await_transform(Routine&& r) { return {std::move(r)}; }

    template <detail::Yieldable T>
    detail::SimpleAwaiter await_transform(T& y) {
        detail::SimpleAwaiter a{RoutineWait::Poll};
        a.ready = !y.keepWaiting();
        const CustomYieldInstruction* p = &y;
        a.poll = [p] { return p->keepWaiting(); };
        return a;
    }
    template <detail::Yieldable T>
    detail::SimpleAwaiter await_transform(const std::shared_ptr<T>& y) {
        detail::SimpleAwaiter a{RoutineWait::Poll};
        if (!y) return {RoutineWait::NextFrame};
        a.ready = !y->keepWaiting();
        const CustomYieldInstruction* p = y.get();
        a.poll = [p] { return p->keepWaiting(); };
        a.keepAlive = y;
        return a;
    }
};

} // namespace engine
