// The plant's animator driver.
#include "games/plant_lab/character/CharacterAnimator.h"

namespace Gruvio {

bool CharacterAnimator::IsIdling() const { return true; }
bool CharacterAnimator::IsLoopingIdle() const { return true; }
bool CharacterAnimator::IsAnimating() const { return false; }
void CharacterAnimator::SetMaskType(CharacterMaskType) {}
CharacterMaskType CharacterAnimator::GetMaskType() const { return CharacterMaskType::None; }
void CharacterAnimator::Play(ReactionEnum) {}
void CharacterAnimator::AnimateIdleBreaker() {}
void CharacterAnimator::FadeOut() {}

} // namespace Gruvio
