/*
 * Lazily creates the component that hosts coroutines and runs delayed actions on it. Delay goes
 * through DelayForSeconds, which starts DelayRoutine on the runner that Instance returns.
 */
#include "screens/core/CoroutineRunner.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeOf.h"
#include "engine/io/ProcessState.h"

namespace VumoStore {

namespace {
engine::Ref<CoroutineRunner> s_Runner;
// Once the reset clears the reference, the next Instance call builds a new runner.
const bool kRunnerReset = engine::ProcessState::Register(engine::ProcessState::Stage::Services,
                                                         "screens: coroutine runner", [] { s_Runner = nullptr; });

// Both parameters are taken by value, so the coroutine frame owns them through the wait.
engine::Routine DelayRoutine(float seconds, engine::Action action) {
    co_await engine::WaitForSeconds(seconds);
    if (action) action();
}
} // namespace

engine::Ref<CoroutineRunner> CoroutineRunner::Instance() {
    if (!s_Runner) {
        auto go = engine::GameObject::Create("CoroutineRunner");
        s_Runner = go->AddComponent<CoroutineRunner>();
        go->SetName(engine::Type::Of<CoroutineRunner>().Name());
        engine::Object::DontDestroyOnLoad(go);
    }
    return s_Runner;
}

void CoroutineRunner::DelayForSeconds(float seconds, engine::Action action) {
    if (auto runner = Instance()) runner->StartCoroutine(DelayRoutine(seconds, std::move(action)));
}

void CoroutineRunner::Delay(engine::Action action) { DelayForSeconds(0.1f, std::move(action)); }

} // namespace VumoStore
