// The plating table's stickers (see the header).
#include "games/sushi/tools/plating/PlatingFoodAccessoryManager.h"

#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/PlatingFood.h"
#include "games/sushi/tools/plating/PlatingFoodAccessory.h"
#include "games/sushi/tools/plating/PlatingFoodAccessoryBox.h"
#include "games/sushi/tools/plating/RotationGUI.h"

#include "games/kit/touch/STTouch.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Maroki {

using engine::Vector2;
using engine::Vector3;
using GamesKit::Zuduze::STTouch;

namespace {

// World units along the camera's up. TouchToPos adds it after finding the point on the grid's
// level, so ClampPos, which runs later, can still cut it back.
constexpr float kDragLift = 0.1f; // a held sticker rides this far up the view above the finger's point

// The outward normal of the box face nearest the point.
Vector3 BoxFaceNormal(const engine::Bounds& box, const Vector3& point) {
    // Distances are measured in half-sizes of the box, so a long thin box is judged fairly. With
    // extents (2, 0.5, 1) and a point (1, 0.45, 0.3) from the centre, local is (0.5, 0.9, 0.3) and
    // the answer is +Y, though x is the largest raw offset. The floor keeps a flat box from
    // dividing by zero.
    const Vector3 e = glm::max(box.extents, Vector3(1e-5f));
    const Vector3 local = (point - box.center) / e;
    const Vector3 a = glm::abs(local);
    // Ties go to x, then to y, so a point on an edge or at the centre still gets one unit axis.
    if (a.x >= a.y && a.x >= a.z) return {local.x >= 0.0f ? 1.0f : -1.0f, 0.0f, 0.0f};
    if (a.y >= a.z) return {0.0f, local.y >= 0.0f ? 1.0f : -1.0f, 0.0f};
    return {0.0f, 0.0f, local.z >= 0.0f ? 1.0f : -1.0f};
}

} // namespace

// Defined here, like the destructor, because _draggers holds unique_ptrs to a type the header only
// declares; creating and deleting them needs its full definition.
PlatingFoodAccessoryManager::PlatingFoodAccessoryManager() = default;

// Takes the settings, boxes and hooks only. Draggers, both sticker lists and the opened flag start
// at their defaults, so the copy opens its boxes anew. A new setting or hook has to be added to
// this list by hand or copies will lose it.
PlatingFoodAccessoryManager::PlatingFoodAccessoryManager(const PlatingFoodAccessoryManager& o)
    : MasterBehaviour(o), accessoryBoxes(o.accessoryBoxes), accessoryAppearTime(o.accessoryAppearTime),
      accessoryDisappearTime(o.accessoryDisappearTime), accessoryPlaceTime(o.accessoryPlaceTime),
      minDragHeight(o.minDragHeight), maxDragHeight(o.maxDragHeight), rotationGui(o.rotationGui),
      plateHasFood(o.plateHasFood), gridTransform(o.gridTransform), platingFoods(o.platingFoods),
      selectionGui(o.selectionGui), playSound(o.playSound), stickerThrown(o.stickerThrown) {}

PlatingFoodAccessoryManager::~PlatingFoodAccessoryManager() = default;

// (asked as they are needed: the engine's layer table is filled once the game is entered from the
// shell; before that, the numbers the game's layer list gives these names)
int PlatingFoodAccessoryManager::AccessoryLayer() const {
    const int layer = engine::LayerMask::NameToLayer(kAccessoryLayerName);
    return layer >= 0 ? layer : kAccessoryLayerIndex;
}

int PlatingFoodAccessoryManager::DoNotShowOnPhotoLayer() const {
    const int layer = engine::LayerMask::NameToLayer(kDoNotShowOnPhotoLayerName);
    return layer >= 0 ? layer : kDoNotShowOnPhotoLayerIndex;
}

void PlatingFoodAccessoryManager::Init() {
    MasterBehaviour::Init();
    // The back pointer is raw and is set only here: a box added to accessoryBoxes after Init has
    // to be given it separately, and the manager must outlive its use by the boxes.
    for (const auto& box : accessoryBoxes)
        if (box) box->accessoryManager = this;
}

