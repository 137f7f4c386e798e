// Registration of the character's animation types and messages.
#include "games/character_maker/character/RegisterCharacterAnim.h"

#include "games/character_maker/character/AnimControl.h"
#include "games/character_maker/character/Animation3D.h"
#include "games/character_maker/character/AnimationMaker.h"
#include "games/character_maker/character/CharacterAnimation.h"

#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

namespace Dolbo {

// Enters the four animation types in the engine's type registry, then lets AnimControl and
// CharacterAnimation register the operations other objects call by name. The other two types get
// no message registration here.
void RegisterCharacterAnim() {
    engine::TypeRegistry::Register<Animation3D>();
    engine::TypeRegistry::Register<AnimControl>();
    engine::TypeRegistry::Register<CharacterAnimation>();
    engine::TypeRegistry::Register<AnimationMaker>();
    AnimControl::RegisterMessages();
    CharacterAnimation::RegisterMessages();
}

} // namespace Dolbo
