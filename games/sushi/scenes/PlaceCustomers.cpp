// The customers in the restaurant scene (see the header): their objects and rigs, the routes, the
// manager, and the hooks that tie them to the counter, the stations and the buttons.
#include "games/sushi/scenes/PlaceCustomers.h"

#include "games/sushi/counter/CounterFurniture.h"
#include "games/sushi/counter/CounterHooks.h"
#include "games/sushi/counter/Meal.h"
#include "games/sushi/counter/PlateStack.h"
#include "games/sushi/counter/Tracking.h"
#include "games/sushi/customers/Character.h"
#include "games/sushi/developer/Marketing.h"
#include "games/sushi/food/Food.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/interface/AudioHubs.h"
#include "games/sushi/interface/AudioManager.h"
#include "games/sushi/interface/GUIManager.h"
#include "games/sushi/paths/PathManager.h"
#include "games/sushi/paths/Spline.h"
#include "games/sushi/scenes/ContentSounds.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/PlaceCounter.h"
#include "games/sushi/scenes/RestaurantScenes.h"
#include "games/sushi/stations/KitchenStations.h"
#include "games/sushi/stations/Station.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/ToolGUI.h"

#include "games/kit/scene/SceneBuilding.h"
#include "games/kit/scene/ScopedAsset.h"
#include "games/kit/sound/SABase.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

namespace Maroki {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using GamesKit::SceneBuilding::Child;

namespace {

// Height of the walks' floor points in the serving station's local space. PlaceCounter sets the
// serving chair and its rigs at the same -2.2, so the two heights have to change together.
constexpr float kCustomerFloor = -2.2f;
constexpr float kCustomerScale = 2.4f;

// Each walk a polyline through world points, walked by its length; a customer's own route is the
// shared one shifted sideways a little, so two customers on screen do not stand in one another.
class PolylineRoutes : public CustomerRoutes {
public:
    // Indexed by the integer value of CustomerWalk and filled by PlaceCustomers with world points.
    // A walk with fewer than two points counts as absent in HasWalk.
    std::array<std::vector<Vector3>, 4> walks;
    // The second index is the customer's id minus one. An entry nobody fills stays null, and Spot
    // hands that null on.
    std::array<std::array<Ref<engine::Transform>, 3>, 4> spots{}; // [spot][customer]

    bool HasWalk(CustomerWalk walk, CharacterID) const override { return Points(walk).size() >= 2; }
    // Turns a distance to walk into the next fraction of the whole walk. On a walk 4 units long,
    // starting at 0.25 and going 1 unit gives 0.25 + 1/4 = 0.5. The result is held within 0 to 1,
    // so a long step stops at the end.
    float NextT(CustomerWalk walk, CharacterID, float start, float length, float) override {
        const float total = Length(walk);
        // Written as a negated test so that a NaN length is caught along with zero. Answering 1
        // reports the walk as finished, and the division below is never made with a zero total.
        if (!(total > 0.0f) || !std::isfinite(length)) return 1.0f;
        return std::clamp(start + length / total, 0.0f, 1.0f);
    }
    Vector3 Position(CustomerWalk walk, CharacterID, float t) override { return At(walk, t); }
    // The heading comes from two points on the walk about 0.1 units apart, one slightly ahead of t
    // and one slightly behind. With a walk of 5 units and t = 0.5 these are 0.51 and 0.49. At t =
    // 1 the front point stays at 1 and the back one is 0.98, so the direction still exists at the
    // end.
    engine::Quaternion Rotation(CustomerWalk walk, CharacterID, float t) override {
        const float total = Length(walk);
        const float ahead = std::min(1.0f, t + (total > 0.0f ? 0.05f / total : 0.0f));
        // The lower bound of 0.1 on the length keeps the step back at no more than the whole walk
        // and avoids dividing by zero when the walk has no length.
        Vector3 d = At(walk, ahead) - At(walk, std::max(0.0f, ahead - 0.1f / std::max(total, 0.1f)));
        // Height is dropped so the customer stays upright on the rise from the floor to the seat.
        d.y = 0.0f;
        // Two coinciding points have no direction, and normalizing a zero vector would give NaN.
        // The identity rotation (w comes first) is returned instead.
        if (glm::length(d) < 1e-5f) return engine::Quaternion(1, 0, 0, 0);
        return engine::Quat::LookRotation(glm::normalize(d));
    }
    Ref<engine::Transform> Spot(CustomerSpot spot, CharacterID id) override {
        // Ids 1 to 3 select entries 0 to 2; any other id gets null rather than an index outside
        // the array.
        const int i = static_cast<int>(id) - 1;
        if (i < 0 || i > 2) return nullptr;
        return spots[static_cast<int>(spot)][i];
    }

private:
    const std::vector<Vector3>& Points(CustomerWalk walk) const { return walks[static_cast<int>(walk)]; }
    // Sums the segments anew on each call, so a changed walk needs no other update. An empty or
    // one-point walk has length 0.
    float Length(CustomerWalk walk) const {
        const auto& p = Points(walk);
        float total = 0.0f;
        for (size_t i = 1; i < p.size(); ++i) total += glm::length(p[i] - p[i - 1]);
        return total;
    }
    // Spends the distance t * length segment by segment until it falls inside one. With segments
    // of 3 and 1 and t = 0.875 the distance is 3.5: the first segment uses 3, and the remaining
    // 0.5 lands halfway along the second.
    Vector3 At(CustomerWalk walk, float t) const {
        const auto& p = Points(walk);
        if (p.empty()) return Vector3(0.0f);
        if (p.size() == 1 || !std::isfinite(t)) return p.front();
        float left = std::clamp(t, 0.0f, 1.0f) * Length(walk);
        for (size_t i = 1; i < p.size(); ++i) {
            const float seg = glm::length(p[i] - p[i - 1]);
            // The seg > 0 test skips doubled points, where left / seg would divide by zero.
            if (left <= seg && seg > 0.0f) return p[i - 1] + (p[i] - p[i - 1]) * (left / seg);
            left -= seg;
        }
        // Reached when rounding leaves a sliver of distance after the last segment, or when all
        // the points coincide.
        return p.back();
    }
};

// The restaurant's own walks and spots, from its path manager: each customer on its own lane.
class PathManagerRoutes : public CustomerRoutes {
public:
    // Held weakly, so the routes do not keep the path manager alive. Each query locks it again;
    // once it is gone there are no walks or spots, and the remaining queries return neutral
    // values.
    explicit PathManagerRoutes(engine::WeakRef<PathManager> paths) : _paths(std::move(paths)) {}