// [SECTION] Boxes ---------------------------------------------------------------------------------

void PlatingFoodAccessoryManager::OpenBoxes() {
    // Opening happens once in a manager's life; nothing in this class sets the flag back, even
    // when the plate empties.
    if (_hasOpenedBoxes) return;
    _hasOpenedBoxes = true;
    for (const auto& box : accessoryBoxes)
        if (box) box->OpenBoxWithDelay();
}

int PlatingFoodAccessoryManager::IsTouchingBoxID(const STTouch& touch) const {
    // The first touched box in list order wins. Empty slots are passed over but still counted, so
    // the result indexes accessoryBoxes directly.
    for (size_t i = 0; i < accessoryBoxes.size(); ++i)
        if (accessoryBoxes[i] && accessoryBoxes[i]->IsTouchingBox(touch)) return static_cast<int>(i);
    return -1;
}

// [SECTION] Touches ---------------------------------------------------------------------------------

bool PlatingFoodAccessoryManager::WantsTouch(const STTouch& touch) const {
    // While a sticker is held, the one touch wanted is a second finger to turn it; boxes and other
    // stickers are not even looked at.
    if (_currentDragger) return _currentDragger->secondaryTouchIndex < 0 && touch.Index != _currentDragger->touchIndex;
    const int box = IsTouchingBoxID(touch);
    // A box hides what lies behind it: while closed it turns the touch down, and a sticker on the
    // same ray is not tried.
    if (box >= 0) return accessoryBoxes[static_cast<size_t>(box)]->IsOpen();
    const engine::Ray ray = touch.ToRay();
    // Distance plays no part between food and stickers: a ray that meets any active food is
    // refused, even where a sticker is nearer.
    return !IsTouchingFood(ray) && TouchToAccessory(ray);
}

void PlatingFoodAccessoryManager::OnTouchStart(STTouch& touch) {
    // A held sticker comes before the boxes, so a second finger landing on a box turns the sticker
    // and does not press the box.
    if (_currentDragger) {
        TryStartDragTouch(touch);
        return;
    }
    const int box = IsTouchingBoxID(touch);
    if (box >= 0) accessoryBoxes[static_cast<size_t>(box)]->OnTouchBoxStart(touch);
    else TryStartDragTouch(touch);
}

void PlatingFoodAccessoryManager::OnTouchUpdate(STTouch& touch) {
    // Boxes go first: if a box's update starts a drag through StartDragAccessoryFromBox, the new
    // dragger already exists when TryUpdateDragTouch runs below and follows the finger in the same
    // call.
    for (const auto& box : accessoryBoxes)
        if (box && box->IsPressedBy(touch.Index)) box->OnTouchBoxUpdate(touch);
    TryUpdateDragTouch(touch);
}

void PlatingFoodAccessoryManager::OnTouchEnd(STTouch& touch) {
    // A finger that only pressed a box has no dragger, so the TryEndDragTouch below finds nothing
    // to release for it.
    for (const auto& box : accessoryBoxes)
        if (box && box->IsPressedBy(touch.Index)) box->OnTouchBoxEnd(touch, true);
    TryEndDragTouch(touch);
}

AccessoryDragger* PlatingFoodAccessoryManager::AddDragger(const STTouch& touch, PlatingFoodAccessory& accessory) {
    if (accessory.dragger) return nullptr; // a second finger does not take it
    // The list owns the dragger and callers get a plain pointer. Each dragger is allocated on its
    // own, so that pointer stays good when the vector grows, until ReleaseDragger takes it out.
    _draggers.push_back(std::make_unique<AccessoryDragger>(touch, accessory));
    return _draggers.back().get();
}

