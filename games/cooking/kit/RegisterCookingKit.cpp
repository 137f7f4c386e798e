// The kitchen toolkit's component types under the game's namespace, and the shared library's
// under it too (the scenes name them so).
#include "games/cooking/kit/RegisterCookingKit.h"

#include "games/cooking/kit/FoodLimits.h"
#include "games/cooking/kit/ParticleHub.h"
#include "games/cooking/kit/Pools.h"
#include "games/cooking/kit/SoundPlayer.h"
#include "games/cooking/kit/TimeTrailRenderer.h"
#include "games/cooking/kit/TouchManager.h"

#include "games/kit/screen/ProxyTexture.h"
#include "games/kit/touch/STColliderButton.h"

#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

namespace Brasko {

// Registers each type through the initialiser of a local static, which C++ runs once, even with
// concurrent first calls; calling this again does nothing.
void RegisterCookingKitTypes() {
    static const bool once = [] {
        engine::TypeRegistry::Register<DedozaZazad>("Brasko.DedozaZazad");
        engine::TypeRegistry::Register<VovadiDudov>("Brasko.VovadiDudov");
        engine::TypeRegistry::Register<SimplyLimiter>("Brasko.SimplyLimiter");
        engine::TypeRegistry::Register<TimeTrailRenderer>("Brasko.TimeTrailRenderer");
        // The pool and each type derived from it have entries of their own, since every name maps
        // to the one concrete type given. The strings are independent of the C++ class names:
        // renaming a class leaves its string as it is, while changing a string breaks the scenes
        // that use it.
        engine::TypeRegistry::Register<Pool>("Brasko.Pool");
        engine::TypeRegistry::Register<TrailPool>("Brasko.TrailPool");
        engine::TypeRegistry::Register<PoolableTrail>("Brasko.PoolableTrail");
        engine::TypeRegistry::Register<NullTrailPoolable>("Brasko.NullTrailPoolable");
        engine::TypeRegistry::Register<BubblesPool>("Brasko.BubblesPool");
        engine::TypeRegistry::Register<PoolableParticles>("Brasko.PoolableParticles");
        engine::TypeRegistry::Register<NullBubblesPoolable>("Brasko.NullBubblesPoolable");
        engine::TypeRegistry::Register<ParticleEffect>("Brasko.ParticleEffect");
        engine::TypeRegistry::Register<ParticleHub>("Brasko.ParticleHub");
        engine::TypeRegistry::Register<LimitParticles>("Brasko.LimitParticles");
        // Inside this namespace the plain name means the kitchen's own class, not the shared
        // template it derives from.
        engine::TypeRegistry::Register<ParticleDelegate>("Brasko.ParticleDelegate");
        // From here on the types belong to the shared library; only their registered names carry
        // the game's prefix.
        engine::TypeRegistry::Register<GamesKit::Zuduze::STColliderButton>("Brasko.STColliderButton");
        engine::TypeRegistry::Register<GamesKit::Zuduze::SASource>("Brasko.SASource");
        engine::TypeRegistry::Register<GamesKit::Zuduze::DeviceLock>("Brasko.DeviceLock");
        engine::TypeRegistry::Register<GamesKit::Zuduze::UseProxyTexture>("Brasko.UseProxyTexture");
        // The value exists only to give the static something to hold.
        return true;
    }();
    (void)once;
}

} // namespace Brasko
