// The eater's types and clip-event handlers (see the header).
#include "games/cooking/character/RegisterCharacter.h"

#include "games/cooking/character/CharacterController.h"
#include "games/cooking/character/CharacterEyesController.h"
#include "games/cooking/character/CharacterLoader.h"
#include "games/cooking/character/CharacterMouth.h"
#include "games/cooking/character/ClipEvents.h"

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

namespace Brasko {

// Safe to call again: the lambda initialises a function-local static, so its body runs on the
// first call alone and later calls register nothing twice. C++ also makes other threads wait while
// that first run is in progress.
void RegisterCharacter() {
    static const bool done = [] {
        engine::TypeRegistry::Register<CharacterController>("Brasko.CharacterController");
        engine::TypeRegistry::Register<CharacterEyesController>("Brasko.CharacterEyesController");
        engine::TypeRegistry::Register<CharacterMouth>("Brasko.CharacterMouth");
        engine::TypeRegistry::Register<CharacterLoader>("Brasko.CharacterLoader");
        using H = engine::AnimationEventHandlers;
        using CC = CharacterController;
        // Each handler is filed under the text that a clip's event carries in functionName, so
        // that text has to match exactly; renaming a method without its string, or the string
        // without the clips, breaks the pairing. ClipEvents::EntryPoints lists the same number of
        // names, ten, and EaterTests holds it to that, so a new handler touches both places.
        H::Register<CC>("Particle_CharacterSneeze", &CC::Particle_CharacterSneeze);
        H::Register<CC>("Particle_CharacterChew", &CC::Particle_CharacterChew);
        H::Register<CC>("Particle_CharacterSpit", &CC::Particle_CharacterSpit);
        H::Register<CC>("Particle_CharacterSpit2", &CC::Particle_CharacterSpit2);
        H::Register<CC>("Particle_CharacterHotFood", &CC::Particle_CharacterHotFood);
        H::Register<CC>("Particle_CharacterThirsty", &CC::Particle_CharacterThirsty);
        H::Register<CC>("Particle_CharacterHotSpicy", &CC::Particle_CharacterHotSpicy);
        H::Register<CC>("Particle_CharacterSour", &CC::Particle_CharacterSour);
        H::Register<CC>("Particle_CharacterSweat", &CC::Particle_CharacterSweat);
        H::Register<CC>("Particle_CharacterBurp", &CC::Particle_CharacterBurp);
        return true;
    }();
    (void)done;
}

} // namespace Brasko
