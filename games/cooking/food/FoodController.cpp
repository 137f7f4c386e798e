// The food controller: making food, its lists, limits, contacts, hit tests and drawing.
#include "games/cooking/food/FoodController.h"

#include "games/cooking/food/EaterHooks.h"
#include "games/cooking/food/FoodDrag.h"
#include "games/cooking/food/FoodToolContext.h"
#include "games/cooking/kit/FoodLimits.h"
#include "games/cooking/kit/TouchManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Brasko {

using NativeBox2D::B2D;

namespace {

// Food moves in a plane, so the spawn paths rebuild a rotation from its z angle alone and drop
// whatever tilt the caller's quaternion held.
engine::Quaternion AboutDepth(float degrees) { return engine::Quat::Euler(0.0f, 0.0f, degrees); }

// Looks for the component on the collider's own object only, not on its parents. The pointer
// returned is borrowed, and null covers an empty ref, a collider without an object and an object
// that is not food.
FoodGameObject* FoodOnCollider(const engine::Ref<engine::Collider>& c) {
    if (!c || !c->gameObject()) return nullptr;
    auto fgo = c->gameObject()->GetComponent<FoodGameObject>();
    return fgo ? fgo.get() : nullptr;
}

// Matches by address and does nothing when the food is absent. It drops the list's shared
// reference, which may be the last one, so a caller that goes on using the food must hold its own.
void Erase(FoodList& list, const FoodInstance* f) {
    list.erase(std::remove_if(list.begin(), list.end(), [f](const auto& p) { return p.get() == f; }), list.end());
}

bool Contains(const FoodList& list, const FoodInstance* f) {
    return std::any_of(list.begin(), list.end(), [f](const auto& p) { return p.get() == f; });
}

} // namespace

void FoodController::Awake() { LiftingDelay = 0.0f; }

// Does its work once, however often it is called. The lists are emptied here, so food has to be
// made after this has run.
void FoodController::Start() {
    if (startedController_) return;
    startedController_ = true;
    // Without limits from the kit, the three members keep the values they already had.
    if (auto limits = CurrentFoodLimits()) {
        MaxTableFood = limits->MaxFoodAmount;
        MaxSlicesPerFood = limits->MaxSlices;
        MaxPiecesPerCombination = limits->MaxCombinedFood;
    }
    activeFood.clear();
    tableFood.clear();
    toolFood.clear();
    liquidFood.clear();
    cachedFood.clear();
    // Both sizes are worked out from their base values, not from themselves, so the factor of 1.5
    // for a small screen cannot build up.
    const float k = SmallScreen ? 1.5f : 1.0f;
    fingerSize = BaseFingerSize * k;
    liftOffset = BaseLiftOffset * k;
    // The flag pairs this Add with the Remove in OnDestroy, so the handler is neither added twice
    // nor removed without having been added.
    if (!filterAdded_) {
        B2D::OnContactFilter().Add({this, &FoodController::OnContactFilter});
        filterAdded_ = true;
    }
    std::fill(std::begin(indexSoundTypes), std::end(indexSoundTypes), 0);
    RegisterTouches();
}

// Called from Start and again on each Update until the touch manager exists. After that the flag
// makes it return at once, so the delegate is added a single time.
void FoodController::RegisterTouches() {
    if (touchesRegistered_) return;
    if (auto touches = DedozaZazad::Instance()) {
        touches->AddTouchDelegate({this, &FoodController::OnTouch}, TouchPriority::FOOD);
        touchesRegistered_ = true;
    }
}

void FoodController::OnTouch(const GamesKit::Zuduze::STTouchList& touches) {
    // Each new finger not claimed above goes to the top-most food under it.
    for (const auto& t : touches)
        if (t && t->State == GamesKit::Zuduze::STTouchState::Press && !t->Used) PickUp(t, t->ToRay());
}

// The callbacks that carry this controller's pointer are taken off first, before the lists they
// read are torn down.
void FoodController::OnDestroy() {
    if (touchesRegistered_)
        if (auto touches = DedozaZazad::Instance()) touches->RemoveTouchDelegate({this, &FoodController::OnTouch});
    touchesRegistered_ = false;
    if (filterAdded_) B2D::OnContactFilter().Remove({this, &FoodController::OnContactFilter});
    filterAdded_ = false;
    B2DCollisionManager::RemoveOnCollisionListener(food, this);
    // The instances are shared and can outlive this controller, so their raw pointers to game
    // objects are cleared here.
    for (auto& f : activeFood) f->Object = nullptr;
    // Nothing of the food outlives the kitchen: the links that hold the trees together go.
    for (FoodList* list : {&activeFood, &tableFood, &toolFood, &liquidFood, &cachedFood})
        for (auto& f : *list) f->ReleaseTree();
    if (selectedFood)
        for (auto& f : *selectedFood) f->ReleaseTree();
    // ownTemplate_ is set only when Template built the prefab itself. A prefab assigned from
    // elsewhere is forgotten below but not destroyed.
    if (ownTemplate_) engine::Object::Destroy(ownTemplate_);
    ownTemplate_ = nullptr;
    FoodPrefab = nullptr;
}

void FoodController::Update() {
    // The kitchen's touch manager starts a little after the scene; food answers once it is there.
    RegisterTouches();
    // The top of the render range is put back every frame, so a value lowered during one frame
    // does not carry into the next.
    TopRenderQueue = MaxRenderQueue;
}

void FoodController::LateUpdate() { DrawAll(); }

// --- Making food ---

