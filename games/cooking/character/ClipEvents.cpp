// The check of a character's clip events (see the header).
#include "games/cooking/character/ClipEvents.h"

#include "games/cooking/character/CharacterController.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/core/Debug.h"

#include <algorithm>
#include <cmath>

namespace Brasko {

// Built on the first call and kept for the life of the program, so callers may hold the reference.
// Problem compares whole names, including case, so a new particle event must be entered here or
// its clips are reported.
const std::vector<std::string>& ClipEvents::EntryPoints() {
    static const std::vector<std::string> names = {"Particle_CharacterSneeze",   "Particle_CharacterChew",
                                                   "Particle_CharacterSpit",     "Particle_CharacterSpit2",
                                                   "Particle_CharacterHotFood",  "Particle_CharacterThirsty",
                                                   "Particle_CharacterHotSpicy", "Particle_CharacterSour",
                                                   "Particle_CharacterSweat",    "Particle_CharacterBurp"};
    return names;
}

// Tests the name, then the time, then the chew burst, and returns the first failure only, so an
// event with two faults gives one text.
std::string ClipEvents::Problem(const engine::AnimationEvent& e, float length) {
    const auto& names = EntryPoints();
    if (std::find(names.begin(), names.end(), e.functionName) == names.end())
        return "calls " + (e.functionName.empty() ? std::string("nothing") : "\"" + e.functionName + "\"") +
               ", no entry point of the eater's";
    // The thousandth of slack lets through an event set at the very end: in a 2 s clip 2.0005
    // passes and 2.01 is reported. A non-finite length leaves out the upper test.
    if (!std::isfinite(e.time) || e.time < 0.0f || (std::isfinite(length) && e.time > length + 1e-3f))
        return e.functionName + " fires outside its clip";
    // Both ends of the range are allowed, so a burst of 0 is no problem.
    if (e.functionName == "Particle_CharacterChew" &&
        (e.intParameter < 0 || e.intParameter > CharacterController::kMaxChewBurst))
        return "Particle_CharacterChew asks for a burst of " + std::to_string(e.intParameter);
    return {};
}

// Puts all of a clip's faults into one warning: the number of bad events and the text of the
// first.
int ClipEvents::Check(const engine::AnimationClip& clip, std::string_view model) {
    int bad = 0;
    std::string first;
    for (const auto& e : clip.events()) {
        std::string problem = Problem(e, clip.length());
        if (problem.empty()) continue;
        // The old value of bad is compared, so this holds for the first bad event only, while the
        // count rises for each one.
        if (bad++ == 0) first = std::move(problem);
    }
    if (bad > 0)
        engine::Debug::LogWarning(std::string(model) + ", clip " + clip.name() + ": " + std::to_string(bad) +
                                  " event(s) amiss, the first " + first);
    return bad;
}

} // namespace Brasko
