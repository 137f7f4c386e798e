// Tool loading, the tools' spawners and the safe-spot marker (see the header).
#include "games/cooking/tools/ToolLoader.h"

#include "games/cooking/food/FoodController.h"
#include "games/cooking/kit/ParticleHub.h"
#include "games/cooking/kit/SoundPlayer.h"

#include "framework/presentation/Navigation/SceneController.h"
#include "framework/presentation/Navigation/SceneNavigator.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <vector>

namespace Brasko {

const char* ToolSceneName(ToolType tool) {
    switch (tool) {
    case ToolType::CharacterView: return "Tools/CharacterView";
    case ToolType::CuttingBoard: return "Tools/CuttingBoard";
    case ToolType::Boiler: return "Tools/Boiler";
    case ToolType::FryingPan: return "Tools/FryingPan";
    case ToolType::Juicer: return "Tools/Juicer";
    case ToolType::Oven: return "Tools/Oven";
    case ToolType::DeepFryer: return "Tools/DeepFryer";
    }
    return "Tools/CharacterView";
}

// [SECTION] The transition -------------------------------------------------------------------------------

engine::Ref<KeepPreviousSceneTransition> KeepPreviousSceneTransition::Create() {
    return engine::GameObject::Create("KeepPreviousSceneTransition")->AddComponent<KeepPreviousSceneTransition>();
}

void KeepPreviousSceneTransition::OnSceneWillTransitionIn(
    const engine::Ref<VumoNavigation::SceneController>& sceneController,
    const engine::Ref<VumoNavigation::SceneTransition>&) {
    if (Direction() == Directions::In && sceneController) sceneController->Content()->SetActive(true);
}

// [SECTION] The loader ----------------------------------------------------------------------------------

void ToolLoader::Start() {
    LinkFood();
    KitchenHooks& hooks = Hooks();
    const engine::WeakRef<ToolLoader> self(SelfRef<ToolLoader>());
    hooks.loadTool = [self](ToolType tool) {
        if (auto loader = self.Lock()) loader->Load(tool);
    };
    hooks.restoreToolFoodToTable = [](const engine::Vector3& position, const engine::Vector3& line) {
        if (auto foods = FoodController::Instance()) foods->RestoreToolFoodToTable(position, line);
    };
    Load(DefaultScene);
}

void ToolLoader::LinkFood() {
    if (auto hub = ParticleHub::Instance(); hub && !m_EffectsLinked) {
        m_EffectsLinked = true;
        OnToolWillBeDestroyed.Add(hub.get(), &ParticleHub::OnToolWillBeDestroyed);
    }
    auto foods = FoodController::Instance();
    if (m_FoodLinked || !foods) return;
    m_FoodLinked = true;
    OnToolWillBeDestroyed.Add(foods.get(), &FoodController::OnToolWillBeDestroyed);
    OnToolDestroyed.Add(foods.get(), &FoodController::OnToolDestroyed);
    OnToolLoaded.Add(foods.get(), &FoodController::OnToolLoaded);
}

void ToolLoader::OnDestroy() {
    if (auto foods = FoodController::Instance(); foods && m_FoodLinked) {
        OnToolWillBeDestroyed.Remove(foods.get(), &FoodController::OnToolWillBeDestroyed);
        OnToolDestroyed.Remove(foods.get(), &FoodController::OnToolDestroyed);
        OnToolLoaded.Remove(foods.get(), &FoodController::OnToolLoaded);
    }
    m_FoodLinked = false;
    if (auto hub = ParticleHub::Instance(); hub && m_EffectsLinked)
        OnToolWillBeDestroyed.Remove(hub.get(), &ParticleHub::OnToolWillBeDestroyed);
    m_EffectsLinked = false;
    // The hooks name this loader only while it lives.
    KitchenHooks& hooks = Hooks();
    hooks.loadTool = nullptr;
    hooks.restoreToolFoodToTable = nullptr;
}

VumoCore::Scenes::SceneReference ToolLoader::Resolve(const std::string& scene) const {
    if (!resolveScene) return {};
    return resolveScene(scene);
}

void ToolLoader::Load(const std::string& scene) {
    // The tool already asked for (shown or coming in): nothing to do. Tearing it down here would
    // take the food on screen with it, and the navigator refuses its own current scene, so nothing
    // would bring that food back (a second Back in the black between tools did this).
    if (scene == m_Requested) return;
    if (m_Loading) {
        // Asked again during a swap: the last request follows once the swap under way has ended.
        m_Pending = scene;
        return;
    }
    m_Requested = scene;
    m_Pending.clear();
    StartCoroutine(LoadCO(scene));
}

void ToolLoader::TearDownShownTool() {
    if (m_Current.empty()) return;
    OnToolWillBeDestroyed.Invoke();
    if (auto root = m_LastRoot.Lock()) root->DestroyTool();
    m_LastRoot = {};
    // Sounds of the old tool stop with it; the tool-selection sound keeps playing through the swap.
    if (auto player = VovadiDudov::Instance()) player->StopAllEffects();
    // The shown tool's food objects go before its scene does (and before the next tool's food
    // comes in): raised once the next tool's scene is running, this would take the food it has
    // just put back.
    OnToolDestroyed.Invoke();
}

engine::Routine ToolLoader::LoadCO(std::string scene) {
    m_Loading = true;
    ++m_Swaps;
    TearDownShownTool();
    auto navigator = VumoNavigation::SceneNavigator::ExistingInstance();
    for (int frame = 0; !navigator || navigator->IsBusy() || Resolve(scene).IsEmpty(); ++frame) {
        if (frame > ToolRootWaitFrames) break;
        co_await engine::NextFrame();
        navigator = VumoNavigation::SceneNavigator::ExistingInstance();
    }
    bool asked = false;
    const auto reference = Resolve(scene);
    if (navigator && !navigator->IsBusy() && !reference.IsEmpty()) {
        // The first tool comes in over "Game", which stays shown; a later one replaces the tool before it.
        const bool overKitchen = m_Current.empty();
        navigator->NavigateToScene(
            reference, nullptr,
            overKitchen ? engine::Ref<VumoNavigation::SceneTransition>(KeepPreviousSceneTransition::Create()) : nullptr,
            nullptr, !overKitchen, true);
        asked = true;
    }
    for (int frame = 0; asked && navigator && navigator->IsBusy(); ++frame) co_await engine::NextFrame();
    // The tool's root comes up with its scene; a scene without one gets a bounded wait.
    int waited = 0;
    while (asked && !ToolRootController::Instance() && waited < ToolRootWaitFrames) {
        ++waited;
        co_await engine::NextFrame();
    }
    m_Loading = false;
    if (asked) m_Current = scene;
    m_LastRoot = ToolRootController::Instance();
    if (!asked || !ToolRootController::Instance()) {
        engine::Debug::LogError("The tool scene " + scene + " did not bring up its tool root");
        if (scene != CharacterViewScene) {
            m_Pending.clear();
            // The character view comes in its place.
            m_Requested.clear();
            Load(CharacterViewScene);
            co_return;
        }
    }
    if (!m_Pending.empty()) {
        std::string next;
        std::swap(next, m_Pending);
        if (next != m_Current) {
            Load(next);
            co_return;
        }
    }
    OnToolLoaded.Invoke();
}

// [SECTION] Spawners and markers ----------------------------------------------------------------------------

void ToolFoodSpawner::Start() {
    const engine::Vector3 line{LineWidth, LineHeight, 0.0f};
    const engine::Vector3 at = transform()->position();
    if (auto& restore = KitchenHooks::Get().restoreToolFoodToTable) restore(at, line);
    else if (auto foods = FoodController::Instance()) foods->RestoreToolFoodToTable(at, line);
}

void SelectedFoodSpawner::Update() {
    if (started) return;
    started = true;
    auto foods = FoodController::Instance();
    auto root = ToolRootController::Instance();
    if (!foods) return;
    // Only what the child took along: a food still kept for the table (selected earlier, never
    // taken off it) or already shown here would come twice.
    if (foods->selectedFood) {
        const auto& table = foods->GetTableFood();
        const auto& active = foods->GetActiveFood();
        std::erase_if(*foods->selectedFood, [&](const auto& f) {
            return std::find(table.begin(), table.end(), f) != table.end() ||
                   std::find(active.begin(), active.end(), f) != active.end();
        });
    }
    const engine::Vector3 at = transform()->position();
    const bool push = root && root->FoodGetsRandomStartPush;
    if (root && root->spawnerSolver == SpawnerSolver::Circular)
        foods->RestoreSelectedFoodToToolCircular(at, root->SpawnRadius, push, false);
    else foods->RestoreSelectedFoodToToolLinear(at, root ? root->SpawnLine : engine::Vector3(25.0f, 12.0f, 0.0f), push);
}

engine::Vector2 SafeSpotMarker::Pos() const {
    const engine::Vector3 p = transform()->position();
    return {p.x, p.y};
}

} // namespace Brasko