    bool HasWalk(CustomerWalk walk, CharacterID id) const override {
        auto w = Walk(walk);
        return w && w->GetSpline(id);
    }
    // Without a path the answer is 1, the end of the walk, just as PolylineRoutes answers for a
    // walk without length.
    float NextT(CustomerWalk walk, CharacterID id, float start, float length, float step) override {
        auto w = Walk(walk);
        return w ? w->GetNextTbyLenght(id, start, length, step) : 1.0f;
    }
    Vector3 Position(CustomerWalk walk, CharacterID id, float t) override {
        auto w = Walk(walk);
        return w ? w->GetPosition(id, t) : Vector3(0.0f);
    }
    engine::Quaternion Rotation(CustomerWalk walk, CharacterID id, float t) override {
        auto w = Walk(walk);
        return w ? w->GetRotation(id, t) : engine::Quaternion(1, 0, 0, 0);
    }
    Ref<engine::Transform> Spot(CustomerSpot spot, CharacterID id) override {
        // Two steps can fail here, the manager and the spot itself, and either one gives null.
        auto paths = _paths.Lock();
        auto s = paths ? paths->Spot(static_cast<int>(spot)) : nullptr;
        return s ? s->GetPosistion(id) : nullptr;
    }

private:
    Ref<CharacterPath> Walk(CustomerWalk walk) const {
        auto paths = _paths.Lock();
        return paths ? paths->Walk(static_cast<int>(walk)) : nullptr;
    }
    engine::WeakRef<PathManager> _paths;
};

// Loads a customer asset by its key. A missing asset is an expected case, so each caller here
// tests the result and goes on without the part.
template <class T>
Ref<T> Art(const std::string& key, const std::string& resources) {
    return GamesKit::LoadScopedOrBundledAsset<T>(key, resources.c_str());
}

// A joint of the rig by its name, anywhere below it; none when the rig lacks it.
Ref<engine::Transform> RigJoint(const Ref<engine::Transform>& t, const std::string& name) {
    // The search is depth first and looks at a joint before its children, so when a name occurs
    // twice the first one met on the way down wins. The name must match exactly, including case.
    if (!t) return nullptr;
    if (t->gameObject() && t->gameObject()->name() == name) return t;
    for (int i = 0; i < t->childCount(); ++i)
        if (auto found = RigJoint(t->GetChild(i), name)) return found;
    return nullptr;
}

// One of the customer's things (chopsticks, watch, phone, halo) hung on a joint; none when its
// model or the joint is missing.
Ref<engine::Renderer> HangOn(const Ref<engine::Transform>& joint, const std::string& model,
                             const Ref<engine::Material>& material, const std::string& resources,
                             const std::string& name) {
    // Both the mesh and the joint are checked before the child object is made, so a missing one
    // leaves no empty object on the rig.
    auto mesh = Art<engine::Mesh>("Models/" + model + ".mesh", resources);
    if (!joint || !mesh) return nullptr;
    auto go = Child(joint->gameObject(), name);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    auto renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(material);
    return renderer;
}

// What the customer carries and where its reactions come out, on its rig's joints.
void FitOut(const Ref<GameObject>& rig, const Ref<engine::Material>& material, const std::string& resources,
            Character& character) {
    // Needs the character's animator and renderer parts to exist already, which is why
    // PlaceCustomers calls EnsureParts before AddBody. Pivots kept in lists are added only when
    // found, so those lists hold no nulls; the single pivots below may be null.
    auto root = rig->transform();
    auto& anim = *character.characterAnimator;
    for (const char* ear : {"earSmokePivotL", "earSmokePivotR"})
        if (auto j = RigJoint(root, ear)) anim.earSmokePivots.push_back(j);
    if (auto j = RigJoint(root, "sweatPivot")) anim.sweatPivots.push_back(j);
    anim.phoneFlashPivot = RigJoint(root, "phoneFlashPivot");
    anim.mouthPivot = RigJoint(root, "mouthPivot");
    anim.platePivot = RigJoint(root, "platePivot");
    auto& look = *character.characterRenderer;
    if (auto r = HangOn(RigJoint(root, "foodPivot"), "CustomerChopsticks", material, resources, "ChopsticksInHand"))
        look.chopsticksRenderer.push_back(r);
    if (auto r =
            HangOn(RigJoint(root, "pocketPivot"), "CustomerChopsticks", material, resources, "ChopsticksInPocket")) {
        // Upright in the pocket, peeking out above it.
        r->transform()->SetLocalRotation(engine::Quat::Euler(-80.0f, 0.0f, 0.0f));
        r->transform()->SetLocalScale(Vector3(0.7f));
        look.breastpocketChopsticksRenderers.push_back(r);
    }
    // The watch is made from its template at set-up, on the wrist.
    if (auto watch = HangOn(root, "CustomerWatch", material, resources, "WatchTemplate")) {
        // The template hangs on the rig's root and is switched off so that it is not drawn itself.
        // The joint for the real watch is passed on separately as watchPivot, which may be null.
        watch->gameObject()->SetActive(false);
        look.watchTemplate = watch->gameObject();
        look.watchPivot = RigJoint(root, "watchPivot");
    }
    // No reference is kept: the phone simply rides on its joint. The halo below hangs on the same
    // joint, but its renderer is handed over together with a separate locator.
    HangOn(RigJoint(root, "phonePivot"), "CustomerPhone", material, resources, "Phone");
    if (auto halo = HangOn(RigJoint(root, "phonePivot"), "CustomerPhoneHalo", material, resources, "PhoneHalo")) {
        look.phoneHalo = halo;
        look.phoneHaloLocator = RigJoint(root, "phoneHaloLocator");
    }
}

// The customer's rig when it is built; else the round stand-in body, so the visit is seen.
void AddBody(const Ref<GameObject>& holder, const std::string& name, const Ref<engine::Material>& material,
             const std::string& resources, Character& character) {
    if (auto model = Art<engine::SkinnedModel>("Models/" + name + ".mesh", resources)) {
        auto rig = model->Instantiate(material);
        rig->SetName(name + "Rig");
        rig->transform()->SetParent(holder->transform(), false);
        // The rig is played by the customers' state machine, so it gets an Animator beside its clips.
        auto animator = rig->GetComponentInChildren<engine::Animator>();
        // The instantiated model may already carry an Animator somewhere below its root, so one is
        // added only when none is found.
        if (!animator) animator = rig->AddComponent<engine::Animator>();
        if (animator) {
            std::string error;
            auto text = Art<engine::TextAsset>("Data/" + name + "Controller.json", resources);
            auto controller = text ? CharacterAnimator::ReadController(text->text(), error) : nullptr;
            if (controller) {
                // The idle, the walk and the chewing loop (their clips' names end so); the others play once.
                for (const auto& clip : model->clips()) {
                    // Compares the last five characters and asks for something before them:
                    // "walk_loop" has nine characters, is compared from position 4 and loops,
                    // while a clip called just "_loop" does not.
                    const std::string& clipName = clip->name();
                    if (clipName.size() > 5 && clipName.compare(clipName.size() - 5, 5, "_loop") == 0)
                        clip->SetWrapMode(engine::WrapMode::Loop);
                    controller->AddClip(clip);
                }
                // The controller has received all its clips by this point. The Animator gets it
                // before AttachAnimator hands that Animator to the customer.
                animator->SetRuntimeAnimatorController(controller);
                character.characterAnimator->AttachAnimator(animator);
                // The props and pivots are fitted only when the controller was read; a rig left
                // idle carries none of them.
                FitOut(rig, material, resources, character);
                // The clips' events reach the animated object: a relay there hands them to the customer.
                if (auto relay = animator->gameObject()->AddComponent<CharacterAnimationEvents>())
                    relay->character = holder->GetComponent<Character>();
                // Its sound events too, played from the customer's pack.
                if (auto voice = animator->gameObject()->AddComponent<CharacterAudioAnimationEvents>())
                    voice->character = holder->GetComponent<Character>();
            } else {
                // The error text has content only if there was a controller file to read, so a
                // missing file gets its own wording.
                engine::Debug::LogWarning("[Customers] " + name +
                                          " stands idle: " + (text ? error : std::string("no controller")));
            }
        }
        return;
    }
    // The stand-in faces along its +z, where the customer goes.
    auto body = Child(holder, name + "Body", {0.0f, 0.0f, 0.0f});
    body->transform()->SetLocalScale(Vector3(kCustomerScale));
    for (const char* part : {"LoaderCharacter", "LoaderCharacterEyes"}) {
        auto mesh = Art<engine::Mesh>(std::string("Models/") + part + ".mesh", resources);
        // A part without its mesh is skipped, and the other part is still shown.
        if (!mesh) continue;
        auto go = Child(body, part);
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    }
}

// The customer's sound pack as built (Data/<customer>AudioPack.json over its clips); a missing or
// damaged pack is logged and the customer stays silent.
std::shared_ptr<CharacterAudioPack> AudioPack(const std::string& name, const std::string& resources) {
    const GamesKit::Zuduze::ClipLookup clips = ContentClips();
    auto text = Art<engine::TextAsset>("Data/" + name + "AudioPack.json", resources);
    // This first text is what gets logged when the file is missing. When the file exists, the
    // reader receives the string to put its own error in.
    std::string error = "no sound pack";
    auto pack = text ? ReadCharacterAudioPack(text->text(), clips, error) : nullptr;
    if (!pack) engine::Debug::LogWarning("[Customers] " + name + " stays silent: " + error);
    return pack;
}

// The customer's level by its distance from the view: the game's curve, full level without one.
float CustomerVolumeAtDistance(const Game& game, float distance) {
    const auto& hub = game.animationCurveHub;
    // A curve without keys is treated like no curve, so customers are heard at full level when
    // none has been set up.
    if (!hub || hub->characterAudio.audioVolumeFromDistance.keyCount() == 0) return 1.0f;
    return hub->characterAudio.audioVolumeFromDistance.Evaluate(distance);
}

Ref<engine::Transform> Spot(const Ref<GameObject>& parent, const std::string& name, Vector3 at, float yaw) {
    auto go = Child(parent, name, at);
    go->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, yaw, 0.0f));
    return go->transform();
}

