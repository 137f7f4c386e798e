// The plating table's tool (PlatingTool.h).
//
// [SECTION] Set-up and the plate's list
// [SECTION] Fingers
// [SECTION] Landing and the plate's limits
#include "games/sushi/tools/PlatingTool.h"

#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/kit/AnimationCurveHub.h"
#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/stations/KitchenStations.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/PlatingGrid.h"
#include "games/sushi/tools/plating/PrePlacementCollider.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Maroki {

// [SECTION] Set-up and the plate's list -------------------------------------------------------------

void PlatingTool::Init() {
    // Clears the station before searching, so a repeated Init cannot keep an old one. The first
    // StationManager decides; if its station is no PlatingStation the cast gives null, and the
    // methods here that need the station test for that.
    ToolEmpty::Init();
    _platingStation = nullptr;
    for (const auto& m : Root::MasterBehaviours())
        if (auto* s = dynamic_cast<StationManager*>(m.get())) {
            _platingStation = dynamic_cast<PlatingStation*>(s->GetStation(StationType::PlatePresentation));
            break;
        }
}

engine::Camera* PlatingTool::ViewCamera() const {
    // The camera DedozaZazad holds comes before the engine's main one. Picking, dragging and the
    // dot's visibility test all ask here, so they agree on one view.
    if (auto touch = DedozaZazad::Instance(); touch && touch->MainCamera) return touch->MainCamera.get();
    return engine::Camera::main().get();
}

void PlatingTool::AddToPlate(PlatingFood& food) {
    // Removing first keeps a food listed once and moves it to the end. The list therefore runs
    // from the longest placed to the latest, an order SelectedLateTick relies on.
    RemoveFromPlate(food);
    if (food.gameObject()) _platingFoodsOnPlate.push_back(food.gameObject()->GetComponent<PlatingFood>());
}

// Sweeps out references to destroyed foods as well, whichever food is being removed.
void PlatingTool::RemoveFromPlate(const PlatingFood& food) {
    _platingFoodsOnPlate.erase(
        std::remove_if(_platingFoodsOnPlate.begin(), _platingFoodsOnPlate.end(),
                       [&food](const engine::Ref<PlatingFood>& f) { return !f || f.get() == &food; }),
        _platingFoodsOnPlate.end());
}

bool PlatingTool::IsInDraggedStack(const PlatingFood& food) const {
    return std::any_of(_draggedChildStack.begin(), _draggedChildStack.end(),
                       [&food](const engine::Ref<PlatingFood>& f) { return f.get() == &food; });
}

bool PlatingTool::CanAddFoodToPlate() const {
    // The comparison is strict: after a change at frame 100, the answer turns true at frame 101 +
    // kFramesBetweenChanges.
    return engine::Time::frameCount() - _addedOrRemovedFoodAtFrame > kFramesBetweenChanges;
}

bool PlatingTool::Raycast(const engine::Ray& ray, PlatingFood** hit, float* distance) const {
    PlatingFood* best = nullptr;
    // Also the reach of the ray: hits farther than 100 are ignored. At equal distances the later
    // food in the list wins, as only a larger distance is skipped.
    float bestDistance = 100.0f;
    for (const auto& f : _platingFoodsOnPlate) {
        float d = 0.0f;
        // A lifted food is in the finger, not on the plate.
        if (!f || f.get() == HeldFood() || IsInDraggedStack(*f) || !f->IntersectsRay(ray, &d) || d > bestDistance)
            continue;
        best = f.get();
        bestDistance = d;
    }
    if (hit) *hit = best;
    // A miss reports 0, which is no usable distance, so callers must test the return value first.
    if (distance) *distance = best ? bestDistance : 0.0f;
    return best != nullptr;
}

PlatingFood* PlatingTool::TouchToPlatingFood(const STTouch& touch) const {
    engine::Camera* camera = ViewCamera();
    if (!camera || _platingFoodsOnPlate.empty()) return nullptr;
    PlatingFood* hit = nullptr;
    Raycast(camera->ScreenPointToRay({touch.Position.x, touch.Position.y, 0.0f}), &hit);
    return hit;
}

engine::Bounds PlatingTool::GetFoodBoundsForCamera() const {
    engine::Bounds bounds;
    bool any = false;
    const auto take = [&](const PlatingFood& f) {
        if (!f.renderer) return;
        if (!any) bounds = f.renderer->bounds();
        else bounds.Encapsulate(f.renderer->bounds());
        any = true;
    };
    // Foods whose graphics are still moving are left out so that they do not stretch the bounds,
    // but a lone food counts even then, or nothing would be left to frame.
    const bool lone = _platingFoodsOnPlate.size() <= 1;
    for (const auto& f : _platingFoodsOnPlate)
        if (f && (lone || !f->IsLerpingGraphics())) take(*f);
    // The held food is off the list and counts only while the list is empty; with others on the
    // plate it does not affect the bounds.
    if (_platingFoodsOnPlate.empty() && HeldFood()) take(*HeldFood());
    return any ? bounds : engine::Bounds{};
}

void PlatingTool::ReleaseFoodDraggers() {
    // A null touch skips the tray test in ReleaseHeldFood, so the food lands on the plate.
    if (HeldFood()) ReleaseHeldFood(nullptr);
}

void PlatingTool::ReleaseGui() {
    if (rotationGui) rotationGui->Disappear(false);
}

