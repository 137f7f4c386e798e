// ClipEvents: the check of the events a character's clips carry. Every event must name one of the
// eater's particle entry points (Particle_CharacterChew with a burst of 0 to
// CharacterController::kMaxChewBurst, the others without an argument) at a time inside its clip. An
// event that breaks this is reported (once per clip, naming the model) and is harmless when it
// fires: an unknown name reaches no handler, and a chew burst is cut into its range as it fires.
#pragma once

#include "games/cooking/Export.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AnimationClip;
struct AnimationEvent;
} // namespace engine

namespace Brasko {

struct GAMES_COOKING_API ClipEvents {
    // The particle entry points a clip may call.
    static const std::vector<std::string>& EntryPoints();
    // What is wrong with one event of a clip `length` long; empty when nothing is.
    static std::string Problem(const engine::AnimationEvent& e, float length);
    // Checks a clip's events, logging each problem; returns how many events have one.
    static int Check(const engine::AnimationClip& clip, std::string_view model);
};

} // namespace Brasko
