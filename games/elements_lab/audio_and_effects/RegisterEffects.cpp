// Registration of the effects floor.
#include "games/elements_lab/audio_and_effects/RegisterEffects.h"

#include "games/elements_lab/audio_and_effects/BlobCameraShake.h"
#include "games/elements_lab/audio_and_effects/BlobEffectLoader.h"
#include "games/elements_lab/audio_and_effects/BlobElectricity.h"
#include "games/elements_lab/audio_and_effects/BlobIceBlock.h"
#include "games/elements_lab/audio_and_effects/BlobLightning.h"
#include "games/elements_lab/audio_and_effects/BlobRain.h"
#include "games/elements_lab/audio_and_effects/BlobShake.h"
#include "games/elements_lab/audio_and_effects/BlobSnow.h"
#include "games/elements_lab/audio_and_effects/BlobSplat.h"
#include "games/elements_lab/audio_and_effects/BlobSplatController.h"
#include "games/elements_lab/audio_and_effects/EffectTemplates.h"
#include "games/elements_lab/audio_and_effects/KillTimer.h"
#include "games/elements_lab/audio_and_effects/MiniBlob.h"
#include "games/elements_lab/audio_and_effects/MiniBlobController.h"
#include "games/elements_lab/audio_and_effects/MiniBlobFace.h"
#include "games/elements_lab/audio_and_effects/MiniBlobShadow.h"

#include "engine/core/TypeOf.h"

namespace Zintra {

// Enters the effects' component types in the engine's type registry, then registers the effect
// templates and installs the ice block's freeze hook. A second call returns at once, so callers
// need not track whether it has already run. The registered names are plain strings, separate from
// the C++ class names: renaming a class leaves its registered name as it was.
void RegisterEffects() {
    static bool registered = false;
    if (registered) return;
    // Set before the work, so a call coming back in from one of the steps below would return too.
    // It is not cleared again, unlike the minis' binder and ground ray, which ProcessState resets.
    registered = true;
    // Nothing here checks the string against the type, so the two must be kept in step by hand.
    engine::TypeRegistry::Register<BlobEffectLoader>("Zintra.BlobEffectLoader");
    engine::TypeRegistry::Register<BlobSplat>("Zintra.BlobSplat");
    engine::TypeRegistry::Register<BlobSplatController>("Zintra.BlobSplatController");
    engine::TypeRegistry::Register<BlobRain>("Zintra.BlobRain");
    engine::TypeRegistry::Register<BlobSnow>("Zintra.BlobSnow");
    engine::TypeRegistry::Register<FollowBlob>("Zintra.FollowBlob");
    engine::TypeRegistry::Register<KillTimer>("Zintra.KillTimer");
    engine::TypeRegistry::Register<RadiationSizeController>("Zintra.RadiationSizeController");
    engine::TypeRegistry::Register<MiniBlobController>("Zintra.MiniBlobController");
    engine::TypeRegistry::Register<MiniBlob>("Zintra.MiniBlob");
    engine::TypeRegistry::Register<MiniBlobFace>("Zintra.MiniBlobFace");
    engine::TypeRegistry::Register<MiniBlobShadow>("Zintra.MiniBlobShadow");
    engine::TypeRegistry::Register<BlobShake>("Zintra.BlobShake");
    engine::TypeRegistry::Register<BlobCameraShake>("Zintra.BlobCameraShake");
    engine::TypeRegistry::Register<BlobElectricity>("Zintra.BlobElectricity");
    engine::TypeRegistry::Register<BlobLightning>("Zintra.BlobLightning");
    engine::TypeRegistry::Register<BlobIceBlock>("Zintra.BlobIceBlock");
    // Comes after the types, so they are all in the registry by the time the templates are
    // registered.
    RegisterEffectTemplates();
    BlobIceBlock::InstallFreezeHook();
}

} // namespace Zintra
