// CharacterNurtureEffects: what warmth, water and food do to the plant (a component on the plant's
// root): tint, scale and effects, set up with the plant and ticked by it. The carried nurture state
// lives in NurtureEffects (class-wide).
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/catalogue/CatalogueEnums.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Gruvio {

class CharacterPlant;

// The nurture state carried between the lab's scenes.
struct GAMES_PLANT_LAB_API NurtureEffects {
    static NurtureEffectType SavedType;
    static float factor;
    static void Reset();
};

class GAMES_PLANT_LAB_API CharacterNurtureEffects : public engine::Component {
public:
    void Setup(const engine::Ref<CharacterPlant>& character);
    void Unsetup();
    void Tick();
    void Add(NurtureEffectType type);
    bool HasNurtureEffect(NurtureEffectType type) const;
    void OnJumpEnd();
};

} // namespace Gruvio
