// World: the main scene's world object (World::Instance()). It owns the voxel store, the current
// paint colour (0 to 31) with its change event, the colour settings and 35 tall box colliders
// ("ColliderHolder n", tagged "BlockCollider") that follow the active character, and forwards
// every block edit to the store. Half a second after it is set up it loads the level the game
// state names; reading level files belongs to the scenes, which fill World::levelHooks.
#pragma once

#include "games/inventions/Export.h"

#include "games/inventions/voxels/Block.h"
#include "games/inventions/voxels/VoxelChunks.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace Tinkra::Scripts::Map {

class ColorSettings;

class GAMES_INVENTIONS_API World : public engine::Component {
public:
    static constexpr int colliderCount = 35;
    static constexpr const char* colliderTag = "BlockCollider";

    // What LoadWorld needs from the scene above it, filled by the scenes (empty ones are
    // skipped; the level start is told the level is in whatever happens).
    struct LevelHooks {
        // The level start's playTutorial and newLevelsStarted.
        std::function<bool()> playTutorial;
        std::function<int()> newLevelsStarted;
        // Reads a built-in level by name ("newLevel3", "emptyLevel") into the world.
        std::function<void(const std::string& levelName)> loadNewWorld;
        // Reads the saved level at the path into the world.
        std::function<void(const std::string& path)> loadWorld;
        // Sets the level start's levelLoaded.
        std::function<void()> levelLoaded;
    };
    static LevelHooks levelHooks;

    // The world of the current scene; when there is none, makes a scene object "World" under
    // the scene root with a world on it, sets it up (InitWorld) and returns it.
    static engine::Ref<World> Instance();
    // The world of the current scene, or null; never makes one.
    static World* Current();

    World();
    ~World() override;

    std::unique_ptr<Voxels::VoxelChunks> chunks;
    engine::Event<int> changedActiveColor;
    engine::Ref<ColorSettings> colorSettings;
    int colorCount = 0;
    std::vector<engine::Ref<engine::GameObject>> colliders;

    int currentColor() const { return m_CurrentColor; }
    // Sets the paint colour and raises changedActiveColor with it.
    void SetCurrentColor(int color);
    int numberOfColors() const { return colorCount; }
    // Block colour `type` of the table, clamped into it (negative gives 0), alpha 1.
    engine::Color colorForBlockType(int type) const;

    // Sets the world up: the store and its chunks, the level load 0.5 s later, the colour
    // settings, the colliders and the start colour. Runs once.
    void InitWorld();
    // Chooses and loads the level: a saved one at `path`, else a built-in one.
    void LoadWorld(const std::string& path);
    // The built-in level a new level starts from: "newLevel0" for the tutorial, else with
    // a = newLevelsStarted + 2, "emptyLevel" unless a is a multiple of 5, then
    // "newLevel" + (a / 5) mod 7.
    static std::string NewLevelName(bool playTutorial, int newLevelsStarted);

    // Puts the tall colliders on the occupied columns around a position, row by row.
    void UpdateCollidersForPosition(const engine::Vector3& position);
    void disableColliders();
    void TestInit() {}

    // Forwarded to the store.
    int blockHeightForPosition(const engine::Vector3& position) const;
    engine::Vector3 blockCoordinatesForWorldPosition(const engine::Vector3& position) const;
    Voxels::Block removeBlockAtPosition(const engine::Vector3& position);
    Voxels::Block removeBlockAtPosition(const engine::Vector3& position, int height);
    void BreakBottomBlock(const engine::Vector3& position);
    void BreakBottomThree(const engine::Vector3& position);
    void addBlockAtPosition(const engine::Vector3& position);
    void addBlockAtPosition(const engine::Vector3& position, const Voxels::Block& block);
    void addBlockAtPosition(const engine::Vector3& position, const Voxels::Block& block, int yPosition);
    void addBlockAtPosition(const engine::Vector3& position, int type, int height);
    void paintAtPosition(const engine::Vector3& position, int type);
    void paintGroundAtPosition(const engine::Vector3& position, int type);
    bool hasBlockAtPosition(const engine::Vector3& position, int height) const;
    int lowestBlockHeight(const engine::Vector3& position) const;

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine LoadAfterDelay();

    int m_CurrentColor = 0;
    bool m_Initialized = false;
};

// Makes sure the world exists when its scene starts.
class GAMES_INVENTIONS_API InitWorld : public engine::Component {
public:
    void Start() override;
};

} // namespace Tinkra::Scripts::Map

namespace Tinkra::Scripts::Voxels {
// Registers the voxel world's components by name and the shader its materials draw with.
GAMES_INVENTIONS_API void RegisterVoxels();
} // namespace Tinkra::Scripts::Voxels
