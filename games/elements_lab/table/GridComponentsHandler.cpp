// The periodic table (GridComponentsHandler.h).
#include "games/elements_lab/table/GridComponentsHandler.h"

#include "games/elements_lab/base/Statics.h"
#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/creature/BlobFaceController.h"
#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/kit/ContinuousMusicPlayer.h"
#include "games/elements_lab/progress/ElementDescription.h"
#include "games/elements_lab/progress/EvolutionTracker.h"
#include "games/elements_lab/progress/SceneSwitch.h"
#include "games/elements_lab/table/EvolutionIcon.h"
#include "games/elements_lab/table/GridComponent.h"
#include "games/elements_lab/table/GridComponentPicker.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"

#include <string>

namespace Zintra {

namespace {

// Builds the table's cells while waking, then sends each pick either to the creature or to a tool
// scene. Awake gathers the descriptions first, because cell creation and the border lookup both
// search them, and only then makes the cells, measures them and uses the evolved count they
// produced. A tap comes from the picker to OnPickedGridComponent, and an evolved cell goes on to
// PickGridComponent, which updates the creature, the current cell, the icons and lastly the cells.
// Start selects the creature's own element along that same path, and a coroutine later repeats it
// as a player's pick if nobody has tapped.
engine::WeakRef<GridComponentsHandler>& TableInstance() {
    static engine::WeakRef<GridComponentsHandler> instance;
    return instance;
}

// The weak reference is a function static, so it outlasts any one table; registering this reset
// while statics are initialised lets the process state empty it.
const bool kTableInstanceReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Objects,
                                   "table: the periodic table's instance", [] { TableInstance() = {}; });

// The sounds the table plays, loaded as it starts.
constexpr const char* kTableSounds[] = {"selectElement",     "selectTool",     "evoIconBurner", "evoIconMixer",
                                        "evoIconOscillator", "evoIconSpinner", "evoIconFreezer"};

} // namespace

// Null before a table has woken and after it is gone, so callers test the result.
engine::Ref<GridComponentsHandler> GridComponentsHandler::Instance() { return TableInstance().Lock(); }

// The default case returns a real pointer, never null, because OnPickedGridComponent dereferences
// the result without a null check.
const char* GridComponentsHandler::ToolScene(BlobEvoCondition condition) {
    switch (condition) {
    case BlobEvoCondition::COLD: return "Freezer";
    case BlobEvoCondition::HEAT: return "Burner";
    case BlobEvoCondition::MIXING: return "Mixer";
    case BlobEvoCondition::MOTION: return "Spinner";
    case BlobEvoCondition::VOLTAGE: return "Oscillator";
    default: return "";
    }
}

void GridComponentsHandler::Awake() {
    TableInstance() = engine::WeakRef<GridComponentsHandler>(SelfRef<GridComponentsHandler>());
    elementDescriptions.clear();
    if (ElementDescriptionsParent)
        elementDescriptions =
            ElementDescriptionsParent->gameObject()->GetComponentsInChildren<ElementDescription>(true);
    gridComponentPicker = GetComponent<GridComponentPicker>();
    if (!gridComponentPicker) gridComponentPicker = gameObject()->AddComponent<GridComponentPicker>();
    // OnDestroy removes this same pair of object and method, so the two calls must change
    // together.
    gridComponentPicker->OnPickedComponent.Add(this, &GridComponentsHandler::OnPickedThunk);
    tableBounds = engine::Bounds();
    tableBoundsEmpty = true;

    // The order matters: the bounds are measured from the cells made here, and the clickable and
    // all-evolved tests below read the count that making them raises.
    CreateGridComponents();
    SetTableBounds();
    // With four elements evolved, 4 < 5 keeps the icons clickable; the fifth ends that. The secret
    // icons are not touched here.
    for (auto& icon : EvolutionIcons)
        if (icon) icon->isClickable = evolvedElementCount < kClickableBelow;
    // Holds from 118 evolved cells on. Only cells that were made and found a description are
    // counted, so a skipped locator lowers the total.
    evolvedAll = evolvedElementCount > 117;
    if (evolvedAll && celebrationConfetti) celebrationConfetti->gameObject()->SetActive(true);
    // The hook looks the table up at each call and captures nothing, so a call after the table is
    // gone gives false and touches no dead object.
    ContinuousMusicPlayer::SetEveryElementEvolvedHook([] {
        auto table = GridComponentsHandler::Instance();
        return table && table->GetEvolvedAll();
    });
}

