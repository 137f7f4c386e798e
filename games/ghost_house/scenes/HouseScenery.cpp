// The house objects' placement in the rooms, built from the object table and the objects' art,
// and the clock's hands and the mouse that the room table gives some rooms.
#include "games/ghost_house/scenes/HouseScenery.h"

#include "games/ghost_house/base/CBArea.h"
#include "games/ghost_house/house/Bed.h"
#include "games/ghost_house/house/Creatures.h"
#include "games/ghost_house/house/Figures.h"
#include "games/ghost_house/house/HotSpots.h"
#include "games/ghost_house/house/Lure.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/house/SmallHouseObjects.h"
#include "games/ghost_house/kit/DeviceMemory.h"
#include "games/ghost_house/kit/LightCamera.h"
#include "games/ghost_house/kit/MeshAnimator.h"
#include "games/ghost_house/kit/MeshAssetLoader.h"
#include "games/ghost_house/kit/SmallBehaviours.h"
#include "games/ghost_house/kit/TouchInputParser.h"
#include "games/ghost_house/kit/VumoEvents.h"
#include "games/ghost_house/scenes/VictimIntroAnimator.h"
#include "games/ghost_house/victims/VictimHookup.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>

namespace Wispen {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using json = nlohmann::json;

// Each shader name gets one material, made at the first request and shared by whatever asks for
// that name later. The map is never deleted, so its materials last as long as the process.
// Changing a property on a returned material changes each object drawn with it.
Ref<engine::Material> Material(const char* shader) {
    // Runs before the lookup by name below, so that names registered here can be found.
    LightCamera::RegisterShaders();
    static auto* cache = new std::map<std::string, Ref<engine::Material>>();
    // The lookup inserts an empty reference for a new name, and the next line fills that same slot
    // through `m`.
    auto& m = (*cache)[shader];
    if (!m) m = engine::MakeRef<engine::Material>(engine::Shader::Find(shader));
    return m;
}
Ref<engine::Material> Lit() { return Material("Pipkin/Content/Wispen/RTLighting Normal as Color"); }
Ref<engine::Material> Unlit() { return Material("Vumo Vumo/Core/Vertex Color Transparent"); }

// Returns null, after logging, when the art is missing, so callers check the mesh before using it.
Ref<engine::Mesh> Look(const std::string& name) {
    auto mesh = engine::Resources::Load<engine::Mesh>("Objects/" + name);
    if (!mesh) engine::Debug::LogError("House object art missing: Objects/" + name);
    return mesh;
}

// The objects' animations are their looks in turn: built once from the art and kept for the
// process, as the loaded mesh animations are.
const MeshAnimationAsset* Anim(const std::string& name, std::initializer_list<const char*> looks, float duration) {
    // The name alone is the key. The first call for a name fixes its looks and duration, and a
    // later call with other looks under the same name gets the first animation back. Two
    // animations with different timing therefore need different names.
    static auto* cache = new std::map<std::string, std::unique_ptr<MeshAnimationAsset>>();
    auto& a = (*cache)[name];
    if (!a) {
        // The entry is stored before its art is loaded. If no look can be found it stays empty,
        // and later calls neither try again nor log again.
        a = std::make_unique<MeshAnimationAsset>();
        a->name = name;
        a->duration = duration;
        // A missing look is skipped and the rest close up: four looks with one missing give an
        // animation of three frames.
        for (const char* look : looks)
            if (auto mesh = Look(look)) a->meshes.push_back(mesh);
    }
    // An animation without frames is reported as null, which List() turns into an empty list, so
    // no frameless animation reaches an animator from here. The pointer stays owned by the cache.
    return a->meshes.empty() ? nullptr : a.get();
}
// Always returns a list, empty for a null animation, so the result can be used without a null
// check. Each call makes a new list, while the animation in it is shared.
AnimListPtr List(const MeshAnimationAsset* a) {
    auto list = std::make_shared<AnimList>();
    if (a) list->push_back(a);
    return list;
}
// The look's name doubles as the animation's cache name, so the duration counts only the first
// time a look is asked for.
AnimListPtr Still(const std::string& look, float duration = 1.0f) { return List(Anim(look, {look.c_str()}, duration)); }

// Parsed once, on first use, and kept. Whatever goes wrong, the result is a JSON object, because
// value() throws when called on any other kind of JSON.
const json& SceneryTable() {
    static json* table = [] {
        auto* t = new json(json::object());
        auto text = engine::Resources::Load<engine::TextAsset>("Objects/Objects");
        if (!text) {
            engine::Debug::LogError("House object table missing: Objects/Objects");
            return t;
        }
        *t = json::parse(text->text(), nullptr, false);
        // With exceptions turned off, a syntax error gives a discarded value instead of throwing.
        // A file that parses to an array or a number is turned away here as well.
        if (t->is_discarded() || !t->is_object()) {
            engine::Debug::LogError("House object table is not a JSON object");
            *t = json::object();
        }
        return t;
    }();
    return *table;
}

// Width and height of an object in room units, from a pair such as [2, 3] in the table. An object
// with no entry, or one that is not a pair, counts as 1 by 1. Both parts of a pair must be
// numbers, since get<float> throws on other types.
Vector3 SizeOf(const std::string& object) {
    // value() returns a copy, which this reference keeps alive until the function ends.
    const json& sizes = SceneryTable().value("sizes", json::object());
    if (sizes.contains(object) && sizes[object].is_array() && sizes[object].size() == 2)
        return {sizes[object][0].get<float>(), sizes[object][1].get<float>(), 0};
    return {1, 1, 0};
}

// The position is relative to the parent. The object is attached first and placed afterwards, so
// `at` is read in the parent's space.
Ref<GameObject> SceneryChild(const std::string& name, engine::Transform* parent, Vector3 at) {
    auto go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(at);
    return go;
}

// An object whose body plays on its "Animator" child (showing `still` until then) and, with a
// glow, whose light plays on "MatchingAnimatorLight" in the light pass.
Ref<GameObject> Figure(const std::string& name, engine::Transform* parent, Vector3 at, const std::string& still,
                       bool glow, int lightLayer) {
    auto go = SceneryChild(name, parent, at);
    // Builds one drawn layer as a child with its own filter, renderer and animator. The filter and
    // animator are handed back so that the still look can be set on both.
    auto layer = [&](const char* child, int unityLayer, const Ref<engine::Material>& material, float z) {
        auto part = SceneryChild(child, go->transform().get(), {0, 0, z});
        part->SetLayer(unityLayer);
        auto filter = part->AddComponent<engine::MeshFilter>();
        part->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        auto animator = part->AddComponent<MeshAnimator>();
        return std::pair{filter, animator};
    };
    auto [filter, animator] = layer("Animator", 0, Lit(), 0);
    // With no still look, or one whose art is missing, the filter keeps no mesh and the figure
    // shows nothing until it is given one.
    if (!still.empty())
        if (auto mesh = Look(still)) {
            animator->SetStill(mesh);
            filter->SetSharedMesh(mesh);
        }
    if (glow) {
        // Sits at the same spot as the body, with the unlit material and the caller's layer. The
        // "_Light" ending is the same one that RiggedLureSteps uses to find the glow's animation.
        auto light = layer("MatchingAnimatorLight", lightLayer, Unlit(), 0);
        light.second->gameObject()->AddComponent<MatchingMeshAnimator>()->animationNameEnd = "_Light";
    }
    return go;
}

// The box is relative to the object, with x and y as its lower left corner. Callers centre it by
// passing -w / 2 for x. The component belongs to the object, and the returned pointer is only
// borrowed.
CBArea* Area(const Ref<GameObject>& go, const char* name, float x, float y, float w, float h) {
    auto area = go->AddComponent<CBArea>();
    area->areaName = name;
    area->SetBox(x, y, w, h);
    return area.get();
}

// The source stays silent until something plays it. A missing clip is not logged and leaves the
// source without one.
engine::AudioSource* Sound(const Ref<GameObject>& go, const std::string& clip, bool loop) {
    auto source = go->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(loop);
    if (auto c = engine::Resources::Load<engine::AudioClip>("Sounds/" + clip)) source->SetClip(c);
    return source.get();
}

// The name must match exactly, capitals included. An unknown one is logged and becomes COSMETIC,
// so a misspelt entry still places its object.
LureContainer::Interaction KindOf(const std::string& name) {
    using K = LureContainer::Interaction;
    static const std::map<std::string, K> kinds{{"SIMPLE_LURE", K::SIMPLE_LURE},
                                                {"LOOPING", K::LOOPING},
                                                {"DANCE", K::DANCE},
                                                {"LOW", K::LOW},
                                                {"SIT", K::SIT},
                                                {"SIT_PROFILE", K::SIT_PROFILE},
                                                {"NERVOSITY", K::NERVOSITY},
                                                {"ADVANCED_ANIMATION", K::ADVANCED_ANIMATION},
                                                {"COSMETIC", K::COSMETIC},
                                                {"BUCKET", K::BUCKET}};
    auto it = kinds.find(name);
    if (it != kinds.end()) return it->second;
    engine::Debug::LogError("Unknown lure kind " + name);
    return K::COSMETIC;
}

// A lure's animation from its rig ("Lure_<object>_<step>", the low-memory copy on small devices)
// and its glow's, or none when the rig has no such animation.
struct LureSteps {
    // Both are null when the rig lacks the step. Without a glow only `light` is null; with a glow
    // whose animation is missing, `light` is an empty list.
    AnimListPtr body, light;
};
LureSteps RiggedLureSteps(const std::string& object, const char* step, bool glow) {
    // For an object called Lamp and the step On this gives "Lure_Lamp_On", or
    // "Lure_Lamp_On_LowMem" on a low-memory device.
    const std::string name = "Lure_" + object + "_" + step + (DeviceMemory::isLow ? "_LowMem" : "");
    const MeshAnimationAsset* body = MeshAssetLoader::LoadAnimationAsset(name);
    if (!body) return {};
    return {List(body),
            glow ? List(MeshAssetLoader::LoadAnimationAsset(MatchingMeshAnimator::MatchingName(name, "_Light")))
                 : nullptr};
}

// Builds one lure from its table entry. If the entry has a tag, the lure's transform is also put
// in `named`, where a bed placed later in the same room can find it.
void PlaceLure(const json& e, engine::Transform* root, const HouseSceneryArt& art, float floorY,
               std::map<std::string, engine::Transform*>& named) {
    const std::string object = e.value("object", "");
    // The still glow art decides whether there is a light layer, for rigged lures too: a rig's
    // light animations are looked up only when "<object>_On_Light" exists.
    const bool glow = engine::Resources::Load<engine::Mesh>("Objects/" + object + "_On_Light") != nullptr;
    const Vector3 size = SizeOf(object);
    // The lure plays its rig's four animations (resting off, switching on, on, switching off) when
    // the rig is there, else it shows its two still looks.
    const LureSteps off = RiggedLureSteps(object, "Off", glow);
    // The Off step alone decides whether the rig is used. The other three steps may be missing one
    // by one and are handled further down.
    const bool rigged = off.body && !off.body->empty();
    // A rigged lure passes no still look, so Figure does not search for, or log as missing, an
    // "_Off" mesh that a rigged object need not have.
    auto go = Figure(object, root, {e.value("x", 0.0f), e.value("y", floorY), -0.6f}, rigged ? "" : object + "_Off",
                     glow, art.lightLayer);
    if (rigged) {
        // Rig frames are drawn in pixels, 100 to the unit the still looks are in.
        for (const char* layer : {"Animator", "MatchingAnimatorLight"})
            if (auto t = go->transform()->Find(layer)) {
                // A frame 250 pixels high becomes 2.5 units. Only the drawn layers are scaled; the
                // lure itself keeps scale 1, so the areas below stay in room units.
                t->SetLocalScale({0.01f, 0.01f, 1});
                if (auto filter = t->gameObject()->GetComponent<engine::MeshFilter>())
                    filter->SetSharedMesh(off.body->front()->FrameMesh(0));
            }
    }
    // The object's origin is the middle of its foot: a size of 2 by 3 gives a box from -1 to 1
    // across and from 0 to 3 up.
    Area(go, "TouchArea", -size.x / 2, 0, size.x, size.y);
    // A strip 0.3 high along the foot. The same "depth" flag sets depthObject below, so the strip
    // and the flag always agree.
    if (e.value("depth", true)) Area(go, "DepthArea", -size.x / 2, 0, size.x, 0.3f);
    go->AddComponent<TouchInputParser>();
    go->AddComponent<VumoEvents>();
    const std::string sound = e.value("sound", "");
    // All lure sounds loop except "Splash", which plays through once.
    if (!sound.empty()) Sound(go, sound, sound != "Splash");
    auto lure = go->AddComponent<LureContainer>();
    lure->interaction = KindOf(e.value("lure", "COSMETIC"));
    lure->affectLightLevel = e.value("light", 0.0f);
    lure->depthObject = e.value("depth", true);
    lure->nervousDelay = 1.0f;
    lure->advancedAnimationName = e.value("advanced", "");
    // A seat lets its sitter get up by itself after a while; without it the victim would sit on
    // until a boo or another lure called it away.
    lure->riseAfterSeconds = e.value("rise", 0.0f);
    // Any other text counts as NONE and, unlike an unknown lure kind, is not logged.
    const std::string scare = e.value("scare", "NONE");
    lure->scareLevel = scare == "MEDIUM"  ? LureContainer::ScareLevel::MEDIUM
                       : scare == "SMALL" ? LureContainer::ScareLevel::SMALL
                                          : LureContainer::ScareLevel::NONE;
    if (rigged) {
        const LureSteps on = RiggedLureSteps(object, "On", glow), start = RiggedLureSteps(object, "SwitchOn", glow),
                        stop = RiggedLureSteps(object, "SwitchOff", glow);
        lure->switchedOffAnimations = off.body;
        lure->switchedOffLightAnimations = off.light;
        // A body step the rig lacks leaves the lure's own list in place. The light lists are
        // assigned either way and are null for a lure without a glow.
        if (on.body) lure->switchedOnAnimations = on.body;
        lure->switchedOnLightAnimations = on.light;
        if (start.body) lure->startAnimations = start.body;
        lure->startLightAnimations = start.light;
        if (stop.body) lure->stopAnimations = stop.body;
        lure->stopLightAnimations = stop.light;
    } else {
        // Still looks have no switching animations, so startAnimations and stopAnimations keep
        // what LureContainer gave them.
        lure->switchedOffAnimations = Still(object + "_Off");
        lure->switchedOnAnimations = Still(object + "_On");
    }
    if (glow && !rigged) {
        lure->switchedOffLightAnimations = Still(object + "_Off_Light");
        lure->switchedOnLightAnimations = Still(object + "_On_Light");
    }
    // The name stored here must equal the name of the area added below. The area reaches from -2.2
    // to 2.2 across and from -0.5 to 3 up, measured from the bucket.
    if (lure->interaction == LureContainer::Interaction::BUCKET) {
        lure->bucketSplashAreaName = "SplashArea";
        Area(go, "SplashArea", -2.2f, -0.5f, 4.4f, 3.5f);
    }
    // Spots hang under the room's root, not under the lure, so their x values are room positions
    // and do not move with the lure's own x. Entries that are not numbers are skipped without
    // using up an index: [1.5, "a", 3] gives Spot0 and Spot1.
    if (e.contains("spots") && e["spots"].is_array()) {
        int i = 0;
        for (const auto& x : e["spots"])
            if (x.is_number())
                lure->interactSpots->push_back(
                    SceneryChild(object + "Spot" + std::to_string(i++), root, {x.get<float>(), floorY, -1.5f})
                        ->transform()
                        .get());
    }
    // The tag must be a string. If two lures in a room share a tag, the later one replaces the
    // earlier.
    if (e.contains("tag")) named[e["tag"].get<std::string>()] = go->transform().get();
}

// The lamps are looked up among the lures placed so far, so in the table a room's tagged lures
// must come before its bed.
void PlaceBed(const json& e, engine::Transform* root, float floorY,
              const std::map<std::string, engine::Transform*>& named) {
    auto go = SceneryChild("BedInteract", root, {e.value("x", 0.0f), floorY, -0.6f});
    auto bed = go->AddComponent<BedContainer>();
    if (e.contains("spots") && e["spots"].is_array()) {
        int i = 0;
        for (const auto& x : e["spots"])
            if (x.is_number())
                bed->interactSpots->push_back(
                    SceneryChild("BedSpot" + std::to_string(i++), root, {x.get<float>(), floorY, -1.5f})
                        ->transform()
                        .get());
    }
    // The old man's spot is kept apart from the shared list and is made even when the entry gives
    // no position, then at x = 0.
    bed->oldManInteractSpot =
        SceneryChild("BedSpotOldMan", root, {e.value("oldMan", 0.0f), floorY, -1.5f})->transform().get();
    // A tag that no earlier lure carried gives null, and the bed's field is then null too.
    auto find = [&](const char* tag) {
        auto it = named.find(tag);
        return it == named.end() ? nullptr : it->second;
    };
    bed->bedLampsTransform = find("BedLamps");
    bed->ceilingLightTransform = find("CeilingLight");
}

void PlaceSpider(const json& e, engine::Transform* root, float floorY) {
    // `top` is the height the thread hangs from and `hang` its length. The defaults put the spider
    // at 5.4 - 4.0 = 1.4.
    const float x = e.value("x", 0.0f), top = e.value("top", 5.4f), hang = e.value("hang", 4.0f);
    auto web = SceneryChild("WebBase", root, {x, top, -0.7f});
    auto webBody = web->AddComponent<engine::Rigidbody2D>();
    // A static body does not move, which makes it a fixed anchor for the spring.
    webBody->SetBodyType(engine::RigidbodyType2D::Static);
    auto go = Figure("Spider", root, {x, top - hang, -0.7f}, "Spider_Idle", false, 0);
    auto body = go->AddComponent<engine::Rigidbody2D>();
    // While the body is kinematic, neither gravity nor the spring moves it. The gravity scale and
    // spring values set here take effect once it is made dynamic.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->SetGravityScale(0.6f);
    auto spring = go->AddComponent<engine::SpringJoint2D>();
    spring->SetConnectedBody(webBody);
    // Equal to the starting distance between spider and web, so the spring begins neither
    // stretched nor squeezed.
    spring->SetDistance(hang);
    spring->SetFrequency(1.2f);
    spring->SetDampingRatio(0.15f);
    auto line = go->AddComponent<engine::LineRenderer>();
    line->SetSharedMaterial(Unlit());
    // Two points, one for each end of the thread. Their positions are not set here.
    line->SetPositionCount(2);
    line->SetWidthMultiplier(0.03f);
    auto area = go->AddComponent<CBArea>();
    area->areaName = "TouchArea";
    // The circle's centre is half a unit above the spider's origin.
    area->SetCircle(0, 0.5f, 0.8f);
    go->AddComponent<TouchInputParser>();
    Sound(go, "Spider", false);
    auto spider = go->AddComponent<SpiderContainer>();
    spider->webBase = web->transform().get();
    // Both animations show the same single look and differ in duration, so they need separate
    // names: under one name the second would get the first one's duration back.
    spider->idleAnimation = Anim("Spider_Bob", {"Spider_Idle"}, 1.0f);
    spider->pressAnimation = Anim("Spider_Drop", {"Spider_Idle"}, 0.5f);
    (void)floorY;
}

void PlaceSnake(const json& e, engine::Transform* root, float floorY) {
    const float x = e.value("x", 0.0f);
    auto go = Figure("Snake", root, {x, e.value("y", floorY), -0.8f}, "Snake_Idle", false, 0);
    const Vector3 size = SizeOf("Snake");
    Area(go, "TouchArea", -size.x / 2, 0, size.x, size.y);
    go->AddComponent<TouchInputParser>();
    auto snake = go->AddComponent<SnakeContainer>();
    // Also stored under the look's own name, "Snake_Idle". The reactions below reuse the same two
    // looks in other orders, each under a name of its own.
    snake->idleAnimations = Still("Snake_Idle", 1.5f);
    snake->reactionAnimations = List(Anim("Snake_Hiss2", {"Snake_Hiss", "Snake_Idle", "Snake_Hiss"}, 1.2f));
    snake->reactionAnimations2 = List(Anim("Snake_Hiss1", {"Snake_Hiss", "Snake_Idle"}, 1.0f));
    snake->scareGhostAnimations = List(Anim("Snake_Scare", {"Snake_Idle", "Snake_Hiss", "Snake_Hiss"}, 1.5f));
    snake->intAnimations = List(Anim("Snake_Eat", {"Snake_Hiss", "Snake_Idle", "Snake_Hiss", "Snake_Idle"}, 1.6f));
    // A fixed spot in the room, not relative to the snake: with the usual floor at -2.8 it lies at
    // x 6.5, y -1.8.
    snake->postScareTransform = SceneryChild("SnakeScareSpot", root, {6.5f, floorY + 1.0f, -1.5f})->transform().get();
    // A few happy sparks while it eats the treat.
    auto sparks = SceneryChild("EatSparks", go->transform().get(), {0.5f, 0.9f, -0.05f});
    auto ps = sparks->AddComponent<engine::ParticleSystem>();
    // Keeps the sparks off when the scene starts; they appear only when the system is played.
    ps->main().playOnAwake = false;
    ps->main().startColor =
        engine::MinMaxGradient(engine::Color(1.0f, 0.9f, 0.4f, 0.9f), engine::Color(0.6f, 1.0f, 0.5f, 0.8f));
    ps->main().startLifetime = engine::MinMaxCurve(0.8f);
    ps->main().startSize = engine::MinMaxCurve(0.12f);
    ps->main().startSpeed = engine::MinMaxCurve(1.2f);
    // At 14 sparks a second, each living 0.8 seconds, about 11 are in the air at once. At speed
    // 1.2 each travels just under one unit, fading to clear on the way.
    ps->emission().rateOverTime = 14;
    ps->shape().shapeType = engine::ParticleSystemShapeType::Circle;
    ps->shape().radius = 0.3f;
    ps->lifetime().endColor = engine::Color(1, 1, 1, 0);
    snake->intPart = ps.get();
}

} // namespace