// The counter's meal as the customer eats from it: each stack's plated foods answered by the food
// instances they carry. The stacks the customer takes are kept until the plate goes on the pile,
// so the eaten foods can go and what is left rides on the plate to the pile.
class CounterMealForCustomer : public CustomerMeal {
public:
    explicit CounterMealForCustomer(engine::WeakRef<Meal> meal) : _meal(std::move(meal)) {}

    int GetFoodCount() const override {
        auto m = _meal.Lock();
        return m ? m->GetFoodCount() : 0;
    }
    // Only looks at the stacks: nothing is added to the taken list. The pointers returned do not
    // own their foods, so they are good only while the plated foods exist.
    std::vector<FoodStack> GetDeliveredStacks() const override {
        std::vector<FoodStack> out;
        auto m = _meal.Lock();
        if (!m || !m->GetAllDeliveredFoodStacks()) return out;
        for (const auto& stack : *m->GetAllDeliveredFoodStacks())
            if (stack) out.push_back(Instances(*stack));
        return out;
    }
    // Takes the next stack and remembers it. An empty result means there was no stack to take or
    // the meal is gone.
    FoodStack GetPlatingFoodStack() override {
        auto m = _meal.Lock();
        auto stack = m ? m->GetFoodStack(true) : nullptr;
        if (!stack) return {};
        // Holding the stack keeps its plated foods findable after it has left the meal.
        // DestroyFood, TakenInstance and TakeLeftOnPlate all work from this list, so a stack
        // missing here could be neither eaten nor carried to the pile.
        _taken.push_back(stack);
        return Instances(*stack);
    }
    void ClearMeal() override {
        if (auto m = _meal.Lock()) m->ClearMeal();
    }
    // The food instance a taken stack's plated food carries; none when no taken stack holds it.
    std::shared_ptr<FoodInstance> TakenInstance(const FoodInstance* food) const {
        // The customer knows a food only by its raw pointer. Matching that address against the
        // taken stacks recovers the shared owner, which the particle effect needs.
        for (const auto& stack : _taken)
            for (const auto& plated : stack->platingFoodStack) {
                auto scene = plated ? plated->GetComponent<SceneFood>() : nullptr;
                if (scene && scene->foodInstance.get() == food) return scene->foodInstance;
            }
        return nullptr;
    }
    // An eaten food's plated object goes.
    void DestroyFood(const FoodInstance* food) {
        for (auto& stack : _taken) {
            auto& foods = stack->platingFoodStack;
            for (auto it = foods.begin(); it != foods.end(); ++it) {
                auto scene = *it ? (*it)->GetComponent<SceneFood>() : nullptr;
                if (scene && scene->foodInstance.get() == food) {
                    // Destroy reads the element, so it has to come before the erase. The erase
                    // invalidates the loop's iterators, hence the immediate return; one call
                    // removes at most one food.
                    engine::Object::Destroy(*it);
                    foods.erase(it);
                    return;
                }
            }
        }
    }
    // The taken stacks with food still on them, handed on with the plate (the list starts again).
    std::vector<Meal::FoodStackRef> TakeLeftOnPlate() {
        // Stacks eaten down to nothing are left out. With taken stacks of 2, 0 and 1 foods, two
        // stacks are handed on.
        std::vector<Meal::FoodStackRef> left;
        for (auto& stack : _taken)
            if (stack && !stack->platingFoodStack.empty()) left.push_back(stack);
        // Without this the next customer's lookups would still search the stacks of the plate that
        // has gone.
        _taken.clear();
        return left;
    }
    // A plate at the counter, with food or emptied (an empty one goes to the pile too).
    bool HasPlate() const {
        auto m = _meal.Lock();
        return m && m->ServingHasPresentationPlate();
    }
    // Removes the plate from the meal, unlike the servingPlate hook, which only looks at it. Null
    // when the meal is gone.
    Ref<PresentationPlate> TakePlate() {
        auto m = _meal.Lock();
        return m ? m->GetPresentationPlate(true) : nullptr;
    }

private:
    // Foods without a SceneFood or an instance are skipped, so the result can be shorter than the
    // stack and its positions need not match.
    static FoodStack Instances(const Meal::FoodStack& stack) {
        FoodStack out;
        for (const auto& go : stack.platingFoodStack)
            if (auto scene = go ? go->GetComponent<SceneFood>() : nullptr; scene && scene->foodInstance)
                out.push_back(scene->foodInstance.get());
        return out;
    }
    // The meal is held weakly because it belongs to the counter's object; the taken stacks below
    // are held strongly because the customer still needs them after they leave the meal.
    engine::WeakRef<Meal> _meal;
    std::vector<Meal::FoodStackRef> _taken;
};