std::shared_ptr<FoodInstance> FoodController::CreateFoodInstance(const engine::Ref<FoodBlueprint>& blueprint) {
    // The counter advances before it is used, so each instance made here gets a number one above
    // the last. If it stands at 7, the next food gets 8.
    ++nextInstanceID;
    return FoodInstance::Create(blueprint, nextInstanceID, true);
}

// Builds the template on first use and hands the same object out afterwards. Both spawn functions
// write to its shape before copying it, so the template holds the settings of the latest spawn.
engine::Ref<engine::GameObject> FoodController::Template() {
    if (FoodPrefab) return FoodPrefab;
    // The food template: the object, its body, shape and the food component with its box.
    auto go = engine::GameObject::Create("Food");
    // The template stays inactive, which is why the spawn functions switch each copy on
    // themselves.
    go->SetActive(false);
    go->AddComponent<FoodBody>();
    go->AddComponent<FoodShape>();
    go->AddComponent<engine::BoxCollider>();
    go->AddComponent<FoodDrag>();
    go->AddComponent<FoodGameObject>();
    // The template is kept across scene loads, so it has to be destroyed by hand, as OnDestroy
    // does.
    engine::Object::DontDestroyOnLoad(go);
    FoodPrefab = go;
    ownTemplate_ = go;
    return FoodPrefab;
}

// Spawns with the scale given by the caller and passes newBody on to Init, for food whose native
// body may already exist. It does not ask the spawn scale handlers or tell the spawn listeners,
// and it leaves the lists to the caller.
FoodGameObject* FoodController::InstanceFoodObjectWithBody(const std::shared_ptr<FoodInstance>& instance,
                                                           const engine::Vector3& position,
                                                           const engine::Quaternion& rotation,
                                                           const engine::Vector3& scale, bool fromKnownPosition,
                                                           int layer, bool quickInit, B2Handle newBody) {
    if (!instance) return nullptr;
    float z = engine::Quat::ToEuler(rotation).z;
    // Brings a negative angle into the positive turn, so -30 becomes 330.
    if (z < 0.0f) z += 360.0f;
    auto prefab = Template();
    const FoodToolSettings* tool = FoodToolContext::Tool();
    // The group is set on the prefab before Instantiate so that the copy starts with it. In Box2D,
    // fixtures that share a negative group do not collide, while 0 leaves the choice to the
    // category and mask bits. With no tool, or one without inner collision, the group is -1. With
    // inner collision it is -1 if attaching is on and 0 if not.
    if (auto s = prefab->GetComponent<FoodShape>())
        s->groupIndex = !(tool && tool->AllowFoodInnerCollision) ? -1 : (tool->AttachingFoodEnabled ? -1 : 0);
    auto go = engine::Object::Instantiate(prefab, position, AboutDepth(z));
    go->SetActive(true);
    auto fgo = go->GetComponent<FoodGameObject>();
    if (!fgo) fgo = go->AddComponent<FoodGameObject>();
    // Instance and object are linked both ways before Init runs, so code reached from Init can go
    // from either one to the other.
    instance->Object = fgo.get();
    fgo->Instance = instance;
    go->transform()->SetLocalScale(scale);
    fgo->Init(instance, scale, quickInit, newBody, fromKnownPosition, layer);
    return fgo.get();
}

// The usual way to give an instance a game object. It does not touch the lists, so callers such as
// CreateFood and Restore add the food themselves.
FoodGameObject* FoodController::InstanceFoodObject(const std::shared_ptr<FoodInstance>& instance,
                                                   const engine::Vector3& position, const engine::Quaternion& rotation,
                                                   bool quickInit, bool fromKnownPosition, int layer) {
    if (!instance) return nullptr;
    float s = 1.0f;
    // Only the handler added last is asked for the scale; those before it are passed over.
    if (!OnComputeFoodSpawnScale.empty() && OnComputeFoodSpawnScale.back())
        s = OnComputeFoodSpawnScale.back()(*instance);
    // A scale that is not finite, is zero or is negative falls back to 1, so a handler's bad
    // result cannot collapse or mirror the food.
    if (!std::isfinite(s) || s <= 0.0f) s = 1.0f;
    float z = engine::Quat::ToEuler(rotation).z;
    if (z < 0.0f) z += 360.0f;
    auto prefab = Template();
    const FoodToolSettings* tool = FoodToolContext::Tool();
    if (auto shape = prefab->GetComponent<FoodShape>())
        shape->groupIndex = !(tool && tool->AllowFoodInnerCollision) ? -1 : (tool->AttachingFoodEnabled ? -1 : 0);
    auto go = engine::Object::Instantiate(prefab, position, AboutDepth(z));
    go->SetActive(true);
    // On this path the prefab must already carry a FoodGameObject, as the one built by Template
    // does.
    auto fgo = go->GetComponent<FoodGameObject>();
    instance->Object = fgo.get();
    fgo->Instance = instance;
    fgo->Init(instance, engine::Vector3(s), quickInit, nullptr, fromKnownPosition, layer);
    // The loop runs over a copy, so a handler may add or remove listeners while it is being
    // called.
    const auto handlers = OnFoodGameObjectSpawned;
    for (const auto& h : handlers)
        if (h) h(*fgo);
    return fgo.get();
}

// Adds the food at the back of the lists before its object exists, then passes on the touch, and
// checks the limit last so that the new food is counted. CheckMaxFood drops from the front, so
// older food goes first.
FoodGameObject* FoodController::CreateTableFood(const std::shared_ptr<FoodInstance>& instance,
                                                const GamesKit::Zuduze::STTouchRef& touch,
                                                const engine::Vector3& position, float rot, int layer) {
    if (!instance) return nullptr;
    activeFood.push_back(instance);
    tableFood.push_back(instance);
    FoodGameObject* fgo = InstanceFoodObject(instance, position, AboutDepth(rot), false, false, layer);
    if (fgo && touch && fgo->drag) fgo->drag->OnTouchPress(touch, nullptr);
    CheckMaxFood();
    return fgo;
}