// Hands ownership to the caller, because TryEndDragTouch still has to work with the dragger after
// it has left the list. Null when no dragger belongs to that finger.
std::unique_ptr<AccessoryDragger> PlatingFoodAccessoryManager::ReleaseDragger(int touchIndex) {
    for (auto it = _draggers.begin(); it != _draggers.end(); ++it)
        if ((*it)->touchIndex == touchIndex) {
            // Moved out before the erase, which would otherwise destroy the dragger.
            auto released = std::move(*it);
            _draggers.erase(it);
            return released;
        }
    return nullptr;
}

void PlatingFoodAccessoryManager::StartDragAccessoryFromBox(STTouch& touch,
                                                            const engine::Ref<PlatingFoodAccessory>& accessory) {
    // With no sticker, or one already held, the touch is left unused and the current drag stays as
    // it was.
    if (!accessory) return;
    AccessoryDragger* dragger = AddDragger(touch, *accessory);
    if (!dragger) return;
    // Out of a box it sits right under the finger.
    _initTouchToStickerDelta = Vector2(0.0f);
    // The start position is the sticker's own, set before TouchStart so that the dragger begins
    // from where the sticker is and not from a default.
    dragger->touchWorldPositionInDepth = accessory->transform()->position();
    dragger->TouchStart(touch);
    _currentDragger = dragger;
    if (rotationGui) {
        rotationGui->SetFoodPosition(accessory->transform()->position());
        rotationGui->AppearRotationButton();
    }
    touch.Used = true;
}

// Serves two cases: with a sticker held, the finger becomes the one that turns it; otherwise it
// may pick up a placed sticker. True means the finger was taken.
bool PlatingFoodAccessoryManager::TryStartDragTouch(STTouch& touch) {
    if (_currentDragger) {
        // One turning finger at a time: a third finger is refused, and so is the holding finger
        // itself.
        if (_currentDragger->secondaryTouchIndex >= 0 || touch.Index == _currentDragger->touchIndex) return false;
        _currentDragger->secondaryTouchIndex = touch.Index;
        _currentDragger->TouchRotateStart(touch);
        if (rotationGui) {
            rotationGui->SetTouchPosition(touch);
            rotationGui->Appear();
        }
        touch.Used = true;
        return true;
    }
    const engine::Ray ray = touch.ToRay();
    if (IsTouchingFood(ray)) return false; // the food wins
    auto accessory = TouchToAccessory(ray);
    if (!accessory) return false;
    AccessoryDragger* dragger = AddDragger(touch, *accessory);
    if (!dragger) return false;
    // Keeps the grip where the finger landed. With the sticker at screen (500, 300) and the finger
    // at (480, 310) the delta is (20, -10); when the finger reaches (600, 400) the sticker aims
    // for (620, 390).
    _initTouchToStickerDelta = accessory->ScreenPoint() - touch.Position;
    dragger->initTouchToStickerDelta = _initTouchToStickerDelta;
    dragger->touchWorldPositionInDepth = accessory->transform()->position();
    dragger->TouchStart(touch);
    _currentDragger = dragger;
    if (rotationGui) {
        rotationGui->SetFoodPosition(accessory->transform()->position());
        rotationGui->AppearRotationButton();
    }
    return true;
}

void PlatingFoodAccessoryManager::TryUpdateDragTouch(const STTouch& touch) {
    // The turning finger stops here, so its movement never shifts the sticker.
    if (_currentDragger && touch.Index == _currentDragger->secondaryTouchIndex) {
        _currentDragger->TouchRotateUpdate(touch);
        if (rotationGui) rotationGui->SetTouchPosition(touch);
        return;
    }
    for (const auto& dragger : _draggers) {
        if (dragger->touchIndex != touch.Index) continue;
        // While a second finger turns it, the sticker stays where it is as the first one moves.
        if (dragger->IsRotating()) _initTouchToStickerDelta += touch.PrevPosition - touch.Position;
        // The turning case above takes the finger's movement out of the delta. A move from (600,
        // 400) to (610, 400) changes a delta of (20, -10) to (10, -10), and the sum stays (620,
        // 390). The changed delta is kept, so the sticker does not jump when the turning ends.
        dragger->initTouchToStickerDelta = _initTouchToStickerDelta;
        // Clamped after the conversion, so the limits hold for the final position, lift included.
        dragger->touchWorldPositionInDepth = ClampPos(TouchToPos(touch.Position + _initTouchToStickerDelta));
        dragger->TouchUpdate(touch);
    }
}

