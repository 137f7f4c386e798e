// The scene "Mixer", built in code:
//   Mixer                    the scene root
//     Main Camera            the room's camera (its veil, the scene switch)
//     Room, Sun              the floor, walls and roof (static bodies), the light
//     BigTube                the big glass tube on the right (its walls a static body, "Lid" on top,
//                            the liquid "Fluid" with the creature's water surface, the pipe whose
//                            mouth "PipeTarget" the small tubes pour into, "WaterCollider", the
//                            three explosion stages, the magnet)
//     Rack                   the three small tubes (tagged RedTestTube, BlueTestTube, YellowTestTube),
//                            each with its liquid, lip and pour particles, and the area they move in
//     MixerTap               the drain tap (tagged MixerTap) beside the big tube
//     Blob                   the creature, inside the big tube
//     MixerController        the scene's controller (the rumble's player)
//     GuiCamera              the interface and the back button
#include "games/elements_lab/audio_and_effects/BlobEffectLoader.h"
#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/creature/BlobWaterLimit.h"
#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/kit/ParticleDelegate.h"
#include "games/elements_lab/kit/STColliderButton.h"
#include "games/elements_lab/physics/Physics.h"
#include "games/elements_lab/progress/SceneSwitch.h"
#include "games/elements_lab/scenes/HeatParts.h"
#include "games/elements_lab/scenes/MixParts.h"
#include "games/elements_lab/scenes/SceneBuilders.h"
#include "games/elements_lab/scenes/SceneKit.h"
#include "games/elements_lab/tools/MixerBigTestTube.h"
#include "games/elements_lab/tools/MixerBlobMagnet.h"
#include "games/elements_lab/tools/MixerController.h"
#include "games/elements_lab/tools/MixerTap.h"
#include "games/elements_lab/tools/MixerTestTube.h"

#include "games/kit/scene/SceneBuilding.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>