// Works like CreateTableFood, but the current tool chooses the list and the object's validity is
// checked before the limit.
FoodGameObject* FoodController::CreateFood(const std::shared_ptr<FoodInstance>& instance,
                                           const GamesKit::Zuduze::STTouchRef& touch, const engine::Vector3& position,
                                           const engine::Quaternion& rotation, bool quickInit, bool fromKnownPosition,
                                           int layer) {
    if (!instance) return nullptr;
    // Only a tool with the character view puts new food on the table. Any other tool, or none at
    // all, sends it to toolFood.
    const FoodToolSettings* tool = FoodToolContext::Tool();
    (tool && tool->IsCharacterView ? tableFood : toolFood).push_back(instance);
    activeFood.push_back(instance);
    FoodGameObject* fgo = InstanceFoodObject(instance, position, rotation, quickInit, fromKnownPosition, layer);
    if (fgo && touch && fgo->drag) fgo->drag->OnTouchPress(touch, nullptr);
    if (fgo) fgo->CheckValidObject();
    CheckMaxFood();
    return fgo;
}

// Registers food around a given native body. Unlike CreateFood it takes no touch and does not
// check the limits, so a caller that adds several pieces can do so once after the last.
FoodGameObject* FoodController::CreateFoodFromBody(const std::shared_ptr<FoodInstance>& instance,
                                                   const engine::Vector3& position, const engine::Quaternion& rotation,
                                                   const engine::Vector3& scale, bool fromKnownPosition, int layer,
                                                   B2Handle newBody) {
    if (!instance) return nullptr;
    const FoodToolSettings* tool = FoodToolContext::Tool();
    (tool && tool->IsCharacterView ? tableFood : toolFood).push_back(instance);
    activeFood.push_back(instance);
    return InstanceFoodObjectWithBody(instance, position, rotation, scale, fromKnownPosition, layer, false, newBody);
}

// Works out where a food should start without leaving it moved. A known position skips the
// clamping to walls and ground, but the position handler is still asked.
engine::Vector2 FoodController::SolveSpawnPoint(FoodGameObject& fgo, bool fromKnownPosition, bool) const {
    engine::Vector2 p(fgo.transform()->position());
    if (!fromKnownPosition) {
        const FoodToolSettings* tool = FoodToolContext::Tool();
        // Bounds the tool does not give default to a ground at 0 and walls at -1000 and 1000.
        const float ground = tool && tool->GroundY ? *tool->GroundY : 0.0f;
        const float left = tool && tool->LeftWallX ? *tool->LeftWallX : -1000.0f;
        const float right = tool && tool->RightWallX ? *tool->RightWallX : 1000.0f;
        const float r = fgo.TestRadius;
        // Keeps the whole test circle inside. With walls at -10 and 10 and a radius of 2, an x of
        // -11 becomes -8. If the walls are closer together than the circle is wide, the right wall
        // wins because it is applied last.
        p.x = std::max(p.x, left + r);
        p.x = std::min(p.x, right - r);
        p.y = std::max(p.y, ground + r);
    }
    if (!OnComputeFoodSpawnPosition.empty() && OnComputeFoodSpawnPosition.back()) {
        auto t = fgo.transform();
        // The handler takes only the food object, so the object is put at the clamped point for
        // the call and moved back afterwards. Without the move back, asking for a point would
        // shift the food.
        const engine::Vector3 was = t->position();
        t->SetPosition({p.x, p.y, 0.0f});
        const engine::Vector3 q = OnComputeFoodSpawnPosition.back()(fgo);
        t->SetPosition(was);
        return {q.x, q.y};
    }
    return p;
}

// --- Selection and lists ---

void FoodController::SelectFood(FoodInstance* f) {
    if (!f) return;
    selectedFood = std::make_unique<FoodList>();
    for (const auto& a : activeFood)
        if (a->OriginInstanceID == f->OriginInstanceID) selectedFood->push_back(a);
}

// Adds an origin group to the selection without listing a food twice. Even for null it leaves a
// selection list behind, possibly empty.
void FoodController::AddSelectFood(FoodInstance* f) {
    if (!selectedFood) selectedFood = std::make_unique<FoodList>();
    if (!f) return;
    for (const auto& a : activeFood)
        if (a->OriginInstanceID == f->OriginInstanceID && !Contains(*selectedFood, a.get())) selectedFood->push_back(a);
}

// Adds the whole origin group of each food a finger holds, so slices nobody touches come along
// with the held one.
void FoodController::AddSelectAllTouchedFood() {
    if (!selectedFood) selectedFood = std::make_unique<FoodList>();
    const FoodList snapshot = activeFood;
    for (const auto& a : snapshot)
        if (a->Object && a->Object->drag && a->Object->drag->HoldsTouch()) AddSelectFood(a.get());
}

// Falls back on the oldest active food, and only when nothing is selected.
void FoodController::ForceSelectFood() {
    if ((!selectedFood || selectedFood->empty()) && !activeFood.empty()) SelectFood(activeFood.front().get());
}

// Takes the selection out of tableFood only. The foods stay active and selected.
void FoodController::RemoveSelectedFoodFromTable() {
    if (!selectedFood) return;
    for (const auto& f : *selectedFood) Erase(tableFood, f.get());
}

