// PlatingTool: the plating table's tool. It keeps the list of the foods on the plate and routes the
// table's fingers:
// - a finger on a plated food lifts it, with the foods standing on it, and holds it over the plate
//   (PlatingFoodDragger.h); let go, the food lands on the food below it or in the nearest cell and
//   the cell's stack hops; tapped while the tray is open, or let go over the open tray, it goes
//   back to the tray;
// - a second finger while a food is held turns the held food (a third is ignored);
// - while a food is held, a selection ring from the station's pool stands at it (gone while it is
//   turned or while the finger may still be a tap), the rotation guide's button stands beside it,
//   a line runs from it down to where it would land and a dot lies there (faint where something
//   hides it), the food below it glows and those an over full stack would push out glow red,
//   and a second finger brings up the rest of the guide (the back ring, the disc under that finger
//   and its line); over an empty part of the plate each new cell the food passes plays a note,
//   level when the cell lies as far back as the last one, else falling going back and rising
//   coming forward; over a plated food, each new food below rings its place in its stack, and a
//   stack that would be pushed over five warns once;
// - other fingers go to the spare plates' stack (`plateStack`), the turntable (`spinningPlate`) or,
//   when the scene gives them, the stickers (`stickers`).
// After each frame's updates it keeps the plate within its limits: a stack of more than five
// passes its bottom food to the tray, and a plate of more than fifty passes one food a frame.
//
// The plate's cells are the main plate's food grid, which the scene hands in (`mainFoodGrid`): the
// plates are the counter's, above this floor.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/PlatingFood.h"
#include "games/sushi/tools/PlatingFoodDragger.h"
#include "games/sushi/tools/SpinningPlate.h"
#include "games/sushi/tools/Tool.h"
#include "games/sushi/tools/plating/LineGUI.h"
#include "games/sushi/tools/plating/RotationGUI.h"
#include "games/sushi/tools/plating/SelectionGUI.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Material;
} // namespace engine

namespace Maroki {

class FoodGrid;
class PlatingStation;
class PrePlacementCollider;

class GAMES_SUSHI_API PlatingTool : public ToolEmpty {
public:
    // The spare plates' stack, in screen pixels.
    struct PlateStackTouches {
        std::function<bool(const engine::Vector2&)> isTouching;
        std::function<void(const engine::Vector2&)> start, update, end;
        std::function<void()> forceRelease;
    };
    // The stickers' share of the fingers (the sticker manager's, filled by the scene; empty: no
    // stickers). A finger `wants` takes as it comes down is the stickers' alone from start to end,
    // before the foods, the stack and the turntable.
    struct StickerTouches {
        std::function<bool(const STTouch&)> wants;
        std::function<void(STTouch&)> start, update, end;
        std::function<void()> forceRelease;
    };

    // The plate's notes as a held food crosses its empty cells.
    enum class GridNote { Flat, Desc, Asc };
    // Over a plated food: a note for each new food below (`note` its place in its stack, bottom 0),
    // and a warning once per cell when landing there would push foods out of an over full stack.
    enum class StackSound { Indication, Removal };
    // Cells within this much of each other front to back are level.
    static constexpr float kLevelCellDepth = 0.05f;

    static constexpr int MaxFoodInStack = 5;
    static constexpr int MaxFoodOnPlate = 50;
    // A food let go over a food whose top stands this high above the plate or higher is not put on
    // it but in the closest free cell.
    static constexpr float MaxStackHeight = 1.1f;
    // How high (in world units) a food that lands hops, and the bottom food of a stack in its wave
    // (those above it hop less, down to half at the top).
    static constexpr float kLandingHop = 0.1f;
    static constexpr float kStackHop = 0.2f;
    // Frames after a food came or went before the next may come.
    static constexpr int kFramesBetweenChanges = 3;

    PlatingTool() {
        type = ToolType::Plating;
        multiTouchTool = true;
    }
    PlatingTool(const PlatingTool& o)
        : ToolEmpty(o), spinningPlate(o.spinningPlate), plateStack(o.plateStack), stickers(o.stickers),
          mainFoodGrid(o.mainFoodGrid), rotationGui(o.rotationGui), playGridNote(o.playGridNote),
          playStackSound(o.playStackSound), lineGuiMaterial(o.lineGuiMaterial), lineUvSpeed(o.lineUvSpeed),
          platingDotGui(o.platingDotGui) {}