PrePlacementCollider* PlatingTool::GetPrePlacementCollider() {
    if (!_platingStation || _platingStation->prePlacementColliders.empty()) return nullptr;
    const auto& pool = _platingStation->prePlacementColliders;
    // Goes round the pool: with three colliders an index of -1 gives 0, then 1, 2 and 0 again. The
    // max keeps a lower index from making the remainder negative.
    _currentPrePlacementColliderIndex =
        (std::max(_currentPrePlacementColliderIndex, -1) + 1) % static_cast<int>(pool.size());
    const auto& go = pool[static_cast<size_t>(_currentPrePlacementColliderIndex)];
    return go ? go->GetComponent<PrePlacementCollider>().get() : nullptr;
}

SelectionGUI* PlatingTool::GetSelectionGui() {
    if (!_platingStation) return nullptr;
    SelectionGUI* oldest = nullptr;
    for (const auto& go : _platingStation->selectionGuiPool) {
        auto ring = go ? go->GetComponent<SelectionGUI>() : nullptr;
        if (!ring) continue;
        // A free ring is taken at once. When all are in use, the one left alone the longest is
        // returned and shared with its present user.
        if (!ring->IsEnabled()) return ring.get();
        if (!oldest || ring->GetLastTimeInteracted() < oldest->GetLastTimeInteracted()) oldest = ring.get();
    }
    return oldest;
}

// [SECTION] Fingers ---------------------------------------------------------------------------------

bool PlatingTool::RoutedToStickers(STTouch& touch, bool starting, bool ending) {
    // A finger belongs to the stickers from its start to its end, remembered by index. `wants` is
    // asked only at the start, so one that slides off a sticker stays theirs.
    auto it = std::find(_stickerTouches.begin(), _stickerTouches.end(), touch.Index);
    if (it == _stickerTouches.end()) {
        // Returning false hands the finger on to the food, plate and turntable handling of the
        // caller.
        if (!starting || !stickers.wants || !stickers.start || !stickers.wants(touch)) return false;
        _stickerTouches.push_back(touch.Index);
        stickers.start(touch);
        return true;
    }
    if (ending) {
        // The entry goes before the hook is called: `it` would be invalid if the hook led back
        // here and changed the list.
        _stickerTouches.erase(it);
        if (stickers.end) stickers.end(touch);
    } else if (stickers.update) {
        stickers.update(touch);
    }
    return true;
}

bool PlatingTool::IsInterestedInReceivingTouchFromStation(const STTouch& touch) {
    // During a drag or an owned gesture every finger is wanted, wherever it lands, since a second
    // one may turn the held food.
    if (HeldFood() || _touchOwner != TouchOwner::None) return true;
    if (IsTouchingPlatingFood(touch)) return true;
    if (plateStack.isTouching && plateStack.isTouching(touch.StartPosition)) return true;
    if (spinningPlate && spinningPlate->IsTouchingPlate(touch.StartPosition)) return true;
    return stickers.wants && stickers.wants(touch);
}

void PlatingTool::OnTouchStart(STTouch& touch) {
    // The order of the tests is the priority: stickers, then turning a held food, then picking one
    // up, then the plate stack, and the turntable last.
    if (RoutedToStickers(touch, true, false)) return;
    if (HeldFood()) {
        // A second finger turns the held food; a third is ignored.
        if (_isRotatingFood || &touch == _firstFoodTouch) return;
        _isRotatingFood = true;
        _secondaryFoodTouch = &touch;
        // Paired with TouchRotateEnd, which either OnTouchEnd or ReleaseHeldFood calls;
        // _isRotatingFood tells whether it is still due.
        HeldFood()->TouchRotateStart();
        if (rotationGui && HeldFood()->transform()) {
            rotationGui->SetFoodPosition(HeldFood()->transform()->position());
            rotationGui->SetTouchPosition(touch);
            rotationGui->Appear();
        }
        return;
    }
    if (PlatingFood* food = TouchToPlatingFood(touch)) {
        // Picked from the plate, so the food keeps its offset to the finger and brings along the
        // foods standing on it.
        HoldFood(*food, touch, false);
        return;
    }
    if (_touchOwner == TouchOwner::None) {
        // The stack stands beside the turntable: a finger on it is the stack's.
        if (plateStack.isTouching && plateStack.start && plateStack.isTouching(touch.StartPosition)) {
            // The owner is recorded before the hook runs. From here on only this finger's moves
            // and its end reach the stack, until it lifts or the tool is deselected.
            _touchOwner = TouchOwner::PlateStack;
            _ownerTouch = &touch;
            plateStack.start(touch.StartPosition);
            if (plateStack.update) plateStack.update(touch.Position);
            return;
        }
        if (spinningPlate && spinningPlate->IsTouchingPlate(touch.StartPosition)) {
            _touchOwner = TouchOwner::Turntable;
            _ownerTouch = &touch;
            spinningPlate->OnTouchStart(touch.StartPosition);
            // The start is given the place where the finger first came down, so this update at
            // once catches up with any movement since then.
            spinningPlate->OnTouchUpdate(touch.Position);
            return;
        }
    }
}