// Places the objects of one room in table order. A null root, or a room the table does not list,
// places nothing and logs nothing. It does not look for objects placed earlier, so a second call
// for the same root adds them all again.
void PlaceHouseObjects(const std::string& room, engine::Transform* root, const HouseSceneryArt& art) {
    const json& rooms = SceneryTable().value("rooms", json::object());
    // The check for the key must come first, because reading a missing key from a const JSON
    // object is undefined.
    if (!root || !rooms.contains(room) || !rooms[room].is_array()) return;
    // Lives for this one room, so tags never reach across rooms.
    std::map<std::string, engine::Transform*> named;
    for (const json& e : rooms[room]) {
        if (!e.is_object()) continue;
        const float floorY = e.value("floor", -2.8f);
        // The first matching key decides the kind: an entry with both "lure" and "bed" becomes a
        // lure. An entry with none of the keys is skipped silently.
        if (e.contains("lure")) {
            PlaceLure(e, root, art, floorY, named);
        } else if (e.value("bed", false)) {
            PlaceBed(e, root, floorY, named);
        } else if (e.value("lightning", false)) {
            SceneryChild("Lightning", root, {0, 0, 0})->AddComponent<LightningContainer>();
        } else if (e.value("spider", false)) {
            PlaceSpider(e, root, floorY);
        } else if (e.value("snake", false)) {
            PlaceSnake(e, root, floorY);
        } else if (e.value("tutorialLamp", false)) {
            // `y` is the height of the lamp's touch circle, while `top` is where the cord meets
            // the ceiling. Without a `top` the two are the same.
            const float y = e.value("y", 0.0f);
            auto lamp = SceneryChild("TutorialLamp", root, {e.value("x", 0.0f), y, -0.6f});
            auto area = lamp->AddComponent<CBArea>();
            area->areaName = "TouchArea";
            area->SetCircle(0, 0, 0.9f);
            lamp->AddComponent<TouchInputParser>();
            // It swings from where its cord meets the ceiling, drawn just behind the roof hatch.
            auto swing = SceneryChild("Swing", lamp->transform().get(), {0, e.value("top", y) - y, 0.5f});
            // The shade hangs its own height below the swing point, so its upper edge meets that
            // point. With y 2, top 5 and a shade 1.5 high, the swing sits 3 above the lamp and the
            // shade's foot 1.5 above it.
            Figure("Shade", swing->transform().get(), {0, -SizeOf("TutorialLamp").y, 0}, "TutorialLamp_Off", false, 0);
            // The container gets the swing and not the lamp, so turning it moves the shade about
            // the cord's top while the touch area stays put.
            lamp->AddComponent<TutorialLampContainer>()->inviteTransform = swing->transform();
        } else if (e.value("hatch", false)) {
            // At depth -0.2 the hatch is in front of the tutorial lamp's swing, which ends up at
            // -0.6 + 0.5 = -0.1.
            auto hatch =
                Figure("RoofHatch", root, {e.value("x", 0.0f), e.value("y", 0.0f), -0.2f}, "RoofHatch_Open", false, 0)
                    ->AddComponent<RoofHatchContainer>();
            hatch->closeAnimations = List(Anim("RoofHatch_Close", {"RoofHatch_Open", "RoofHatch_Closed"}, 0.6f));
            hatch->closedAnimations = Still("RoofHatch_Closed");
        } else if (e.value("hint", false)) {
            // Given no still look, so nothing shows until the hint's animation plays. Its depth of
            // -3 puts it in front of the other objects placed here.
            auto figure = Figure("Hint", root, {e.value("x", 0.0f), e.value("y", 0.0f), -3.0f}, "", false, 0);
            auto hint = figure->AddComponent<InstructionAnimatorContainer>();
            hint->animations = List(Anim("Hint_Tap", {"Hint_Press", "Hint_Lift"}, 0.8f));
        } else if (e.value("climbing", false)) {
            auto climber =
                Figure("ClimbingVictim", root, {e.value("x", 0.0f), e.value("y", 0.0f), -1.0f}, "", false, 0);
            // It plays the victim's own frames, drawn in the rig's pixels, 100 to a unit.
            if (auto t = climber->transform()->Find("Animator")) t->SetLocalScale({0.01f, 0.01f, 1});
            climber->AddComponent<ClimbingVictimContainer>();
        }
    }
}