    engine::Ref<SpinningPlate> spinningPlate;
    PlateStackTouches plateStack;
    StickerTouches stickers;
    // The main plate's grid; none without a plate.
    std::function<FoodGrid*()> mainFoodGrid;
    // The station's rotation guide (the scene's; none: no guide).
    engine::Ref<RotationGUI> rotationGui;
    // Plays a cell's note at the cell (filled by the scene; empty: silent).
    std::function<void(GridNote, const engine::Vector3&)> playGridNote;
    // Plays a stack's sound at the held food (filled by the scene; empty: silent).
    std::function<void(StackSound, const engine::Vector3&, int note)> playStackSound;
    // The held food's landing guides (the scene's; none: not shown): the line from the food to
    // where it would land, drawn with this material, its texture moving `lineUvSpeed` a second,
    // and the dot lying there, drawn with a material of its own whose "_Alpha" it fades.
    engine::Ref<engine::Material> lineGuiMaterial;
    float lineUvSpeed = 1.0f;
    engine::Ref<engine::GameObject> platingDotGui;
    static constexpr float kLineGuiWidth = 0.02f;
    // The dot's alpha in plain view, and where something stands between the view and it.
    static constexpr float kDotAlphaSeen = 0.6f, kDotAlphaHidden = 0.25f;

    void Init() override;
    bool IsInterestedInReceivingTouchFromStation(const STTouch& touch) override;
    void OnTouchStart(STTouch& touch) override;
    void OnTouchUpdate(STTouch& touch) override;
    void OnTouchEnd(STTouch& touch) override;
    void Deselect() override;
    void SelectedTick() override;
    void SelectedLateTick() override;

    // A food that came onto the plate (let go, flown in) lands: on the food below it unless that
    // one's top is too high, else in the nearest cell (the closest free one when that is over full);
    // the foods lifted with it come along on it, the cell's stack hops.
    void AddFoodToPlate(PlatingFood& food);
    // Appends the food to the plate's list (once).
    void AddToPlate(PlatingFood& food);
    // Whether the cell may take another food: it holds at most five (a sixth may still land; the
    // late step then pushes the bottom one out).
    bool CanBePlacedInCell(int cell) const;
    // The bottom food of the cell's stack to the tray when the stack is over full, or always when
    // `forceRemoval`.
    void TryPassBottomInStackToTray(int cell, bool forceRemoval);
    // Lifts the food off the plate with the foods standing on it (those ride on it).
    void LiftPlatingFood(PlatingFood& food);
    // The stack's foods hop in a wave from the bottom up.
    void JumpUpCellStack(int cell);
    // Every stack on the plate hops so (nothing without a plate or cells).
    void JumpUpAll();

    // The nearest plated food the ray meets within 100 units (its distance in `distance`); false on
    // an empty plate.
    bool Raycast(const engine::Ray& ray, PlatingFood** hit = nullptr, float* distance = nullptr) const;
    PlatingFood* TouchToPlatingFood(const STTouch& touch) const;
    bool IsTouchingPlatingFood(const STTouch& touch) const { return TouchToPlatingFood(touch) != nullptr; }

    // A food a finger brought off the tray onto the table: held in that finger over the plate as
    // a lifted food is (a food held before is let go onto the plate first). The finger began on
    // the tray, so its end is looked for here each frame: let go, the food lands (or, over the open
    // tray, goes back to it).
    bool StartDraggingFromTray(PlatingFood& food, const STTouchRef& touch);
    // The held food came off the tray in its finger.
    bool IsTrayDrag() const { return HeldFood() && _trayTouch && _firstFoodTouch == _trayTouch.get(); }

    void ReleaseFoodDraggers();
    // The rotation guide goes, its button with it.
    void ReleaseGui();
    // The first ring of the station's pool not in use, else the one used longest ago; none without
    // a pool.
    // The station's pre-placement colliders in turn (the first call gives the first); none
    // without a pool.
    PrePlacementCollider* GetPrePlacementCollider();
    SelectionGUI* GetSelectionGui();
    // The ring standing at the held food (none while nothing is held).
    SelectionGUI* HeldSelectionGui() const { return HeldFood() ? _selectionGui.get() : nullptr; }
    // The cell whose note played last in this hold (-1 before the first).
    int LastGridCellIndex() const { return _lastGridCellIndex; }
    const std::vector<engine::Ref<PlatingFood>>& GetPlatingFoods() const { return _platingFoodsOnPlate; }
    int GetPlatingFoodsCount() const { return static_cast<int>(_platingFoodsOnPlate.size()); }
    // The box the photo frames: the plated foods' looks (a food still coming onto the plate only
    // when it is the only one), else the held food's; the zero box with neither.
    engine::Bounds GetFoodBoundsForCamera() const;
    // More than three frames since a food last came or went.
    bool CanAddFoodToPlate() const;
    // The dish left with the customer: the list is emptied (the foods themselves are the meal's).
    void ClearPlatingFoodsOnPlate() { _platingFoodsOnPlate.clear(); }
    void ClearStickersOnPlate() {}

