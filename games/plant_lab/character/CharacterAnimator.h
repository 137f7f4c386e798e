// CharacterAnimator: the plant's animator driver (states, masks, idle breakers, reactions): a part
// in the execution order (added by the plant when its template has none, outside the order).
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/character/CharacterReactor.h"
#include "games/plant_lab/character/CharacterSubcomponent.h"

namespace Gruvio {

enum class CharacterMaskType { None = 0, BodyOnly = 1 };

class GAMES_PLANT_LAB_API CharacterAnimator : public CharacterSubcomponent {
public:
    bool IsIdling() const;
    bool IsLoopingIdle() const;
    bool IsAnimating() const;
    void SetMaskType(CharacterMaskType mask);
    CharacterMaskType GetMaskType() const;
    void Play(ReactionEnum reaction);
    void AnimateIdleBreaker();
    void FadeOut();
};

} // namespace Gruvio
