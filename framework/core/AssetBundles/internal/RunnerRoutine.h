// RunnerRoutine: the one routine an adaptor, handle or lookup runs on its runner component: started
// with its first step inline, stopped on request or when its owner goes. Stopping from inside the
// routine's own step is safe (the engine ends it after the step).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace VumoCore::AssetBundles::internal {

class RunnerRoutine {
public:
    RunnerRoutine() = default;
    RunnerRoutine(const RunnerRoutine&) = delete;
    RunnerRoutine& operator=(const RunnerRoutine&) = delete;
    ~RunnerRoutine() { Stop(); }

    // False (and nothing started) without a live runner.
    bool Start(const engine::Ref<engine::Component>& runner, engine::Routine routine) {
        Stop();
        if (!runner) return false;
        m_Runner = runner;
        m_Routine = runner->StartCoroutine(std::move(routine));
        return true;
    }
    void Stop() {
        if (m_Routine.IsRunning() && m_Runner) m_Runner->StopCoroutine(m_Routine);
        m_Routine = {};
    }
    // Forgets the handle without stopping (a routine about to end by itself).
    void Forget() { m_Routine = {}; }
    bool IsRunning() const { return m_Routine.IsRunning(); }
    const engine::Ref<engine::Component>& runner() const { return m_Runner; }

private:
    engine::Ref<engine::Component> m_Runner;
    engine::Coroutine m_Routine;
};

} // namespace VumoCore::AssetBundles::internal