    PlatingFood* HeldFood() const { return _dragger.food(); }
    bool IsRotatingFood() const { return _isRotatingFood; }
    // The foods lifted with the held one, it first (empty when it was lifted alone).
    const std::vector<engine::Ref<PlatingFood>>& DraggedChildStack() const { return _draggedChildStack; }
    const PlatingFoodDragger& dragger() const { return _dragger; }
    // The landing line (made on the first hold), the point it and the dot move to, and the dot's
    // alpha now.
    const LineGUI* LandingLine() const { return _lineGui.get(); }
    const engine::Vector3& LandingPoint() const { return _landingPoint; }
    float PlatingDotAlpha() const { return _smoothDotAlpha; }

private:
    enum class TouchOwner { None, Turntable, PlateStack };
    FoodGrid* Grid() const { return mainFoodGrid ? mainFoodGrid() : nullptr; }
    engine::Camera* ViewCamera() const;
    void ReleaseHeldFood(STTouch* touch);
    // The finger holds the food over the plate: the dragger takes it, the ring, the rotation button
    // and the landing guides come.
    void HoldFood(PlatingFood& food, STTouch& touch, bool fromTray);
    void PassToTray(PlatingFood& food);
    void RemoveFromPlate(const PlatingFood& food);
    bool IsInDraggedStack(const PlatingFood& food) const;
    // A finger the stickers took (or take now, as it comes down): routed to them alone.
    bool RoutedToStickers(STTouch& touch, bool starting, bool ending);
    // The held food's guides and notes for this frame; `below` the plated food below it, if any.
    // `belowTop` is the height of the top of `below`.
    void StepGuides(const PlatingFood& held, PlatingFood* below, float belowTop);
    // The line and the dot: shown (collapsed, the dot clear) as a food is taken, following the
    // landing point each step, hidden as it is let go.
    void ShowLandingGuides(const PlatingFood& held);
    void StepLandingGuides(const PlatingFood& held, const engine::Vector3& landing, float dt);
    void HideLandingGuides();
    bool HidesFromView(const engine::Ray& ray, float distance, const PlatingFood& held) const;
    // The ring and the rotation guide go with the finger that held the food.
    void HideGuides();

    PlatingStation* _platingStation = nullptr;
    TouchOwner _touchOwner = TouchOwner::None;
    const STTouch* _ownerTouch = nullptr;
    std::vector<engine::Ref<PlatingFood>> _platingFoodsOnPlate;
    std::vector<engine::Ref<PlatingFood>> _draggedChildStack;
    PlatingFoodDragger _dragger;
    STTouch* _firstFoodTouch = nullptr;
    // The finger of a food brought off the tray, kept while it holds it.
    STTouchRef _trayTouch;
    STTouch* _secondaryFoodTouch = nullptr;
    bool _isRotatingFood = false;
    std::vector<int> _stickerTouches;
    int _addedOrRemovedFoodAtFrame = -1000;
    engine::Ref<SelectionGUI> _selectionGui;
    int _lastGridCellIndex = -1;
    int _currentPrePlacementColliderIndex = -1;
    engine::Vector3 _lastGridCellPosition{0.0f};
    // The food last hovered (compared, never used) and the cell whose warning played last.
    const PlatingFood* _lastHoveredFood = nullptr;
    int _lastRemovalCell = -1;
    std::unique_ptr<LineGUI> _lineGui;
    engine::Ref<engine::Material> _platingDotMaterial;
    bool _platingDotTaken = false;
    engine::Vector3 _platingDotInitScale{1.0f}, _linePosEndSmooth{0.0f}, _landingPoint{0.0f};
    engine::Quaternion _platingDotInitRotation{1, 0, 0, 0};
    float _lineGuiUvOffset = 0.0f, _smoothDotAlpha = 0.0f;
};

} // namespace Maroki
