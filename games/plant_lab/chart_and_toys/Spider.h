// Spider: a little spider with big googly eyes that watches the plant. Its eyes follow the middle of
// the plant's top (smoothed); a shaken container startles it (Surprise): for a time and at an idle
// speed its curves give for four times the shake's strength, its eyes widen and stare ahead and
// up, then its idle goes back to normal speed. It runs from the engine's calls.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>

namespace Gruvio {

class CharacterPlant;

class GAMES_PLANT_LAB_API Spider : public engine::Component {
public:
    // The eyes: look at a place, surprised or not; empty without eyes.
    std::function<void(engine::Vector3 lookAt, bool surprised)> eyes;
    // The idle animation's speed; empty without an animation.
    std::function<void(float speed)> setIdleSpeed;
    // Over the scaled shake strength: the idle's speed while startled and how long it lasts (s).
    engine::AnimationCurve strenghtToAnimationSpeed, strenghtToSurpriseDuration;
    // The scene's current plant, or null.
    std::function<engine::Ref<CharacterPlant>()> currentPlant;

    // A container was shaken with this strength (0..1).
    void Surprise(float strength);
    void Update() override;

    float surpriseTimer() const { return _surpriseTimer; }
    engine::Vector3 lookAtPos() const { return _lookAtPos; }

private:
    engine::Vector3 _lookAtPos{0.0f};
    float _surpriseTimer = 0.0f;
    bool _hasLook = false;
};

} // namespace Gruvio