void AddHotSpotFigure(HotSpotContainer& spot, float width, float height) {
    // The figure's frames are drawn in pixels, 400 wide and 300 high: scaled to the furniture's
    // width, with their top on the furniture's top.
    const float scale = width / 400.0f;
    auto figure = SceneryChild("Animator", spot.transform().get(), {0, height - 300.0f * scale, -0.05f});
    figure->transform()->SetLocalScale({scale, scale, 1});
    figure->AddComponent<engine::MeshFilter>();
    figure->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Unlit());
    figure->AddComponent<MeshAnimator>();
    // An animation that cannot be loaded gives an empty list, so none of the fields below is ever
    // set to null.
    const auto list = [](const char* name) {
        auto l = std::make_shared<AnimList>();
        if (const MeshAnimationAsset* a = MeshAssetLoader::LoadAnimationAsset(name)) l->push_back(a);
        return l;
    };
    spot.hideGhostStartAnimations = list("HotSpot_HideStart");
    spot.hideGhostAnimations = list("HotSpot_Hide");
    spot.resetAnimations = list("HotSpot_Rest");
    spot.stopRevealAnimations = list("HotSpot_StopInvite");
    spot.revealHotSpotAnimations = list("HotSpot_Invite");
    spot.revealMaxAnimations = list("HotSpot_PopOut");
}