void PlatingFoodAccessoryManager::TryEndDragTouch(const STTouch& touch) {
    if (_currentDragger) {
        if (auto held = _currentDragger->accessory.Lock()) held->SetRotatingScaling(false);
        if (rotationGui && _currentDragger->secondaryTouchIndex >= 0) rotationGui->Disappear(true);
        // The turning finger lifting ends only the turn; the sticker stays with the first finger.
        // If the first finger lifts instead, the code goes on to release the sticker, and the
        // other finger is left holding nothing.
        if (touch.Index == _currentDragger->secondaryTouchIndex) {
            _currentDragger->secondaryTouchIndex = -1;
            return;
        }
    }
    // The released dragger lives until the end of this block, so TouchEnd can run and its address
    // can still be compared with _currentDragger. The newest remaining dragger then takes over,
    // which keeps _currentDragger from pointing at a destroyed one.
    if (auto released = ReleaseDragger(touch.Index)) {
        released->touchPosition = touch.Position;
        released->TouchEnd(touch);
        if (rotationGui) rotationGui->DisappearRotationButton();
        _initTouchToStickerDelta = Vector2(0.0f);
        if (released.get() == _currentDragger) _currentDragger = _draggers.empty() ? nullptr : _draggers.back().get();
    }
    if (_draggers.empty()) _currentDragger = nullptr;
}

void PlatingFoodAccessoryManager::ForceRelease() {
    // Each lift made up here carries the front dragger's own finger index, so TryEndDragTouch
    // removes that dragger and the list shrinks until the loop ends.
    while (!_draggers.empty()) {
        STTouch lifted;
        lifted.Index = _draggers.front()->touchIndex;
        // All three positions are the dragger's last one, so the made-up lift shows no movement.
        lifted.Position = lifted.StartPosition = lifted.PrevPosition = _draggers.front()->touchPosition;
        lifted.StartTime = -1000.0f; // no tap
        lifted.State = GamesKit::Zuduze::STTouchState::Release;
        TryEndDragTouch(lifted);
    }
    _currentDragger = nullptr;
}

// [SECTION] Rays and the drag's space ----------------------------------------------------------------

bool PlatingFoodAccessoryManager::CastPlacing(const engine::Ray& ray, Hit& hit,
                                              const PlatingFoodAccessory* skip) const {
    // One best distance serves both loops, which makes the result the nearest of foods and
    // stickers together. Since only a greater distance is rejected, a sticker exactly as near as a
    // food wins.
    float best = kRayLength;
    bool found = false;
    // Unit length, because the distance is multiplied by it to get the hit point.
    const Vector3 dir = glm::normalize(ray.direction);
    const std::vector<engine::Ref<PlatingFood>> foods =
        platingFoods ? platingFoods() : std::vector<engine::Ref<PlatingFood>>{};
    for (const auto& food : foods) {
        Hit onFood;
        if (!CastFood(ray, food, onFood) || onFood.distance > best) continue;
        best = onFood.distance;
        found = true;
        hit = onFood;
    }
    for (const auto& weak : _accessoriesInScene) {
        auto sticker = weak.Lock();
        // Only placed stickers count; ones still held or flying off cannot be stuck onto.
        if (!sticker || sticker.get() == skip || sticker->lifeState() != PlatingFoodAccessory::LifeState::Placed)
            continue;
        // Without this, a held sticker could be placed on one of its own children.
        if (skip && sticker->transform()->IsChildOf(skip->transform().get())) continue; // it rides on the held one
        float distance = 0.0f;
        if (!sticker->IntersectsRay(ray, &distance) || distance > best) continue;
        best = distance;
        found = true;
        // Cleared first so that a food found earlier does not remain: a hit names either a food or
        // a sticker, not both.
        hit = {};
        hit.distance = distance;
        hit.point = ray.origin + dir * distance;
        hit.normal = sticker->surfaceNormal();
        hit.accessory = sticker;
    }
    return found;
}

