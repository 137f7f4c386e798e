// GridComponent: one cell of the periodic table. It finds its parts among its children when it
// is made (tile, border, background, flipper; a missing one is logged), and as it starts an
// evolved cell gets its tile's picture and its three labels (number, attributes, symbol) while a
// cell not yet evolved hides its background. On every pick the table asks each cell what to
// show: its border (picked, evolved, or one the current element can evolve into) and, for a cell
// the current element evolves into, the icon of the tool that makes it, flown in from the picked
// cell onto the cell's flipper.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Zintra {

class ElementDescription;
class EvolutionIcon;
class GridComponentBackground;
class GridComponentBorder;
class GridComponentElement;
class IntervalRotator;
class VisualAtomicNumber;
class VisualAttribute;
class VisualSymbol;

class GAMES_ELEMENTS_LAB_API GridComponent : public engine::Component {
public:
    // Label templates (the cell's own labels are copies placed at the template's position plus
    // the cell's).
    engine::Ref<engine::GameObject> VisualAtomicNumberPrefab;
    engine::Ref<engine::GameObject> VisualAttributePrefab;
    engine::Ref<engine::GameObject> VisualSymbolPrefab;
    // The plain square a cell not yet evolved shows.
    engine::Ref<engine::GameObject> gridSquare;

    engine::Ref<VisualAtomicNumber> visualAtomicNumber;
    engine::Ref<VisualAttribute> visualAttribute;
    engine::Ref<VisualSymbol> visualSymbol;
    engine::Ref<GridComponentBorder> gridComponentBorder;
    engine::Ref<GridComponentElement> gridComponentElement;
    engine::Ref<GridComponentBackground> gridComponentBackground;
    engine::Ref<IntervalRotator> intervalRotator;
    engine::Ref<EvolutionIcon> evolutionIcon;
    engine::Ref<ElementDescription> elementDescription;
    bool hasBeenEvolved = false;
    engine::WeakRef<GridComponent> prevPickedGridComponent;

    bool HasBeenEvolved() const { return hasBeenEvolved; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Finds the parts among the children (once; the table calls it on a cell it has just made,
    // before the cell wakes).
    void FindParts();
    void OnGridComponentWasPicked(const engine::Ref<GridComponent>& pickedGridComponent, bool showEvoIcon);
    // The icon this cell gets from the current element's rules (null: no rule leads here).
    engine::Ref<EvolutionIcon> GetEvolutionIcon(bool hasBeenEvolved) const;
    bool HasVisibleEvolutionIcon() const;
    void UpdateGridComponentBorder(bool picked, bool pickedComponentCanGoToThisComponent);
    void InitBorders(bool evolvedU, bool evolvedD, bool evolvedL, bool evolvedR);
    // The background's highlight on and off; the tile's jump.
    void OnClicked();
    void OnReleased();
    void OnPicked();

    // The symbol of its element ("" without a description).
    std::string Symbol() const;
    int AtomicNumber() const;

private:
    bool partsFound = false;
    template <class T>
    engine::Ref<T> Required();
};

} // namespace Zintra
