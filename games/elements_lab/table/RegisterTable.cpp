// The table floor's types and shaders (RegisterTable.h).
#include "games/elements_lab/table/RegisterTable.h"

#include "games/elements_lab/table/Atlas.h"
#include "games/elements_lab/table/BlobCamera.h"
#include "games/elements_lab/table/ElementDisplay.h"
#include "games/elements_lab/table/EvolutionIcon.h"
#include "games/elements_lab/table/FrameCapture.h"
#include "games/elements_lab/table/GridComponent.h"
#include "games/elements_lab/table/GridComponentBackground.h"
#include "games/elements_lab/table/GridComponentBorder.h"
#include "games/elements_lab/table/GridComponentElement.h"
#include "games/elements_lab/table/GridComponentPicker.h"
#include "games/elements_lab/table/GridComponentsHandler.h"
#include "games/elements_lab/table/HigResPicture.h"
#include "games/elements_lab/table/IntervalRotator.h"
#include "games/elements_lab/table/PTBlobMagnet.h"
#include "games/elements_lab/table/PeriodicTableCamera.h"
#include "games/elements_lab/table/PeriodicTableController.h"
#include "games/elements_lab/table/PhotoBooth.h"
#include "games/elements_lab/table/PoseRandomizer.h"
#include "games/elements_lab/table/TableShaders.h"
#include "games/elements_lab/table/VisualAtomicNumber.h"
#include "games/elements_lab/table/VisualAttribute.h"
#include "games/elements_lab/table/VisualSymbol.h"

#include "engine/core/TypeOf.h"

namespace Zintra {

// Registers the table's shaders and then its component types with the engine's type registry, once
// per run. A static flag turns later calls into no-ops, so several callers may ask for it without
// registering twice.
void RegisterTable() {
    // The flag lives as long as the program and has no reset. Testing and setting it are separate
    // steps, so calls must not come from two threads at once.
    static bool registered = false;
    if (registered) return;
    // Set before the work starts, so a call made during registration would return at once instead
    // of starting over.
    registered = true;
    RegisterTableShaders();
    // Each type is a template argument, so a new component needs both its header among the
    // includes and a line in this list. Plain data such as PeriodicTableRow is not a component and
    // has no entry.
    engine::TypeRegistry::Register<GridComponentsHandler>();
    engine::TypeRegistry::Register<GridComponent>();
    engine::TypeRegistry::Register<GridComponentPicker>();
    engine::TypeRegistry::Register<EvolutionIcon>();
    engine::TypeRegistry::Register<GridComponentElement>();
    engine::TypeRegistry::Register<GridComponentBorder>();
    engine::TypeRegistry::Register<GridComponentBackground>();
    engine::TypeRegistry::Register<IntervalRotator>();
    engine::TypeRegistry::Register<VisualSymbol>();
    engine::TypeRegistry::Register<VisualAtomicNumber>();
    engine::TypeRegistry::Register<VisualAttribute>();
    engine::TypeRegistry::Register<ElementDisplay>();
    engine::TypeRegistry::Register<PeriodicTableController>();
    engine::TypeRegistry::Register<PeriodicTableCamera>();
    engine::TypeRegistry::Register<BlobCamera>();
    engine::TypeRegistry::Register<PTBlobMagnet>();
    engine::TypeRegistry::Register<PhotoBooth>();
    engine::TypeRegistry::Register<Atlas>();
    engine::TypeRegistry::Register<HigResPicture>();
    engine::TypeRegistry::Register<FrameCapture>();
    engine::TypeRegistry::Register<PoseRandomizer>();
}

} // namespace Zintra
