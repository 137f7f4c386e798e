// The animators' place in the frame: one phase hook and one wake check, installed on first use,
// over the list of enabled animators.
#include "engine/anim/internal/AnimatorPhase.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/io/ProcessState.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

namespace engine::anim_internal {

namespace {

struct PhaseState {
    // Holes (null) left by animators removed during a pass are closed after it.
    std::vector<Animator*> animators;
    bool stepping = false;
    bool installed = false;
};

PhaseState& Phase() {
    static PhaseState state;
    return state;
}

void StepAnimators() {
    PhaseState& s = Phase();
    const float dt = Time::deltaTime();
    s.stepping = true;
    const std::size_t n = s.animators.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Animator* a = s.animators[i]) a->Evaluate(dt);
    s.stepping = false;
    std::erase(s.animators, nullptr);
}

double SecondsUntilAnimatorWork() {
    for (const Animator* a : Phase().animators)
        if (a) return 0.0;
    return std::numeric_limits<double>::infinity();
}

} // namespace

void AnimatorPhase::Add(Animator* animator) {
    PhaseState& s = Phase();
    if (!s.installed) {
        s.installed = true;
        Engine::AddPhaseHook(FramePhase::BeforeLateUpdate, &StepAnimators);
        Engine::AddWakeCheck(&SecondsUntilAnimatorWork);
    }
    if (std::find(s.animators.begin(), s.animators.end(), animator) == s.animators.end())
        s.animators.push_back(animator);
}

void AnimatorPhase::Remove(Animator* animator) {
    PhaseState& s = Phase();
    auto it = std::find(s.animators.begin(), s.animators.end(), animator);
    if (it == s.animators.end()) return;
    if (s.stepping) *it = nullptr;
    else s.animators.erase(it);
}

} // namespace engine::anim_internal

namespace {
// Animators of a torn-down scene never step again, even when their teardown skipped OnDisable.
const bool kAnimatorPhaseReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Objects, "engine: enabled animators",
                                   [] { engine::anim_internal::Phase().animators.clear(); });
} // namespace
