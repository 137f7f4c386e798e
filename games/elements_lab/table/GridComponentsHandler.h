// GridComponentsHandler: the periodic table. Made with the scene, it builds one cell per locator
// ("locator"1 .. N under GridPositionsParent, each with the description of its atomic number),
// joins the borders of evolved neighbours, measures the table and makes the tool icons lead to
// their tools while fewer than five elements are evolved. It keeps the current cell (the
// creature's element): a pick of another cell turns the creature into that element, and every
// cell then shows its border and, for the elements the current one evolves into, an icon.
//
// Authoring mistakes do not stop the table: a missing locator skips its cell, a cell without a
// description stays plain, a secret evolution with no secret icons shows its tool's icon, and a
// pick of a made element the creature cannot become keeps the current cell.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/creature/BlobEvo.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <vector>

namespace engine {
class ParticleSystem;
class Transform;
} // namespace engine

namespace Zintra {

class ElementDescription;
class EvolutionIcon;
class GridComponent;
class GridComponentPicker;

class GAMES_ELEMENTS_LAB_API GridComponentsHandler : public engine::Component {
public:
    // Icons lead to their tools while fewer than this many elements are evolved.
    static constexpr int kClickableBelow = 5;
    static constexpr float kDelayedPick = 0.8f;
    static constexpr float kCelebrationJump = 0.05f;

    engine::Ref<engine::Transform> GridPositionsParent;
    engine::Ref<engine::Transform> ElementDescriptionsParent;
    engine::Ref<engine::GameObject> GridComponentPrefab;
    std::vector<engine::Ref<EvolutionIcon>> EvolutionIcons;
    std::vector<engine::Ref<EvolutionIcon>> SecretIcons;
    std::vector<engine::Ref<engine::GameObject>> LetterPrefabs;
    std::vector<engine::Ref<engine::GameObject>> NumberPrefabs;
    std::vector<engine::Ref<engine::GameObject>> AttributePrefabs;
    engine::Ref<GridComponentPicker> gridComponentPicker;
    std::vector<engine::Ref<ElementDescription>> elementDescriptions;
    std::vector<engine::Ref<GridComponent>> gridComponents;
    engine::Ref<GridComponent> currentGridComponent;
    engine::Bounds tableBounds;
    bool tableBoundsEmpty = true;
    int evolvedElementCount = 0;
    bool evolvedAll = false;
    engine::Ref<engine::ParticleSystem> celebrationConfetti;
    // The scene's back button, hidden when an icon leads to its tool.
    engine::Ref<engine::GameObject> BackButton;
    float evolvedAllTimer = 0.0f;
    bool allEvolutionsAreSecret = false;
    bool playerHasPickedElement = false;
    int secretIconIndex = 0;

    // The table of the scene (none after the game's clean-up).
    static engine::Ref<GridComponentsHandler> Instance();

    const engine::Bounds& TableBounds() const { return tableBounds; }
    const engine::Ref<GridComponent>& CurrentGridComponent() const { return currentGridComponent; }
    bool GetEvolvedAll() const { return evolvedAll; }
    bool GetSecretEvolveThreshold() const { return allEvolutionsAreSecret; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void PickGridComponent(const engine::Ref<GridComponent>& newGridComponent, bool pickedByPlayer, bool playSound);
    void OnPickedGridComponent(const engine::Ref<GridComponent>& pickedGridComponent);
    void CreateGridComponents();
    void CreateGridComponent(engine::Vector3 position, int atomicNumber);
    bool CheckPositionForEvolved(int x, int y) const;
    void SetTableBounds();
    // The next secret icon in turn (null when there are none).
    engine::Ref<EvolutionIcon> GetSecretIcon();
    void LeaveScene();

    // The cell of an atomic number (null when it was not made).
    engine::Ref<GridComponent> CellOf(int atomicNumber) const;
    // The tool scene an icon of that condition leads to ("" for none).
    static const char* ToolScene(BlobEvoCondition condition);

private:
    engine::Routine DelayedPickElement();
    void OnPickedThunk(const engine::Ref<GridComponent>& cell) { OnPickedGridComponent(cell); }
};

} // namespace Zintra