namespace Zintra {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using GamesKit::SceneBuilding::Box;
using GamesKit::SceneBuilding::Child;

namespace {

constexpr engine::Color kMixerSky{0.84f, 0.90f, 0.97f, 1.0f};
constexpr engine::Color kMixerFloor{0.55f, 0.62f, 0.74f, 1.0f};
constexpr engine::Color kMixerWalls{0.92f, 0.90f, 0.84f, 1.0f};
constexpr engine::Color kMixerBack{0.80f, 0.90f, 0.93f, 1.0f};
constexpr engine::Color kMixerGlass{0.80f, 0.93f, 1.0f, 0.28f};
constexpr engine::Color kMixerMetal{0.62f, 0.66f, 0.72f, 1.0f};
constexpr engine::Color kMixerWood{0.72f, 0.50f, 0.33f, 1.0f};

// The big tube on the right: its inside from x -0.4 to 3.6, from the floor to the lid.
constexpr float kMixerTubeLeft = -0.4f, kMixerTubeRight = 3.6f, kMixerTubeTop = 3.8f;
constexpr float kMixerTubeMid = (kMixerTubeLeft + kMixerTubeRight) * 0.5f;
constexpr float kMixerWall = 0.3f;
// The layer of the liquid's surface, the only thing the poured drops meet.
constexpr int kMixerWaterLayer = 9;
// The liquid's rest place: its surface 2 above it at a fill of 0.3 and 6.84 above at a full tube.
constexpr float kMixerLiquidRestY = MixParts::kFloorY + 0.6f;
constexpr float kMixerLiquidAlpha = 0.7f;
// Where the pipe's mouth stands, and the small tubes' slots, rest height and the area they move in.
constexpr Vector3 kMixerPipeMouth{1.0f, 7.4f, 0.0f};
constexpr std::array<float, 3> kMixerSlotX{-3.6f, -2.7f, -1.8f};
constexpr float kMixerSlotY = 1.0f, kMixerSlotZ = 0.6f;
constexpr Vector3 kMixerAreaMin{-4.2f, 0.8f, -1.0f}, kMixerAreaMax{0.4f, 8.6f, 1.0f};

// The tubes' liquids and the mixes the big tube shows.
struct MixerTubeLook {
    const char* name;
    engine::Color colour;
};
constexpr std::array<MixerTubeLook, 3> kMixerTubes{{{"RedTestTube", {0.93f, 0.27f, 0.30f, 1.0f}},
                                                    {"BlueTestTube", {0.25f, 0.50f, 0.95f, 1.0f}},
                                                    {"YellowTestTube", {0.99f, 0.84f, 0.22f, 1.0f}}}};

// A looping player of one of the game's sounds on the object; a sound the content lacks is logged.
// A particle system that stays quiet until its stage comes.
Ref<engine::ParticleSystem> MixerParticles(const Ref<GameObject>& parent, const std::string& name, Vector3 at,
                                           engine::Color colour, float rate, float speed, float size, float life,
                                           float gravity) {
    auto go = Child(parent, name, at);
    auto ps = go->AddComponent<engine::ParticleSystem>();
    ps->main().playOnAwake = false;
    ps->main().startColor = engine::MinMaxGradient(colour);
    ps->main().startSpeed = engine::MinMaxCurve(speed);
    ps->main().startSize = engine::MinMaxCurve(size);
    ps->main().startLifetime = engine::MinMaxCurve(life);
    ps->main().gravityModifier = engine::MinMaxCurve(gravity);
    ps->main().simulationSpace = engine::ParticleSystemSimulationSpace::World;
    ps->main().maxParticles = 200;
    ps->emission().rateOverTime = engine::MinMaxCurve(rate);
    ps->emission().enabled = false;
    return ps;
}

// The tap's two clips: the lever turning down and back up about z.
Ref<engine::AnimationClip> MixerTapClip(const char* name, float from, float to) {
    auto clip = engine::MakeRef<engine::AnimationClip>();
    clip->SetName(name);
    clip->SetCurve("Lever", "localEulerAngles.z",
                   engine::AnimationCurve({{0.0f, from}, {0.25f, to}}, engine::CurveInterpolation::Smooth));
    return clip;
}

// Draws a liquid as its material describes it, on a unit box under the liquid's object: a small
// tube's column stands around its place, 4 "_Scale" across and high, and the big tube's liquid
// stands up from its place to its surface, 2 "_Height" + 2 above.
class MixerLiquidLook : public engine::Component {
public:
    bool column = false;
    engine::Ref<engine::Material> material;
    void LateUpdate() override {
        if (!material) return;
        auto t = transform();
        const engine::Vector3 s = t->localScale();
        if (column) {
            const engine::Vector4 half = material->GetVector("_Scale");
            t->SetLocalScale({std::max(0.01f, 4.0f * half.x), std::max(0.001f, 4.0f * half.y), s.z});
        } else {
            t->SetLocalScale({s.x, 2.0f * material->GetFloat("_Height") + 2.0f, s.z});
            // (seen through, so that the creature shows in it)
            engine::Color c = material->color();
            c.a = std::min(c.a, kMixerLiquidAlpha);
            material->SetColor(c);
        }
    }
};

// A liquid's object and its unit box (around it for a column, standing on it otherwise).
Ref<GameObject> MixerLiquid(const Ref<GameObject>& parent, const std::string& name, Vector3 at, float width,
                            float depth, engine::Color colour, bool column) {
    auto go = Child(parent, name, at);
    auto body =
        MixParts::TintedBox(go, "Liquid", {0.0f, column ? 0.0f : 0.5f, 0.0f}, {1.0f, 1.0f, 1.0f}, colour, !column);
    go->transform()->SetLocalScale({width, 1.0f, depth});
    auto look = go->AddComponent<MixerLiquidLook>();
    look->column = column;
    look->material = body->GetComponent<engine::Renderer>()->material();
    return go;
}

struct MixerBigTubeParts {
    Ref<MixerBigTestTube> tube;
    Ref<B2DBody> body, lid;
    Ref<engine::Collider> water;
    Ref<MixerBlobMagnet> magnet;
    std::vector<Ref<engine::ParticleSystem>> prePre, pre, boom;
};

MixerBigTubeParts BuildMixerBigTube(const Ref<GameObject>& root) {
    MixerBigTubeParts parts;
    auto big = Child(root, "BigTube");
    const float height = kMixerTubeTop - MixParts::kFloorY;
    const float midY = (kMixerTubeTop + MixParts::kFloorY) * 0.5f;
    // The walls the creature stays between: a static body of three boxes.
    auto walls = Child(big, "TubeBody");
    auto body = walls->AddComponent<B2DBody>();
    body->type = B2_STATIC_BODY;
    for (const auto& [x, y, w, h] : std::array<std::array<float, 4>, 3>{
             {{kMixerTubeLeft - kMixerWall * 0.5f, midY, kMixerWall, height},
              {kMixerTubeRight + kMixerWall * 0.5f, midY, kMixerWall, height},
              {kMixerTubeMid, MixParts::kFloorY + 0.15f, kMixerTubeRight - kMixerTubeLeft, 0.3f}}}) {
        auto shape = walls->AddComponent<B2DBoxShape>();
        shape->center = {x, y, 0.0f};
        // (a box shape takes half extents)
        shape->width = w * 0.5f;
        shape->height = h * 0.5f;
        shape->friction = 0.4f;
    }
    parts.body = body;
    // The glass: a back pane and a see-through front, the foot and the rim.
    const float width = kMixerTubeRight - kMixerTubeLeft + 2.0f * kMixerWall;
    MixParts::GlassBox(big, "GlassBack", {kMixerTubeMid, midY, 1.3f}, {width, height, 0.1f},
                       {0.75f, 0.88f, 0.96f, 0.55f});
    MixParts::GlassBox(big, "GlassFront", {kMixerTubeMid, midY, -1.3f}, {width, height, 0.1f}, kMixerGlass);
    for (float x : {kMixerTubeLeft - kMixerWall * 0.5f, kMixerTubeRight + kMixerWall * 0.5f})
        MixParts::GlassBox(big, "GlassSide", {x, midY, 0.0f}, {kMixerWall, height, 2.6f}, kMixerGlass);
    Box(big, "Foot", {kMixerTubeMid, MixParts::kFloorY + 0.15f, 0.0f}, {width + 0.4f, 0.3f, 2.8f}, kMixerMetal);
    // The liquid standing on its rest place, the creature's water surface above it.
    auto fluid = MixerLiquid(big, "Fluid", {kMixerTubeMid, kMixerLiquidRestY, 0.0f},
                             kMixerTubeRight - kMixerTubeLeft - 0.1f, 2.4f, {0.85f, 0.92f, 0.95f, 0.75f}, false);
    auto surface = Child(big, "WaterLimit", {kMixerTubeMid, kMixerLiquidRestY + 2.0f, 0.0f});
    auto waterLimit = surface->AddComponent<BlobWaterLimit>();
    waterLimit->_WaveLength = 1.5f;
    auto water = Child(big, "WaterCollider", {kMixerTubeMid, MixParts::kFloorY + 1.5f, 0.0f});
    water->SetLayer(kMixerWaterLayer);
    auto waterBox = water->AddComponent<engine::BoxCollider>();
    waterBox->SetSize({kMixerTubeRight - kMixerTubeLeft, 3.0f, 2.4f});
    parts.water = waterBox;
    // The lid, a static body the creature may stick to until the explosion throws it off.
    auto lid = Box(big, "Lid", {kMixerTubeMid, kMixerTubeTop + 0.2f, 0.0f}, {width + 0.3f, 0.4f, 2.8f}, kMixerWood);
    auto lidBody = lid->AddComponent<B2DBody>();
    lidBody->type = B2_STATIC_BODY;
    auto lidShape = lid->AddComponent<B2DBoxShape>();
    lidShape->width = (width + 0.3f) * 0.5f;
    lidShape->height = 0.4f * 0.5f;
    parts.lid = lidBody;
    // The pipe from the mouth over to the tube's top.
    Box(big, "PipeMouth", kMixerPipeMouth + Vector3(0.1f, 0.1f, 0.0f), {0.9f, 0.35f, 1.0f}, kMixerMetal);
    const float pipeX = kMixerTubeMid - 0.4f, pipeTop = kMixerPipeMouth.y + 0.6f;
    Box(big, "Pipe", {(kMixerPipeMouth.x + pipeX) * 0.5f, pipeTop, 0.0f},
        {pipeX - kMixerPipeMouth.x + 0.35f, 0.35f, 0.5f}, kMixerMetal);
    Box(big, "PipeDown", {pipeX, (pipeTop + kMixerTubeTop) * 0.5f, 0.0f}, {0.35f, pipeTop - kMixerTubeTop, 0.5f},
        kMixerMetal);
    auto tube = big->AddComponent<MixerBigTestTube>();
    tube->Fluid = fluid->transform();
    tube->WaterLimit = waterLimit;
    tube->ShakeObjects = {big->transform()->Find("GlassBack"), big->transform()->Find("GlassFront"),
                          big->transform()->Find("Foot"), lid->transform()};
    parts.tube = tube;
    // The explosion's three stages: bubbles rising, steam, the burst.
    parts.prePre = {MixerParticles(big, "Bubbles", {kMixerTubeMid, MixParts::kFloorY + 0.5f, 0.0f},
                                   {1.0f, 1.0f, 1.0f, 0.8f}, 30.0f, 1.5f, 0.2f, 2.0f, -0.1f)};
    parts.pre = {MixerParticles(big, "Steam", {kMixerTubeMid, kMixerTubeTop, 0.0f}, {1.0f, 1.0f, 1.0f, 0.6f}, 40.0f,
                                2.0f, 0.6f, 1.5f, -0.05f)};
    parts.boom = {MixerParticles(big, "Burst", {kMixerTubeMid, 0.5f, -0.5f}, {1.0f, 0.95f, 0.75f, 1.0f}, 0.0f, 9.0f,
                                 0.5f, 1.2f, 0.6f),
                  MixerParticles(big, "Sparkles", {kMixerTubeMid, 1.5f, -0.5f}, {1.0f, 0.80f, 0.35f, 1.0f}, 0.0f, 6.0f,
                                 0.25f, 1.6f, 0.3f)};
    // The pull on the creature once the tube has burst (off until then).
    auto magnetObject = Child(big, "BlobMagnet", {kMixerTubeMid, 0.0f, 0.0f});
    magnetObject->SetActive(false);
    parts.magnet = magnetObject->AddComponent<MixerBlobMagnet>();
    return parts;
}

// A small tube in its slot: the holder (a glass box with the grab collider), its liquid column on
// the inner volume, the lip and the pour particles.
Ref<MixerTestTube> BuildMixerTube(const Ref<GameObject>& rack, int index, const Ref<engine::Transform>& area,
                                  const Ref<engine::Transform>& pipe) {
    const MixerTubeLook& look = kMixerTubes[static_cast<size_t>(index)];
    auto holder = Child(rack, look.name, {kMixerSlotX[static_cast<size_t>(index)], kMixerSlotY, kMixerSlotZ});
    holder->SetTag(look.name);
    // (turned about y, so that the tilt the tube takes towards the pipe, a positive turn about its
    // z, reads clockwise from the room: its lip on the pipe's side)
    holder->transform()->SetEulerAngles({0.0f, 180.0f, 0.0f});
    auto grab = holder->AddComponent<engine::BoxCollider>();
    grab->SetSize({1.1f, 2.6f, 1.0f});
    grab->SetCenter({0.0f, 0.9f, 0.0f});
    MixParts::GlassBox(holder, "Glass", {0.0f, 0.9f, 0.0f}, {0.8f, 2.4f, 0.8f}, {0.85f, 0.95f, 1.0f, 0.35f});
    auto inner = Box(holder, "Inner", {0.0f, 0.9f, 0.05f}, {0.7f, 2.3f, 0.7f}, {0.9f, 0.96f, 1.0f, 1.0f});
    Box(holder, "Rim", {0.0f, 2.12f, 0.0f}, {0.95f, 0.12f, 0.95f}, kMixerMetal);
    auto lip = Child(holder, "PourEdge", {-0.35f, 2.15f, 0.0f});
    // (the column turns with the tube; the tube places it by its inner volume each frame)
    auto fluid =
        MixerLiquid(holder, look.name + std::string("Fluid"), {0.0f, 0.0f, -0.1f}, 1.0f, 0.1f, look.colour, true);
    auto pour = MixerParticles(rack, look.name + std::string("Pour"), lip->transform()->position(), look.colour, 40.0f,
                               3.0f, 0.22f, 2.5f, 0.5f);
    pour->collision().enabled = true;
    pour->collision().type = engine::ParticleSystemCollisionType::World;
    pour->collision().sendCollisionMessages = true;
    pour->collision().collidesWith = 1 << kMixerWaterLayer;
    pour->collision().bounce = 0.1f;
    pour->collision().lifetimeLoss = 1.0f;
    pour->transform()->SetEulerAngles({0.0f, 0.0f, -150.0f}); // down and to the right, into the pipe
    pour->gameObject()->AddComponent<ParticleDelegate>();
    auto tube = holder->AddComponent<MixerTestTube>();
    tube->Color = look.colour;
    tube->Colli = grab;
    tube->Holder = holder->transform();
    tube->Fluid = fluid->transform();
    tube->FluidAnchor = inner->GetComponent<engine::Renderer>();
    inner->GetComponent<engine::Renderer>()->SetEnabled(false);
    tube->Area = area;
    tube->PipeTarget = pipe;
    tube->PourEdge = lip->transform();
    tube->PourSystems = {pour};
    HeatParts::Loop(holder, MixerTestTube::kPourSound);
    return tube;
}

// The tap: its body beside the tube's foot, a lever the two clips turn and the button's collider.
Ref<MixerTap> BuildMixerTap(const Ref<GameObject>& root) {
    auto go = Child(root, "MixerTap", {kMixerTubeLeft - 2.4f, MixParts::kFloorY + 1.1f, -0.8f});
    go->SetTag("MixerTap");
    go->SetActive(false);
    Box(go, "Spout", {0.9f, 0.0f, 0.0f}, {1.4f, 0.3f, 0.3f}, kMixerMetal);
    Box(go, "Valve", {0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f}, kMixerMetal);
    auto lever = Child(go, "Lever", {0.0f, 0.25f, -0.1f});
    Box(lever, "Handle", {0.0f, 0.45f, 0.0f}, {0.2f, 0.9f, 0.2f}, {0.93f, 0.27f, 0.30f, 1.0f});
    Box(lever, "Knob", {0.0f, 0.95f, 0.0f}, {0.35f, 0.3f, 0.35f}, {0.93f, 0.27f, 0.30f, 1.0f});
    auto collider = go->AddComponent<engine::BoxCollider>();
    collider->SetSize({1.6f, 1.8f, 1.0f});
    collider->SetCenter({0.0f, 0.5f, 0.0f});
    auto anim = go->AddComponent<engine::Animation>();
    anim->SetPlayAutomatically(false);
    anim->AddClip(MixerTapClip(MixerTap::kOpenClip, 0.0f, -80.0f), MixerTap::kOpenClip);
    anim->AddClip(MixerTapClip(MixerTap::kCloseClip, -80.0f, 0.0f), MixerTap::kCloseClip);
    auto button = go->AddComponent<STColliderButton>();
    button->UsePrioity = true;
    button->Prioity = 10; // a tool
    auto tap = go->AddComponent<MixerTap>();
    tap->anim = anim;
    tap->btn = button;
    go->SetActive(true);
    return tap;
}

} // namespace

void AssembleMixerScene(const Ref<GameObject>& root) {
    auto camera = SceneKit::PlaceToolScene(root, MixParts::kCameraAt, MixParts::kCameraFov, kMixerSky);
    MixParts::PlaceRoom(root, kMixerFloor, kMixerWalls, kMixerBack);

    const MixerBigTubeParts big = BuildMixerBigTube(root);
    auto rack = Child(root, "Rack");
    Box(rack, "Shelf", {(kMixerSlotX.front() + kMixerSlotX.back()) * 0.5f, kMixerSlotY - 0.15f, kMixerSlotZ},
        {kMixerSlotX.back() - kMixerSlotX.front() + 1.4f, 0.3f, 1.4f}, kMixerWood);
    auto area = Child(rack, "Area", (kMixerAreaMin + kMixerAreaMax) * 0.5f);
    area->AddComponent<engine::BoxCollider>()->SetSize(kMixerAreaMax - kMixerAreaMin);
    area->SetLayer(2); // (its bounds only: the tubes' casts meet their own colliders, the drops the water)
    auto pipe = Child(rack, "PipeTarget", kMixerPipeMouth);
    std::array<Ref<MixerTestTube>, 3> tubes;
    for (int i = 0; i < 3; ++i)
        tubes[static_cast<size_t>(i)] = BuildMixerTube(rack, i, area->transform(), pipe->transform());
    auto tap = BuildMixerTap(root);

    SceneKit::PlaceCreature(root, {kMixerTubeMid, 0.0f, 0.0f});
    Child(root, "BlobEffects")->AddComponent<BlobEffectLoader>();

    auto controllerObject = Child(root, "MixerController");
    controllerObject->SetActive(false);
    HeatParts::Loop(controllerObject, "mixerRumble");
    auto controller = controllerObject->AddComponent<MixerController>();
    controller->RedTestTube = tubes[0];
    controller->BlueTestTube = tubes[1];
    controller->YellowTestTube = tubes[2];
    controller->WaterCollider = big.water;
    controller->PrePreExplotionSystems = big.prePre;
    controller->PreExplotionSystems = big.pre;
    controller->ExplotionSystems = big.boom;
    controller->BlobMagnet = big.magnet;
    controller->Lid = big.lid;
    controller->BigTubeBody = big.body;
    controller->tap = tap;
    for (const auto& tube : tubes)
        for (const auto& pour : tube->PourSystems)
            controller->PourSystems.push_back(pour->gameObject()->GetComponent<ParticleDelegate>());

    const engine::WeakRef<MixerController> weak = controller;
    auto back = MixParts::PlaceToolClosing(root, camera, BlobEvoCondition::MIXING, [weak]() {
        if (auto c = weak.Lock()) c->OnBackButton();
    });
    const engine::WeakRef<GameObject> weakBack = back;
    controller->HideBackButton = [weakBack]() {
        if (auto b = weakBack.Lock()) b->SetActive(false);
    };
    controllerObject->SetActive(true);
}

} // namespace Zintra
