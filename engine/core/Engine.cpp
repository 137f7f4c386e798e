// Start-up phases and the frame loop's public face.
#include "engine/core/Engine.h"

#include "engine/core/Application.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Debug.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/internal/PlayerLoop.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/ProcessState.h"

#include <algorithm>
#include <map>
#include <vector>

namespace engine {

namespace {
struct EntryPoint {
    std::function<void()> fn;
    std::string name;
};
// A function-local table exists from its first use, so static initialisers elsewhere can register
// whatever order they run in. It is never destroyed.
std::map<RuntimeInitializeLoadType, std::vector<EntryPoint>>& EntryPoints() {
    static auto* table = new std::map<RuntimeInitializeLoadType, std::vector<EntryPoint>>();
    return *table;
}
// Negative means no earlier frame to measure from, and Frame() then takes a delta of 0.
double g_LastFrameRealtime = -1;
std::string g_FirstScene;

// Pause and quit hooks of engine modules; like the phase hooks they outlive ResetForTesting.
struct LifecycleHooks {
    std::vector<std::pair<int, std::function<void(bool)>>> pause;
    std::vector<std::pair<int, std::function<void()>>> quit;
    // Pause hooks, quit hooks and wake checks all draw their ids from this one counter.
    int nextId = 1;
};
LifecycleHooks& Lifecycle() {
    static auto* hooks = new LifecycleHooks();
    return *hooks;
}
// Runs a copy, so a hook may add or remove hooks; such a change takes effect from the next pause
// or resume.
void RunPauseHooks(bool paused) {
    auto hooks = Lifecycle().pause;
    for (auto& [id, fn] : hooks) fn(paused);
}
} // namespace

void RuntimeInitialize::Register(RuntimeInitializeLoadType phase, std::function<void()> fn, std::string name) {
    EntryPoints()[phase].push_back({std::move(fn), std::move(name)});
}

// Runs the phase's entry points in the order they were registered, on a copy so that one may
// register more. A std::exception is logged under the entry's name and the rest still run;
// anything else thrown leaves this function.
void RuntimeInitialize::Run(RuntimeInitializeLoadType phase) {
    auto list = EntryPoints()[phase];
    for (auto& e : list) {
        try {
            e.fn();
        } catch (const std::exception& ex) {
            Debug::LogError("Start-up entry point " + e.name + " failed: " + ex.what());
        }
    }
}

void RuntimeInitialize::Clear() { EntryPoints().clear(); }

void Engine::Startup(std::string_view firstScene) {
    // A save killed half-way leaves its temporary file beside the target; nothing else would ever
    // remove it.
    int stale = 0;
    for (const auto& folder : {Paths::persistentDataPath(), Paths::temporaryCachePath()})
        stale += AtomicFile::RemoveStaleTemporaries(folder);
    if (stale > 0) Debug::Log("Removed " + std::to_string(stale) + " temporary files of interrupted saves");
    Application::CountSession();
    // What the start stores is written at the end of the first frame, after its picture: each
    // save on its own would wait for the disk (a synced transaction) before anything shows.
    struct HeldSaves {
        HeldSaves() { PlayerPrefs::HoldSaves(true); }
        // Releasing in the destructor ends the hold even when a phase or the scene load throws.
        ~HeldSaves() { PlayerPrefs::HoldSaves(false); }
    } held;
    RuntimeInitialize::Run(RuntimeInitializeLoadType::SubsystemRegistration);
    RuntimeInitialize::Run(RuntimeInitializeLoadType::AfterAssembliesLoaded);
    RuntimeInitialize::Run(RuntimeInitializeLoadType::BeforeSceneLoad);
    // Stored before the load, so objects that wake during it can already read firstScene(). With
    // an empty name no scene is loaded, but the AfterSceneLoad phase still runs.
    g_FirstScene = std::string(firstScene);
    if (!firstScene.empty()) SceneManager::LoadScene(firstScene, LoadSceneMode::Single);
    RuntimeInitialize::Run(RuntimeInitializeLoadType::AfterSceneLoad);
    // The first Frame() measures from here, which keeps start-up time out of its delta: if
    // start-up ends at 5.00 and the frame begins at 5.02, the delta is 0.02 and not the length of
    // the loading.
    g_LastFrameRealtime = Clock::Realtime();
}

const std::string& Engine::firstScene() { return g_FirstScene; }

void Engine::Frame() {
    double now = Clock::Realtime();
    double dt = g_LastFrameRealtime < 0 ? 0.0 : now - g_LastFrameRealtime;
    // Only this overload moves the stamp. Frames run with an explicit delta leave it, so a later
    // call without an argument measures back across them.
    g_LastFrameRealtime = now;
    Frame(dt);
}

void Engine::Frame(double unscaledDelta) { PlayerLoop::Get().RunFrame(unscaledDelta); }

void Engine::Pause(bool paused) {
    // A repeated notice of the same state does nothing, so components and hooks see only real
    // changes.
    if (Application::isPaused() == paused) return;
    Application::SetPaused(paused);
    if (!paused) RunPauseHooks(false);
    PlayerLoop::Get().SendPause(paused);
    if (paused) RunPauseHooks(true);
    // A paused app may be killed without another frame: keep what is stored.
    if (paused) PlayerPrefs::Flush();
}

void Engine::Focus(bool focused) {
    if (Application::isFocused() == focused) return;
    // The state changes before anyone is told, so listeners and components that ask isFocused()
    // get the new value.
    Application::SetFocused(focused);
    Application::focusChanged.Invoke(focused);
    PlayerLoop::Get().SendFocus(focused);
}

void Engine::LowMemory() {
    Debug::Log("Low memory notice");
    Application::lowMemory.Invoke();
}

void Engine::Quit() {
    if (Application::isQuitting()) return;
    // Set before the listeners run: one that calls Quit again returns at the check above.
    // Components then get their quit call while their scenes still exist, the module hooks follow
    // once the scenes are gone, and the flush comes last to include preferences stored by any of
    // them.
    Application::SetQuitting(true);
    Application::quitting.Invoke();
    PlayerLoop::Get().SendQuit();
    PlayerLoop::Get().DestroyAllScenesNow();
    auto quitHooks = Lifecycle().quit;
    for (auto& [id, fn] : quitHooks) fn();
    PlayerPrefs::Flush();
}

int Engine::AddPhaseHook(FramePhase phase, std::function<void()> fn, int order) {
    return PlayerLoop::Get().AddPhaseHook(phase, std::move(fn), order);
}

void Engine::RemovePhaseHook(int id) { PlayerLoop::Get().RemovePhaseHook(id); }

void Engine::AddFixedStepHook(std::function<void()> fn) { PlayerLoop::Get().AddFixedStepHook(std::move(fn)); }

int Engine::AddPauseHook(std::function<void(bool paused)> fn) {
    const int id = Lifecycle().nextId++;
    Lifecycle().pause.emplace_back(id, std::move(fn));
    return id;
}

int Engine::AddQuitHook(std::function<void()> fn) {
    const int id = Lifecycle().nextId++;
    Lifecycle().quit.emplace_back(id, std::move(fn));
    return id;
}

void Engine::RemoveLifecycleHook(int id) {
    // Because the counter is shared, an id matches at most one entry across both lists, and an
    // unknown id removes nothing. Wake checks have their own removal function.
    std::erase_if(Lifecycle().pause, [id](const auto& h) { return h.first == id; });
    std::erase_if(Lifecycle().quit, [id](const auto& h) { return h.first == id; });
}

namespace {
std::vector<std::pair<int, std::function<double()>>>& WakeChecks() {
    static auto* checks = new std::vector<std::pair<int, std::function<double()>>>();
    return *checks;
}
} // namespace

// Takes the shortest wait anyone reports. If the player loop says 2.0 and a check says 0.5, the
// result is 0.5; a pending asynchronous operation makes it 0, and a negative answer is raised to
// 0. Infinity passes through when nobody has work planned.
double Engine::SecondsUntilWork() {
    double seconds = PlayerLoop::Get().SecondsUntilWork();
    if (seconds > 0 && AsyncOperation::AnyPending()) seconds = 0;
    // This walks the live list, not a copy, so a check must not add or remove wake checks. Once
    // the wait is down to 0 the remaining checks are not asked.
    for (const auto& [id, check] : WakeChecks()) {
        if (seconds <= 0) break;
        seconds = std::min(seconds, check());
    }
    return std::max(0.0, seconds);
}

int Engine::AddWakeCheck(std::function<double()> secondsUntilWork) {
    const int id = Lifecycle().nextId++;
    WakeChecks().emplace_back(id, std::move(secondsUntilWork));
    return id;
}

void Engine::RemoveWakeCheck(int id) {
    std::erase_if(WakeChecks(), [id](const auto& c) { return c.first == id; });
}

long long Engine::frameNumber() { return PlayerLoop::Get().frameNumber(); }

void Engine::ResetForTesting(bool keepRegistrations) {
    SceneManager::ResetForTesting(!keepRegistrations);
    AsyncOperation::ClearAll();
    PlayerLoop::Get().Reset();
    Time::Reset();
    Application::ResetForTesting();
    LayerMask::ResetForTesting();
    // Back to the no-earlier-frame value, so the next Frame() starts with a delta of 0 instead of
    // the time since the previous test.
    g_LastFrameRealtime = -1;
    // Entry points survive by default, so a later Startup can run them again. Pause hooks, quit
    // hooks and wake checks stay in either case.
    if (!keepRegistrations) RuntimeInitialize::Clear();
}

} // namespace engine

namespace {
// The initialiser registers the reset during static initialisation, with no call needed from
// elsewhere. It passes false, so this reset also drops the start-up entry points.
const bool kEngineReset = engine::ProcessState::Register(engine::ProcessState::Stage::Objects,
                                                         "engine: scenes, objects, routines, start-up entry points",
                                                         [] { engine::Engine::ResetForTesting(false); });
} // namespace
