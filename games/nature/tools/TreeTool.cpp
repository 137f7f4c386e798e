// The planting step: grow the brush's trees under the finger, then, when the delay allows, try one
// spot on the brush's rim; water plants nothing, a taken spot is tried again next frame.
#include "games/nature/tools/TreeTool.h"

#include "games/nature/ecosystem/BioGrid.h"

#include "games/nature/tools/ToolController.h"
#include "games/nature/tools/ToolSounds.h"
#include "games/nature/tools/internal/LightNow.h"
#include "games/nature/world/CollisionRefObject.h"
#include "games/nature/world/TreeController.h"
#include "games/nature/world/TreeObjectInstance.h"
#include "games/nature/world/effects/Effects.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <cmath>

namespace Feldra::Runtime::Nature {

// Turns a held finger into growing and planting. Selection settles on a brush, then Begin and each
// Continue pass the finger's position to PlaceTree, which does all the work on the map. The steps
// share currentTreeBrush, a plain pointer into the brushes that TreeBrushes holds, and placeTimer,
// which spaces the plantings but not the growing. Without a tree controller PlaceTree returns at
// once, so several entry points try to fetch it.
void TreeTool::Start() {
    NatureTool::Start();
    TakeController();
}

// Start, Selected and SelectBrush all call this, so the first call that finds a controller fills
// both fields. Later calls return early and leave the brush list alone; its shared pointers keep
// the chosen brush alive.
void TreeTool::TakeController() {
    if (treeController) return;
    treeController = TreeController::Instance();
    if (treeController) TreeBrushes = treeController->treeBrushes;
}

bool TreeTool::SmallScreen() const { return SmallScreenFilter && SmallScreenFilter->Passed(); }

void TreeTool::Selected(bool selectedByUser) {
    TakeController();
    // A brush chosen earlier survives a new selection; the default only fills an empty choice.
    // With an empty list and DefaultBrush 0, the test 0 < 0 fails and the choice stays null.
    if (!currentTreeBrush) {
        if (DefaultBrush >= 0 && DefaultBrush < static_cast<int>(TreeBrushes.size()) && TreeBrushes[DefaultBrush])
            currentTreeBrush = TreeBrushes[DefaultBrush].get();
    }
    m_LoggedNoBrush = false;
    if (!currentTreeBrush) {
        engine::Debug::LogWarning("TreeTool: no brush at DefaultBrush " + std::to_string(DefaultBrush) + " of " +
                                  std::to_string(TreeBrushes.size()) + "; the tool plants nothing");
        // The warning has been given, so PlaceTree stays quiet for this selection.
        m_LoggedNoBrush = true;
    }
    if (selectedByUser) ToolSounds::PlayEffect("SelectTreeTool");
}

void TreeTool::Unselected() {
    if (HideTreeBar) HideTreeBar();
}

void TreeTool::Begin(const STTouchRef& touch) {
    // A new finger does not inherit the delay left by the previous one, so its first step may
    // plant at once.
    placeTimer = 0;
    if (touch) PlaceTree(touch->Position);
    if (HideTreeBar) HideTreeBar();
}

void TreeTool::Continue(const STTouchRef& touch) {
    if (touch) PlaceTree(touch->Position);
}

void TreeTool::SelectBrush(TreeCategory tree) {
    TakeController();
    const int index = static_cast<int>(tree);
    // The kind's numeric value is the index into TreeBrushes, so the list's order must match the
    // enum.
    if (tree != TreeCategory::None && index >= 0 && index < static_cast<int>(TreeBrushes.size()) && TreeBrushes[index])
        currentTreeBrush = TreeBrushes[index].get();
    ToolSounds::PlayEffect("SelectTreeType");
}

TreeCategory TreeTool::SelectedBrush() const {
    return currentTreeBrush ? currentTreeBrush->BrushId : TreeCategory::None;
}

void TreeTool::PlaceTree(engine::Vector2 screenPos) {
    auto* tools = Controller();
    if (!tools || !treeController) return;
    const TreeBrush* brush = currentTreeBrush;
    if (!brush || brush->Trees.empty()) {
        if (!m_LoggedNoBrush)
            engine::Debug::LogWarning(brush ? "TreeTool: the brush has no tree models; nothing is planted"
                                            : "TreeTool: no brush chosen; nothing is planted");
        m_LoggedNoBrush = true;
        return;
    }
    const engine::Vector3 P = tools->ScreenToMapPosSafe(screenPos, 0);
    if (glm::dot(P, P) < 1e-10f) return; // no ground under the finger
    // The green glow follows the brush over land.
    if (P.y > tools->WaterLevel())
        if (auto marker = GrowMarker::Instance()) marker->MarkAtPos(P);

    // Grow the brush's trees under the finger, whatever the delay.
    const float R = brush->BrushRadius * (SmallScreen() ? SmallScreenGrowRadiusMultiplyer : 1.0f);
    // Only growing uses the widened radius: a BrushRadius of 4 gives 14 on a small screen at the
    // default 3.5, while the planting rim below still uses 4.
    if (VegetationWorld* world = treeController->World()) {
        for (CollisionKey key : world->AllCollisionsMasked({P.x, P.z}, R, VegetationMask::Tree)) {
            auto* tree = dynamic_cast<TreeObjectInstance*>(CollisionRefObject::GetByPtr(key));
            if (!tree || !tree->MasterObject || tree->MasterObject->Category != NatureObjectCategory::Tree) continue;
            // Compares brush objects by address, so trees planted with another brush are left as
            // they are.
            if (tree->OriginTreeBrush != brush) continue;
            // A tree that reached its full size now is a work event of the brush's population.
            if (tree->Grow()) {
                if (auto grid = BioGrid::Instance()) grid->SpawnAnimals(P, brush->animalPopulation);
            }
        }
    }

    // The step that brings the timer to zero or below still returns. With 0.1 left and frames of
    // 0.04 s it goes 0.06, 0.02, -0.02, and the fourth frame plants.
    if (placeTimer > 0) {
        placeTimer -= engine::Time::deltaTime();
        return;
    }
    std::shared_ptr<NatureObject> model = brush->GetRandomTree();
    if (!model) return;
    const float a = engine::Random::Range(0.0f, 2.0f * engine::Mathf::PI);
    // Set in by the model's radius so the tree's edge meets the brush circle: brush 5 and model 1
    // give 4. PosSafe2D then keeps the whole model inside the island, which can shift a spot near
    // the edge.
    const float rim = brush->BrushRadius - model->Radius;
    const engine::Vector2 C = tools->PosSafe2D({P.x + std::sin(a) * rim, P.z + std::cos(a) * rim}, model->Radius);
    if (tools->DepthOnMap(C) < tools->WaterLevel()) {
        // Under water: nothing planted, the timer stays at 0 and the next frame tries again. Every
        // 10th frame the surface stirs somewhere within 5 of the water point.
        const engine::Vector3 w = tools->ScreenToMapWaterPos(screenPos);
        if (engine::Time::frameCount() % 10 == 0)
            if (auto surface = WaterSurcfaceEffect::Instance())
                surface->MarkAtPos(w + engine::Vector3(effects::Range(-5.0f, 5.0f), 0, effects::Range(-5.0f, 5.0f)));
        // Frames divisible by 20 are also divisible by 10, so the sound falls on a frame that
        // tries to stir the surface.
        if (engine::Time::frameCount() % 20 == 0) ToolSounds::PlayEffect("PlantTreeInWater", w);
        return;
    }
    // Renewed before the planting attempt, so the loop is also requested when the spot turns out
    // to be taken.
    growLoop = ToolSounds::PlayLoop(ToolsInternal::IsDayNow() ? "TreeGrowLoopDay" : "TreeGrowLoop", P, growLoop);
    // A null result leaves the timer run out, so the next step draws a new model and angle.
    if (TreeObjectInstance* tree = treeController->PlaceTree(C, brush, model, false)) {
        placeTimer = BrushDelay * (SmallScreen() ? SmallScreenDelayMultiplyer : 1.0f);
        ++m_Planted;
        ToolSounds::PlayEffect("TreePlanted", tree->Positions);
    }
}

} // namespace Feldra::Runtime::Nature