void AddHouseBaseObjects(engine::Transform* baseRoot, engine::GameObject* heartBeatHost) {
    if (!baseRoot) return;
    // A host that already has a sound source is used as it is. Otherwise a separate object is made
    // with its own looping "HeartBeat" source, so the container always has a source beside it.
    if (heartBeatHost && heartBeatHost->GetComponent<engine::AudioSource>()) {
        heartBeatHost->AddComponent<HeartBeatContainer>();
    } else {
        auto heart = SceneryChild("HeartBeat", baseRoot, {0, 0, 0});
        Sound(heart, "HeartBeat", true);
        heart->AddComponent<HeartBeatContainer>();
    }
    SceneryChild("HouseVictimHookup", baseRoot, {0, 0, 0})->AddComponent<HouseVictimHookup>();
}

// The small things that move on their own (the clock's hands, the mouse; the victims' shadows are
// on the same layer) are drawn by the room's camera only: the light pass leaves them out, so that
// they block no lamp's glow and show the light of whatever lies behind them.
constexpr int kSmallMoversLayer = 1;

// `face` is the point the hands turn about, relative to the root. `lit` chooses between the
// room-lit and the unlit material, and `ticking` adds the sound.
void AddTallClockHands(engine::Transform* root, Vector3 face, bool lit, bool ticking) {
    if (!root) return;
    auto clock = SceneryChild("ClockHands", root, face);
    auto behaviour = clock->AddComponent<ClockBehaviour>();
    // The clock turns each hand about its own y axis: the hand's frame is turned so that y points
    // away from the camera (a turn by a negative angle is then clockwise on the screen), and its
    // picture back into the room's plane. The second hand lies on top.
    auto hand = [&](const char* name, const char* look, float z) {
        auto frame = SceneryChild(std::string(name) + "Frame", clock->transform().get(), {0, 0, z});
        frame->transform()->SetLocalRotation(engine::Quat::Euler(90.0f, 0.0f, 0.0f));
        // Only this middle object is handed to the clock to turn. The fixed quarter turns sit on
        // the frame above and the picture below, so turning the hand cannot overwrite them.
        auto pivot = SceneryChild(name, frame->transform().get(), {0, 0, 0});
        auto picture = SceneryChild("Picture", pivot->transform().get(), {0, 0, 0});
        picture->SetLayer(kSmallMoversLayer);
        // Undoes the frame's 90 degrees, so with the pivot unturned the picture stands just as it
        // was drawn.
        picture->transform()->SetLocalRotation(engine::Quat::Euler(-90.0f, 0.0f, 0.0f));
        if (auto mesh = engine::Resources::Load<engine::Mesh>(std::string("Props/") + look)) {
            picture->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
            picture->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(lit ? Lit() : Unlit());
        } else {
            engine::Debug::LogError(std::string("House object art missing: Props/") + look);
        }
        // Returned even when the art is missing, so the clock has a transform for each of its
        // three hands.
        return pivot->transform().get();
    };
    behaviour->hours = hand("Hour", "ClockHand_Hour", 0);
    behaviour->minutes = hand("Minute", "ClockHand_Minute", -0.01f);
    behaviour->seconds = hand("Second", "ClockHand_Second", -0.02f);
    // Does not loop and is not started here, and plays at about a third of full volume.
    if (ticking) Sound(SceneryChild("Tick", clock->transform().get(), {0, 0, 0}), "ClockTick", false)->SetVolume(0.35f);
}

