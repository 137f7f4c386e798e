// "_Feeding": the kitchen behind the table, the scene's camera, the two walls just outside the
// screen's edges (Feed_Scene stands them there), the table the food lies on, home, and Feed_Scene,
// which makes the selected animal's feeding set from the content build's "FeedAnimals/<name>/"
// folder: Set.json places the animal's parts (figures with "Happy", "Eat", "VeryHappy", "Sleepy" and
// for some "StartEat" and "EndEat"), the mouth point with its trigger, the bite source, the leaning
// pictures and the foods, each a figure of its drawings on a 2-D body with one collider object per
// drawing, its crumbs and its sounds.
#include "games/animal_doctor/scenes/FeedingScene.h"

#include "games/animal_doctor/scenes/DoctorArt.h"
#include "games/animal_doctor/scenes/FeedingSetData.h"
#include "games/animal_doctor/scenes/ScenePieces.h"
#include "games/animal_doctor/scenes/TreatmentPieces.h"
#include "games/animal_doctor/treatments/Feed_Animal.h"
#include "games/animal_doctor/treatments/Food.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <string>

namespace Pawlo::FeedingScene {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace feeding_scene {

constexpr const char* kKitchen = "FeedAnimals/Kitchen.svg";
constexpr const char* kTablePicture = "FeedAnimals/Table.svg";
// The foods lie in front of the animal, the animal in front of the kitchen.
constexpr float kFoodDepth = -1.0f;
// Centred on its object, a wall of this height reaches 20 units above and below it.
constexpr float kWallHeight = 40.0f;
constexpr float kWallWidth = 1.0f;
// The tags of the foods and the mouth (a scripted finger finds them by these).
constexpr const char* kFoodTag = "Food";
constexpr const char* kMouthTag = "FeedMouth";

// A puff of crumbs of the food's colour: a burst that falls.
Ref<engine::ParticleSystem> Crumbs(const Ref<GameObject>& food, const engine::Color& colour, int order) {
    // Each channel is raised by 15% and capped at 1, so 0.6 becomes 0.69 while 0.9 would be 1.035
    // and stays at 1. The alpha is set to 1 whatever the food's colour holds.
    const engine::Color light{std::min(1.0f, colour.r * 1.15f), std::min(1.0f, colour.g * 1.15f),
                              std::min(1.0f, colour.b * 1.15f), 1.0f};
    // The end colour keeps the crumbs' own red, green and blue and drops only the alpha, so they
    // fade without changing hue. Five is added to the food's order to draw them over its drawings.
    return TreatmentPieces::Burst(food, "Crumbs",
                                  {.count = 8,
                                   .duration = 0.8f,
                                   .lifetime = 0.6f,
                                   .speed = engine::MinMaxCurve(1.5f, 3.0f),
                                   .size = engine::MinMaxCurve(0.08f, 0.16f),
                                   .from = colour,
                                   .to = light,
                                   .gravity = 1.0f,
                                   .radius = 0.15f,
                                   .endColor = {colour.r, colour.g, colour.b, 0.0f},
                                   .order = order + 5});
}

// Turns sound names into clips in the same order. A name without a clip is dropped, so the result
// can be shorter than the list, or empty, and its indices need not match those of the names.
std::vector<Ref<engine::AudioClip>> Sounds(const std::vector<std::string>& names) {
    std::vector<Ref<engine::AudioClip>> clips;
    for (const auto& name : names)
        if (auto clip = DoctorArt::Sound(name)) clips.push_back(clip);
    return clips;
}

// Builds one food under the set. MakeSet calls this while the set is still inactive, so the body,
// colliders and settings are all in place before the food is switched on with it.
Ref<Food> MakeFood(const Ref<GameObject>& set, const FeedingSetData::Food& data) {
    auto go = ScenePieces::Child(set, data.name, {data.position.x, data.position.y, kFoodDepth});
    go->SetTag(kFoodTag);
    go->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 0.0f, data.angle));
    auto body = go->AddComponent<engine::Rigidbody2D>();
    // The body starts with the free drag values, the same ones handed to the Food component below,
    // so the two agree from the start.
    body->SetDrag(data.freeDrag);
    body->SetAngularDrag(data.freeAngDrag);
    // A food without drawings is still built, with its body, colliders and sounds; only the
    // warning tells of it.
    if (!TreatmentPieces::FramesFigure(go, "Drawing", data.folder, {0.0f, 0.0f, 0.0f}, data.order))
        engine::Debug::LogWarning("Animal doctor: the food " + data.name + " has no drawings");
    auto food = go->AddComponent<Food>();
    int index = 0;
    for (const auto& c : data.colliders) {
        auto bite = ScenePieces::Child(go, "Bite" + std::to_string(index++));
        // The height picks the shape: a size of (0.8, 0.5) makes a box of that size, while (0.4,
        // 0) makes a circle whose radius is the x value, 0.4.
        if (c.size.y > 0.0f) {
            auto box = bite->AddComponent<engine::BoxCollider2D>();
            box->SetSize(c.size);
            box->SetOffset(c.offset);
        } else {
            auto circle = bite->AddComponent<engine::CircleCollider2D>();
            circle->SetRadius(c.size.x);
            circle->SetOffset(c.offset);
        }
        // Each collider object starts switched off and is kept in the data's order, so entry 0 of
        // the cache is "Bite0", entry 1 is "Bite1" and so on.
        bite->SetActive(false);
        food->MyColliderCache.push_back(bite);
    }
    Crumbs(go, data.crumbs, data.order);
    food->pickSize = data.pickSize;
    food->piecesPerFrame = data.piecesPerFrame;
    food->offsetAboveFinger = data.offsetAboveFinger;
    food->randomRotation = data.randomRotation;
    food->MaxRotation = data.maxRotation;
    food->randomOffset = data.randomOffset;
    food->freeDrag = data.freeDrag;
    food->grabbedDrag = data.grabbedDrag;
    food->freeAngDrag = data.freeAngDrag;
    food->grabbedAngDrag = data.grabbedAngDrag;
    food->springDampingRatio = data.springDampingRatio;
    food->springFrequency = data.springFrequency;
    food->fixedAngle = data.fixedAngle;
    food->useFixedAngle = data.useFixedAngle;
    food->NeedToHoldForFeed = data.needToHold;
    food->singleBiteOverride = data.singleBite;
    food->collisionSoundThreshold = data.collisionSoundThreshold;
    food->BiteSounds = Sounds(data.biteSounds);
    food->CollisionSounds = Sounds(data.knockSounds);
    return food;
}

