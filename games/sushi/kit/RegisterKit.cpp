// The toolkit's type registrations.
#include "games/sushi/kit/RegisterKit.h"

#include "games/sushi/kit/AnimationCurveHub.h"
#include "games/sushi/kit/AudioLibrary.h"
#include "games/sushi/kit/DeviceFilterObjects.h"
#include "games/sushi/kit/DeviceFilters.h"
#include "games/sushi/kit/FollowCamera.h"
#include "games/sushi/kit/GeometryHelpers.h"
#include "games/sushi/kit/ParticleEffects.h"
#include "games/sushi/kit/SceneUtils.h"
#include "games/sushi/kit/ScreenAdaptation.h"

#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

namespace Maroki {

// Fills the engine's type registry with the toolkit's component and asset types, in one straight
// run with no result to check. Each template call registers one type, while the device filter
// objects go in through a function of their own. A type's registration has to run before content
// that names it is loaded.
void RegisterKit() {
    engine::TypeRegistry::Register<AnimationCurveHub>();
    engine::TypeRegistry::Register<AudioMarkerData>();
    engine::TypeRegistry::Register<DeviceLockFilter>();
    engine::TypeRegistry::Register<DeviceLockFilterAndroidGraphicsDevice>();
    engine::TypeRegistry::Register<DeviceLockFilterResolution>();
    // A plain function, not a template call: the types it registers are listed where it is
    // defined, so they are not named here.
    RegisterDeviceFilterObjects();
    engine::TypeRegistry::Register<ParticleEffectsManager>();
    engine::TypeRegistry::Register<SimpleShadow>();
    engine::TypeRegistry::Register<TriggerArea>();
    engine::TypeRegistry::Register<FollowCamera>();
    engine::TypeRegistry::Register<PolygonColliderOptimizer>();
    engine::TypeRegistry::Register<MessyParticles>();
    engine::TypeRegistry::Register<MessyParticleManager>();
    engine::TypeRegistry::Register<AspectManager>();
    engine::TypeRegistry::Register<AspectRatioPositioner>();
    engine::TypeRegistry::Register<AspectRatioFilter>();
    engine::TypeRegistry::Register<AspectRatioFOV>();
    engine::TypeRegistry::Register<AspectRatioViewBottom>();
    engine::TypeRegistry::Register<RenderingManager>();
    // This type lives in the GamesKit namespace, so its name is given explicitly; content finds it
    // under "Maroki." like its neighbours.
    engine::TypeRegistry::Register<GamesKit::ScreenSizeHandler>("Maroki.ScreenSizeHandler");
}

} // namespace Maroki
