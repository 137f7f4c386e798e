// The lab toys' registrations (see the header).
#include "games/plant_lab/chart_and_toys/RegisterToys.h"

#include "games/plant_lab/base/UpdatePriorityHub.h"
#include "games/plant_lab/chart_and_toys/AttachingFlower.h"
#include "games/plant_lab/chart_and_toys/ExplodingMushroom.h"
#include "games/plant_lab/chart_and_toys/LiquidCondiment.h"
#include "games/plant_lab/chart_and_toys/PotatoBall.h"
#include "games/plant_lab/chart_and_toys/ToyManager.h"
#include "games/plant_lab/chart_and_toys/WateringCan.h"

namespace Gruvio {

// Registers each toy's component type with the update hub, one call per type, and the liquid's
// shader right after the component that declares it. The shader call does its work only once,
// guarded by its own static flag, so running this function again does not register that shader
// twice.
void RegisterToys() {
    UpdatePriorityHub::RegisterManagedType<ToyManager>();
    UpdatePriorityHub::RegisterManagedType<ExplodingMushroom>();
    UpdatePriorityHub::RegisterManagedType<WateringCan>();
    UpdatePriorityHub::RegisterManagedType<Cistern>();
    UpdatePriorityHub::RegisterManagedType<LiquidCondiment>();
    LiquidCondiment::RegisterShader();
    UpdatePriorityHub::RegisterManagedType<AttachingFlower>();
    UpdatePriorityHub::RegisterManagedType<PotatoBall>();
}

} // namespace Gruvio
