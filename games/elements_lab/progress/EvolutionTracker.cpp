// The progress tracker's shared record and its saving moments.
#include "games/elements_lab/progress/EvolutionTracker.h"

#include "games/elements_lab/base/Statics.h"
#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/creature/BlobDescription.h"
#include "games/elements_lab/progress/ElementDescription.h"
#include "games/elements_lab/progress/SceneSwitch.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeOf.h"
#include "engine/io/Paths.h"
#include "engine/io/ProcessState.h"

#include <algorithm>
#include <memory>

namespace Zintra {

namespace {

// Keeps one progress record for the whole process and routes each read and change through static
// calls. Calls that need the record run LoadData first, which creates it and reads the file at
// most once until the statics are put back. Save is the exception: it writes only a record that
// already exists. Several changes stay in memory until a later Save, which a tracker's destruction
// or the clean-up triggers. The creature reaches the same calls through the hooks installed here.
struct TrackerStatics {
    engine::Ref<EvolutionTracker> instance;
    std::unique_ptr<PersistentData> persistentData;
    bool loadedData = false;
    std::filesystem::path path;
};

// Allocated on first use and not deleted, so the record can be reached during static start-up and
// shut-down whatever the order of the source files.
TrackerStatics& Tracked() {
    static auto* statics = new TrackerStatics();
    return *statics;
}

// The fresh struct frees the record and clears loadedData, so the next LoadData reads the file
// again. Changes not saved by then are gone.
const bool kTrackerReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                   "progress: the tracker's record", [] { Tracked() = TrackerStatics(); });

} // namespace

engine::Ref<EvolutionTracker> EvolutionTracker::Instance() { return Tracked().instance; }
void EvolutionTracker::SetInstance(const engine::Ref<EvolutionTracker>& tracker) { Tracked().instance = tracker; }
// The pointer is owned by the statics and dies when they are reset, so callers must not keep it.
PersistentData* EvolutionTracker::Data() { return Tracked().persistentData.get(); }
bool EvolutionTracker::LoadedData() { return Tracked().loadedData; }
const std::filesystem::path& EvolutionTracker::Path() { return Tracked().path; }

std::filesystem::path EvolutionTracker::DefaultPath() {
    return engine::Paths::persistentDataPath() / PersistentData::kFileName;
}

void EvolutionTracker::LoadData() {
    auto& t = Tracked();
    if (t.loadedData) return;
    t.path = DefaultPath();
    t.persistentData = std::make_unique<PersistentData>();
    // (set first: the reset below reads the record through the calls that load)
    t.loadedData = true;
    // Only a malformed file resets. After Missing or Unreadable the new record keeps its defaults,
    // and loadedData stays true, so the file is not tried again.
    if (t.persistentData->Load(t.path) == PersistentData::LoadResult::Malformed) {
        engine::Debug::Log("Malformed XML Document, resetting.");
        Reset();
    }
}

std::string EvolutionTracker::LastUsedElement() {
    LoadData();
    return Data() ? Data()->LastUsedElement : std::string();
}

void EvolutionTracker::SetLastUsedElement(const std::string& name) {
    LoadData();
    if (Data()) Data()->LastUsedElement = name;
}

bool EvolutionTracker::IsFirstStart() {
    LoadData();
    return !Data() || !Data()->HasStartedBefore;
}

void EvolutionTracker::SaveFirstStart() {
    LoadData();
    if (!Data()) return;
    Data()->HasStartedBefore = true;
    // Writes the whole record, so elements made but not yet saved reach the file too.
    Save();
}

bool EvolutionTracker::ElementHasBeenEvolved(int atomicNumber) {
    LoadData();
    if (!Data()) return false;
    const auto& list = Data()->EvolvedElements;
    return std::find(list.begin(), list.end(), atomicNumber) != list.end();
}

void EvolutionTracker::EvolveElement(int atomicNumber) {
    LoadData();
    // With {1, 8} in the list, 8 and 119 both change nothing, while 6 gives {1, 8, 6}.
    if (!Data() || !PersistentData::IsElementNumber(atomicNumber) || ElementHasBeenEvolved(atomicNumber)) return;
    Data()->EvolvedElements.push_back(atomicNumber);
}

// HasStartedBefore and ResetCount are left alone; Reset changes those itself.
void EvolutionTracker::ClearEvolution() {
    LoadData();
    if (!Data()) return;
    Data()->LastUsedElement.clear();
    Data()->EvolvedElements.clear();
}

void EvolutionTracker::Reset() {
    LoadData();
    if (!Data()) return;
    ClearEvolution();
    Data()->HasStartedBefore = false;
    // A count of 3 gives 'P' and is stored as 4. Comparing with != 0 also treats a negative odd
    // count from the file as odd.
    Data()->LastUsedElement.assign(1, Data()->ResetCount % 2 != 0 ? 'P' : 'H');
    Data()->ResetCount += 1;
    Save();
}

void EvolutionTracker::EvolveAll() {
    LoadData();
    if (!Data()) return;
    Data()->EvolvedElements.clear();
    for (int n = PersistentData::kFirstElement; n <= PersistentData::kLastElement; ++n)
        Data()->EvolvedElements.push_back(n);
}

void EvolutionTracker::EvolveSome() {
    LoadData();
    if (!Data()) return;
    Data()->EvolvedElements = {2, 3, 4, 5};
}

// Does not load first, so a tracker destroyed after the clean-up writes nothing instead of
// bringing back an empty record.
bool EvolutionTracker::Save() {
    if (!Data()) return false;
    return Data()->Save(Path().empty() ? DefaultPath() : Path());
}

void EvolutionTracker::SaveBeforeCleanUp() {
    if (Data()) Save();
}

void EvolutionTracker::InstallCreatureHooks() {
    BlobController::tracker.GetLastUsedElement = [] {
        // Only a plain symbol names an element: anything else keeps the scene's own element.
        std::string last = LastUsedElement();
        // The check is made here because FromXml accepts any text: "He" passes, "HE" comes back as
        // an empty string.
        return PersistentData::IsPlainSymbol(last) ? last : std::string();
    };
    BlobController::tracker.SetLastUsedElement = [](const std::string& name) {
        if (PersistentData::IsPlainSymbol(name)) SetLastUsedElement(name);
    };
    BlobController::tracker.ElementHasBeenEvolved = [](int atomicNumber) {
        return ElementHasBeenEvolved(atomicNumber);
    };
}

void EvolutionTracker::Awake() {
    SetInstance(SelfRef<EvolutionTracker>());
    // (the game's clean-up forgets the creature's hooks with the other statics)
    InstallCreatureHooks();
    LoadData();
}

void EvolutionTracker::Start() {
    // The element the child starts with counts as made (not saved until the tracker goes).
    auto creature = BlobController::Instance();
    if (creature && creature->MainDescription) EvolveElement(creature->MainDescription->AtomicNumber);
}

void EvolutionTracker::OnDestroy() {
    if (Data()) Save();
    // A newer tracker may have woken before this one goes, and its registration must stay.
    if (Tracked().instance.get() == this) Tracked().instance = nullptr;
}

void RegisterProgress() {
    engine::TypeRegistry::Register<EvolutionTracker>();
    engine::TypeRegistry::Register<ElementDescription>();
    engine::TypeRegistry::Register<SceneSwitch>();
    // The hooks work before any tracker has woken, because the calls behind them load the record
    // on demand.
    EvolutionTracker::InstallCreatureHooks();
}

} // namespace Zintra
