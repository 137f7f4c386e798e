// The plant's eyes.
#include "games/plant_lab/character/CharacterEye.h"

#include "games/plant_lab/base/TransformExtensions.h"
#include "games/plant_lab/character/CharacterLookAt.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/EyeAccessory.h"

#include "engine/core/Time.h"

#include <optional>

namespace Gruvio {

// Turns the plant's pupils toward the point its lookAt component reports, and lets them drift back
// when that point is gone. Setup readies solvers supplied beforehand; otherwise the first Tick
// collects them through FindPupils. Each Tick then hands the solvers the last known point, a
// target weight and a step.
void CharacterEye::Setup() {
    for (const auto& s : lookAtTransforms)
        if (s) s->Setup();
}

void CharacterEye::FindPupils() {
    // Set before anything else, so a plant without matching pupils is searched once and not on
    // each tick.
    _searchedPupils = true;
    if (!lookAtTransforms.empty() || !character) return;
    for (const auto& pupil :
         TransformExtensions::FindAllMatchingRecursively(character->transform(), "^eye_pupil_jnt(_anim)?$", false)) {
        // A worn eye turns its own pupil toward the same point; only the plant's own pupils are ours.
        if (pupil->gameObject()->GetComponentInParent<EyeAccessory>(true)) continue;
        // These solvers appear after Setup has run, so each needs its own Setup call once its
        // fields are filled.
        auto solver = std::make_shared<Gruvio::LookAtTransform>();
        solver->transform = pupil;
        solver->mode = Gruvio::LookAtTransform::Mode::Translate;
        solver->lerpSpeed = 2.0f;
        solver->clampAngle = 40.0f;
        solver->radius = 0.008f;
        solver->localMovementAxisFactor = engine::Vector3(1, 1, 0);
        solver->Setup();
        lookAtTransforms.push_back(solver);
    }
}

void CharacterEye::Tick() {
    if (!_searchedPupils) FindPupils();
    const float now = engine::Time::time();
    const float dt = engine::Time::deltaTime();
    std::optional<engine::Vector3> p;
    if (character && character->lookAt) p = character->lookAt->GetLookAtPosition();
    float target = 0, rate = 0.05f;
    if (p) {
        _lastLookAtTime = now;
        _lastLookAtPosition = *p;
        target = 1;
        rate = 0.1f;
    } else if (now - _lastLookAtTime < 1.0f) {
        // Holds the last point for a second. The initial time of -1000 keeps a new eye from
        // holding a point it never had.
        target = 1;
        rate = 0.1f;
    }
    // The old point is passed even at weight 0, so the pupils ease away from it.
    for (const auto& s : lookAtTransforms)
        if (s) s->LookAt(_lastLookAtPosition, target, dt * rate);
}

} // namespace Gruvio
