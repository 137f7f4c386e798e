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
#include "engine/ui/DeveloperGui.h"

namespace Maroki {

bool PlaceDeveloper(const engine::Ref<engine::GameObject>& root, const engine::Ref<engine::Camera>& mainCamera,
                    FoodManager* foods) {
    if (!root || !engine::DeveloperGui::enabled()) return false;
    using GamesKit::SceneBuilding::Child;
    auto overlay = Child(root, "DeveloperOverlay");
    overlay->SetActive(false);
    overlay->AddComponent<DebugGUI>();
    auto hud = Child(overlay, "HUD");
    auto fps = Child(overlay, "FPSCounter");
    fps->AddComponent<FPSCounter>();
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
