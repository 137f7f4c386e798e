// The zoom view's food bar: five boxes, one per food, each showing how much of its food is left.
// A tap on a box chooses the food tool with that food; a finger dragged out of a box takes one
// piece onto the island; the piece dragged back over its selected box goes back into it, and the
// finger then holds the box as if it had pressed it. A box squashes and rumbles when its stock
// changes, and an empty box pressed while the food tool is out puffs dust (with its sound), at
// most once per rumble.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/base/NatureEnums.h"
#include "games/nature/gui/Button.h"
#include "games/nature/gui/GuiElement.h"
#include "games/nature/gui/ToolBar.h"

#include "engine/core/Ref.h"

#include <vector>

namespace Feldra::Runtime::Nature {
class FoodInventoryController;
class FoodTool;
} // namespace Feldra::Runtime::Nature

namespace Feldra::Runtime::Gui {

class GAMES_NATURE_API FoodButton : public Button {
public:
    ::Feldra::FoodCategory FoodCategory = ::Feldra::FoodCategory::Mushroom;
    Nature::FoodInventoryController* foodController = nullptr;
    int prevValue = 0;
    // The food items drawn in the box, bottom first; the one at the stock's index is on top.
    std::vector<engine::Ref<engine::Transform>> FoodIndicators;
    engine::Ref<engine::Transform> FoodBox;
    engine::Ref<engine::Transform> MovableBox;
    std::vector<engine::Vector3> originalIndicatorPositions;
    engine::Ref<engine::Transform> currentFood;
    engine::Vector3 originalFoodPosition{0};
    engine::Vector3 targetFoodPosition{0};
    engine::Vector3 targetBoxScale{1};
    engine::Vector3 boxOriginalPosition{0};
    engine::Quaternion boxOriginalRotation{1, 0, 0, 0};
    float rotateTimer = 0.0f;
    float rotateMaxTime = 0.3f;
    int rotateDirec = 1;

    bool HasFood() const { return prevValue > 0; }

    void Start() override;
    void Update() override;
    void Enable() override;
    void UpdateFoodIndicators(int foodNumber);
    // A rumble of rotateMaxTime with a random lean.
    void StartRumble();
    bool Rumbling() const { return rotateTimer > 0; }

private:
    int Stock() const;
    // The food tool is current and has finished with its last food.
    bool FoodToolReady() const;
    bool FoodToolCurrent() const;
    void Rumble(float deltaTime);
    bool m_Started = false;
};

class GAMES_NATURE_API FoodBarView : public GuiElement {
public:
    FoodButton* RedBerryToolButton = nullptr;
    FoodButton* BlueBerryToolButton = nullptr;
    FoodButton* MushroomToolButton = nullptr;
    FoodButton* AcornToolButton = nullptr;
    FoodButton* FishToolButton = nullptr;

    void Awake() override;
    void Start() override;
    void Show() override;
    void Hide() override;
    // The five boxes found by name (null for a missing one).
    void CollectButtons();
    std::vector<FoodButton*> Boxes() const;
};

class GAMES_NATURE_API FoodBar : public ToolBar {
public:
    // The zoom bar's food tool (the bar that carries this one sets it).
    engine::Ref<Nature::NatureTool> foodTool;
    engine::Ref<FoodBarView> view;
    engine::Ref<engine::Transform> trans;
    bool Started = false;
    Button* lastToolSelected = nullptr;
    bool Hidden = true;

    // The layer a finger taken back from the tools is marked with while the box holds it.
    static constexpr int kHolderLayer = 42;

    void Awake() override;
    void Start() override;
    void VisibleUpdate() override;
    void Show() override;
    void Hide() override;
    void OnDestroy() override;
    void OnFoodButtonDown(FoodButton* box);
    void OnFoodButtonOut(FoodButton* box);

private:
    Nature::FoodTool* Tool() const;
    bool ToolFinished() const;
    // The dragged food's finger over the selected box, as the GUI camera sees it.
    bool FoodOverSelectedBox() const;
};

} // namespace Feldra::Runtime::Gui
