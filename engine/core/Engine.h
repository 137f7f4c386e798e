// Engine: the frame loop and start-up, as the app and the tests drive it.
//
// Start-up runs the static entry points registered for the four load phases, in order:
// SubsystemRegistration, AfterAssembliesLoaded, BeforeSceneLoad, then the first scene loads (its
// objects wake), then AfterSceneLoad; the first frame follows (Start, then Update ...).
//
// One frame, in order:
//   1. time advances; pending asynchronous operations step (scene loads complete here, waking
//      their objects)
//   2. Start of components that became active since the last frame
//   3. fixed steps (FixedUpdate, then routines waiting for the fixed step, then physics hooks)
//   4. Update, then routines (next frame, seconds, polled waits, other routines), then delayed calls,
//      then the animators (so what the updates set shows this frame and late updates see the pose)
//   5. LateUpdate
//   6. destruction of objects destroyed during the frame
//   7. drawing (skipped by the renderer when nothing visible changed)
//   8. routines waiting for the end of the frame; late destruction; preferences flushed
#pragma once

#include "engine/core/Export.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class RuntimeInitializeLoadType {
    SubsystemRegistration = 0,
    AfterAssembliesLoaded = 1,
    BeforeSceneLoad = 2,
    AfterSceneLoad = 3
};

// Static entry points run at a load phase.
class ENGINE_CORE_API RuntimeInitialize {
public:
    static void Register(RuntimeInitializeLoadType phase, std::function<void()> fn, std::string name = {});
    static void Run(RuntimeInitializeLoadType phase);
    static void Clear();
};

enum class FramePhase { BeforeUpdate, BeforeLateUpdate, AfterLateUpdate, Render, AfterRender, EndOfFrame };

class ENGINE_CORE_API Engine {
public:
    // Runs the load phases and loads the first scene (single mode).
    static void Startup(std::string_view firstScene);
    // The scene Startup loaded: where a hosted game goes back to when it is left.
    static const std::string& firstScene();
    // One frame. Without an argument the real time since the last frame is used.
    static void Frame();
    static void Frame(double unscaledDelta);

    // App lifecycle, forwarded to every active component.
    static void Pause(bool paused);
    static void Focus(bool focused);
    // The system is short of memory: raises Application::lowMemory. The window calls it on the
    // platform's notice; the desktop's developer keys and the tests call it directly.
    static void LowMemory();
    // Sends the quit hooks and destroys everything.
    static void Quit();

    // Hooks that other engine modules install (the renderer, input, physics, UI).
    static int AddPhaseHook(FramePhase phase, std::function<void()> fn, int order = 0);
    static void RemovePhaseHook(int id);
    static void AddFixedStepHook(std::function<void()> fn);
    // Engine modules that must act around the components' pause calls (the audio mixer): called
    // with true after every component has had OnApplicationPause(true), and with false before any
    // has OnApplicationPause(false), so components see the module's state unchanged in both calls.
    static int AddPauseHook(std::function<void(bool paused)> fn);
    // Called at the end of Quit, after every scene was destroyed.
    static int AddQuitHook(std::function<void()> fn);
    static void RemoveLifecycleHook(int id);

    // How long the frame loop may wait (for input, at most) before the next frame has work to do:
    // 0 when something runs every frame (updates, routines waiting for a frame, pending loads, a
    // module's own work), the time to the earliest timed wait otherwise, infinity when nothing
    // is scheduled at all. A scene left alone then costs no wake-ups.
    static double SecondsUntilWork();
    // A module whose phase hooks have work of their own says so here: the function returns the
    // seconds until it next needs a frame (0: the next one; infinity: none planned).
    static int AddWakeCheck(std::function<double()> secondsUntilWork);
    static void RemoveWakeCheck(int id);

    // Number of frames run since start-up.
    static long long frameNumber();
    // Clears the whole engine state: scenes, objects, routines, time, hooks of the given kinds.
    static void ResetForTesting(bool keepRegistrations = true);
};

} // namespace engine
