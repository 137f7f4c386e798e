// WorldSaveContainer: capture and apply through the scene's hooks; the text is the kit's.
#include "games/inventions/scenes/WorldSaveContainer.h"

#include "games/inventions/base/GameState.h"
#include "games/inventions/base/Statics.h"
#include "games/inventions/kit/LevelFiles.h"

#include "engine/core/Debug.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/ProcessState.h"

namespace Tinkra::Scripts::Map {

// Carries a level between the running scene and a document through one shared set of callbacks.
// Saving asks the callbacks for each value, builds the text and writes it to a file; loading
// parses a text first and then hands its members to the callbacks. Both file loading and built-in
// loading end in the LoadWorld that takes a read result, so the order of applying and the handling
// of absent members are settled in one place.
LevelSceneHooks& WorldSaveContainer::sceneHooks() {
    static LevelSceneHooks hooks;
    return hooks;
}

namespace {
// Assigning a fresh struct empties every hook at once, so a hook added to LevelSceneHooks later is
// reset as well.
const bool kLevelSceneHooksReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                                                  "level files: the main scene's hooks",
                                                                  [] { WorldSaveContainer::sceneHooks() = {}; });
} // namespace

CharacterPositions WorldSaveContainer::SerializeCharacterPositions() {
    const auto& hooks = sceneHooks();
    return hooks.characterPositions ? hooks.characterPositions() : CharacterPositions{};
}

void WorldSaveContainer::UnSerializeCharacterPositions(const CharacterPositions& list) {
    const auto& hooks = sceneHooks();
    if (!hooks.placeCharacter) return;
    // The hook's answer is not used: a name without an object is passed over and the remaining
    // characters are still placed.
    for (const auto& [name, place] : list) hooks.placeCharacter(name, place);
}

// Building the text also refreshes this object's four members. The voxel arrays are not kept,
// since they are moved into the SaveData.
std::string WorldSaveContainer::Document() {
    const auto& hooks = sceneHooks();
    VoxelChunksData voxels = hooks.captureVoxels ? hooks.captureVoxels() : VoxelChunksData{};
    characterPositions = SerializeCharacterPositions();
    // No active character (the opening pan still under way) writes an empty name, which every
    // reader passes over.
    selectedCharacter = hooks.activeCharacter ? hooks.activeCharacter() : std::string();
    selectedColor = hooks.currentColor ? hooks.currentColor() : 0;
    cameraOffset = hooks.cameraOffset ? hooks.cameraOffset() : engine::Vector3(0, 0, 0);
    return LevelDocument::Write(
        SaveData(std::move(voxels), selectedColor, selectedCharacter, cameraOffset, characterPositions));
}

bool WorldSaveContainer::SaveWorld(const std::filesystem::path& path) {
    if (engine::AtomicFile::Write(path, Document()).ok()) return true;
    engine::Debug::LogError("Level not written: " + path.filename().string());
    return false;
}

// Each member needs both its present flag and its hook, so a member the document lacks leaves the
// scene's own value as it was.
void WorldSaveContainer::LoadWorld(const LevelReadResult& levelSaveData) {
    if (!levelSaveData.parsed) return;
    const auto& hooks = sceneHooks();
    const SaveData& data = levelSaveData.data;
    const LevelMembers& present = levelSaveData.present;
    if (present.characterPositions) UnSerializeCharacterPositions(data.characterPositions);
    // The three voxel members share one call, made if at least one of them was carried; the flags
    // go along so that the hook can tell which.
    if (hooks.applyVoxels && (present.blockSave || present.groundColors || present.shadows))
        hooks.applyVoxels(data.voxelChunks, present);
    if (present.selectedCharacter && hooks.setSelectedCharacter) hooks.setSelectedCharacter(data.selectedCharacter);
    if (present.cameraOffset && hooks.setCameraOffset) hooks.setCameraOffset(data.cameraOffset);
    if (present.selectedColor && hooks.setCurrentColor) hooks.setCurrentColor(data.selectedColor);
}

bool WorldSaveContainer::LoadWorld(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    std::string text;
    LevelReadResult read;
    if (LevelFiles::ReadDocument(path, text)) read = LevelDocument::Read(text, name);
    if (!read.parsed) {
        engine::Debug::LogError("Level " + name +
                                " could not be opened; it stays, and this level is saved as a new one");
        // Cleared only while levelToLoad still names this very path, so a different level chosen
        // there is kept. The comparison is by text.
        if (GameState::Instance().levelToLoad == path.string()) GameState::Instance().levelToLoad.clear();
        return false;
    }
    LoadWorld(read);
    return true;
}

bool WorldSaveContainer::LoadNewWorld(const std::string& resourceName) {
    // A failed read needs no branch here: LoadWorld returns at once when nothing was parsed, and
    // the caller learns of it from the answer.
    const LevelReadResult read = LevelDocument::ReadBuiltIn(resourceName);
    LoadWorld(read);
    return read.parsed;
}

} // namespace Tinkra::Scripts::Map