bool PlatingFoodAccessoryManager::CastFood(const engine::Ray& ray, const engine::Ref<PlatingFood>& food, Hit& hit) {
    float distance = 0.0f;
    // A null or inactive food, or a meeting point beyond kRayLength, is a miss and leaves hit
    // untouched.
    if (!food || !food->gameObject()->activeInHierarchy() || !food->IntersectsRay(ray, &distance) ||
        distance > kRayLength)
        return false;
    const Vector3 dir = glm::normalize(ray.direction);
    hit = {};
    hit.distance = distance;
    hit.point = ray.origin + dir * distance;
    // The normal comes from the renderer's bounds and not from the mesh, so it lies along one axis
    // even on a rounded food. Without a renderer it faces back along the ray.
    hit.normal = food->renderer ? BoxFaceNormal(food->renderer->bounds(), hit.point) : -dir;
    hit.food = food;
    return true;
}

bool PlatingFoodAccessoryManager::IsTouchingFood(const engine::Ray& ray) const {
    // Without the hook there is no food to win the touch, so stickers can be picked up freely.
    if (!platingFoods) return false;
    for (const auto& food : platingFoods()) {
        float distance = 0.0f;
        if (food && food->gameObject()->activeInHierarchy() && food->IntersectsRay(ray, &distance) &&
            distance <= kRayLength)
            return true;
    }
    return false;
}

// Returns the nearest placed sticker within kRayLength, or null. Foods are not considered, so
// callers ask IsTouchingFood first.
engine::Ref<PlatingFoodAccessory> PlatingFoodAccessoryManager::TouchToAccessory(const engine::Ray& ray) const {
    engine::Ref<PlatingFoodAccessory> nearest;
    float best = kRayLength;
    for (const auto& weak : _accessoriesInScene) {
        auto sticker = weak.Lock();
        float distance = 0.0f;
        if (!sticker || sticker->lifeState() != PlatingFoodAccessory::LifeState::Placed ||
            !sticker->IntersectsRay(ray, &distance) || distance > best)
            continue;
        best = distance;
        nearest = sticker;
    }
    return nearest;
}

Vector3 PlatingFoodAccessoryManager::TouchToPos(const Vector2& screen) const {
    const auto camera = engine::Camera::main();
    const auto grid = gridTransform ? gridTransform() : nullptr;
    // Without a grid the manager's own position stands in for it, here and in ClampPos, so both
    // work from the same middle.
    const Vector3 g = grid ? grid->position() : transform()->position();
    // With no main camera there is no ray to cast; the middle is returned without the lift.
    if (!camera) return g;
    const engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0.0f});
    // The level of the plate's grid.
    const Vector3 dir = glm::normalize(ray.direction);
    // How steeply the ray crosses the grid's level. From a height of 10 straight down to a grid at
    // 1, facing is -1 and the height difference -9, giving a distance of 9. Close to zero the
    // division would blow up, hence the check below.
    const float facing = glm::dot(dir, engine::Vec3::up);
    Vector3 point = ray.origin; // a ray along the level stays at its origin
    if (std::abs(facing) > std::numeric_limits<float>::epsilon())
        point = ray.origin + dir * (glm::dot(g - ray.origin, engine::Vec3::up) / facing);
    return point + camera->transform()->up() * kDragLift;
}

