// The plant's nurture effects.
#include "games/plant_lab/character/CharacterNurtureEffects.h"

#include "games/plant_lab/character/CharacterPlant.h"

namespace Gruvio {

NurtureEffectType NurtureEffects::SavedType = NurtureEffectType::None;
float NurtureEffects::factor = 0.0f;
void NurtureEffects::Reset() {
    SavedType = NurtureEffectType::None;
    factor = 0.0f;
}

void CharacterNurtureEffects::Setup(const engine::Ref<CharacterPlant>&) {}
void CharacterNurtureEffects::Unsetup() {}
void CharacterNurtureEffects::Tick() {}
void CharacterNurtureEffects::Add(NurtureEffectType) {}
bool CharacterNurtureEffects::HasNurtureEffect(NurtureEffectType) const { return false; }
void CharacterNurtureEffects::OnJumpEnd() {}

} // namespace Gruvio