// Shared end of the two restore functions. It needs a selection, with a position and an angle for
// each food in it. The foods must have left activeFood and toolFood beforehand, since they are
// appended without a look for duplicates.
void FoodController::Restore(const std::vector<engine::Vector3>& positions, const std::vector<float>& angles,
                             bool randomPush) {
    // Works on a copy, because spawning runs handlers that may change the selection.
    const FoodList selected = *selectedFood;
    for (size_t i = 0; i < selected.size(); ++i) {
        const auto& f = selected[i];
        FoodGameObject* fgo = InstanceFoodObject(f, positions[i], AboutDepth(angles[i]), true, false, FoodLayer);
        activeFood.push_back(f);
        toolFood.push_back(f);
        if (randomPush && fgo) {
            // The push has a random length from 100 to 200 and a direction drawn from the full
            // circle in radians.
            const float length = engine::Random::Range(100.0f, 200.0f);
            const float a = engine::Random::Range(0.0f, 6.2831853f);
            fgo->PushBody({std::cos(a) * length, std::sin(a) * length});
        }
    }
    // The limit is checked once all foods are back, not after each one. The selection is then used
    // up, so a second restore does nothing until food is selected again.
    CheckMaxFood();
    selectedFood.reset();
}

// The x and y offsets are drawn separately, so the points fill a square with sides of twice the
// radius around the position. An empty selection returns early, as Restore relies on.
void FoodController::RestoreSelectedFoodToToolCircular(const engine::Vector3& position, float radius, bool randomPush,
                                                       bool) {
    if (!selectedFood || selectedFood->empty()) return;
    std::vector<engine::Vector3> at;
    std::vector<float> angles;
    for (size_t i = 0; i < selectedFood->size(); ++i) {
        at.push_back(position + engine::Vector3(engine::Random::Range(-radius, radius),
                                                engine::Random::Range(-radius, radius), 0.0f));
        angles.push_back(engine::Random::Range(-30.0f, 30.0f));
    }
    Restore(at, angles, randomPush);
}

void FoodController::RestoreSelectedFoodToToolLinear(const engine::Vector3& position, const engine::Vector3& line,
                                                     bool randomPush) {
    if (!selectedFood || selectedFood->empty()) return;
    const float n = static_cast<float>(selectedFood->size());
    // Few foods use only part of the line and ten or more use all of it. Four foods give a spread
    // of 0.4, so they start 0.2 of the line before the centre and step by 0.1, landing at -0.2,
    // -0.1, 0 and 0.1.
    const float spread = std::clamp(n / 10.0f, 0.0f, 1.0f);
    std::vector<engine::Vector3> at;
    std::vector<float> angles;
    engine::Vector3 p = position - line * spread / 2.0f;
    for (size_t i = 0; i < selectedFood->size(); ++i) {
        at.push_back(p);
        p += line * spread / n;
        angles.push_back(engine::Random::Range(-30.0f, 30.0f));
    }
    Restore(at, angles, randomPush);
}

// Rebuilds the table after a tool. Table food returns to the pose stored on its instance, then
// food from the tool and the tray is laid out along the line and joins the table list.
void FoodController::RestoreToolFoodToTable(const engine::Vector3& position, const engine::Vector3& line) {
    const FoodList table = tableFood;
    for (const auto& f : table) {
        InstanceFoodObject(f, f->ObjectPositions, f->ObjectRotation, true, false, FoodLayer);
        activeFood.push_back(f);
    }
    const float n = static_cast<float>(toolFood.size() + cachedFood.size());
    const float spread = std::clamp(n / 10.0f, 0.0f, 1.0f);
    engine::Vector3 at = position - line * spread / 2.0f;
    // With nothing to bring back, n is 0 and the division would not give a usable step, so the
    // step is zero.
    const engine::Vector3 step = n > 0.0f ? line * spread / n : engine::Vector3(0.0f);
    // Both lists are copied and emptied before spawning, because SpawnFoodAtTop files each food
    // under tableFood and it must not stay in its old list as well.
    const FoodList fromTool = toolFood, fromTray = cachedFood;
    toolFood.clear();
    cachedFood.clear();
    for (const auto& f : fromTool) {
        SpawnFoodAtTop(f, at, step);
        // The eater looks at each food brought back, and reacts after its short delay.
        if (f->Object) EaterHooks::TellSpawnFoodDelayed(*f->Object);
    }
    for (const auto& f : fromTray) SpawnFoodAtTop(f, at, step);
    CheckMaxFood();
}

// Moves the caller's point on by one step, so successive calls lay the foods side by side. The
// food joins activeFood before SelectFood runs, since the selection is gathered from that list.
// After a run of calls, the last food's origin group is the one left selected.
void FoodController::SpawnFoodAtTop(const std::shared_ptr<FoodInstance>& f, engine::Vector3& at,
                                    const engine::Vector3& step) {
    InstanceFoodObject(f, at, AboutDepth(engine::Random::Range(-35.0f, 35.0f)), true, false, FoodLayer);
    tableFood.push_back(f);
    activeFood.push_back(f);
    at += step;
    SelectFood(f.get());
}

// Selects by the receiver's root, not the receiver, because the receiver may itself be a piece
// attached to another food.
void FoodController::AttachFoodToFood(FoodInstance* receiver, FoodInstance* attached, const engine::Vector2& position,
                                      float angle) {
    if (!receiver) return;
    receiver->AttachFood(attached, {position.x, position.y, 0.0f}, angle);
    LastInteractedFoodInstance = receiver;
    SelectFood(receiver->rootFoodInstance);
}

// Takes the food out of the selection and the active, table and tool lists, then destroys its
// native side. liquidFood and cachedFood are left alone. The caller must hold a shared reference,
// since the food is still used after the lists let go.
void FoodController::ClearFoodInstance(FoodInstance* f) {
    if (!f) return;
    if (selectedFood) Erase(*selectedFood, f);
    Erase(activeFood, f);
    Erase(tableFood, f);
    Erase(toolFood, f);
    f->RootDestroyInB2D();
}

