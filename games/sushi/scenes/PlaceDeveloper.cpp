// The developer floor's place in the restaurant and its hooks to the game.
#include "games/sushi/scenes/PlaceDeveloper.h"

#include "games/sushi/developer/DeveloperOverlay.h"
#include "games/sushi/developer/LogViewer.h"
#include "games/sushi/developer/Marketing.h"
#include "games/sushi/food/FoodFeedback.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/RestaurantScenes.h"

#include "games/kit/scene/SceneBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/DeveloperGui.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

namespace {

// The graph's strip, a little in front of the camera, at the top of its view between the frame
// rate's box (top left) and the food counters' (top right).
void PlaceFrameGraph(const engine::Ref<engine::GameObject>& parent, const engine::Camera& camera) {
    constexpr float kDistance = 1.0f;
    const float halfHeight = kDistance * std::tan(glm::radians(camera.fieldOfView()) * 0.5f);
    const float halfWidth = halfHeight * std::max(camera.aspect(), 0.1f);
    auto graph =
        GamesKit::SceneBuilding::Child(parent, "FrameGraph", {halfWidth * 0.22f, halfHeight * 0.8f, kDistance});
    graph->transform()->SetLocalScale({halfWidth * 0.4f, halfHeight * 0.3f, 1.0f});
    graph->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(engine::PrimitiveType::Quad));
    graph->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(VertGraphUpdater::MakeGraphMaterial());
    graph->AddComponent<VertGraphUpdater>();
}

} // namespace

bool PlaceDeveloper(const engine::Ref<engine::GameObject>& root, const engine::Ref<engine::Camera>& mainCamera,
                    FoodManager* foods) {
    if (!root || !engine::DeveloperGui::enabled()) return false;
    using GamesKit::SceneBuilding::Child;
    auto overlay = Child(root, "DeveloperOverlay");
    overlay->SetActive(false);
    overlay->AddComponent<DebugGUI>();
    auto hud = Child(overlay, "HUD");
    // The frame-rate counter rides on the main camera with its graph: a strip of the last samples
    // in the view's top right corner, shown and hidden with the counter.
    auto fps = Child(mainCamera ? mainCamera->gameObject() : overlay, "FPSCounter");
    fps->AddComponent<FPSCounter>();
    if (mainCamera) PlaceFrameGraph(fps, *mainCamera);
    fps->SetActive(false);
    auto logger = Child(overlay, "Logger");
    logger->AddComponent<LogViewer>();
    auto manager = Child(overlay, "DebugManager")->AddComponent<DebugManager>();
    manager->HUD = hud;
    manager->FPSCounterObject = fps;
    manager->Logger = logger;
    if (foods)
        manager->foodCounts = [foods] {
            return std::vector<int>{foods->GetFoodCount(), static_cast<int>(foods->sceneFoods.size()),
                                    static_cast<int>(foods->trayFoods.size()),
                                    static_cast<int>(foods->platingFoods.size())};
        };
    manager->toggleShadows = [] {
        if (auto* shadows = ShadowManager::Instance()) shadows->ToggleShadowRendering();
    };
    manager->loadScene = [](const std::string& scene) { engine::SceneManager::LoadScene(ScenePath(scene)); };
    overlay->AddComponent<MarketingRoutines>();

    auto& hooks = Marketing::hooks();
    hooks.mainCamera = [camera = engine::WeakRef<engine::Camera>(mainCamera)] { return camera.Lock(); };
    hooks.hasGameRoot = [] { return static_cast<bool>(Game::Instance()); };
    hooks.hideHud = [] {
        if (auto* m = DebugManager::Instance()) m->SetHudActive(false);
    };
    auto objectsOf = [](const auto& list) {
        std::vector<engine::Ref<engine::GameObject>> out;
        for (const auto& f : list)
            if (f) out.push_back(f->gameObject());
        return out;
    };
    if (foods) {
        hooks.sceneFoods = [foods, objectsOf] { return objectsOf(foods->sceneFoods); };
        hooks.platingFoods = [foods, objectsOf] { return objectsOf(foods->platingFoods); };
    }
    // The customers fill in their side (characters, reactions) where they are placed.
    // The marketing panel joins the developer GUI once it is awake (as the routines start).
    overlay->SetActive(true);
    return true;
}

} // namespace Maroki
