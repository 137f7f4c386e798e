// CharacterLookAt: the plant turning its head toward a point by weight: a part in the execution
// order (added by the plant when its template has none).
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/character/CharacterSubcomponent.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

namespace Gruvio {

class GAMES_PLANT_LAB_API CharacterLookAt : public CharacterSubcomponent {
public:
    bool doingLookAt = false;

    void LookAtPosition(const engine::Vector3& position, float weight, float autoStopAfterXSeconds);
    void LookAtCollider(const engine::Ref<engine::Collider>& collider, float weight, float autoStopAfterXSeconds);
    void Stop(float fadeTime);
    // False when there is no point being looked at.
    bool GetLookAtPosition(engine::Vector3& position) const;
};

} // namespace Gruvio