bool PlatingTool::StartDraggingFromTray(PlatingFood& food, const STTouchRef& touch) {
    // Refused for a finger already lifted or while the tool is not selected, as SelectedTick is
    // what moves the food and notices the end of such a drag.
    if (!touch || touch->Ended() || !food.transform() || !IsSelected()) return false;
    if (HeldFood()) ReleaseHeldFood(nullptr);
    // Set only after the release above, which clears _trayTouch; the other way round the new drag
    // would lose its finger.
    _trayTouch = touch;
    HoldFood(food, *touch, true);
    return true;
}

void PlatingTool::HoldFood(PlatingFood& food, STTouch& touch, bool fromTray) {
    {
        // Common to both ways of taking up a food. With `fromTray` nothing is lifted off the grid,
        // there is no starting cell, and the food comes to the finger.
        FoodGrid* grid = Grid();
        PlatingFoodDragger::Frame frame;
        frame.grid = grid && grid->gridTransform ? grid->gridTransform.get() : nullptr;
        frame.camera = ViewCamera();
        if (_platingStation) {
            frame.minHeight = _platingStation->minHeight;
            frame.maxHeight = _platingStation->maxHeight;
            // The station's upright plane, which the dragger lays flat over the plate.
            const engine::Vector3 upright = _platingStation->GetFoodSpawnPlane(0.0f).normal;
            // The plane's horizontal part gives the dragger its direction to the back. A plane
            // facing straight up has none, so the frame then keeps its default normal.
            if (glm::length(engine::Vector3(upright.x, 0.0f, upright.z)) > 1e-5f) frame.planeNormal = upright;
        }
        _firstFoodTouch = &touch;
        // Asked before the lifting, which takes the food out of its stack and sets its gridCell to
        // -1.
        const int fromCell = grid && !fromTray ? grid->CellOf(food) : -1;
        if (!fromTray) LiftPlatingFood(food);
        // Follows the lifting, so the dragger measures the food's place after it has been freed
        // from its parent.
        _dragger.Grab(food, touch, frame, fromTray);
        SelectionGUI* ring = GetSelectionGui();
        _selectionGui = ring && ring->gameObject() ? ring->gameObject()->GetComponent<SelectionGUI>() : nullptr;
        // The cell it came from is where its notes start: the first new cell it crosses plays.
        _lastGridCellIndex = fromCell;
        if (fromCell >= 0) {
            // The cached position may be older than the plate's last turn, and the first note is
            // chosen by comparing with it.
            grid->RefreshWorldPositions();
            _lastGridCellPosition = grid->cells[static_cast<size_t>(_lastGridCellIndex)].worldPosition;
        }
        if (food.transform()) {
            if (_selectionGui) _selectionGui->SetPosition(food.transform()->position());
            if (rotationGui) rotationGui->SetFoodPosition(food.transform()->position());
        }
        if (rotationGui) rotationGui->AppearRotationButton();
        ShowLandingGuides(food);
    }
}

void PlatingTool::OnTouchUpdate(STTouch& touch) {
    if (RoutedToStickers(touch, false, false)) return;
    // Only the turning finger is handled here. The holding finger's moves are read each tick by
    // the dragger in SelectedTick.
    if (PlatingFood* held = HeldFood(); held && _isRotatingFood && &touch == _secondaryFoodTouch) {
        engine::Camera* camera = ViewCamera();
        const engine::Vector2 screen = camera ? engine::Vector2(static_cast<float>(camera->pixelWidth()),
                                                                static_cast<float>(camera->pixelHeight()))
                                              : engine::Vector2(0.0f);
        held->TouchRotateUpdate(touch.PrevPosition, touch.Position, screen, engine::Time::deltaTime());
        if (rotationGui) rotationGui->SetTouchPosition(touch);
    }
    // The owning finger is known by its address, so moves of other fingers never reach the stack
    // or the turntable.
    if (&touch == _ownerTouch) {
        if (_touchOwner == TouchOwner::PlateStack && plateStack.update) plateStack.update(touch.Position);
        if (_touchOwner == TouchOwner::Turntable && spinningPlate) spinningPlate->OnTouchUpdate(touch.Position);
    }
}

void PlatingTool::OnTouchEnd(STTouch& touch) {
    if (RoutedToStickers(touch, false, true)) return;
    // Lifting either finger ends the turn. When the turning one goes, the food stays in the first;
    // when the holding one goes, the release below follows.
    if (_isRotatingFood && (&touch == _secondaryFoodTouch || &touch == _firstFoodTouch)) {
        if (PlatingFood* held = HeldFood()) held->TouchRotateEnd();
        // The button comes back only when the turning finger was lifted.
        if (rotationGui) rotationGui->Disappear(&touch == _secondaryFoodTouch);
        // Cleared before the release below, which would otherwise end the same turn a second time.
        _isRotatingFood = false;
        _secondaryFoodTouch = nullptr;
    }
    if (HeldFood() && &touch == _firstFoodTouch) ReleaseHeldFood(&touch);
    if (&touch == _ownerTouch) {
        if (_touchOwner == TouchOwner::PlateStack && plateStack.end) plateStack.end(touch.Position);
        if (_touchOwner == TouchOwner::Turntable && spinningPlate) spinningPlate->OnTouchEnd(touch.Position);
        // Frees the gesture even when the hook is unset or the turntable is gone, so the next
        // finger can start one.
        _touchOwner = TouchOwner::None;
        _ownerTouch = nullptr;
    }
}

