// The tool loader: the kitchen shows one tool scene "Tools/<tool>" at a time over "Game", and the
// loader swaps them and announces each swap. It lives in "Game" and outlasts every swap.
//
// Load(scene) by the scene's name ("Tools/FryingPan"):
//   - asked for the tool last asked for (shown, or coming in) it does nothing: no event, the
//     food on screen stays;
//   - asked during a swap for another tool, that request follows once the swap has ended (the last
//     such request counts);
//   - otherwise, with a tool shown: OnToolWillBeDestroyed (the table food is kept, particle effects
//     stop, the tray lets go of the old tool), the old root's DestroyTool, every sound effect not
//     marked to keep playing stops (StopAllEffects), then OnToolDestroyed (the food objects go).
//     Then the navigator brings the new scene in (the first over "Game", which stays shown; a
//     later one replacing the tool before it) and, once the new tool's root is up, OnToolLoaded.
// A tool scene whose root never comes up (a bounded wait) is logged and the loader falls back to
// the character view (or, asked for that, raises OnToolLoaded anyway so the screen is never left
// covered with touch off).
//
// The loader fills KitchenHooks' loadTool and restoreToolFoodToTable as it starts. The scene
// names resolve through `resolveScene`, which the scene that places the loader fills with the
// game's scoped scene map (without it, or for an unknown name, the request is logged and dropped).
//
// The spawners and the safe-spot marker are placed in the tool scenes: ToolFoodSpawner puts the
// table's food back (the character view), SelectedFoodSpawner lays out the food brought along
// (every other tool).
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/kit/ToolType.h"
#include "games/cooking/tools/KitchenHooks.h"
#include "games/cooking/tools/ToolRoot.h"

#include "games/kit/behaviour/SingleBehaviour.h"

#include "framework/core/Scenes/SceneReference.h"
#include "framework/presentation/Navigation/SceneTransition.h"

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>
#include <string_view>

namespace Brasko {

// The scene name of each tool ("Tools/<tool>").
GAMES_COOKING_API const char* ToolSceneName(ToolType tool);

// An in-transition that leaves the scene shown before it as it is: "Game" stays on under its tool.
class GAMES_COOKING_API KeepPreviousSceneTransition : public VumoNavigation::SceneTransition {
public:
    KeepPreviousSceneTransition() = default;
    KeepPreviousSceneTransition(const KeepPreviousSceneTransition&) = default;
    static engine::Ref<KeepPreviousSceneTransition> Create();
    void OnSceneWillTransitionIn(const engine::Ref<VumoNavigation::SceneController>& sceneController,
                                 const engine::Ref<VumoNavigation::SceneTransition>& transition) override;
};

class GAMES_COOKING_API ToolLoader : public GamesKit::Zuduze::SingleBehaviour<ToolLoader> {
public:
    using ToolLoaderDL = engine::Event<>;
    ToolLoaderDL OnToolWillBeDestroyed, OnToolDestroyed, OnToolLoaded;

    std::string DefaultScene = "Tools/CharacterView";
    std::string CharacterViewScene = "Tools/CharacterView";
    // Frames a loaded tool scene has to bring its root up.
    int ToolRootWaitFrames = 120;
    // The game's scene map: the reference of a scene by its name (empty when unknown).
    std::function<VumoCore::Scenes::SceneReference(std::string_view)> resolveScene;

    void Start() override;
    void OnDestroy() override;

    // Swaps to the tool scene `scene` (see the header's rules).
    void Load(const std::string& scene);
    void Load(ToolType tool) { Load(std::string(ToolSceneName(tool))); }

    bool loading() const { return m_Loading; }
    // The tool last asked for.
    const std::string& currentScene() const { return m_Requested; }
    // The tool scene now shown (empty before the first is in).
    const std::string& currentTool() const { return m_Current; }
    // The root of the tool now shown; null while a swap runs.
    engine::Ref<ToolRootController> lastToolRoot() const { return m_LastRoot.Lock(); }
    // Swaps started (the benchmark and tests count them).
    int swaps() const { return m_Swaps; }

    // The one instance of the kitchen's hooks.
    static KitchenHooks& Hooks() { return KitchenHooks::Get(); }

private:
    engine::Routine LoadCO(std::string scene);
    VumoCore::Scenes::SceneReference Resolve(const std::string& scene) const;
    void LinkFood();
    void TearDownShownTool();
    bool m_FoodLinked = false;
    bool m_EffectsLinked = false;
    bool m_Loading = false;
    int m_Swaps = 0;
    std::string m_Requested;
    std::string m_Current;
    std::string m_Pending;
    engine::WeakRef<ToolRootController> m_LastRoot;
};

// The character view's spawner: as it starts, the food kept for the table is put back on it and
// the food brought back from the tool before drops in along (LineWidth, LineHeight, 0) about it.
class GAMES_COOKING_API ToolFoodSpawner : public engine::Component {
public:
    float LineWidth = 10.0f;
    float LineHeight = 5.0f;
    void Start() override;
};

// Every other tool's spawner: in its first frame the food brought along is laid out about it, by
// the tool root's solver (around it within SpawnRadius, or along SpawnLine), pushed at random when
// the tool says so.
class GAMES_COOKING_API SelectedFoodSpawner : public engine::Component {
public:
    bool started = false;
    void Update() override;
};

// A place in the tool known to be clear of the tool's parts.
class GAMES_COOKING_API SafeSpotMarker : public GamesKit::Zuduze::SingleBehaviour<SafeSpotMarker> {
public:
    engine::Vector2 Pos() const;
};

} // namespace Brasko