// Removes a food's object and, unless the tree is to be kept, the links of its tree as well. A
// second call for the same food returns at once, because the first one cleared the instance's
// Object.
void FoodController::DestroyFoodGameObject(FoodGameObject* fgo, bool keepTree) {
    if (!fgo || !fgo->Instance || !fgo->Instance->Object) return;
    // This reference keeps the instance alive after the lists have dropped it.
    std::shared_ptr<FoodInstance> instance = fgo->Instance;
    fgo->destroying = true;
    ClearFoodInstance(instance.get());
    // Compares the root's object, so the last touched piece is also forgotten when it was only
    // attached to this food. This has to come before Object is cleared below.
    if (LastInteractedFoodInstance && LastInteractedFoodInstance->rootFoodInstance &&
        LastInteractedFoodInstance->rootFoodInstance->Object == fgo)
        LastInteractedFoodInstance = nullptr;
    engine::Object::Destroy(fgo->gameObject());
    instance->Object = nullptr;
    const auto handlers = OnFoodGameObjectDestroyed;
    for (const auto& h : handlers)
        if (h) h(*instance);
    // A food in the tray has lost its object but is still wanted, so its tree is kept for a later
    // respawn.
    if (!keepTree && !Contains(cachedFood, instance.get())) instance->ReleaseTree();
}

// Takes the food off the active list before it falls, so it no longer counts towards the limits or
// is found by the hit tests. The table and tool lists are not changed here.
void FoodController::MakeFoodFallDown(FoodGameObject* fgo) {
    if (!fgo) return;
    if (fgo->Instance) Erase(activeFood, fgo->Instance.get());
    fgo->FallDown();
}

// Applies two limits in turn. The tool's own limit counts separate foods or origins and runs only
// when it is below the table's. The table limit then drops whole origin groups until the total
// fits. Surplus food goes to the tray if the tool absorbs it, and otherwise falls.
void FoodController::CheckMaxFood() {
    const FoodToolSettings* tool = FoodToolContext::Tool();
    const bool absorb = tool && tool->AbsorbExtraFoodPieces && FoodToolContext::AbsorbIntoTray();
    // Without a tool this equals MaxTableFood, so the tool pass below is skipped.
    const int m = tool ? tool->MaxFoodOriginsOnTool : MaxTableFood;
    auto dropOne = [&](FoodGameObject* fgo) {
        if (absorb) FoodToolContext::AbsorbIntoTray()(*fgo);
        else fgo->FallDown();
    };
    if (m < MaxTableFood) {
        // Surplus is collected first and dropped afterwards, so the walk over activeFood is not
        // disturbed by what dropping does to the list.
        std::vector<FoodGameObject*> surplus;
        if (tool && tool->CountFoodOriginsPerSeparate) {
            // The oldest foods are at the front and go first. With 7 active and a limit of 5,
            // entries 0 and 1 are surplus.
            const int n = static_cast<int>(activeFood.size()) - m;
            for (int i = 0; i < n; ++i)
                if (activeFood[i]->Object) surplus.push_back(activeFood[i]->Object);
        } else {
            // Here all slices of one origin count as one. The walk starts at the newest food, so
            // the newest origins fill the allowance first, and a slice whose origin is already
            // kept stays too.
            std::set<int> origins;
            for (size_t i = activeFood.size(); i-- > 1;) {
                const int id = activeFood[i]->OriginInstanceID;
                if (origins.count(id) || static_cast<int>(origins.size()) < m) origins.insert(id);
                else if (activeFood[i]->Object) surplus.push_back(activeFood[i]->Object);
            }
        }
        for (FoodGameObject* fgo : surplus)
            if (!fgo->falling) dropOne(fgo);
    }
    // Each round takes the oldest food (and its origin group) off the screen list, so it ends.
    while (ComputeTotalFood() > MaxTableFood && !activeFood.empty()) {
        // A shared copy is needed, as the tray or the fall may remove the list's own reference
        // while the food is still in use.
        std::shared_ptr<FoodInstance> f = activeFood.front();
        const size_t before = activeFood.size();
        if (absorb && f->Object) {
            FoodToolContext::AbsorbIntoTray()(*f->Object);
            // A tray that kept the food on screen would hold the loop; it falls instead.
            if (activeFood.size() == before && !activeFood.empty() && activeFood.front() == f) {
                engine::Debug::LogWarning("Food limit: the tray kept a food on screen; it falls instead");
                if (f->Object) MakeFoodFallDown(f->Object);
                Erase(activeFood, f.get());
            }
        } else {
            const int id = f->OriginInstanceID;
            // The group is walked on a copy, because MakeFoodFallDown erases from activeFood
            // during the loop.
            const FoodList group = activeFood;
            for (const auto& g : group) {
                if (g->OriginInstanceID != id) continue;
                if (g->Object) MakeFoodFallDown(g->Object);
                else Erase(activeFood, g.get());
                Erase(tableFood, g.get());
                Erase(toolFood, g.get());
            }
        }
    }
}

// Counts only foods with a game object, and passes on the number of pieces in each tree, so
// combined food is judged by its pieces.
int FoodController::ComputeTotalFood() const {
    std::vector<int> pieces;
    for (const auto& f : activeFood)
        if (f->Object) pieces.push_back(f->RootCountInstances());
    return TableFoodCount(pieces);
}