void PlatingTool::Deselect() {
    ToolEmpty::Deselect();
    // The food lands on the plate and never in the tray, as no finger is passed. Then the stack,
    // turntable and stickers are made to let go, and clearing the owners means a late end of those
    // fingers finds nothing to finish.
    if (HeldFood()) ReleaseHeldFood(nullptr);
    if (spinningPlate) spinningPlate->ForceTouchRelease();
    if (plateStack.forceRelease) plateStack.forceRelease();
    if (stickers.forceRelease) stickers.forceRelease();
    _stickerTouches.clear();
    _touchOwner = TouchOwner::None;
    _ownerTouch = nullptr;
}

void PlatingTool::SelectedTick() {
    // A finger that brought a food off the tray began there: its end is not routed here.
    if (_trayTouch && (!IsTrayDrag() || _trayTouch->Ended())) {
        // The finger is passed along, so a food let go over the open tray goes back into it. If
        // the drag is no longer the tray's, only the reference is dropped.
        if (IsTrayDrag()) ReleaseHeldFood(_trayTouch.get());
        _trayTouch = nullptr;
    }
    PlatingFood* held = HeldFood();
    if (!held) return;
    // A held food that has lost its transform or its finger cannot be moved, so the drag is wound
    // up without a landing.
    if (!held->transform() || !_firstFoodTouch) {
        _dragger.Release();
        _draggedChildStack.clear();
        _firstFoodTouch = nullptr;
        // A food gone from the finger takes its guides with it.
        HideGuides();
        _isRotatingFood = false;
        return;
    }
    // What lies below the held food: the top of the plated food under it, else the plate.
    FoodGrid* grid = Grid();
    // Without a grid the ground is NaN, which the dragger reads as no clearance rather than as a
    // height.
    float ground =
        grid && grid->gridTransform ? grid->gridTransform->position().y : std::numeric_limits<float>::quiet_NaN();
    const engine::Vector3 p = held->transform()->position();
    float distance = 0.0f;
    PlatingFood* below = nullptr;
    // The ray starts 10 above the food, so foods standing higher than the held one are found too.
    // For a food at 1.2 and a hit after 10.2, the ground is 1.2 + 10 - 10.2 = 1.0.
    if (Raycast({p + engine::Vector3(0.0f, 10.0f, 0.0f), {0.0f, -1.0f, 0.0f}}, &below, &distance))
        ground = p.y + 10.0f - distance;
    // Moves the food before the guides are stepped, so they are drawn from this frame's position.
    _dragger.Step(*_firstFoodTouch, ground, _isRotatingFood, engine::Time::deltaTime());
    StepGuides(*held, below, ground);
}

void PlatingTool::StepGuides(const PlatingFood& held, PlatingFood* below, float belowTop) {
    const engine::Vector3 p = held.transform()->position();
    // A finger that may still be a tap shows and plays nothing yet.
    const bool mayBeTap = _firstFoodTouch && _firstFoodTouch->Tapped();
    if (_selectionGui) {
        _selectionGui->SetPosition(p);
        // Out of the way while the food turns.
        if (_isRotatingFood || mayBeTap) _selectionGui->Disappear();
        else _selectionGui->Appear();
    }
    if (rotationGui) rotationGui->SetFoodPosition(p);
    // Leaves before the landing guides: the line is still switched off and the dot still has size
    // and alpha 0, so a tap makes neither flash up.
    if (mayBeTap) return;
    FoodGrid* grid = Grid();
    const bool hasCells = grid && grid->gridTransform && !grid->cells.empty();
    // Where it would land: on the top of the food below, else in the cell nearest under it, else
    // on the turntable right below it.
    int cell = -1;
    engine::Vector3 landing = p;
    if (below) {
        // `cell` stays -1 here, because the food below and not the nearest cell decides the place.
        landing = {p.x, belowTop, p.z};
    } else if (hasCells) {
        cell = grid->ClosestCell({p.x, grid->gridTransform->position().y, p.z});
        if (cell >= 0) landing = grid->cells[static_cast<size_t>(cell)].worldPosition;
    } else if (spinningPlate && spinningPlate->transform()) {
        landing.y = spinningPlate->transform()->position().y;
    }
    StepLandingGuides(held, landing, engine::Time::deltaTime());
    // Without cells only the line and dot apply; stacking, glow and notes all need a grid.
    if (!hasCells) return;
    if (below) {
        const int belowCell = grid->CellOf(*below);
        const auto* stack = belowCell >= 0 ? &grid->cells[static_cast<size_t>(belowCell)].stack : nullptr;
        // The food below glows while the held one hovers over it.
        below->HighlightStacking();
        // The glow is renewed each tick, but the sound plays once on coming over another food. Its
        // note is that food's place in the stack, 0 for the bottom one.
        if (below != _lastHoveredFood) {
            _lastHoveredFood = below;
            int note = 0;
            if (stack)
                for (size_t i = 0; i < stack->size(); ++i)
                    if ((*stack)[i].get() == below->gameObject().get()) note = static_cast<int>(i);
            if (playStackSound) playStackSound(StackSound::Indication, p, note);
        }
        // _draggedChildStack holds the held food and its riders, or nothing when it was lifted
        // alone, hence at least 1.
        const int lifted = std::max<int>(1, static_cast<int>(_draggedChildStack.size()));
        const int n = stack ? static_cast<int>(stack->size()) : 0;
        if (stack && n + lifted > MaxFoodInStack) {
            // Those landing here would push out glow red, the lowest first.
            const int pushed = std::min(n, std::max(1, n + lifted - MaxFoodInStack));
            for (int i = 0; i < pushed; ++i)
                if (auto f = (*stack)[static_cast<size_t>(i)]
                                 ? (*stack)[static_cast<size_t>(i)]->GetComponent<PlatingFood>()
                                 : nullptr)
                    f->HighlightRemoval();
            // The warning sounds once per cell and is armed again when the food moves off the
            // stacks.
            if (belowCell != _lastRemovalCell) {
                _lastRemovalCell = belowCell;
                if (playStackSound) playStackSound(StackSound::Removal, p, 0);
            }
        }
        return;
    }
    // Forgotten as soon as nothing lies below, so coming back over the same food sounds again.
    _lastHoveredFood = nullptr;
    _lastRemovalCell = -1;
    // Over an empty part of the plate: a note for each new cell the food passes over.
    if (cell < 0 || cell == _lastGridCellIndex) return;
    const engine::Vector3 at = grid->cells[static_cast<size_t>(cell)].worldPosition;
    // Compares depth, not columns: a step to a larger z plays Desc, to a smaller one Asc, and
    // anything less than kLevelCellDepth apart counts as level. Moving from z 0.3 to 0.1 is thus
    // Asc if 0.2 reaches that depth.
    const GridNote note = std::fabs(at.z - _lastGridCellPosition.z) < kLevelCellDepth ? GridNote::Flat
                          : at.z > _lastGridCellPosition.z                            ? GridNote::Desc
                                                                                      : GridNote::Asc;
    _lastGridCellIndex = cell;
    _lastGridCellPosition = at;
    if (playGridNote) playGridNote(note, at);
}

