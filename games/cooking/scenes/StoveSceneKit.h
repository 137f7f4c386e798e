// StoveSceneKit: the pieces the stove tools' scenes (the boiler's pot, the frying pan) build
// alike: the bones of the vessel's model, the radius its inner wall gives, and the static ring of
// boxes that holds the food inside that wall.
#pragma once

#include "games/cooking/physics/Physics.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Brasko {

// The transform named `name` under `model`; when the model has none, a warning names the vessel
// (`vessel`: "pot", "pan") and a marker at `fallback` stands in.
engine::Ref<engine::Transform> StoveVesselBone(const engine::Ref<engine::GameObject>& model, const std::string& name,
                                               engine::Vector3 fallback, std::string_view vessel);

// The distance in the ground plane from `centre` to `wall`; `fallback` when that is not a usable
// radius (not finite, or 0.5 or less).
float StoveVesselRadius(engine::Vector3 centre, engine::Vector3 wall, float fallback);

// The round wall: 32 boxes in a ring of `radius` about `centre`, all on one static body named
// `name` under `parent`, its user data `layer` and the boxes' category bits `category`.
engine::Ref<B2DBody> StoveWallRing(const engine::Ref<engine::GameObject>& parent, const std::string& name,
                                   engine::Vector3 centre, float radius, int32_t layer, int32_t category);

} // namespace Brasko