// Limits the slices of one origin, looking from the newest. The given instance is not dropped
// itself, and the slices to drop are gathered before the first one falls.
void FoodController::CheckMaxSlices(FoodInstance* instance) {
    if (!instance) return;
    int count = 1;
    std::vector<FoodGameObject*> drop;
    for (size_t i = activeFood.size(); i-- > 1;) {
        const auto& f = activeFood[i];
        if (f->OriginInstanceID != instance->OriginInstanceID || !f->Object) continue;
        ++count;
        if (f.get() != instance && count > MaxSlicesPerFood) drop.push_back(f->Object);
    }
    for (FoodGameObject* fgo : drop) fgo->FallDown();
}

// Does nothing without a tray handler. It goes from newest to oldest over a copy, and tests Object
// at each turn, so a food that lost its object during an earlier call is skipped.
void FoodController::SendAllFoodToTray(FoodInstance* ignore) {
    const auto& absorb = FoodToolContext::AbsorbIntoTray();
    if (!absorb) return;
    const FoodList snapshot = activeFood;
    for (size_t i = snapshot.size(); i-- > 0;)
        if (snapshot[i].get() != ignore && snapshot[i]->Object) absorb(*snapshot[i]->Object);
}

// Runs over a copy, so a release that changes activeFood does not upset the loop.
void FoodController::ReleaseAllActiveFood(bool forget) {
    const FoodList snapshot = activeFood;
    for (const auto& f : snapshot)
        if (f->Object && f->Object->drag) f->Object->drag->ReleaseTouch(forget);
}

// Takes the food out of toolFood in either case, but makes it liquid only once: a food already in
// liquidFood returns before MakeLiquid.
void FoodController::MoveToLiquidFood(const std::shared_ptr<FoodInstance>& f) {
    if (!f) return;
    Erase(toolFood, f.get());
    if (Contains(liquidFood, f.get())) return;
    f->MakeLiquid();
    liquidFood.push_back(f);
}

// Once a food has left this list, DestroyFoodGameObject no longer spares its tree.
void FoodController::UnCacheFoodInstance(FoodInstance* f) { Erase(cachedFood, f); }
void FoodController::RemoveFromTableFood(FoodInstance* f) { Erase(tableFood, f); }

// The result can be null even when there is active food, since an active instance may have no
// object.
FoodGameObject* FoodController::GetRandomActiveFood() const {
    if (activeFood.empty()) return nullptr;
    const int n = static_cast<int>(activeFood.size());
    const int i = n == 1 ? 0 : engine::Random::Range(0, n - 1);
    return activeFood[static_cast<size_t>(std::clamp(i, 0, n - 1))]->Object;
}

bool FoodController::InActive(const FoodInstance* f) const { return Contains(activeFood, f); }

// The front on screen is the back of the list, because DrawAll goes through it in order. The move
// also makes this food the last that the table limit reaches.
void FoodController::MoveToFront(FoodGameObject* fgo) {
    if (!fgo || !fgo->Instance || !InActive(fgo->Instance.get())) return;
    std::shared_ptr<FoodInstance> f = fgo->Instance;
    Erase(activeFood, f.get());
    activeFood.push_back(f);
}

// --- Tool swaps ---

void FoodController::OnToolLoaded() {
    // Looks for an existing listener first, so loading several tools in a row does not register
    // this one again.
    if (!B2DCollisionManager::ListenerFor(food)) B2DCollisionManager::AddOnCollisionListener(food, this);
}

// Has to run while the objects still exist, as OnToolDestroyed clears them. Only the character
// view saves its table food.
void FoodController::OnToolWillBeDestroyed() {
    const FoodToolSettings* tool = FoodToolContext::Tool();
    if (!tool || !tool->IsCharacterView) return;
    for (const auto& f : tableFood) f->SaveObjectData();
}

// Destroys objects and native bodies but keeps the instances in the table, tool and tray lists,
// from which RestoreToolFoodToTable builds them again. That is why no tree is released here and
// the destroyed listeners are not told.
void FoodController::OnToolDestroyed() {
    const FoodList snapshot = activeFood;
    for (const auto& f : snapshot) {
        if (FoodGameObject* o = f->Object) {
            o->destroying = true;
            f->RootDestroyInB2D();
            engine::Object::Destroy(o->gameObject());
            f->Object = nullptr;
        }
    }
    activeFood.clear();
}

// --- Touch, hit tests and lookups ---

FoodGameObject* FoodController::PickUp(const GamesKit::Zuduze::STTouchRef& touch, const engine::Ray& ray) {
    const FoodToolSettings* tool = FoodToolContext::Tool();
    if (activeFood.empty() || (tool && !tool->AllowFoodDrag)) return nullptr;
    FoodGameObject* best = nullptr;
    engine::Collider* bestCollider = nullptr;
    int bestQueue = -1;
    for (const auto& hit : engine::Physics::SphereCastAll(ray, fingerSize, 1000.0f, 1 << FoodLayer)) {
        FoodGameObject* fgo = FoodOnCollider(hit.collider());
        if (!fgo || !fgo->drag || fgo->eating) continue;
        // A floating food is still open to a new finger until its drag holds all the touches it
        // can.
        if (fgo->floating && fgo->drag->HoldsAllTouches()) continue;
        // Only a lower queue is passed over, so on a tie the later hit wins. The distance along
        // the ray plays no part.
        if (fgo->LastRenderQueue < bestQueue) continue;
        best = fgo;
        bestCollider = hit.collider().get();
        bestQueue = fgo->LastRenderQueue;
        // Set for each better candidate, so after the loop it belongs to the food that was picked.
        LastInteractedFoodInstance = fgo->Instance.get();
    }
    if (best) best->drag->OnTouchPress(touch, bestCollider);
    return best;
}

