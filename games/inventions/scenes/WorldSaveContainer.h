// WorldSaveContainer: a level written from the running main scene and read back into it. The
// document itself is the kit's LevelDocument; what this adds is where each member comes from and
// goes to, in the order a level is applied: the characters' places, the voxel store's arrays, the
// active character and the camera offset (the level start), then the paint colour.
//
// The main scene's parts are reached through LevelSceneHooks, which the scene's assembly fills as
// the world, the characters and the level start stand there; an empty hook is skipped, so a
// half-built scene reads and writes what it has.
#pragma once

#include "games/inventions/Export.h"

#include "games/inventions/kit/LevelDocument.h"

#include <filesystem>
#include <functional>
#include <string>

namespace Tinkra::Scripts::Map {

struct LevelSceneHooks {
    // The voxel store's five arrays, blockSave filled with every block's type (its WillSerialize).
    std::function<VoxelChunksData()> captureVoxels;
    // Puts the arrays the document carried soundly (`present`) in place of the store's and renders
    // every chunk (its DidSerialize).
    std::function<void(const VoxelChunksData& voxels, const LevelMembers& present)> applyVoxels;
    // The touch controller's characters, in its list's order, with their world places.
    std::function<CharacterPositions()> characterPositions;
    // Places the active scene object of that name; false when there is none.
    std::function<bool(const std::string& name, const CharacterPosition& place)> placeCharacter;
    // The scene object name of the tool controller's active character; empty when there is none.
    std::function<std::string()> activeCharacter;
    // The level start's SetSelectedCharacter with the character of that name; false when none.
    std::function<bool(const std::string& name)> setSelectedCharacter;
    // The camera offset calculator's last offset, and the level start's SetCameraOffset.
    std::function<engine::Vector3()> cameraOffset;
    std::function<void(const engine::Vector3& offset)> setCameraOffset;
    // The world's current colour, and setting it (which tells the colour listeners).
    std::function<int()> currentColor;
    std::function<void(int color)> setCurrentColor;
};

class GAMES_INVENTIONS_API WorldSaveContainer {
public:
    // The current main scene's hooks; put back with the game's statics.
    static LevelSceneHooks& sceneHooks();

    CharacterPositions characterPositions;
    int selectedColor = 0;
    std::string selectedCharacter;
    engine::Vector3 cameraOffset{0, 0, 0};

    // The document of the current main scene.
    std::string Document();
    // Writes the document to path atomically; false (logged) when it could not be written.
    bool SaveWorld(const std::filesystem::path& path);
    // Reads the saved level at path and applies it. A file that cannot be read or is no document
    // opens an empty world, stays on disk, and is forgotten as the level being played, so the
    // next save makes a new level beside it instead of replacing it.
    static bool LoadWorld(const std::filesystem::path& path);
    // Reads a built-in level ("newLevel3", "emptyLevel") and applies it; a missing one logs
    // "Couldn't find level file: " + name and leaves the world untouched.
    static bool LoadNewWorld(const std::string& resourceName);
    // Applies a read document: only the members it carried soundly.
    static void LoadWorld(const LevelReadResult& levelSaveData);
    static CharacterPositions SerializeCharacterPositions();
    static void UnSerializeCharacterPositions(const CharacterPositions& list);
    void WillSerialize() {}
};

} // namespace Tinkra::Scripts::Map
