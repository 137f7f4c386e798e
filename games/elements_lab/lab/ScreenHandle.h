// ScreenHandle: the pull handle hanging on its rope below the lab's chart. Left alone it swings by
// physics; dragged, it follows the finger (kinematic) within its rope's length and at least 0.5
// below where the rope hangs from, turned along the rope. It swings as a reminder every 10 s, but
// not in the first 20 s of a scene nor within 120 s of leaving the periodic table.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Rigidbody;
class Transform;
} // namespace engine

namespace Zintra {

class GAMES_ELEMENTS_LAB_API ScreenHandle : public engine::Component {
public:
    static constexpr float kFollow = 20.0f;
    static constexpr float kLowestBelowStart = 0.5f;
    inline static const engine::Vector3 kBump{2000.0f, 2000.0f, 0.0f};
    inline static const engine::Vector3 kReminder{2000.0f, 0.0f, 0.0f};

    engine::Ref<engine::Transform> HandleStartTransform;
    engine::Ref<engine::GameObject> HandleEnd;
    engine::Vector3 targetPosition{0.0f};
    float handleLength = 0.0f;
    float nextBumpTime = -1.0f;
    float waitForBumpAfterPeriodicTableSceneDuration = 120.0f;
    float waitForRecurringBumpDuration = 10.0f;
    float waitInSceneBeforeRecurringBumpStarts = 20.0f;
    engine::Ref<engine::Rigidbody> handleEndRigidBody;

    // Game time at which the periodic table was left (its back button sets it; the game's statics
    // reset puts it back to 0).
    static float& LeftPeriodicTableTime();

    void Drag(const engine::Vector3& toPosition);
    void GiveBumb();
    void SetIsKinematic(bool kinematic);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Rigidbody> Body();
    float m_SceneStart = 0.0f;
};

} // namespace Zintra