Vector3 PlatingFoodAccessoryManager::ClampPos(const Vector3& pos) const {
    const auto grid = gridTransform ? gridTransform() : nullptr;
    const Vector3 g = grid ? grid->position() : transform()->position();
    Vector3 offset = pos - g;
    // A ray almost level with the grid can give infinite or NaN values, which clamping would not
    // reliably remove. The sticker then goes to the middle, at minDragHeight when that is above
    // zero.
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y) || !std::isfinite(offset.z)) offset = Vector3(0.0f);
    // The limit across is a circle, not a square, and height is limited separately. With the
    // default heights an offset of (3, 5, 4) is 5 long across, so it becomes (0.6, 2, 0.8).
    Vector2 across(offset.x, offset.z);
    if (glm::length(across) > 1.0f) across = glm::normalize(across);
    // minDragHeight must not exceed maxDragHeight; std::clamp is undefined otherwise.
    const float up = std::clamp(offset.y, minDragHeight, maxDragHeight);
    return g + Vector3(across.x, up, across.y);
}

// [SECTION] The plate's stickers ------------------------------------------------------------------------

void PlatingFoodAccessoryManager::AddAccessoryToScene(PlatingFoodAccessory& accessory) {
    // A sticker is listed once and keeps its first place, because the order is the age by which
    // RemoveBottomAccessoryFromScene chooses.
    for (const auto& weak : _accessoriesInScene)
        if (weak.Lock().get() == &accessory) return;
    _accessoriesInScene.push_back(accessory.gameObject()->GetComponent<PlatingFoodAccessory>());
}

void PlatingFoodAccessoryManager::RemoveAccessoryFromScene(const PlatingFoodAccessory& accessory) {
    // Entries whose sticker is gone lock to null and match nothing here; LateTick clears them.
    std::erase_if(_accessoriesInScene, [&](const auto& weak) { return weak.Lock().get() == &accessory; });
}

void PlatingFoodAccessoryManager::RemoveBottomAccessoryFromScene() {
    if (_accessoriesInScene.empty()) return;
    // Locked before the erase so the sticker can still be told to disappear. An entry whose
    // sticker is already gone is just dropped.
    auto oldest = _accessoriesInScene.front().Lock();
    _accessoriesInScene.erase(_accessoriesInScene.begin());
    if (oldest) oldest->Disappear(true);
}

// [SECTION] Each food's stickers ------------------------------------------------------------------------

PlatingFoodAccessoryManager::FoodAccessories* PlatingFoodAccessoryManager::ListOf(const PlatingFood& food) {
    // The pointer returned goes into _foodAccessories, so it is good only until a food is added to
    // or removed from that vector.
    for (auto& list : _foodAccessories)
        if (list.food.Lock().get() == &food) return &list;
    return nullptr;
}

const PlatingFoodAccessoryManager::FoodAccessories* PlatingFoodAccessoryManager::ListOf(const PlatingFood& food) const {
    // The cast only lets the search be shared; nothing is changed, and the result is const again.
    return const_cast<PlatingFoodAccessoryManager*>(this)->ListOf(food);
}

void PlatingFoodAccessoryManager::AddAccessoryToFood(const engine::Ref<PlatingFood>& food,
                                                     PlatingFoodAccessory& accessory) {
    if (!food) return;
    FoodAccessories* list = ListOf(*food);
    // A food gets its list with its first sticker. Growing the vector may move the others, so no
    // earlier ListOf result may be used after this.
    if (!list) list = &_foodAccessories.emplace_back(FoodAccessories{food, {}});
    accessory.stackIndex = static_cast<int>(list->accessories.size()) + 1;
    const bool listed = std::any_of(list->accessories.begin(), list->accessories.end(),
                                    [&](const auto& weak) { return weak.Lock().get() == &accessory; });
    if (!listed) list->accessories.push_back(accessory.gameObject()->GetComponent<PlatingFoodAccessory>());
    // A food without a parentingTransform carries the sticker on its own transform.
    accessory.transform()->SetParent(food->parentingTransform ? food->parentingTransform : food->transform(), true);
}

void PlatingFoodAccessoryManager::RemoveAccessoryFromFood(const PlatingFoodAccessory& accessory) {
    // Searches every list, so the caller need not know which food holds the sticker. A list left
    // empty stays until its food goes or RemoveAllAccessories drops it.
    for (auto& list : _foodAccessories)
        std::erase_if(list.accessories, [&](const auto& weak) { return weak.Lock().get() == &accessory; });
}