void PlatingTool::ShowLandingGuides(const PlatingFood& held) {
    // Built at the first drag that finds a material, then kept and only switched on and off.
    if (!_lineGui && lineGuiMaterial) _lineGui = std::make_unique<LineGUI>(lineGuiMaterial, nullptr);
    // Starts switched off; StepLandingGuides turns it on at its first step, once the finger can no
    // longer be a tap.
    if (_lineGui) _lineGui->EnableRenderer(false, true);
    // It starts at the cell nearest the food.
    _linePosEndSmooth = held.transform() ? held.transform()->position() : engine::Vector3(0.0f);
    if (FoodGrid* grid = Grid(); grid && !grid->cells.empty()) {
        const int cell = grid->ClosestCell(_linePosEndSmooth);
        if (cell >= 0) _linePosEndSmooth = grid->cells[static_cast<size_t>(cell)].worldPosition;
    }
    _landingPoint = _linePosEndSmooth;
    if (!platingDotGui) return;
    auto dot = platingDotGui->transform();
    auto renderer = platingDotGui->GetComponent<engine::MeshRenderer>();
    if (!_platingDotTaken) {
        // Its authored size and pose; its material is its own (the scene gives it one).
        _platingDotTaken = true;
        // Must be read before the scale is set to zero below, and only once: on a later drag the
        // dot still has the size and turn the last one left.
        _platingDotInitScale = dot->localScale();
        _platingDotInitRotation = dot->rotation();
        _platingDotMaterial = renderer ? renderer->sharedMaterial() : nullptr;
    }
    // Grows from nothing at the landing place; the steps that follow blend the size and alpha up.
    dot->SetLocalScale(engine::Vector3(0.0f));
    dot->SetPosition(_linePosEndSmooth);
    _smoothDotAlpha = 0.0f;
    if (_platingDotMaterial) _platingDotMaterial->SetFloat("_Alpha", 0.0f);
    platingDotGui->SetActive(true);
    if (renderer) renderer->SetEnabled(true);
}

bool PlatingTool::HidesFromView(const engine::Ray& ray, float distance, const PlatingFood& held) const {
    float d = 0.0f;
    // Both ends give way by 0.01, so something has to be more than 0.02 nearer than the dot to
    // hide it: at a distance of 2.00, a hit before 1.98. The food the dot rests on therefore does
    // not count as hiding it.
    if (Raycast(ray, nullptr, &d) && d + 0.01f < distance - 0.01f) return true;
    // The food in the finger, and those lifted with it, hide it too.
    if (held.IntersectsRay(ray, &d) && d + 0.01f < distance - 0.01f) return true;
    for (const auto& f : _draggedChildStack)
        if (f && f.get() != &held && f->IntersectsRay(ray, &d) && d + 0.01f < distance - 0.01f) return true;
    return false;
}