// Translates a bite's reaction into the statistics' own enum. No reaction, like a value outside
// the enum, yields no entry to count.
std::optional<Tracking::AllCharacterReactions> Tracked(CharacterFoodNormalReaction r) {
    switch (r) {
    case CharacterFoodNormalReaction::Hate: return Tracking::AllCharacterReactions::Hate;
    case CharacterFoodNormalReaction::Dislike: return Tracking::AllCharacterReactions::Dislike;
    case CharacterFoodNormalReaction::Like: return Tracking::AllCharacterReactions::Like;
    case CharacterFoodNormalReaction::Love: return Tracking::AllCharacterReactions::Love;
    case CharacterFoodNormalReaction::None: break;
    }
    return std::nullopt;
}
// The same for the plate. An empty plate is deliberately grouped with no reaction, so it adds
// nothing to the statistics.
std::optional<Tracking::AllCharacterReactions> Tracked(CharacterPlateReaction r) {
    switch (r) {
    case CharacterPlateReaction::Unsure: return Tracking::AllCharacterReactions::Unsure;
    case CharacterPlateReaction::Indiffrent: return Tracking::AllCharacterReactions::Indifferent;
    case CharacterPlateReaction::Happy: return Tracking::AllCharacterReactions::Happy;
    case CharacterPlateReaction::Empty:
    case CharacterPlateReaction::None: break;
    }
    return std::nullopt;
}