// The selected animal's set under the scene's root; none (logged) when the content has none or it
// is refused.
Ref<GameObject> MakeSet(const std::string& animal) {
    const std::string key = std::string(Feed_Scene::kSetFolder) + animal + "/Set.json";
    // A source that has been set replaces the content's files entirely: when it returns an empty
    // text, the default is not tried.
    const auto& source = FeedingSetSource();
    const std::string text = source ? source(key) : DefaultFeedingSetText(key);
    if (text.empty()) return nullptr;
    FeedingSetData data;
    std::string error;
    // The text is parsed before any object is created, so a refused file leaves nothing half built
    // in the scene.
    if (!ReadFeedingSet(text, data, error)) {
        engine::Debug::LogError("Animal doctor: " + key + " refused: " + error);
        return nullptr;
    }
    auto set = GameObject::Create("Feed" + data.name);
    // The set stays inactive until everything below has been added and filled in; the matching
    // switch is at the end.
    set->SetActive(false);
    set->transform()->SetParent(VumoNavigation::SceneObjectUtil::RootTransform(), false);
    // The optional backdrop lies between the kitchen (depth 5, order 0) and the table top (depth
    // 2, order 2).
    if (!data.backdrop.empty()) ScenePieces::MeshPicture(set, "Backdrop", data.backdrop.c_str(), {0, 0, 4.5f}, 1);
    auto animal_ = set->AddComponent<Feed_Animal>();
    animal_->eatPieces = data.eatPieces;
    animal_->eatDelay = data.eatDelay;
    animal_->customChewTime = data.customChewTime;
    animal_->ParallaxSpeed = data.parallaxSpeed;
    // Registers an object to lean with the parallax. An absent object or a lean of zero on both
    // axes is skipped; one non-zero axis is enough to register it.
    auto lean = [&](const Ref<GameObject>& go, engine::Vector2 by) {
        if (!go || (by.x == 0.0f && by.y == 0.0f)) return;
        Feed_Animal::ParallaxObject object;
        object.ObjectTransform = go->transform();
        object.ParallaxMultiplier = by;
        animal_->ParallaxObjects.push_back(object);
    };
    // Picture returns an object even when its art is missing, so such a picture is still
    // registered if it has a lean.
    for (const auto& picture : data.pictures)
        lean(DoctorArt::Picture(set, picture.name, picture.picture,
                                {picture.position.x, picture.position.y, picture.depth}, picture.order),
             picture.lean);
    for (const auto& part : data.parts) {
        auto figure = TreatmentPieces::FramesFigure(set, part.name, part.folder,
                                                    {part.position.x, part.position.y, part.depth}, part.order);
        // A part whose figure could not be made is left out, and the rest of the set is still
        // built.
        if (figure) lean(figure->gameObject(), part.lean);
    }
    if (!data.mouthName.empty()) {
        auto mouth = ScenePieces::Child(set, data.mouthName, {data.mouth.x, data.mouth.y, 0.0f});
        mouth->SetTag(kMouthTag);
        // With a radius of zero the mouth is only a tagged point, without a trigger.
        if (data.mouthRadius > 0.0f) {
            auto trigger = mouth->AddComponent<engine::CircleCollider2D>();
            trigger->SetRadius(data.mouthRadius);
            trigger->SetIsTrigger(true);
        }
    }
    TreatmentPieces::Source(ScenePieces::Child(set, "EatAudio"));
    // The box is 1 high and centred on its object, so lowering the object by 0.5 puts the top edge
    // exactly at the data's table height: for -3 the centre is at -3.5 and the box spans -4 to -3.
    auto table = ScenePieces::Child(set, "Table", {0.0f, data.table - 0.5f, 0.0f});
    table->AddComponent<engine::BoxCollider2D>()->SetSize({20.0f, 1.0f});
    for (const auto& food : data.foods) MakeFood(set, food);
    set->SetActive(true);
    return set;
}

