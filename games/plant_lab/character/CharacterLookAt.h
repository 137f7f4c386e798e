// CharacterLookAt: what the plant looks at (a collider, a point, or a transform with an offset),
// one of its subcomponents. A request may stop by itself after some seconds; after a stop the
// plant keeps looking at the last point for a while (1 s unless told), then its solvers' weight
// falls at half the rate it rose. Its solvers (the head and flower bones unless the template names
// others) step once per game tick.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/character/CharacterSubcomponent.h"
#include "games/plant_lab/character/LookAtTransform.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Collider;
}

namespace Gruvio {

struct GAMES_PLANT_LAB_API OffsetTransform {
    engine::Ref<engine::Transform> transform;
    engine::Vector3 offset{0};
    // The transform's world position plus the offset; the offset alone (logged) without it.
    engine::Vector3 GetOffsetPosition() const;
};

class GAMES_PLANT_LAB_API CharacterLookAt : public CharacterSubcomponent {
public:
    enum class State : int { None = 0, Collider = 1, Position = 2, Transform = 3 };

    State state = State::None;
    engine::Ref<engine::Collider> colliderToLookAt;
    engine::Vector3 positionToLookAt{0};
    OffsetTransform transformToLookAt;
    engine::Vector3 upVector{0, 1, 0};
    bool doingLookAt = false;
    std::vector<std::shared_ptr<Gruvio::LookAtTransform>> lookAtTransforms;

    void Setup() override;
    void Tick() override;

    std::optional<engine::Vector3> GetLookAtPosition() const;
    // False when there is no point being looked at.
    bool GetLookAtPosition(engine::Vector3& position) const;
    void LookAtPosition(const engine::Vector3& position, float weight, float autoStopLookingAfterXSeconds);
    void LookAtTransform(const engine::Ref<engine::Transform>& transform, const engine::Vector3& offset, float weight,
                         float autoStopLookingAfterXSeconds);
    void LookAtCollider(const engine::Ref<engine::Collider>& collider, float weight,
                        float autoStopLookingAfterXSeconds);
    void Stop(float timeToContinueLookAtAfterStop);

    const engine::Vector3& lastLookAtPosition() const { return _lastLookAtPosition; }
    float lookAtWeight() const { return _lookAtWeight; }

private:
    void StopAtOnce();

    float _lastLookAtTime = -1000;
    engine::Vector3 _lastLookAtPosition{0};
    float _lookAtWeight = 0;
    float _setLookAtTime = 0;
    float _autoStopLookingAfterXSeconds = -1;
    float _timeToContinueLookAtAfterStop = 1;
};

} // namespace Gruvio
