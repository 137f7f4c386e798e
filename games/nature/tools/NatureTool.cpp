// The tools' base: the tool controller taken at start, and the animals' flight from a tool.
#include "games/nature/tools/NatureTool.h"

#include "games/nature/tools/ToolController.h"

#include "games/nature/ecosystem/AnimalController.h"
#include "games/nature/ecosystem/AnimalObjectInstance.h"

namespace Feldra::Runtime::Nature {

void NatureTool::Start() { toolController = ToolController::Instance(); }

ToolController* NatureTool::Controller() {
    if (!toolController) toolController = ToolController::Instance();
    return toolController ? toolController.get() : nullptr;
}

void NatureTool::InteractWithAnimals(const engine::Vector3& worldPos) {
    auto registry = AnimalController::Instance();
    if (!registry) return;
    for (AnimalObjectInstance* animal : registry->GetAnimalsInArea({worldPos.x, worldPos.z}, 10))
        animal->ToolInteractionAt(worldPos);
}

} // namespace Feldra::Runtime::Nature