// Makes a wall without placing it, and returns the collider for Feed_Scene to hold.
Ref<engine::BoxCollider2D> Wall(const Ref<GameObject>& root, const char* name) {
    auto go = ScenePieces::Child(root, name);
    auto box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize({kWallWidth, kWallHeight});
    return box;
}

} // namespace feeding_scene

// Builds the fixed part of the scene. The animal's set is not made here but when the loader given
// to Feed_Scene is called.
void BuildFeeding() {
    using namespace feeding_scene;
    auto root = ScenePieces::SceneRoot("_Feeding");
    ScenePieces::SceneCamera(root, {0.99f, 0.93f, 0.8f, 1.0f});
    ScenePieces::MeshPicture(root, "Kitchen", kKitchen, {0.0f, 0.0f, 5.0f}, 0);
    ScenePieces::MeshPicture(root, "TableTop", kTablePicture, {0.0f, -4.9f, 2.0f}, 2);
    auto go = ScenePieces::Child(root, "Feed_Scene");
    // Kept inactive until both walls and the loader are assigned, so the component is not switched
    // on without them.
    go->SetActive(false);
    auto scene = go->AddComponent<Feed_Scene>();
    scene->LeftWall = Wall(root, "LeftWall");
    scene->RightWall = Wall(root, "RightWall");
    // The loader returns null when the animal's set is absent or refused.
    scene->setLoader = [](const std::string& animal) { return MakeSet(animal); };
    go->SetActive(true);
    ScenePieces::HomeButton(root);
}

} // namespace Pawlo::FeedingScene

namespace Pawlo {

std::string DefaultFeedingSetText(const std::string& key) { return DoctorArt::Text(key); }

// Returns a reference to one function shared by the whole process, empty at first. Assigning to it
// changes where later sets are read from, and assigning an empty function brings back
// DefaultFeedingSetText; sets already built are not affected.
std::function<std::string(const std::string& key)>& FeedingSetSource() {
    static std::function<std::string(const std::string&)> source;
    return source;
}

} // namespace Pawlo
