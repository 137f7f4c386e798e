// The lab's breeding parts: the default curve set on the curve manager.
#include "games/plant_lab/scenes/BreedParts.h"

#include "games/plant_lab/game/AnimationCurveManager.h"
#include "games/plant_lab/kit/ScopedAssets.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace Gruvio {

// Without a curve manager there is nothing to set, so it returns silently. If the asset doesn't
// load, it warns and leaves the manager's field as it was.
void PlaceBreedParts(engine::GameObject& managers) {
    auto curves = managers.GetComponent<AnimationCurveManager>();
    if (!curves) return;
    auto defaults = ScopedAssets::Load<CharacterAnimationCurvesBlueprint>(kDefaultCharacterCurvesPath);
    if (!defaults) {
        engine::Debug::LogWarning(std::string("[BreedParts] No ") + kDefaultCharacterCurvesPath +
                                  ": the plants have no default curves");
        return;
    }
    // The lengths are cached before the manager gets the set, so nobody reaching it through the
    // manager finds them uncached.
    defaults->CacheCurveLengths();
    curves->defaultCharacterAnimationBlueprint = defaults;
}

} // namespace Gruvio
