// The cutting step: every tree within reach of the finger falls away from it.
#include "games/nature/tools/RemoveTreeTool.h"

#include "games/nature/tools/ToolController.h"
#include "games/nature/tools/ToolSounds.h"
#include "games/nature/world/CollisionRefObject.h"
#include "games/nature/world/TreeController.h"
#include "games/nature/world/TreeObjectInstance.h"
#include "games/nature/world/effects/Effects.h"

namespace Feldra::Runtime::Nature {

void RemoveTreeTool::Start() {
    NatureTool::Start();
    // A controller set before Start is kept. RemoveTrees looks again if there was none yet.
    if (!treeController) treeController = TreeController::Instance();
}

void RemoveTreeTool::Selected(bool selectedByUser) {
    if (selectedByUser) ToolSounds::PlayEffect("SelectAxe");
}

void RemoveTreeTool::Begin(const STTouchRef& touch) {
    if (touch) RemoveTrees(touch->Position);
}

void RemoveTreeTool::Continue(const STTouchRef& touch) {
    if (touch) RemoveTrees(touch->Position);
}

// Runs once for each Begin or Continue with a touch and returns how many trees this step cut, 0
// when a controller, the tree world or the ground is missing.
int RemoveTreeTool::RemoveTrees(engine::Vector2 screenPos) {
    auto* tools = Controller();
    if (!treeController) treeController = TreeController::Instance();
    if (!tools || !treeController || !treeController->World()) return 0;
    const engine::Vector3 P = tools->ScreenToMapPosSafe(screenPos, 0);
    if (glm::dot(P, P) < 1e-10f) return 0; // no ground under the finger
    if (auto trail = CutTrail::Instance()) trail->GoTo(P);
    // The trail and the swish come before the search, so they follow the finger over bare ground
    // too. The returned source is passed in again on the next step.
    cutLoop = ToolSounds::PlayLoop("CutSwish", P, cutLoop);
    int cut = 0;
    for (CollisionKey key :
         treeController->World()->AllCollisionsMasked({P.x, P.z}, RadianSize, VegetationMask::Tree)) {
        auto* tree = dynamic_cast<TreeObjectInstance*>(CollisionRefObject::GetByPtr(key));
        // The cast gives null for a key whose object is no tree instance, and such keys are
        // skipped.
        if (!tree || !tree->MasterObject || tree->MasterObject->Category != NatureObjectCategory::Tree) continue;
        engine::Vector3 d = tree->Positions - P;
        const float length = glm::length(d);
        // The direction is made unit length in 3D and its height dropped afterwards, so an offset
        // of (3, 4, 0) gives (0.6, 0, 0). A tree right at the finger's point gets a zero
        // direction.
        d = length > 1e-5f ? d / length : engine::Vector3(0);
        // A tree already falling answers false; a tree cut down throws its chips 1 above its base.
        if (tree->CutDown({d.x, 0, d.z})) {
            ++cut;
            if (auto chips = CutEffect::Instance())
                chips->Fire(tree->Positions + engine::Vector3(0, 1, 0), {d.x, 0, d.z});
        }
    }
    return cut;
}

} // namespace Feldra::Runtime::Nature
