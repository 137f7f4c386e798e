// The sound types' registration.
#include "games/elements_lab/kit/RegisterAudio.h"

#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/kit/ContinuousMusicPlayer.h"
#include "games/elements_lab/kit/RoomAmbience.h"

#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

namespace Zintra {

// Makes the three sound components known to the type registry; each is registered under its own
// type, apart from the toolkit's components, which RegisterKit handles.
void RegisterAudio() {
    engine::TypeRegistry::Register<AudioManager>();
    engine::TypeRegistry::Register<ContinuousMusicPlayer>();
    engine::TypeRegistry::Register<RoomAmbience>();
}

} // namespace Zintra