void AddSkirtingMouse(engine::Transform* root, float floorY) {
    if (!root) return;
    // Set 0.08 below the floor line. At depth -0.3 it passes behind the lures, which stand at
    // -0.6.
    auto mouse = SceneryChild("Mouse", root, {-7.8f, floorY - 0.08f, -0.3f});
    mouse->SetLayer(kSmallMoversLayer);
    if (auto mesh = engine::Resources::Load<engine::Mesh>("Props/Mouse")) {
        mouse->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        mouse->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Lit());
    } else {
        engine::Debug::LogError("House object art missing: Props/Mouse");
    }
    // It starts just beyond the left edge of a 4:3 screen, spread to beyond a wider one's.
    mouse->AddComponent<CStretchPosition>();
    auto walker = mouse->AddComponent<Walker>();
    walker->moveDir = {1, 0, 0};
    walker->moveSpeed = 2.4f;
    // A walker sets the game's pace as it starts; the mouse runs at the pace the game has when it
    // starts, which may have changed since its room was built.
    walker->setsTimeScale = false;
}

// Adds the opening to the start screen's own object and returns it, or null without a root. The
// button, ghost and fade are only borrowed and passed on as given.
VictimIntroAnimatorContainer* AddTitleOpening(engine::Transform* startRoot, StartButtonContainer* button,
                                              engine::Transform* introGhost, engine::Renderer* titleFade) {
    if (!startRoot) return nullptr;
    auto loader = Figure("Loader", startRoot, {0, -3.6f, -5.8f}, "", false, 0);
    // The layer goes on the "Animator" child because the renderer is there; setting it on "Loader"
    // alone would not change how the picture is drawn.
    loader->transform()->Find("Animator")->gameObject()->SetLayer(5);
    auto goal = SceneryChild("GhostGoalSpot", startRoot, {-0.5f, -3.0f, -1.5f});
    auto intro = startRoot->gameObject()->AddComponent<VictimIntroAnimatorContainer>();
    intro->startButtonContainer = button;
    intro->introGhostTransform = introGhost;
    intro->ghostGoalSpot = goal->transform().get();
    intro->ghostFadeRenderer = titleFade;
    intro->introFadeColor = engine::Color(0.05f, 0.04f, 0.1f, 1);
    // Null when the loader's art is missing, since Anim() gives no animation without frames.
    intro->loaderAsset = Anim("Loader_Wait", {"Loader_Wait"}, 1.0f);
    intro->loaderAnimator = loader->transform()->Find("Animator")->gameObject()->GetComponent<MeshAnimator>().get();
    return intro.get();
}

} // namespace Wispen
