// EvolutionTracker: the scene component through which every scene of the lab reads and changes the
// progress record (PersistentData). Every field is static, so all trackers of all scenes share one
// record; which tracker is called does not matter.
//
// LoadData reads the file once per run (a malformed file logs "Malformed XML Document, resetting."
// and resets). A tracker waking loads; starting, it counts the creature's element as made; being
// destroyed (its scene unloads) it saves. Reset starts the child anew with "H", then "P", then "H"
// again (by the reset count before the reset) and saves. The lab's clean-up on leaving the game
// saves the record before it puts the statics back (SaveBeforeCleanUp), so the last visit is kept.
// The tracker also answers the creature's progress questions (BlobController::tracker).
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/progress/PersistentData.h"

#include "engine/core/Component.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Zintra {

class GAMES_ELEMENTS_LAB_API EvolutionTracker : public engine::Component {
public:
    // The tracker that woke last (none after the clean-up).
    static engine::Ref<EvolutionTracker> Instance();
    static void SetInstance(const engine::Ref<EvolutionTracker>& tracker);

    // The record in memory (null before the first LoadData of a run and after the clean-up).
    static PersistentData* Data();
    // The file has been read in this run (or found missing, or reset).
    static bool LoadedData();
    // The file's full path, set when it is first read.
    static const std::filesystem::path& Path();
    // Where the file is kept: the app's data folder, or a test's.
    static std::filesystem::path DefaultPath();

    // Reads the file once per run.
    static void LoadData();

    // The element of the record (LoadData first); setting it does not save.
    static std::string LastUsedElement();
    static void SetLastUsedElement(const std::string& name);

    static bool IsFirstStart();
    // The introduction has been shown: HasStartedBefore set and saved.
    static void SaveFirstStart();
    static bool ElementHasBeenEvolved(int atomicNumber);
    // Adds a number of the table once (others are dropped); does not save.
    static void EvolveElement(int atomicNumber);
    // LastUsedElement empty, the list empty; does not save.
    static void ClearEvolution();
    // The progress anew (H, P, H ... by the count), saved.
    static void Reset();
    // 1..118 in order; 2, 3, 4, 5. Neither saves (developer calls).
    static void EvolveAll();
    static void EvolveSome();
    // Writes the record (when there is one); false when the write failed (logged, nothing lost).
    static bool Save();

    // The clean-up's first step on leaving the game: the record saved while it is still there.
    static void SaveBeforeCleanUp();
    // Installs the creature's hooks onto the tracker (BlobController::tracker); the game's
    // registration calls it.
    static void InstallCreatureHooks();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

// Registers the progress floor's types (the tracker, the element descriptions, the scene switch).
GAMES_ELEMENTS_LAB_API void RegisterProgress();

} // namespace Zintra