// Finds the top-most food crossed by the segment from a to b, leaving out floating food. Equal
// ends give no direction to cast in, so they return null.
FoodGameObject* FoodController::HitTestLine(const engine::Vector3& a, const engine::Vector3& b) const {
    if (activeFood.empty() || a == b) return nullptr;
    const engine::Ray ray(a, b - a);
    FoodGameObject* best = nullptr;
    for (const auto& hit : engine::Physics::RaycastAll(ray, glm::length(b - a), 1 << FoodLayer)) {
        FoodGameObject* fgo = FoodOnCollider(hit.collider());
        if (!fgo || fgo->floating) continue;
        if (!best || fgo->LastRenderQueue >= best->LastRenderQueue) best = fgo;
    }
    return best;
}

// Picks as HitTestLine does, by draw order, but reaches 1000 along the ray and can leave out one
// food.
FoodGameObject* FoodController::HitTestRay(const engine::Ray& ray, const FoodGameObject* ignore) const {
    if (activeFood.empty()) return nullptr;
    FoodGameObject* best = nullptr;
    for (const auto& hit : engine::Physics::RaycastAll(ray, 1000.0f, 1 << FoodLayer)) {
        FoodGameObject* fgo = FoodOnCollider(hit.collider());
        if (!fgo || fgo == ignore || fgo->floating) continue;
        if (!best || fgo->LastRenderQueue >= best->LastRenderQueue) best = fgo;
    }
    return best;
}

// Casts along z from 500 before the point to 500 beyond it, so food is found whatever its depth in
// that range. For a point at z 0 this covers -500 to 500. The nearest food wins here, not the one
// drawn on top, and floating food counts.
FoodGameObject* FoodController::HitTestPointFoodGo(const engine::Vector3& pos, const FoodGameObject* ignore) const {
    const engine::Vector3 forward(0.0f, 0.0f, 1.0f);
    auto hits = engine::Physics::RaycastAll(engine::Ray(pos - 500.0f * forward, forward), 1000.0f, 1 << FoodLayer);
    std::sort(hits.begin(), hits.end(), [](const auto& x, const auto& y) { return x.distance() < y.distance(); });
    for (const auto& hit : hits) {
        FoodGameObject* fgo = FoodOnCollider(hit.collider());
        if (fgo && fgo != ignore) return fgo;
    }
    return nullptr;
}

// Finds which piece of a combined food lies under the point. Hits on other foods are skipped, so
// food lying in front does not hide the wanted one. A null onObject gives null.
FoodInstance* FoodController::HitTestPointInstance(const engine::Vector3& pos, const FoodGameObject* onObject) const {
    const engine::Vector3 forward(0.0f, 0.0f, 1.0f);
    auto hits =
        engine::Physics::SphereCastAll(engine::Ray(pos - 500.0f * forward, forward), 0.05f, 1000.0f, 1 << FoodLayer);
    std::sort(hits.begin(), hits.end(), [](const auto& x, const auto& y) { return x.distance() < y.distance(); });
    for (const auto& hit : hits) {
        FoodGameObject* fgo = FoodOnCollider(hit.collider());
        if (fgo && fgo == onObject) return fgo->FindFoodInstanceForCollider(hit.collider().get());
    }
    return nullptr;
}

// Asks each active food's own sphere test instead of the engine's colliders. Results follow the
// order of activeFood, not the distance.
std::vector<FoodGameObject*> FoodController::SphereCastAll(const engine::Ray& r, float radius,
                                                           const FoodGameObject* ignored, bool oneResult) const {
    std::vector<FoodGameObject*> out;
    for (const auto& f : activeFood) {
        FoodGameObject* fgo = f->Object;
        if (!fgo || fgo == ignored || !fgo->SphereCastTest(r, radius)) continue;
        out.push_back(fgo);
        if (oneResult) break;
    }
    return out;
}

// Returns the first match in list order, which need not be the nearest.
FoodGameObject* FoodController::SphereCast(const engine::Ray& r, float radius, const FoodGameObject* ignored) const {
    auto all = SphereCastAll(r, radius, ignored, true);
    return all.empty() ? nullptr : all.front();
}

FoodGameObject* FoodController::GetFoodGoByFixture(B2Handle fixture) const {
    if (!fixture) return nullptr;
    B2Handle b = B2D::GetBody(fixture);
    for (const auto& f : activeFood)
        if (f->Object && f->Object->NativeBody() == b) return f->Object;
    return nullptr;
}

// Matches the body reported by each instance and returns the object of its root, so for a combined
// food the caller gets the object that carries the whole tree.
FoodGameObject* FoodController::GetFoodGoWithFixture(B2Handle fixture) const {
    B2Handle b = fixture ? B2D::GetBody(fixture) : nullptr;
    // A null body is turned away, since it would equal the body of an instance that has none.
    if (!b) return nullptr;
    for (const auto& f : activeFood)
        if (reinterpret_cast<B2Handle>(f->GetB2DBody()) == b) return f->rootFoodInstance->Object;
    return nullptr;
}

// Stops at the first overlapping food in list order. The two points are written only on a hit and
// otherwise keep the caller's values.
FoodGameObject* FoodController::HitTestObject(FoodGameObject* foodGo, engine::Vector2& pointA,
                                              engine::Vector2& pointB) const {
    if (!foodGo || !foodGo->NativeBody()) return nullptr;
    for (const auto& f : activeFood) {
        FoodGameObject* o = f->Object;
        if (!o || o == foodGo || !o->NativeBody()) continue;
        B2Vec2 a{}, b{};
        if (B2D::TestOverLap(foodGo->NativeBody(), o->NativeBody(), &a, &b)) {
            pointA = {a.x, a.y};
            pointB = {b.x, b.y};
            return o;
        }
    }
    return nullptr;
}

