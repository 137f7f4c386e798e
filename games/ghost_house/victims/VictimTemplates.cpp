#include "games/ghost_house/victims/VictimTemplates.h"

#include "games/ghost_house/base/CBArea.h"
#include "games/ghost_house/house/Doors.h"
#include "games/ghost_house/house/PathFinder.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/house/Spawner.h"
#include "games/ghost_house/house/VictimRoster.h"
#include "games/ghost_house/kit/MeshAnimator.h"
#include "games/ghost_house/kit/SmallBehaviours.h"
#include "games/ghost_house/kit/TouchInputParser.h"
#include "games/ghost_house/victims/Victim.h"
#include "games/ghost_house/victims/VictimLight.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>

namespace Wispen {

namespace {

using engine::GameObject;
using engine::Ref;

Ref<GameObject> Child(const Ref<GameObject>& parent, const std::string& name, engine::Vector3 at) {
    auto go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(at);
    return go;
}

CBArea* Box(const Ref<GameObject>& go, const std::string& name, float x, float y, float w, float h) {
    auto area = go->AddComponent<CBArea>();
    area->areaName = name;
    area->SetBox(x, y, w, h);
    return area.get();
}

// Sweat while nervous: a few round drops of pale blue that spring off the top of the head, out
// over the brow and temples, and fall away, fading as they go.
void AddSweat(const Ref<GameObject>& root, float height, float width) {
    auto go = Child(root, "SweatParticles", {0, height * 0.8f, -0.05f});
    auto ps = go->AddComponent<engine::ParticleSystem>();
    auto& main = ps->main();
    main.playOnAwake = false;
    main.loop = true;
    main.duration = 1.0f;
    main.startLifetime = engine::MinMaxCurve(0.8f, 1.1f);
    main.startSpeed = engine::MinMaxCurve(1.2f, 1.7f);
    main.startSize = engine::MinMaxCurve(0.2f, 0.28f);
    main.startColor =
        engine::MinMaxGradient(engine::Color(0.62f, 0.86f, 1.0f, 1.0f), engine::Color(0.84f, 0.95f, 1.0f, 1.0f));
    main.gravityModifier = 0.35f;
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    main.maxParticles = 12;
    ps->emission().rateOverTime = 6.0f;
    // The upper half of a ring round the head, each drop flying straight out from it.
    ps->shape().shapeType = engine::ParticleSystemShapeType::Circle;
    ps->shape().radius = std::min(0.36f, width * 0.3f);
    ps->shape().arc = 180.0f;
    ps->lifetime().endColor = engine::Color(1, 1, 1, 0);
    ps->lifetime().endSize = 0.75f;
    ps->SetDiscSoftness(0.15f);
}

// A reaction: a quick ring of warm sparks around the head, gone in a moment.
void AddReaction(const Ref<GameObject>& root, float height) {
    auto go = Child(root, "ReactParticles", {0, height * 0.9f, -0.06f});
    auto ps = go->AddComponent<engine::ParticleSystem>();
    auto& main = ps->main();
    main.playOnAwake = false;
    main.loop = false;
    main.duration = 0.6f;
    main.startLifetime = engine::MinMaxCurve(0.45f, 0.6f);
    main.startSpeed = engine::MinMaxCurve(2.2f, 2.8f);
    main.startSize = engine::MinMaxCurve(0.24f, 0.34f);
    main.startColor =
        engine::MinMaxGradient(engine::Color(1.0f, 0.86f, 0.36f, 1.0f), engine::Color(1.0f, 0.64f, 0.5f, 1.0f));
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    main.maxParticles = 16;
    ps->emission().rateOverTime = 0.0f;
    ps->emission().bursts.push_back(engine::ParticleBurst{0.0f, 10, 1, 1.0f});
    ps->shape().shapeType = engine::ParticleSystemShapeType::Circle;
    ps->shape().radius = 0.25f;
    ps->lifetime().drag = 3.5f;
    ps->lifetime().endColor = engine::Color(1, 1, 1, 0);
    ps->lifetime().endSize = 0.4f;
    ps->SetDiscSoftness(0.35f);
}

// The little sounds a victim makes as it sets off towards something ("hm?", "ooh"), its own voice.
std::vector<Ref<engine::AudioClip>> IntentSounds(const std::string& name) {
    std::vector<Ref<engine::AudioClip>> clips;
    for (int i = 1;; ++i) {
        auto clip = engine::Resources::Load<engine::AudioClip>("Sounds/Intent_" + name + "_" + std::to_string(i));
        if (!clip) break;
        clips.push_back(clip);
    }
    return clips;
}

} // namespace

Ref<GameObject> VictimTemplate(const std::string& name, const VictimLook& look, engine::Transform* holder) {
    const auto& names =
        VictimMetaData::vmdInstance ? VictimMetaData::vmdInstance->victimNames : VictimMetaData().victimNames;
    if (std::find(names.begin(), names.end(), name) == names.end()) return nullptr;
    if (holder)
        if (auto existing = holder->Find(name)) return existing->gameObject();

    // The children are small: the twins and the boy stand lower than the grown-ups.
    const bool child = name == "boy" || name == "twins";
    const float height = child ? 2.1f : 3.0f, width = name == "twins" ? 2.2f : 1.2f;
    auto root = GameObject::Create(name);
    if (holder) root->transform()->SetParent(holder, false);
    root->SetTag("Victim");
    struct Layer {
        const char* child;
        const char* ending;
        bool light;
        float z;
    };
    for (const Layer& l : {Layer{"Animator", "", false, 0.0f}, Layer{"MatchingAnimatorFace", "_Face", false, -0.01f},
                           Layer{"MatchingAnimatorLight", "_Light", true, -0.02f}}) {
        auto go = Child(root, l.child, {0, 0, l.z});
        // The frames are drawn in the rig's pixels, 100 to a unit.
        go->transform()->SetLocalScale({0.01f, 0.01f, 1});
        if (l.light) go->SetLayer(look.lightLayer);
        go->AddComponent<engine::MeshFilter>();
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(l.light ? look.light : look.body);
        // The animators themselves are added by the victim to its copy (they are not copied).
    }
    if (look.shadow) {
        // Its shadow: the body's frame of the moment mirrored below its feet, flattened to a third
        // and leaning a little away from the room's lamps, just behind the figure.
        auto shadow = Child(root->transform()->Find("Animator")->gameObject(), "Shadow", {0, 0, 0.03f});
        shadow->transform()->SetLocalScale({1, 0.55f, 1});
        shadow->SetLayer(look.shadowLayer);
        auto handler = shadow->AddComponent<ShadowHandler>();
        handler->ShadowMat = look.shadow;
        handler->HorizontalSkew = 0.1f;
    }
    Box(root, "StandArea", -width / 2, 0, width, height);
    Box(root, "SitArea", -width / 2, 0, width, height * 0.75f);
    Box(root, "SitSideArea", -width / 2, 0, width, height * 0.75f);
    Box(root, "SleepArea", -height / 2, 0, height, width);
    auto scare = root->AddComponent<CBArea>();
    scare->areaName = "ScareArea";
    scare->SetCircle(0, height * 0.5f, width);
    Box(root, "DepthArea", -width / 2, 0, width, 0.3f);
    auto parser = root->AddComponent<TouchInputParser>();
    parser->areaTestName = "StandArea";

    Child(root, "SitAudio", {0, 1, 0})->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    // What the victim sees: a band either side of it at body height (the ghost it greets floats
    // off to beyond it).
    auto light = Child(root, "Light", {0, 0, 0});
    Box(light, "LightArea", -2.5f, 0, 5.0f, height + 0.5f);
    light->AddComponent<VictimLightAnimatorContainer>();
    // Where the ghost is put when it is spotted on either side, and where it floats off to: far
    // enough beyond the light (its half width and the ghost's reach) that the ghost is out of it by
    // the time the greeting ends and the light looks again; nearer, a ghost left alone would be
    // greeted over and over, the view zoomed and the child's fingers ignored all the while.
    for (auto [side, x] : {std::pair{"GreetPositionLeft", -1.6f}, std::pair{"GreetPositionRight", 1.6f}}) {
        auto spot = Child(root, side, {x, height * 0.35f, 0});
        Child(spot, "After", {x > 0 ? 3.4f : -3.4f, 0.6f, 0});
    }
    Child(root, "InstructionAnimator", {0, height * 0.5f, -0.1f});
    AddSweat(root, height, width);
    AddReaction(root, height);

    root->AddComponent<VictimContainer>()->intentSounds = IntentSounds(name);
    return root;
}

void AddVictimPlaces(const Ref<GameObject>& room, const std::string& roomName) {
    constexpr float kFloorLine = -3.6f, kEdge = 7.2f;
    if (RoomsHandler::IsHallwayName(roomName)) {
        // A corridor's path: a point on the floor line before each door, joined to its
        // neighbours both ways, and a place to catch breath half way along each stretch.
        std::vector<std::pair<float, DoorContainer*>> doors;
        for (const auto& d : room->GetComponentsInChildren<DoorContainer>())
            doors.emplace_back(d->transform()->position().x, d.get());
        std::sort(doors.begin(), doors.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<PathPoint*> chain;
        for (size_t i = 0; i < doors.size(); ++i) {
            if (i > 0) {
                auto mid = Child(room, "PathPoint", {(doors[i - 1].first + doors[i].first) / 2, kFloorLine - 0.3f, 0});
                auto point = mid->AddComponent<PathPoint>();
                point->pantingPoint = true;
                chain.push_back(point.get());
            }
            auto at = Child(room, "PathPoint", {doors[i].first, kFloorLine, 0});
            auto point = at->AddComponent<PathPoint>();
            point->myDoor = doors[i].second;
            chain.push_back(point.get());
        }
        for (size_t i = 0; i + 1 < chain.size(); ++i) {
            chain[i]->points.push_back(chain[i + 1]);
            chain[i + 1]->points.push_back(chain[i]);
        }
        return;
    }
    if (roomName == RoomsHandler::ATTIC) {
        // The tutorial: one victim waits out of sight on the left and, once the ghost hides in the
        // boxes, walks in to the spot in front of them (it can be booed once it is past the
        // threshold); scared, it runs out through the attic's door. The spawner brings it once.
        auto spawner = Child(room, "VictimSpawner", {-11.5f, kFloorLine, -1.5f});
        auto spawn = spawner->AddComponent<Spawner>();
        spawn->spawnVictims = true;
        spawn->spawnsBeforeSelfDestruct = 1;
        Child(room, "VictimSpawnPoint", {-11.5f, kFloorLine, 0})->SetTag("VictimSpawnPoint");
        Child(room, "TutorialVictimSpot", {-0.6f, kFloorLine, 0})->SetTag("TutorialVictimSpot");
        Child(room, "TutorialThreshold", {-2.6f, kFloorLine, 0})->SetTag("TutorialThreshold");
        for (const auto& d : room->GetComponentsInChildren<DoorContainer>()) d->gameObject()->SetTag("VictimDoor");
        return;
    }
    if (!RoomsHandler::IsNormalRoomName(roomName)) return;
    auto spawner = Child(room, "VictimSpawner", {1.5f, kFloorLine, -1.5f});
    spawner->AddComponent<Spawner>()->spawnVictims = true;
    Child(room, "VictimEdgeLeft", {-kEdge, kFloorLine, 0})->SetTag("VictimEdgeLeft");
    Child(room, "VictimEdgeRight", {kEdge, kFloorLine, 0})->SetTag("VictimEdgeRight");
    Child(room, "VictimSpawnPoint", {1.5f, kFloorLine, 0})->SetTag("VictimSpawnPoint");
}

void InstallVictimSpawning(const VictimLook& look, engine::Transform* holder) {
    VictimMetaData::EnsureLoaded();
    if (VictimMetaData::vmdInstance) RoomsHandler::victimNames = VictimMetaData::vmdInstance->victimNames;
    engine::WeakRef<engine::Transform> weakHolder = holder ? holder->transform() : Ref<engine::Transform>();
    Spawner::loadVictimTemplate = [look, weakHolder](const std::string& name) -> Ref<GameObject> {
        auto h = weakHolder.Lock();
        return h ? VictimTemplate(name, look, h.get()) : nullptr;
    };
    Spawner::walkIn = [](GameObject& victim, engine::Vector3 from) {
        auto container = victim.GetComponent<VictimContainer>();
        if (!container) return false;
        container->WalkIn(from);
        return true;
    };
}

} // namespace Wispen
