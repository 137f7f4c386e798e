// Registers the toolkit's touch, screen-adaptation and developer components by their full names.
#include "games/plant_lab/kit/RegisterTouchKit.h"

#include "games/plant_lab/kit/DeveloperMeters.h"
#include "games/plant_lab/kit/FPSMeter.h"
#include "games/plant_lab/kit/Lane.h"
#include "games/plant_lab/kit/MemoryMeter.h"
#include "games/plant_lab/kit/RunSimmulator.h"
#include "games/plant_lab/kit/TestColor.h"
#include "games/plant_lab/kit/ViewportAnchor.h"
#include "games/plant_lab/kit/ViewportAnchor3D.h"

#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

namespace Gruvio {

void RegisterTouchKit() {
    // Screen adaptation.
    engine::TypeRegistry::Register<ViewportAnchor>();
    engine::TypeRegistry::Register<ViewportAnchor3D>();
    // Developer meters and test pieces.
    engine::TypeRegistry::Register<FPSMeter>();
    engine::TypeRegistry::Register<MemoryMeter>();
    engine::TypeRegistry::Register<DeveloperMeters>();
    engine::TypeRegistry::Register<TestColor>();
    engine::TypeRegistry::Register<Lane>();
    engine::TypeRegistry::Register<RunSimmulator>();
}

} // namespace Gruvio