void GridComponentsHandler::Start() {
    // No cell is current yet, so this pick only marks the cell and does not ask the creature to
    // change into what it already is.
    if (auto creature = BlobController::Instance(); creature && creature->MainDescription)
        if (auto cell = CellOf(creature->MainDescription->AtomicNumber)) PickGridComponent(cell, false, false);
    for (const char* sound : kTableSounds) AudioManager::PreLoad(sound);
    StartCoroutine("DelayedPickElement", DelayedPickElement());
}

void GridComponentsHandler::OnDestroy() {
    if (gridComponentPicker) gridComponentPicker->OnPickedComponent.Remove(this, &GridComponentsHandler::OnPickedThunk);
    // Only the table still registered clears the instance and the hook. If another has woken
    // since, its Awake has replaced both, and they must stay.
    if (TableInstance().Lock().get() == this) {
        TableInstance() = {};
        ContinuousMusicPlayer::SetEveryElementEvolvedHook({});
    }
    EvolutionIcons.clear();
    SecretIcons.clear();
    LetterPrefabs.clear();
    NumberPrefabs.clear();
    AttributePrefabs.clear();
    elementDescriptions.clear();
    gridComponents.clear();
    currentGridComponent = nullptr;
    gridComponentPicker = nullptr;
    celebrationConfetti = nullptr;
    BackButton = nullptr;
    GridPositionsParent = ElementDescriptionsParent = nullptr;
    GridComponentPrefab = nullptr;
}

engine::Routine GridComponentsHandler::DelayedPickElement() {
    co_await engine::WaitForSeconds(kDelayedPick);
    // The flag is read after the wait, so a tap during those 0.8 seconds cancels the automatic
    // pick. Passing true makes it count as the player's, which also runs the cell's OnPicked.
    if (!playerHasPickedElement && currentGridComponent) PickGridComponent(currentGridComponent, true, false);
}

void GridComponentsHandler::Update() {
    if (!evolvedAll || gridComponents.empty()) return;
    evolvedAllTimer += engine::Time::deltaTime();
    if (evolvedAllTimer < kCelebrationJump) return;
    // Starting again from zero allows at most one jump a frame: with frames of 0.02 seconds the
    // timer reads 0.02, 0.04, 0.06, so every third frame picks a cell.
    evolvedAllTimer = 0.0f;
    const int i = engine::Random::Range(0, static_cast<int>(gridComponents.size()));
    // Calling the cell directly leaves the current cell and the creature as they are.
    if (auto& cell = gridComponents[static_cast<size_t>(i)]) cell->OnPicked();
}

void GridComponentsHandler::CreateGridComponents() {
    if (!GridPositionsParent) return;
    const int count = GridPositionsParent->childCount();
    // The number in a locator's name is the atomic number of its cell, and the child count sets
    // the highest number tried.
    for (int n = 1; n <= count; ++n) {
        const std::string name = "locator" + std::to_string(n);
        auto locator = GridPositionsParent->Find(name);
        if (!locator) {
            // (the cell is left out; the others still come)
            engine::Debug::LogError("No locator with name " + name);
            continue;
        }
        const engine::Vector3 at = locator->localPosition();
        // Only x and y come from the locator; z is set to 0 so that the cells share one plane.
        CreateGridComponent({at.x, at.y, 0.0f}, n);
    }
}

void GridComponentsHandler::CreateGridComponent(engine::Vector3 position, int atomicNumber) {
    if (!GridComponentPrefab) return;
    auto copy = engine::Object::Instantiate(GridComponentPrefab);
    // The parent comes first because the position set next is relative to it.
    copy->transform()->SetParent(transform(), false);
    copy->transform()->SetLocalPosition(position);
    copy->SetName("GridComponent" + std::to_string(atomicNumber));
    auto cell = copy->GetComponent<GridComponent>();
    if (!cell) return;
    cell->FindParts();
    for (const auto& description : elementDescriptions)
        if (description && description->atomicNumber == atomicNumber) {
            cell->elementDescription = description;
            break;
        }
    if (!cell->elementDescription)
        engine::Debug::LogError("No ElementDescription component to match GridComponent with atomic number " +
                                std::to_string(atomicNumber));
    // A cell without a description never counts as evolved, which is also what makes reading its x
    // and y below valid.
    cell->hasBeenEvolved = cell->elementDescription && EvolutionTracker::ElementHasBeenEvolved(atomicNumber);
    if (cell->hasBeenEvolved) {
        const int x = cell->elementDescription->x, y = cell->elementDescription->y;
        // Neighbours are looked up among the descriptions, not the cells, since later cells do not
        // exist yet. A cell at (3, 4) asks about (3, 3), (3, 5), (2, 4) and (4, 4).
        cell->InitBorders(CheckPositionForEvolved(x, y - 1), CheckPositionForEvolved(x, y + 1),
                          CheckPositionForEvolved(x - 1, y), CheckPositionForEvolved(x + 1, y));
        ++evolvedElementCount;
    }
    gridComponents.push_back(cell);
}

