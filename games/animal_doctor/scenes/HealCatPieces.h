// The pieces the cat's and the canary's treatment scenes are built from, beyond the shared ones:
// figures read from the art's Figure.json (frames, named ranges; drawn at the size the art gives
// them, not scaled for the design screen), points, sounds on their own sources, and legacy clips
// of one property each. Missing art is logged once by the art's loader and leaves the piece out.
#pragma once

#include "games/animal_doctor/Export.h"
#include "games/animal_doctor/kit/SpriteAnimsHelper.h"

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace Pawlo::HealPieces {

// A figure from "<folder>/Figure.json" under `parent`, at that local place, drawn in `order`; active
// or not. None (and nothing made) when the art lacks the data or any of its frames.
GAMES_ANIMAL_DOCTOR_API engine::Ref<SpriteAnimsHelper> Figure(const engine::Ref<engine::GameObject>& parent,
                                                              const std::string& name, const std::string& folder,
                                                              engine::Vector3 at, int order, bool active = true);
// An empty child at that local place.
GAMES_ANIMAL_DOCTOR_API engine::Ref<engine::Transform> Point(const engine::Ref<engine::GameObject>& parent,
                                                             const std::string& name, engine::Vector3 at);
// A silent audio source on `go` (it never plays by itself), holding `clip` when there is one.
GAMES_ANIMAL_DOCTOR_API engine::Ref<engine::AudioSource> Source(const engine::Ref<engine::GameObject>& go,
                                                                const std::string& clip = {});
// A clip of `seconds` moving one property of the object itself through these (time, value) keys.
GAMES_ANIMAL_DOCTOR_API engine::Ref<engine::AnimationClip> Clip(const std::string& name, float seconds,
                                                                const std::string& property,
                                                                std::initializer_list<std::pair<float, float>> keys,
                                                                engine::WrapMode wrap = engine::WrapMode::Once);
// Adds a curve of another property of the object itself to `clip`.
GAMES_ANIMAL_DOCTOR_API void AddCurve(const engine::Ref<engine::AnimationClip>& clip, const std::string& property,
                                      std::initializer_list<std::pair<float, float>> keys);

} // namespace Pawlo::HealPieces
