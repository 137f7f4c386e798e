// Registers the toolkit's touch, button, screen-adaptation and developer components by their full
// names, places the touch library and the touch system before the rest of their scene's frame, and
// connects managed touch receivers to the touch system.
#include "games/plant_lab/kit/RegisterTouchKit.h"

#include "games/plant_lab/base/UpdatePriorityHub.h"
#include "games/plant_lab/kit/BasicButton.h"
#include "games/plant_lab/kit/DeveloperMeters.h"
#include "games/plant_lab/kit/FPSMeter.h"
#include "games/plant_lab/kit/Lane.h"
#include "games/plant_lab/kit/MemoryMeter.h"
#include "games/plant_lab/kit/RunSimmulator.h"
#include "games/plant_lab/kit/TestColor.h"
#include "games/plant_lab/kit/TouchLibrary.h"
#include "games/plant_lab/kit/TouchSystem.h"
#include "games/plant_lab/kit/UiAnimationCurveButton.h"
#include "games/plant_lab/kit/UiButton.h"
#include "games/plant_lab/kit/ViewportAnchor.h"
#include "games/plant_lab/kit/ViewportAnchor3D.h"

#include "engine/core/ExecutionOrder.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

namespace Gruvio {

void RegisterTouchKit() {
    // The touch library, then the touch system, then (base/) the update manager, first in a frame.
    engine::TypeRegistry::Register<DedozaZazad>();
    engine::TypeRegistry::Register<TouchSystem>();
    engine::ExecutionOrder::Set<DedozaZazad>(DedozaZazad::kExecutionOrder);
    engine::ExecutionOrder::Set<TouchSystem>(TouchSystem::kExecutionOrder);
    TouchSystem::InstallReceiverHooks();
    // Buttons.
    UpdatePriorityHub::RegisterManagedType<UiButton>();
    UpdatePriorityHub::RegisterManagedType<UiAnimationCurveButton>();
    UpdatePriorityHub::RegisterManagedType<BasicButton>();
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
