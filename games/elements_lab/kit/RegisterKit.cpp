// Registration of the lab toolkit's components.
#include "games/elements_lab/kit/RegisterKit.h"

#include "games/elements_lab/kit/DedozaZazad.h"
#include "games/elements_lab/kit/EffectGroup.h"
#include "games/elements_lab/kit/FPSCounter.h"
#include "games/elements_lab/kit/FPSMeter.h"
#include "games/elements_lab/kit/LabCamera.h"
#include "games/elements_lab/kit/MemoryMeter.h"
#include "games/elements_lab/kit/ParticleDelegate.h"
#include "games/elements_lab/kit/STColliderButton.h"
#include "games/elements_lab/kit/ShadowDepth.h"

#include "engine/core/TypeOf.h"

namespace Zintra {

// Enters nine toolkit components in the type registry, one call per type; the sound components go
// through RegisterAudio instead. The frame-rate, memory and particle types share their names with
// the shared classes they derive from, and inside this namespace the plain names pick the lab's
// own, so those are what gets registered.
void RegisterKit() {
    engine::TypeRegistry::Register<DedozaZazad>();
    engine::TypeRegistry::Register<STColliderButton>();
    engine::TypeRegistry::Register<FPSCounter>();
    engine::TypeRegistry::Register<FPSMeter>();
    engine::TypeRegistry::Register<MemoryMeter>();
    engine::TypeRegistry::Register<ParticleDelegate>();
    engine::TypeRegistry::Register<LabCamera>();
    engine::TypeRegistry::Register<ShadowDepth>();
    engine::TypeRegistry::Register<EffectGroup>();
}

} // namespace Zintra
