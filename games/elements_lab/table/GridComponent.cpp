// One cell of the periodic table (GridComponent.h).
#include "games/elements_lab/table/GridComponent.h"

#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/progress/ElementDescription.h"
#include "games/elements_lab/table/EvolutionIcon.h"
#include "games/elements_lab/table/GridComponentBackground.h"
#include "games/elements_lab/table/GridComponentBorder.h"
#include "games/elements_lab/table/GridComponentElement.h"
#include "games/elements_lab/table/GridComponentsHandler.h"
#include "games/elements_lab/table/IntervalRotator.h"
#include "games/elements_lab/table/VisualAtomicNumber.h"
#include "games/elements_lab/table/VisualAttribute.h"
#include "games/elements_lab/table/VisualSymbol.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Renderer.h"

namespace Zintra {

namespace {

// A copy of a label template under the cell, at the template's place plus the cell's.
template <class T>
engine::Ref<T> PlaceLabel(const engine::Ref<engine::GameObject>& prefab, const engine::Ref<engine::Transform>& cell) {
    // A missing template gives no label, so Start tests each result before filling it in.
    if (!prefab) return nullptr;
    // Adds the two positions, so the template's own place acts as an offset: a template at (0.1,
    // 0.2, -0.5) and a cell at (3, 2, 0) put the copy at (3.1, 2.2, -0.5). SetParent then keeps
    // that world place.
    const engine::Vector3 at = prefab->transform()->position() + cell->position();
    auto copy = engine::Object::Instantiate(prefab, at, prefab->transform()->rotation());
    copy->transform()->SetParent(cell, true);
    return copy->GetComponent<T>();
}

} // namespace

// Looks through inactive children too. A missing part is logged and comes back null, which is why
// the methods below test each part before using it.
template <class T>
engine::Ref<T> GridComponent::Required() {
    auto found = GetComponentInChildren<T>(true);
    if (!found)
        engine::Debug::LogError("Required component " + engine::Type::Of<T>().Name() +
                                " is missing amongst the children of " + gameObject()->name());
    return found;
}

void GridComponent::Awake() { FindParts(); }

// The flag is set before the search, so a part that is missing is logged once and not searched for
// again. Parts already assigned are kept, since only empty references are looked up.
void GridComponent::FindParts() {
    if (partsFound) return;
    partsFound = true;
    if (!gridComponentBorder) gridComponentBorder = Required<GridComponentBorder>();
    if (!gridComponentElement) gridComponentElement = Required<GridComponentElement>();
    if (!gridComponentBackground) gridComponentBackground = Required<GridComponentBackground>();
    if (!intervalRotator) intervalRotator = Required<IntervalRotator>();
    if (!gridSquare)
        if (auto square = transform()->Find("GridSquare")) gridSquare = square->gameObject();
}

// Reads hasBeenEvolved and elementDescription once to set up the tile and labels, so both must be
// in place before the cell starts. Setting them later changes neither.
void GridComponent::Start() {
    const int number = AtomicNumber();
    if (gridComponentElement) gridComponentElement->Setup(hasBeenEvolved, number);
    if (hasBeenEvolved) {
        auto cell = transform();
        visualAtomicNumber = PlaceLabel<VisualAtomicNumber>(VisualAtomicNumberPrefab, cell);
        if (visualAtomicNumber) visualAtomicNumber->atomicNumber = number;
        visualAttribute = PlaceLabel<VisualAttribute>(VisualAttributePrefab, cell);
        if (visualAttribute) visualAttribute->elementDescription = elementDescription;
        visualSymbol = PlaceLabel<VisualSymbol>(VisualSymbolPrefab, cell);
        if (visualSymbol) visualSymbol->symbolName = Symbol();
        // The background gets the same material the tile draws with, so its colour changes reach
        // the picture as well.
        if (gridComponentBackground && gridComponentElement)
            gridComponentBackground->ElementMaterial = gridComponentElement->GetMaterial();
    } else if (gridComponentBackground) {
        // Only the renderer goes off; the background component stays and still takes OnClicked and
        // OnReleased.
        if (auto r = gridComponentBackground->GetComponent<engine::Renderer>()) r->SetEnabled(false);
    }
}

void GridComponent::OnDestroy() {
    VisualAtomicNumberPrefab = VisualAttributePrefab = VisualSymbolPrefab = gridSquare = nullptr;
    visualAtomicNumber = nullptr;
    visualAttribute = nullptr;
    visualSymbol = nullptr;
    gridComponentBorder = nullptr;
    gridComponentElement = nullptr;
    gridComponentBackground = nullptr;
    intervalRotator = nullptr;
    evolutionIcon = nullptr;
    elementDescription = nullptr;
}

std::string GridComponent::Symbol() const { return elementDescription ? elementDescription->symbol : std::string(); }

// Gives -1 without a description, a number no element has.
int GridComponent::AtomicNumber() const { return elementDescription ? elementDescription->atomicNumber : -1; }

// The border is refreshed on each call, but with showEvoIcon false the method stops there and
// leaves the tile, the flipper and the remembered icon as they were. A null pick counts as another
// cell having been picked, and the icon then starts from this cell's own place.
void GridComponent::OnGridComponentWasPicked(const engine::Ref<GridComponent>& pickedGridComponent, bool showEvoIcon) {
    const bool isPicked = pickedGridComponent.get() == this;
    // The icon comes from the creature's current element, not from the picked cell, so the answer
    // depends on which description the creature holds at the time of the call.
    auto icon = GetEvolutionIcon(hasBeenEvolved);
    UpdateGridComponentBorder(isPicked, static_cast<bool>(icon));
    if (!showEvoIcon) return;
    auto cell = transform();
    if (!icon) {
        if (gridComponentElement) {
            // The tile leaves the flipper before the flipper is stopped and turned back, so that
            // turn does not carry the tile with it.
            gridComponentElement->transform()->SetParent(cell, true);
            gridComponentElement->transform()->SetLocalRotation(cell->localRotation());
        }
        if (intervalRotator) {
            intervalRotator->Activate(false);
            intervalRotator->transform()->SetRotation(cell->rotation());
        }
    } else if (!isPicked) {
        auto flipper = intervalRotator ? intervalRotator->transform() : nullptr;
        // The tile moves onto the flipper, where the icon goes too, so that both turn together as
        // front and back. A picked cell that has an icon skips this branch and only remembers the
        // icon below.
        if (gridComponentElement) gridComponentElement->transform()->SetParent(flipper, true);
        icon->Activate(flipper ? flipper : cell, pickedGridComponent ? pickedGridComponent->transform() : cell,
                       !hasBeenEvolved);
        // (it rides on the flipper's back)
        icon->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 180.0f, 0.0f));
    }
    evolutionIcon = icon;
    prevPickedGridComponent = pickedGridComponent;
}