int PlatingFoodAccessoryManager::GetAccessoriesCount(const PlatingFood& food) const {
    const FoodAccessories* list = ListOf(food);
    // Stickers destroyed since the last LateTick are still counted.
    return list ? static_cast<int>(list->accessories.size()) : 0;
}

engine::Ref<PlatingFoodAccessory> PlatingFoodAccessoryManager::GetBottomAccessory(const PlatingFood& food) const {
    const FoodAccessories* list = ListOf(food);
    // Can be null even when the count is above zero, if the bottom sticker was destroyed and its
    // entry not yet cleared.
    return list && !list->accessories.empty() ? list->accessories.front().Lock() : nullptr;
}

void PlatingFoodAccessoryManager::RemoveBottomAccessory(const PlatingFood& food) {
    FoodAccessories* list = ListOf(food);
    if (!list || list->accessories.empty()) return;
    // This reference keeps the sticker at hand after its entry is erased, for both the
    // disappearing and the removal from the plate's list.
    auto bottom = list->accessories.front().Lock();
    list->accessories.erase(list->accessories.begin());
    if (!bottom) return;
    bottom->Disappear(false);
    RemoveAccessoryFromScene(*bottom);
}

void PlatingFoodAccessoryManager::RemoveAllAccessories(const PlatingFood& food) {
    FoodAccessories* list = ListOf(food);
    if (!list) return;
    // Moved out first: the erase below destroys the entry that list points to, so list must not be
    // used after it.
    const auto carried = std::move(list->accessories);
    std::erase_if(_foodAccessories, [&](const FoodAccessories& l) { return l.food.Lock().get() == &food; });
    const auto foodTransform = food.transform();
    for (auto it = carried.rbegin(); it != carried.rend(); ++it) {
        auto sticker = it->Lock();
        // Checks the real parent and not just the list, so stickers already moved to another
        // food's transform are left alone.
        if (!sticker || !foodTransform || !sticker->transform()->IsChildOf(foodTransform.get())) continue;
        // One already flying off is not started again.
        if (sticker->lifeState() == PlatingFoodAccessory::LifeState::Disappearing) continue;
        sticker->Disappear(false);
    }
}

void PlatingFoodAccessoryManager::Tick() {
    MasterBehaviour::Tick();
    // With no plateHasFood hook the boxes stay closed until something calls OpenBoxes directly.
    if (!_hasOpenedBoxes && plateHasFood && plateHasFood()) OpenBoxes();
}

void PlatingFoodAccessoryManager::LateTick() {
    MasterBehaviour::LateTick();
    // Entries of destroyed stickers go first, so the limits below count only living ones and no
    // sticker is sent off on account of dead entries.
    std::erase_if(_accessoriesInScene, [](const auto& weak) { return !weak.Lock(); });
    // A food gone takes its list along; one over its limit drops its bottom sticker, one a frame.
    for (auto& list : _foodAccessories) std::erase_if(list.accessories, [](const auto& weak) { return !weak.Lock(); });
    std::erase_if(_foodAccessories, [](const FoodAccessories& list) { return !list.food.Lock(); });
    // The limit is checked for each food by itself: with a maximum of 10, a food holding 13 is
    // back within it after three frames. The local reference keeps the food alive during the call.
    for (size_t i = 0; i < _foodAccessories.size(); ++i)
        if (auto food = _foodAccessories[i].food.Lock();
            food && static_cast<int>(_foodAccessories[i].accessories.size()) > kMaxAccessoriesOnFood)
            RemoveBottomAccessory(*food);
    // One a frame: the oldest flies off.
    if (GetAccessoriesInSceneCount() > kMaxAccessoriesOnPlate) RemoveBottomAccessoryFromScene();
    // Done in the late tick so that the rotation controls follow the position the sticker was
    // given earlier in the frame.
    if (_currentDragger && rotationGui)
        if (auto held = _currentDragger->accessory.Lock()) rotationGui->SetFoodPosition(held->transform()->position());
}

} // namespace Maroki