bool FoodController::CheckFoodOverlap(FoodGameObject* a, FoodGameObject* b) const {
    if (!a || !b || !a->NativeBody() || !b->NativeBody()) return false;
    B2Vec2 pa{}, pb{};
    return B2D::TestOverLap(a->NativeBody(), b->NativeBody(), &pa, &pb);
}

// --- Physics callbacks ---

bool FoodController::OnContactFilter(B2Handle fixtureA, B2Handle fixtureB) {
    B2Handle bodyA = B2D::GetBody(fixtureA), bodyB = B2D::GetBody(fixtureB);
    const int32_t ua = bodyA ? B2D::GetUserData(bodyA) : 0;
    const int32_t ub = bodyB ? B2D::GetUserData(bodyB) : 0;
    if (ua == food && ub == food) {
        FoodGameObject *a = nullptr, *b = nullptr;
        for (const auto& f : activeFood) {
            FoodGameObject* o = f->Object;
            if (!o || o->floating) continue;
            if (o->NativeBody() == bodyA) a = o;
            if (o->NativeBody() == bodyB) b = o;
            if (a && b) break;
        }
        // Both trees together must fit the limit before an attachment is offered. With a limit of
        // 10, 6 and 4 pieces pass while 6 and 5 do not. Pairs within one object are left out.
        if (a && b && a != b &&
            a->Instance->RootCountInstances() + b->Instance->RootCountInstances() <= MaxPiecesPerCombination) {
            // Each drag gets its own fixture first and the other food's second, hence the swapped
            // order in the second call.
            if (a->drag && a->drag->IsLookingForAttachment()) a->drag->OnCollidingWithFood(fixtureA, fixtureB);
            if (b->drag && b->drag->IsLookingForAttachment()) b->drag->OnCollidingWithFood(fixtureB, fixtureA);
        }
    }
    return ua != ub;
}

// Turns a new contact into sounds and a call to the listeners. Each body reacts once per kind of
// surface until DrawAll clears the record, which keeps a food that jitters against a wall from
// repeating its sound.
void FoodController::OnCollisionBegin(int32_t, int32_t otherIndex, B2DCollisionData& data) {
    if (otherIndex < 0) {
        engine::Debug::Log("Other index was " + std::to_string(otherIndex));
        return;
    }
    auto& played = playedSounds_[data.thisBody];
    if (std::find(played.begin(), played.end(), otherIndex) != played.end()) return;
    // The kind is noted before the speed is looked at, so a gentle touch also uses up this body's
    // turn for that kind.
    played.push_back(otherIndex);
    // This test must come before the count is read, as otherIndex is used as an index into the
    // array of sound counts.
    if (otherIndex >= kSoundKinds) return;
    if (indexSoundTypes[otherIndex] >= maxTypeSounds) return;
    ++indexSoundTypes[otherIndex];
    for (const auto& f : activeFood) {
        FoodGameObject* o = f->Object;
        if (!o || !o->NativeBody() || o->NativeBody() != data.thisBody) continue;
        if (o->floating) return;
        // The food's speed as it struck: by the time listeners hear of the contact the step has
        // stopped it.
        const B2Vec2 v = data.thisVelocity;
        const float speed = std::sqrt(v.x * v.x + v.y * v.y);
        // Contacts at a speed of 5 or less make no sound and are not reported. Above that the
        // volume rises evenly: 15 gives 0.5, and 25 or more gives 1.
        if (speed <= 5.0f) return;
        const float volume = std::clamp((speed - 5.0f) / 20.0f, 0.0f, 1.0f);
        // Hitting the container plays nothing, but the listeners below still hear of it.
        if (otherIndex != container) {
            switch (otherIndex) {
            case food: FoodToolContext::Play("FoodHitFood", volume); break;
            case wall: FoodToolContext::Play("FoodHitWall", volume); break;
            case plate: FoodToolContext::Play("FoodHitPlate", volume); break;
            case metal: FoodToolContext::Play("FoodHitMetal", volume); break;
            default: break;
            }
            // A second, quiet sound depends on the squishiness. At 0.75 it is FoodCut at 0.15, at
            // 0.25 it is FoodRoughness at 0.05, and at 0, or with no blueprint, there is none.
            const float q = f->OriginBlueprint ? f->OriginBlueprint->Squishiness : 0.0f;
            if (q > 0.5f) FoodToolContext::Play("FoodCut", 0.1f + 0.1f * std::min((q - 0.5f) * 2.0f, 1.0f));
            else if (q > 0.0f) FoodToolContext::Play("FoodRoughness", 0.1f * std::min(2.0f * q, 1.0f));
        }
        const auto handlers = OnFoodCollision;
        for (const auto& h : handlers)
            if (h) h(*o, static_cast<Box2DCollisionLayers>(otherIndex));
        lastSound = engine::Time::time();
        return;
    }
}

// Draws the active food from oldest to newest with one counter starting at RenderBase. It also
// runs the clock for the collision sounds.
void FoodController::DrawAll() {
    int counter = RenderBase;
    const FoodList snapshot = activeFood;
    for (const auto& f : snapshot)
        if (f->Object) f->Object->Render(counter);
    // More than 0.3 seconds after the last reset, both the per-body record and the per-kind counts
    // are cleared, so OnCollisionBegin may play those sounds again.
    if (engine::Time::time() - playSoundsTime > 0.3f) {
        playSoundsTime = engine::Time::time();
        playedSounds_.clear();
        std::fill(std::begin(indexSoundTypes), std::end(indexSoundTypes), 0);
    }
}

} // namespace Brasko