// Matches the creature's evolution rules against this cell's symbol, then turns the rule's
// condition into an icon from the handler. The icons belong to the handler and are shared: cells
// whose rules have the same condition get the same object, not a copy. Null comes back when the
// creature, its description, this cell's description, a matching rule, the handler or a fitting
// icon is missing.
engine::Ref<EvolutionIcon> GridComponent::GetEvolutionIcon(bool evolved) const {
    auto creature = BlobController::Instance();
    if (!creature || !creature->MainDescription || !elementDescription) return nullptr;
    const BlobEvo* rule = nullptr;
    for (const auto& evo : creature->MainDescription->evos)
        if (evo.TargetDescription == elementDescription->symbol) {
            // The first rule that leads to this symbol wins; later ones for the same target are
            // not looked at.
            rule = &evo;
            break;
        }
    if (!rule) return nullptr;
    auto handler = GridComponentsHandler::Instance();
    if (!handler) return nullptr;
    // A secret hides the tool only until the cell is evolved. With a secret HEAT rule, a cell not
    // yet evolved gets the secret icon, while an evolved one skips this test and gets the HEAT
    // tool's icon. The handler's threshold has the same effect on rules that are not secret.
    if (!evolved && (rule->Secret || handler->GetSecretEvolveThreshold()))
        if (auto secret = handler->GetSecretIcon()) return secret;
    // (a table without secret icons shows the tool's own)
    for (const auto& icon : handler->EvolutionIcons)
        if (icon && icon->BlobEvoCondition == rule->Condition) return icon;
    return nullptr;
}

// Asks the icon remembered from the last pick that had showEvoIcon set; no icon counts as not
// visible.
bool GridComponent::HasVisibleEvolutionIcon() const { return evolutionIcon && evolutionIcon->Shown(); }

// Turns everything off first, so that no set from the previous pick stays lit, then lights one set
// at most. Picked comes before evolved and evolved before evolvable: an evolved cell that the
// current element can reach shows the evolved frame.
void GridComponent::UpdateGridComponentBorder(bool picked, bool pickedComponentCanGoToThisComponent) {
    if (!gridComponentBorder) return;
    gridComponentBorder->EnableAll(false);
    if (picked) gridComponentBorder->EnablePickedRenderers(true);
    else if (hasBeenEvolved) gridComponentBorder->EnableEvolvedRenderers(true);
    else if (pickedComponentCanGoToThisComponent) gridComponentBorder->EnableEvolvableRenderers(true);
}

// The flags say whether the neighbours above, below, left and right are evolved. The border ends
// with all its pieces off, so UpdateGridComponentBorder has to run afterwards for a frame to show.
void GridComponent::InitBorders(bool evolvedU, bool evolvedD, bool evolvedL, bool evolvedR) {
    if (gridComponentBorder) gridComponentBorder->InitBorders(evolvedU, evolvedD, evolvedL, evolvedR);
    if (gridSquare) gridSquare->SetActive(false);
}

void GridComponent::OnClicked() {
    if (gridComponentBackground) gridComponentBackground->OnClicked();
}

void GridComponent::OnReleased() {
    if (gridComponentBackground) gridComponentBackground->OnReleased();
}

void GridComponent::OnPicked() {
    if (gridComponentElement) gridComponentElement->Jump();
}

} // namespace Zintra