// CounterParts carries raw pointers, while the hooks below may be called after a part has gone.
// The weak reference is obtained by asking the part's object for its component of type T, so that
// object should carry only one of that type. A null or unattached part gives an empty reference.
template <class T>
engine::WeakRef<T> WeakOf(T* part) {
    return part && part->gameObject() ? engine::WeakRef<T>(part->gameObject()->template GetComponent<T>())
                                      : engine::WeakRef<T>();
}

} // namespace

// Builds the customers first and then fills the shared hooks. Parts missing from the counter are
// tested one by one, so the others still work. The returned pointer does not own the manager,
// which lives on an object under root; it is null when there is no serving station.
CharacterManager* PlaceCustomers(const Ref<GameObject>& root, Game& game, StationManager& stations, GUIManager* gui,
                                 const Ref<GameObject>& serving, const CounterParts& counter,
                                 const Ref<engine::Material>& material, const std::string& resources) {
    if (!serving) {
        engine::Debug::LogError("[Customers] No serving station: nobody comes in");
        return nullptr;
    }
    // The routes in the serving station's room: in by the back door, to the fridge's side, to the
    // seat behind the counter, back out by the door and away behind it.
    auto routesHolder = Child(serving, "CustomerRoutes");
    // Built whether or not they are needed, since the choice between these walks and the path
    // manager's is made further down.
    auto routes = std::make_shared<PolylineRoutes>();
    // Converts once, at set-up: moving the station afterwards would not move the walks.
    const auto world = [&](Vector3 local) { return serving->transform()->TransformPoint(local); };
    const Vector3 outside{3.6f, kCustomerFloor, -3.6f}, door{2.2f, kCustomerFloor, -2.6f};
    // The fridge's place lies half a station spacing to the negative side, pulled back by 0.6
    // toward the counter.
    const Vector3 fridge{-Scenes::kStationSpacing * 0.5f + 0.6f, kCustomerFloor, -1.9f},
        seat{0.0f, kCustomerFloor + kCustomerSeatHeight, -1.35f};
    // Each walk begins at the point where the one before it ends: fridge, seat, door. Changing an
    // end point in one walk alone would make the customer jump between them. The last one ends
    // outside, where the customers are first placed.
    routes->walks[static_cast<int>(CustomerWalk::Enter)] = {world(outside), world(door), world(fridge)};
    routes->walks[static_cast<int>(CustomerWalk::WalkingToServing)] = {
        world(fridge), world({-1.2f, kCustomerFloor, -1.7f}), world(seat)};
    routes->walks[static_cast<int>(CustomerWalk::Exit)] = {world(seat), world({1.0f, kCustomerFloor, -1.9f}),
                                                           world(door)};
    routes->walks[static_cast<int>(CustomerWalk::Exited)] = {world(door), world(outside)};
    // The three customers share the same positions. Names count from 1 and the array from 0, which
    // fits the id minus one in PolylineRoutes::Spot.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        routes->spots[static_cast<int>(CustomerSpot::Fridge)][i] =
            Spot(routesHolder, "fridgePosition" + n, fridge, 0.0f);
        routes->spots[static_cast<int>(CustomerSpot::Serving)][i] =
            Spot(routesHolder, "servingPosition" + n, seat, 0.0f);
        routes->spots[static_cast<int>(CustomerSpot::Exit)][i] = Spot(routesHolder, "exitPosition" + n, door, 180.0f);
    }

    auto managerObject = Child(root, "CharacterManager");
    auto manager = managerObject->AddComponent<CharacterManager>();
    // The name is also the file key: the rig, its controller, the taste and the sound pack are all
    // looked up by it.
    const std::pair<CharacterID, const char*> roster[] = {
        {CharacterID::Character_A, "Character_A"},
        {CharacterID::Character_B, "Character_B"},
        {CharacterID::Character_C, "Character_C"},
    };
    auto customers = Child(serving, "Customers");
    for (const auto& [id, name] : roster) {
        auto go = Child(customers, name);
        go->transform()->SetPosition(world(outside));
        auto character = go->AddComponent<Character>();
        character->characterID = id;
        // Must come before AddBody and the lines below, which reach straight into the animator,
        // renderer, taste and audio parts.
        character->EnsureParts();
        AddBody(go, name, material, resources, *character);
        std::string error;
        // The reader gets the address of this value, so 30 stands if it leaves it alone. The limit
        // is passed on only together with a taste that was read; a missing file is passed over
        // silently, a damaged one is logged.
        int belly = 30;
        if (auto text = Art<engine::TextAsset>(std::string("Data/") + name + "Taste.json", resources)) {
            if (auto taste = ReadCharacterTastePreference(text->text(), error, &belly)) {
                character->characterTasteReactions->characterTastePreference = taste;
                character->characterTasteReactions->bellyLimit = belly;
            } else {
                engine::Debug::LogWarning(std::string("[Customers] ") + name + "'s taste is damaged (" + error +
                                          "); it reacts neutrally");
            }
        }
        // The voice and the loops sound at the customer's level and pan, which follow where it stands.
        auto& audio = *character->characterAudio;
        if (auto pack = AudioPack(name, resources)) {
            audio.audioPack = pack;
            // The callbacks share ownership of the pack, so it lives as long as they do. A name
            // the pack does not have plays nothing and returns null.
            audio.playSound = [pack](const std::string& member, float pan, float volume) -> Ref<SASource> {
                auto effect = pack->Effect(member);
                return effect ? AudioManager::PlayEffect(effect, pan, volume, -1.0f) : nullptr;
            };
            audio.playLoop = [pack](const std::string& member, const Ref<SASource>& source, float pan,
                                    float volume) -> Ref<SASource> {
                auto loop = pack->Loop(member);
                return loop ? AudioManager::PlayLoop(loop, source, pan, volume, AudioManager::kOwnPitch) : nullptr;
            };
        }
        // This callback and those for volume hold plain addresses of the game and the station
        // manager, so both must outlive the customers.
        audio.currentSetup = [s = &stations] {
            return s->station() ? s->station()->setupType : StationSetupType::None;
        };
        // Distance is measured from the main camera at the moment of the call; without a camera
        // the sound is at full level, and the pan below is centred.
        audio.volumeAt = [g = &game](const Vector3& at) {
            auto cam = engine::Camera::main();
            return cam ? CustomerVolumeAtDistance(*g, glm::length(at - cam->transform()->position())) : 1.0f;
        };
        audio.panAt = [](const Vector3& at) {
            auto cam = engine::Camera::main();
            return cam ? AudioManager::GetPan(at, *cam) : 0.0f;
        };
        // Unlike volumeAt, this measures from the food preparation station's camera position,
        // wherever the view is now. Without that station or its camera the level is full.
        audio.toolVolumeAt = [g = &game, s = &stations](const Vector3& at) {
            Station* prep = s->GetStation(StationType::FoodPreparation);
            if (!prep || !prep->cameraSetup) return 1.0f;
            return CustomerVolumeAtDistance(*g, glm::length(at - prep->cameraSetup->position()));
        };
        manager->characters.push_back(character);
    }

    // The restaurant as the customers see it.
    auto& w = GetCustomerWorld();
    // Clears the hooks left from an earlier set-up, whose captures may refer to objects that are
    // gone. It has to stay ahead of the assignments below, and a hook for a missing part then
    // stays unset.
    w = CustomerWorld{};
    // The restaurant's paths when they are placed and sound; else the straight stand-in walks.
    auto paths = game.pathManager.Lock();
    // An empty result from Check means that no fault was found in the paths.
    if (paths && paths->Check().empty()) {
        w.routes = std::make_shared<PathManagerRoutes>(game.pathManager);
    } else {
        engine::Debug::LogWarning("[Customers] No usable paths: the customers walk straight lines");
        w.routes = routes;
    }
    StationManager* s = &stations;
    w.currentStation = [s] { return s->station() ? s->station()->type : StationType::None; };
    // The hooks that capture this raw pointer must not be called once the manager is destroyed;
    // the statistics and marketing hooks take weak references instead.
    CharacterManager* m = manager.get();
    // The counter is told of the active customer only while it is at the serving place, so one
    // still walking in counts as nobody.
    GetCounterHooks().activeCustomer = [m]() -> CounterCustomer* {
        auto active = m->GetActiveCharacter();
        return active && active->IsAtServing() ? active->characterBehavior.get() : nullptr;
    };
    // The cast gives null both when there is no serving station and when it is of another class;
    // the station's hooks are then left as they are.
    if (auto* station = dynamic_cast<ServingStation*>(stations.GetStation(StationType::Serving))) {
        station->customers.activeCustomerAtServing = [m] {
            auto active = m->GetActiveCharacter();
            return active && active->IsAtServing();
        };
        station->customers.activeCustomerLeaving = [m] {
            auto active = m->GetActiveCharacter();
            return active && active->IsLeavingRestaurant();
        };
    }
    // The change-customer button sends the customer out; the next one comes in as it stands up.
    if (gui)
        gui->customerLeaves = [m] {
            if (auto active = m->GetActiveCharacter()) active->LeaveRestaurant();
        };
    // Only poke tools that exist at this moment get the hook, so they have to be placed before the
    // customers.
    for (const auto& poke : engine::Object::FindObjectsOfType<CharacterPokeTool>())
        if (poke)
            poke->pokeAtServingStation = [m] {
                auto active = m->GetActiveCharacter();
                // False tells the tool that no seated customer took the poke.
                if (!active || !active->IsAtServing()) return false;
                active->PokeAtServingStation();
                return true;
            };

    // The counter: the meal the seated customer eats, the chair it sits on, the pile its plates go
    // on, the chopstick holder, and the play statistics its reactions count in.
    if (counter.meal) {
        // One object is shared by the hooks that need the taken stacks, so a stack taken through
        // servingMeal is the one that destroyFood and putPlateOnPile find later.
        auto meal = std::make_shared<CounterMealForCustomer>(WeakOf(counter.meal));
        w.servingMeal = [meal]() -> CustomerMeal* { return meal->HasPlate() ? meal.get() : nullptr; };
        w.destroyFood = [meal](const FoodInstance* food) { meal->DestroyFood(food); };
        w.spawnFoodParticles = [meal](const FoodInstance* food, engine::Vector3 at, engine::Quaternion turn) {
            auto* foods = FoodManager::Instance();
            // The food is looked up among the taken stacks, so its particles must be asked for
            // before destroyFood removes it.
            if (auto instance = meal->TakenInstance(food); foods && instance)
                foods->SpawnFoodParticlesAt(instance, at, turn, EffectType::CharacterEatingFood);
        };
        w.servingPlate = [weak = WeakOf(counter.meal)]() -> Ref<engine::Transform> {
            auto m = weak.Lock();
            auto plate = m ? m->ServingPresentationPlate() : nullptr;
            return plate ? plate->transform() : nullptr;
        };
        w.plateTakenUp = [weak = WeakOf(counter.meal)] {
            auto m = weak.Lock();
            if (auto plate = m ? m->ServingPresentationPlate() : nullptr) plate->RemoveShadow(10.0f, 0.1f);
        };
        // The stacks passed in are ignored, because the meal object keeps its own record. The
        // plate and the leftovers are both taken before the test, so the record is emptied even
        // when there is no pile to receive them.
        w.putPlateOnPile = [meal, pile = WeakOf(counter.plateStack)](const std::vector<FoodStack>&) {
            auto plate = meal->TakePlate();
            auto left = meal->TakeLeftOnPlate();
            auto stack = pile.Lock();
            if (!plate || !stack) {
                engine::Debug::LogWarning("[Customers] No plate or no pile to put it on");
                return;
            }
            stack->AddPlateToStack(plate, std::move(left));
        };

    } else {
        engine::Debug::LogWarning("[Customers] No meal at the counter: the customers do not eat");
    }
    if (counter.plateStack) {
        auto pile = WeakOf(counter.plateStack);
        w.pileHeight = [pile] {
            auto stack = pile.Lock();
            return stack ? stack->GetCurrentNormalizedHeight() : 0.0f;
        };
        w.clearPile = [pile] {
            if (auto stack = pile.Lock()) stack->ClearStack();
        };
    }
    if (counter.chair) {
        auto chair = WeakOf(counter.chair);
        w.switchChair = [chair](Character& c, bool crossFade) {
            if (auto held = chair.Lock()) held->SwitchChair(c.characterBehavior.get(), crossFade);
        };
        w.removeFromChair = [chair](Character& c) {
            if (auto held = chair.Lock()) held->RemoveFromChair(c.characterBehavior.get());
        };
    }
    if (counter.chopSticks)
        w.rattleChopSticks = [holder = WeakOf(counter.chopSticks)] {
            if (auto held = holder.Lock()) held->Rattle();
        };
    // The customer's hands at the counter: the chopsticks taken up, and the plate taken up and put
    // down sounding by its kind (wood knocks, anything else is porcelain).
    w.playServingSound = [weak = WeakOf(counter.meal)](CustomerServingSound sound, float pan, float volume) {
        auto hub = AudioHub::restaurant();
        if (!hub) return;
        auto m = weak.Lock();
        const auto plate = m ? m->ServingPresentationPlate() : nullptr;
        // With no plate this is false, and the porcelain sounds are used.
        const bool wood = plate && plate->plateType == PresentationPlate::PlateType::Wood;
        const auto& s = hub->serving;
        // Any sound other than the two grabs is played as the plate being put down.
        const auto& effect = sound == CustomerServingSound::ChopsticksGrab ? s.chopsticksGrab
                             : sound == CustomerServingSound::PlateGrab
                                 ? (wood ? s.plateGrabWood : s.plateGrabPorcelain)
                                 : (wood ? s.plateImpactWood : s.plateImpactPorcelain);
        AudioManager::PlayEffect(effect, pan, volume, -1.0f);
    };
    w.particleSystem = [effects = game.particleEffectsManager](EffectType type) -> Ref<engine::ParticleSystem> {
        auto held = effects.Lock();
        auto* fx = held ? held->GetParticleFx(type) : nullptr;
        return fx ? fx->GetParticleSystem() : nullptr;
    };
    w.registerReaction = [](CharacterFoodNormalReaction bite, CharacterFoodPhysicallReaction body,
                            CharacterPlateReaction plate) {
        // Spicy is the one physical reaction passed on to the statistics. A bite that is liked and
        // spicy from an empty plate therefore counts Like and Spicy and nothing for the plate.
        const auto spicy = body == CharacterFoodPhysicallReaction::Spicy
                               ? std::optional(Tracking::AllCharacterReactions::Spicy)
                               : std::nullopt;
        Tracking::RegisterFoodReaction(Tracked(bite), spicy, Tracked(plate));
    };
    Tracking::activeCharacterName = [weak = WeakOf(manager.get())]() -> std::string {
        auto held = weak.Lock();
        auto active = held ? held->GetActiveCharacter() : nullptr;
        // The cast goes by number, so CharacterID and CounterCharacterId must give each customer
        // the same value.
        return active ? CounterCharacterIdName(static_cast<CounterCharacterId>(active->characterID)) : "None";
    };

    // The marketing panel's reactions go to the customer at the counter.
    auto& marketing = Marketing::hooks();
    // These hooks are shared beyond this function, so they hold the manager weakly and report no
    // manager, no characters and no animator once it is gone.
    marketing.hasCharacterManager = [weak = WeakOf(manager.get())] { return static_cast<bool>(weak.Lock()); };
    marketing.characters = [weak = WeakOf(manager.get())] {
        std::vector<engine::Ref<engine::GameObject>> out;
        if (auto held = weak.Lock())
            for (const auto& c : held->characters)
                if (c) out.push_back(c->gameObject());
        return out;
    };
    // Returns the active customer's animator without asking where that customer stands, so the
    // reactions below can also play away from the counter.
    const auto activeAnimator = [weak = WeakOf(manager.get())]() -> CharacterAnimator* {
        auto held = weak.Lock();
        auto active = held ? held->GetActiveCharacter() : nullptr;
        return active ? active->characterAnimator.get() : nullptr;
    };
    marketing.triggerAnimation = [activeAnimator](int normal, int physical) {
        // The panel sends plain numbers. Clamping before the cast keeps them within the range used
        // here: a normal value of 7 becomes 3 and a physical value of 2 becomes 0.
        if (auto* a = activeAnimator())
            a->TriggerAnimation(static_cast<CharacterFoodNormalReaction>(std::clamp(normal, -1, 3)),
                                static_cast<CharacterFoodPhysicallReaction>(std::clamp(physical, -1, 0)));
    };
    marketing.triggerPlateAnimation = [activeAnimator](int plate) {
        if (auto* a = activeAnimator())
            a->TriggerPlateAnimation(static_cast<CharacterPlateReaction>(std::clamp(plate, -1, 3)));
    };
    marketing.chewCompleted = [activeAnimator] {
        if (auto* a = activeAnimator()) a->ChewCompleted();
    };

    // Assigned last, when the manager's list is full and the hooks are in place.
    game.characterManager = manager.get();
    return manager.get();
}

} // namespace Maroki