void PlatingTool::StepLandingGuides(const PlatingFood& held, const engine::Vector3& landing, float dt) {
    // The end point is blended from its own last value, so a single NaN would stay in it for the
    // rest of the drag.
    if (!held.transform() || !std::isfinite(landing.x) || !std::isfinite(landing.y) || !std::isfinite(landing.z))
        return;
    const engine::Vector3 p = held.transform()->position();
    _landingPoint = landing;
    // Covers a share of the gap each step: 0.28 of it at a dt of 0.02. The clamp stops at the
    // target, so a long frame cannot overshoot.
    _linePosEndSmooth += (landing - _linePosEndSmooth) * std::clamp(14.0f * dt, 0.0f, 1.0f);
    const float scroll = std::isfinite(lineUvSpeed) ? dt * lineUvSpeed : 0.0f;
    // Wraps the scroll into 0 to 1 so that it does not grow without end. fmod keeps the sign, so
    // with a negative speed -0.25 becomes 0.75 in the next line.
    _lineGuiUvOffset = std::fmod(_lineGuiUvOffset + scroll, 1.0f);
    if (_lineGuiUvOffset < 0.0f) _lineGuiUvOffset += 1.0f;
    if (_lineGui) {
        if (!_lineGui->IsEnabled()) _lineGui->EnableRenderer(true, true);
        _lineGui->UpdateLine(p, _linePosEndSmooth, kLineGuiWidth, kLineGuiWidth, 1.0f - _lineGuiUvOffset);
    }
    if (!platingDotGui || !_platingDotTaken) return;
    auto dot = platingDotGui->transform();
    dot->SetPosition(_linePosEndSmooth);
    // Eases back to the authored turn, whatever the dot's rotation was.
    dot->SetRotation(engine::Quat::Slerp(dot->rotation(), _platingDotInitRotation, std::clamp(20.0f * dt, 0.0f, 1.0f)));
    // It breathes.
    const engine::Vector3 breathing =
        _platingDotInitScale + engine::Vector3(0.04f * std::sin(4.0f * engine::Time::time()));
    // Blending towards the breathing size also makes the dot grow in from the zero scale set at
    // the start of the drag.
    dot->SetLocalScale(glm::mix(dot->localScale(), breathing, std::clamp(14.0f * dt, 0.0f, 1.0f)));
    // Faint where something stands between the view and it.
    float target = kDotAlphaSeen;
    if (engine::Camera* camera = ViewCamera(); camera && camera->transform()) {
        const engine::Vector3 eye = camera->transform()->position();
        const float distance = glm::distance(eye, _linePosEndSmooth);
        // The distance is tested first because it divides the direction: with the eye on the dot
        // there would be no ray.
        if (distance > 1e-4f && HidesFromView({eye, (_linePosEndSmooth - eye) / distance}, distance, held))
            target = kDotAlphaHidden;
    }
    // Eased rather than switched, so the dot does not flicker when foods pass quickly through the
    // line of sight.
    _smoothDotAlpha += (target - _smoothDotAlpha) * std::clamp(10.0f * dt, 0.0f, 1.0f);
    if (_platingDotMaterial) _platingDotMaterial->SetFloat("_Alpha", _smoothDotAlpha);
}