// A position that no description holds, such as one past the table's edge, counts as not evolved.
bool GridComponentsHandler::CheckPositionForEvolved(int x, int y) const {
    for (const auto& description : elementDescriptions)
        if (description && description->x == x && description->y == y)
            return EvolutionTracker::ElementHasBeenEvolved(description->atomicNumber);
    return false;
}

void GridComponentsHandler::SetTableBounds() {
    for (const auto& cell : gridComponents) {
        if (!cell) continue;
        auto collider = cell->GetComponent<engine::Collider>();
        if (!collider) continue;
        // The first collider's box replaces the default one; encapsulating it instead would leave
        // the default box inside the table's measure. With no colliders the flag stays true.
        if (tableBoundsEmpty) tableBounds = collider->bounds();
        else tableBounds.Encapsulate(collider->bounds());
        tableBoundsEmpty = false;
    }
}

engine::Ref<EvolutionIcon> GridComponentsHandler::GetSecretIcon() {
    if (SecretIcons.empty()) return nullptr;
    // The index moves on before it is read, so three icons come out as 1, 2, 0, 1 and so on, and a
    // single icon repeats.
    secretIconIndex = (secretIconIndex + 1) % static_cast<int>(SecretIcons.size());
    return SecretIcons[static_cast<size_t>(secretIconIndex)];
}

engine::Ref<GridComponent> GridComponentsHandler::CellOf(int atomicNumber) const {
    for (const auto& cell : gridComponents)
        if (cell && cell->AtomicNumber() == atomicNumber) return cell;
    return nullptr;
}

void GridComponentsHandler::PickGridComponent(const engine::Ref<GridComponent>& newGridComponent, bool pickedByPlayer,
                                              bool playSound) {
    if (!newGridComponent) return;
    auto creature = BlobController::Instance();
    // The first pick and a repeated pick of the current cell skip the change. It comes before any
    // other step so that a refusal returns with the icons, cells and current cell untouched.
    if (currentGridComponent && currentGridComponent != newGridComponent && creature) {
        // A made element the game has no creature for keeps the current cell.
        if (!creature->ChangeBlobDescription(newGridComponent->Symbol(), true)) {
            engine::Debug::LogWarning("[PeriodicTable] No element " + newGridComponent->Symbol() +
                                      " for the creature; the current one stays");
            return;
        }
    }
    if (playSound && creature)
        if (auto face = creature->Face()) face->SayMyName();
    if (pickedByPlayer) {
        newGridComponent->OnPicked();
        playerHasPickedElement = true;
    }
    currentGridComponent = newGridComponent;
    // Icons are cleared before the cells hear of the pick, because the cells then show icons for
    // the new element; the other order would switch those off again.
    for (auto* list : {&EvolutionIcons, &SecretIcons})
        for (auto& icon : *list)
            if (icon) icon->DeActivate();
    for (auto& cell : gridComponents)
        if (cell) cell->OnGridComponentWasPicked(newGridComponent, pickedByPlayer);
}

void GridComponentsHandler::OnPickedGridComponent(const engine::Ref<GridComponent>& picked) {
    if (!picked) return;
    // An unevolved cell responds only while it shows an icon, and it never becomes the current
    // cell.
    if (!picked->hasBeenEvolved) {
        if (!picked->HasVisibleEvolutionIcon()) return;
        auto icon = picked->evolutionIcon;
        // The icon is told of the tap even when it is not clickable; only the way to the tool
        // depends on that.
        icon->Clicked();
        if (!icon->isClickable) return;
        const char* tool = ToolScene(icon->BlobEvoCondition);
        if (!*tool) return;
        if (BackButton) BackButton->SetActive(false);
        if (auto veil = SceneSwitch::Instance()) veil->StartFaidOut(tool, engine::Vector3(0.0f));
        return;
    }
    PickGridComponent(picked, true, true);
}

void GridComponentsHandler::LeaveScene() {
    if (!celebrationConfetti || !celebrationConfetti->gameObject()->activeInHierarchy()) return;
    // Emission ends but the particles already out live on, and the negative gravity below drives
    // them upwards.
    celebrationConfetti->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
    celebrationConfetti->main().gravityModifier = engine::MinMaxCurve(-30.0f);
}

} // namespace Zintra