void PlatingTool::HideLandingGuides() {
    if (_lineGui) _lineGui->EnableRenderer(false, true);
    if (!platingDotGui) return;
    // Only the renderer is switched off, the object stays active. The alpha goes back to 0 so the
    // next drag fades in afresh.
    if (auto renderer = platingDotGui->GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
    _smoothDotAlpha = 0.0f;
    if (_platingDotMaterial) _platingDotMaterial->SetFloat("_Alpha", 0.0f);
}

void PlatingTool::HideGuides() {
    HideLandingGuides();
    if (_selectionGui) _selectionGui->Disappear();
    _selectionGui = nullptr;
    if (rotationGui) {
        // Reads _isRotatingFood, so callers clear that flag only after this call; otherwise the
        // turning ring would be left showing.
        if (_isRotatingFood) rotationGui->Disappear(false);
        rotationGui->DisappearRotationButton();
    }
    // Back to none, so that the first cell or food of the next drag is not taken for one already
    // sounded.
    _lastGridCellIndex = -1;
    _lastHoveredFood = nullptr;
    _lastRemovalCell = -1;
}

void PlatingTool::ReleaseHeldFood(STTouch* touch) {
    // Takes its own reference first, as the dragger gives up its one a few lines below.
    engine::Ref<PlatingFood> food =
        HeldFood() && HeldFood()->gameObject() ? HeldFood()->gameObject()->GetComponent<PlatingFood>() : nullptr;
    // The tray's finger is kept alive through the release.
    const STTouchRef trayTouch = std::move(_trayTouch);
    _trayTouch = nullptr;
    _dragger.Release();
    _firstFoodTouch = nullptr;
    HideGuides();
    // Reached with the flag still set when the drag is broken off in the middle of a turn;
    // OnTouchEnd has already cleared it when a finger was lifted.
    if (_isRotatingFood && food) food->TouchRotateEnd();
    _isRotatingFood = false;
    _secondaryFoodTouch = nullptr;
    if (!food) {
        // With the food gone nothing can land, but the list must not carry over into the next
        // drag.
        _draggedChildStack.clear();
        return;
    }
    FoodManager* foods = FoodManager::Instance();
    TrayManager* tray = foods ? foods->tray : nullptr;
    // A tap on it with the tray open, or a finger lifted over the open tray, sends it back there;
    // the foods that stood on it land on the plate again.
    if (touch && tray && tray->isOpen && (touch->Tapped() || tray->IsScreenPositionOverTray(touch->Position))) {
        // The list begins with the held food itself, so the riders start at the second entry: from
        // A, B, C come B and C. An empty list gives no riders.
        std::vector<engine::Ref<PlatingFood>> riders(_draggedChildStack.begin() + (_draggedChildStack.empty() ? 0 : 1),
                                                     _draggedChildStack.end());
        // Emptied before the riders land one by one, or AddFoodToPlate would take the whole list
        // as riding on the first of them.
        _draggedChildStack.clear();
        for (const auto& rider : riders)
            if (rider && rider->transform()) rider->transform()->SetParent(nullptr, true);
        // The riders were unhung just before, since they hang below this food in the transform
        // tree and it is about to be destroyed.
        PassToTray(*food);
        for (const auto& rider : riders)
            if (rider) AddFoodToPlate(*rider);
        return;
    }
    AddFoodToPlate(*food);
}

void PlatingTool::PassToTray(PlatingFood& food) {
    RemoveFromPlate(food);
    if (FoodGrid* grid = Grid()) grid->LiftFood(food.gameObject());
    _addedOrRemovedFoodAtFrame = engine::Time::frameCount();
    FoodManager* foods = FoodManager::Instance();
    // Copied out before the plated object is destroyed; the instance is what goes on to the tray.
    auto instance = food.foodInstance;
    if (!foods || !instance) return;
    foods->DestroyPlatingFood(&food);
    // If there is no tray or it refuses the food, the instance is destroyed here, so it does not
    // linger without a place.
    if (!foods->tray || !foods->tray->AddFood(instance, TrayPlateType::Temporal, true))
        foods->DestroyFoodInstance(instance, false);
    foods->SetLastPlateSpawnTimeToNow();
}

void PlatingTool::LiftPlatingFood(PlatingFood& food) {
    // The riders of an earlier drag must not mix with those of this one.
    _draggedChildStack.clear();
    if (FoodGrid* grid = Grid()) {
        // The food comes off its stack with those standing on it; they ride on it.
        for (const auto& go : grid->LiftFood(food.gameObject()))
            if (auto plated = go ? go->GetComponent<PlatingFood>() : nullptr) _draggedChildStack.push_back(plated);
        // Keeps a rule others count on: the list is either empty or holds the lifted food first
        // and at least one rider after it.
        if (_draggedChildStack.size() < 2) _draggedChildStack.clear();
    }
    food.RemoveParent();
    // Takes only the lifted food off the list. Its riders stay listed, and Raycast passes over
    // them by looking in _draggedChildStack.
    RemoveFromPlate(food);
    _addedOrRemovedFoodAtFrame = engine::Time::frameCount();
    if (FoodManager* foods = FoodManager::Instance()) foods->SetLastPlateSpawnTimeToNow();
}

// [SECTION] Landing and the plate's limits ---------------------------------------------------------

bool PlatingTool::CanBePlacedInCell(int cell) const {
    FoodGrid* grid = Grid();
    if (!grid || cell < 0 || cell >= static_cast<int>(grid->cells.size())) return false;
    // A stack exactly at the limit still passes. With a limit of 5, a stack of five accepts a
    // sixth food, and SelectedLateTick then sends the bottom one off; a stack of six is refused.
    return static_cast<int>(grid->cells[static_cast<size_t>(cell)].stack.size()) <= MaxFoodInStack;
}

void PlatingTool::AddFoodToPlate(PlatingFood& food) {
    FoodGrid* grid = Grid();
    auto t = food.transform();
    // With no grid to land in, the food is just listed and stays where it is.
    if (!grid || !grid->gridTransform || !t || grid->cells.empty()) {
        AddToPlate(food);
        return;
    }
    // Off the list before the ray goes down, or the food would find itself as the one below.
    RemoveFromPlate(food);
    // Those lifted with it ride on it and land with it; they are no longer looked through.
    std::vector<engine::Ref<PlatingFood>> riders;
    for (const auto& f : _draggedChildStack)
        if (f && f.get() != &food) riders.push_back(f);
    _draggedChildStack.clear();
    // Foods already lifted are in no cell, so these calls do nothing for them; one still in a
    // stack is taken out here.
    grid->LiftFood(food.gameObject());
    for (const auto& rider : riders) grid->LiftFood(rider->gameObject());

    const engine::Vector3 p = t->position();
    const float plateY = grid->gridTransform->position().y;
    int cell = -1;
    PlatingFood* below = nullptr;
    float distance = 0.0f;
    if (Raycast({p + engine::Vector3(0.0f, 10.0f, 0.0f), {0.0f, -1.0f, 0.0f}}, &below, &distance) && below) {
        // Turns the ray's length into a height: for a food at 1.3 and a hit after 10.1, the top is
        // at 1.2. Over a plate at 1.0 that makes a stack 0.2 high, which is compared with
        // MaxStackHeight.
        const float top = p.y + 10.0f - distance;
        const int belowCell = grid->CellOf(*below);
        // Too high a stack takes no more: the food goes to the closest free cell.
        if (top - plateY < MaxStackHeight && belowCell >= 0) cell = belowCell;
        else cell = grid->EvaluateClosestFreeCell(p);
    } else {
        cell = grid->ClosestCell(p);
        if (!CanBePlacedInCell(cell)) cell = grid->EvaluateClosestFreeCell(p);
    }
    // The searches give -1 only when no distance could be compared. There is at least one cell by
    // now, so index 0 exists.
    if (cell < 0) cell = 0;
    // PutOnStack never pushes a food out, so the whole lifted pile lands together even if the
    // stack goes over its limit; later frames bring it down again.
    grid->PutOnStack(cell, food.gameObject());
    // Put on in list order, bottom first, so the riders stand in the same order as before.
    for (const auto& rider : riders) grid->PutOnStack(cell, rider->gameObject());
    AddToPlate(food);
    // Listed after the food they stand on; AddToPlate drops their earlier entries, so none appears
    // twice.
    for (const auto& rider : riders) AddToPlate(*rider);
    // The landed foods are already in the stack, so they share in its wave before the food gets
    // its own hop.
    JumpUpCellStack(cell);
    food.JumpUp(kLandingHop, 1.0f);
    _addedOrRemovedFoodAtFrame = engine::Time::frameCount();
    if (FoodManager* foods = FoodManager::Instance()) foods->SetLastPlateSpawnTimeToNow();
}

void PlatingTool::JumpUpCellStack(int cell) {
    FoodGrid* grid = Grid();
    if (!grid || cell < 0 || cell >= static_cast<int>(grid->cells.size())) return;
    const auto& stack = grid->cells[static_cast<size_t>(cell)].stack;
    // At least 1, so the share below never divides by zero. The share stays under 1: in a stack of
    // four it runs 0, 0.25, 0.5, 0.75.
    const float n = static_cast<float>(std::max<size_t>(stack.size(), 1));
    const FoodManager* foods = FoodManager::Instance();
    // A curve without keys counts as none, and the straight fall-off is used instead.
    const engine::AnimationCurve* amountCurve =
        foods && foods->curves && !foods->curves->plating.platingStackJumpAmountCurve.keys().empty()
            ? &foods->curves->plating.platingStackJumpAmountCurve
            : nullptr;
    for (size_t i = 0; i < stack.size(); ++i) {
        auto plated = stack[i] ? stack[i]->GetComponent<PlatingFood>() : nullptr;
        const float share = static_cast<float>(i) / n;
        // Higher foods hop later and less (by the stack's authored curve, else down to half at the
        // top): a wave up the stack.
        float amount = 1.0f - 0.5f * share;
        if (amountCurve) amount = amountCurve->Evaluate(share);
        if (!std::isfinite(amount)) amount = 0.0f;
        // Without a curve, four foods hop by 1, 0.875, 0.75 and 0.625 of kStackHop, with 1, 1.2,
        // 1.4 and 1.6 as the second value.
        if (plated) plated->JumpUp(kStackHop * amount, 1.0f + 0.8f * share);
    }
}

void PlatingTool::JumpUpAll() {
    FoodGrid* grid = Grid();
    if (!grid) return;
    for (int cell = 0; cell < static_cast<int>(grid->cells.size()); ++cell)
        if (!grid->cells[static_cast<size_t>(cell)].stack.empty()) JumpUpCellStack(cell);
}

void PlatingTool::TryPassBottomInStackToTray(int cell, bool forceRemoval) {
    FoodGrid* grid = Grid();
    if (!grid || cell < 0 || cell >= static_cast<int>(grid->cells.size())) return;
    const auto& stack = grid->cells[static_cast<size_t>(cell)].stack;
    // Unless forced, only a stack over its limit gives up a food, by the same test that decides
    // whether one may land.
    if (stack.empty() || (!forceRemoval && CanBePlacedInCell(cell))) return;
    // Done before the grid passes the food on, since it may be destroyed there and could then no
    // longer be matched.
    if (auto bottom = stack.front() ? stack.front()->GetComponent<PlatingFood>() : nullptr) RemoveFromPlate(*bottom);
    grid->PassBottomToTray(cell);
    // `stack` refers to the live cell, so the foods that came down hop from their new places.
    JumpUpCellStack(cell);
    _addedOrRemovedFoodAtFrame = engine::Time::frameCount();
    if (FoodManager* foods = FoodManager::Instance()) foods->SetLastPlateSpawnTimeToNow();
}

void PlatingTool::SelectedLateTick() {
    // Runs after the tick's landings and brings the plate back within its limits a little each
    // frame, so foods leave one after another.
    FoodGrid* grid = Grid();
    // Foods that are gone leave the list, and so do those in no cell of the plate (handed over with
    // the dish); a lifted food is in the finger, not off the plate.
    _platingFoodsOnPlate.erase(std::remove_if(_platingFoodsOnPlate.begin(), _platingFoodsOnPlate.end(),
                                              [&](const engine::Ref<PlatingFood>& f) {
                                                  // Without a grid nothing can be said about cells, so
                                                  // only destroyed foods are dropped. The riders of a
                                                  // lifted food are in no cell either and are kept by
                                                  // the second test.
                                                  return !f || (grid && grid->CellOf(*f) < 0 && !IsInDraggedStack(*f));
                                              }),
                               _platingFoodsOnPlate.end());
    if (!grid || _platingFoodsOnPlate.empty()) return;
    // The limit for the whole plate comes first; while it is exceeded, the limits of single stacks
    // wait for a later frame.
    if (static_cast<int>(_platingFoodsOnPlate.size()) > MaxFoodOnPlate) {
        // One food a frame leaves a plate over full: the bottom of the oldest food's stack.
        for (const auto& f : _platingFoodsOnPlate) {
            const int cell = grid->CellOf(*f);
            if (cell < 0) continue;
            TryPassBottomInStackToTray(cell, true);
            // Leaves the loop at once, as the call has just erased from the list being walked.
            return;
        }
        return;
    }
    // Each stack loses at most one food per frame: with a limit of 5, a stack of seven needs two
    // frames to get back to five.
    for (int cell = 0; cell < static_cast<int>(grid->cells.size()); ++cell)
        if (!grid->cells[static_cast<size_t>(cell)].stack.empty()) TryPassBottomInStackToTray(cell, false);
}

} // namespace Maroki
