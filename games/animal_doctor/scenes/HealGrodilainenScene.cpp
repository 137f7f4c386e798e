// "_Heal_Grodilainen": the pond room and the big sitting frog, its two bulging eyes (balls and
// lids, blinking on one clip), its mouth as a figure and its throat pouch (inactive until the happy
// croak); the spots on its skin, each with its vanishing clip; the cream tube waiting off the right
// edge, its mesh whole and squeezed, with the template of a dab of cream (its picture, cream
// particles, its sounds); the controller, and the home button. The places are the art's layout.
#include "games/animal_doctor/scenes/DoctorArt.h"
#include "games/animal_doctor/scenes/ScenePieces.h"
#include "games/animal_doctor/scenes/TreatmentPieces.h"
#include "games/animal_doctor/scenes/TreatmentScenes.h"
#include "games/animal_doctor/treatments/Heal_Grodilainen.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AwakeBatch.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace Pawlo::TreatmentScenes {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using TreatmentPieces::Track;

namespace frog_scene {

constexpr const char* kFrogArt = "Treatments/Grodilainen/";
constexpr int kSpotOrder = 14, kTubeOrder = 30, kCreamOrder = 32;
// The dab's tag (a scripted finger finds it by it).
constexpr const char* kCreamTag = "Cream";
// The spots: what each takes of rubbing (pixels) before it goes. The dab: its cream (pixels of
// rubbing over spots) and its reach; a small hand rubs a spot away in a stroke or two, and a dab
// lasts for about half of them, so the tube comes back once or twice.
constexpr float kSpotPower = 60.0f;
constexpr float kCreamPower = 240.0f;
constexpr float kCreamReach = 0.45f;
constexpr float kCreamPick = 1.1f;
// The eyes' lids: how far down each look has them (1: shut), and where a lid hangs on its eye.
constexpr float kLidOpen = 0.14f, kLidContent = 0.52f, kLidShut = 1.0f;
constexpr float kLidTop = 0.52f;
// Where the tube waits off screen beyond its resting place.
constexpr float kTubeAwayX = 4.6f;

std::string FrogArt(const std::string& key) { return kFrogArt + key; }

// One clip of both lids' drop through these (time, value) keys.
Ref<engine::AnimationClip> LidClip(const char* name, std::initializer_list<std::pair<float, float>> keys,
                                   engine::WrapMode wrap = engine::WrapMode::ClampForever) {
    const std::vector<std::pair<float, float>> k(keys);
    return TreatmentPieces::Clip(name, k.back().first,
                                 {Track{"Eye0/Lid", "localScale.y", k}, Track{"Eye1/Lid", "localScale.y", k}}, wrap);
}

// The two eyes, each a ball and a lid hanging from the ball's top, under one animation whose
// default clip is the open blink.
Ref<engine::Animation> Eyes(const Ref<GameObject>& frog, const std::vector<TreatmentPieces::Place>& places) {
    auto eyes = ScenePieces::Child(frog, "Eyes");
    eyes->transform()->SetLocalPosition({0.0f, 0.0f, -0.1f});
    for (size_t i = 0; i < places.size() && i < 2; ++i) {
        auto eye = ScenePieces::Child(eyes, "Eye" + std::to_string(i));
        eye->transform()->SetLocalPosition({places[i].x, places[i].y, 0.0f});
        DoctorArt::Picture(eye, "Ball", FrogArt("Eye/Ball.svg"), {0.0f, 0.0f, 0.0f}, 11);
        auto lid = ScenePieces::Child(eye, "Lid");
        lid->transform()->SetLocalPosition({0.0f, kLidTop, -0.01f});
        lid->transform()->SetLocalScale({1.0f, kLidOpen, 1.0f});
        DoctorArt::Picture(lid, "LidPicture", FrogArt("Eye/Lid.svg"), {0.0f, 0.0f, 0.0f}, 12);
    }
    auto anim = eyes->AddComponent<engine::Animation>();
    anim->SetPlayAutomatically(false);
    anim->AddClip(LidClip(Heal_Grodilainen::kBlinkOpen, {{0.0f, kLidOpen}, {0.1f, kLidShut}, {0.24f, kLidOpen}}),
                  Heal_Grodilainen::kBlinkOpen);
    anim->AddClip(
        LidClip(Heal_Grodilainen::kBlinkSatisfaction, {{0.0f, kLidContent}, {0.12f, kLidShut}, {0.3f, kLidContent}}),
        Heal_Grodilainen::kBlinkSatisfaction);
    anim->AddClip(LidClip(Heal_Grodilainen::kOpenToSatisfaction, {{0.0f, kLidOpen}, {0.25f, kLidContent}}),
                  Heal_Grodilainen::kOpenToSatisfaction);
    anim->AddClip(LidClip(Heal_Grodilainen::kSatisfactionToOpen, {{0.0f, kLidContent}, {0.25f, kLidOpen}}),
                  Heal_Grodilainen::kSatisfactionToOpen);
    anim->SetClip(anim->GetClip(Heal_Grodilainen::kBlinkOpen));
    return anim;
}

// The throat pouch: inactive until the happy croak, when it puffs three times.
Ref<engine::Animation> Stomach(const Ref<GameObject>& frog, TreatmentPieces::Place at) {
    auto pouch = ScenePieces::Child(frog, "Stomach");
    pouch->transform()->SetLocalPosition({at.x, at.y, -0.05f});
    pouch->transform()->SetLocalScale({0.3f, 0.3f, 1.0f});
    DoctorArt::Picture(pouch, "Pouch", FrogArt("Stomach/Stomach.svg"), {0.0f, 0.0f, 0.0f}, 12);
    auto anim = pouch->AddComponent<engine::Animation>();
    const std::vector<std::pair<float, float>> puffs = {{0.0f, 0.3f},  {0.2f, 1.1f}, {0.4f, 0.7f}, {0.6f, 1.15f},
                                                        {0.8f, 0.75f}, {1.0f, 1.2f}, {1.3f, 0.3f}};
    anim->AddClip(TreatmentPieces::Clip("StomachPuff", 1.3f,
                                        {Track{"", "localScale.x", puffs}, Track{"", "localScale.y", puffs}}),
                  "StomachPuff");
    anim->SetClip(anim->GetClip("StomachPuff"));
    anim->SetPlayAutomatically(true);
    pouch->SetActive(false);
    return anim;
}

void Spot(const Ref<GameObject>& root, int index, TreatmentPieces::Place at, float radius) {
    auto go = ScenePieces::Child(root, "Spot" + std::to_string(index));
    go->transform()->SetPosition({at.x, at.y, 0.5f});
    DoctorArt::Picture(go, "SpotPicture", FrogArt("Spot/Spot.svg"), {0.0f, 0.0f, 0.0f}, kSpotOrder);
    auto anim = go->AddComponent<engine::Animation>();
    anim->SetPlayAutomatically(false);
    const std::vector<std::pair<float, float>> pop = {{0.0f, 1.0f}, {0.12f, 1.3f}, {0.35f, 0.0f}};
    anim->AddClip(
        TreatmentPieces::Clip("SpotVanish", 0.35f, {Track{"", "localScale.x", pop}, Track{"", "localScale.y", pop}}),
        "SpotVanish");
    anim->SetClip(anim->GetClip("SpotVanish"));
    auto spot = go->AddComponent<FrogSpot>();
    spot->POWERRR = kSpotPower;
    spot->radius = radius;
}

// The cream's particles: small soft drops that fall off the dab as it is rubbed about.
void CreamParticles(const Ref<GameObject>& cream) {
    auto go = ScenePieces::Child(cream, "CreamParticles");
    auto ps = go->AddComponent<engine::ParticleSystem>();
    auto& main = ps->main();
    main.duration = 1.0f;
    main.loop = true;
    main.playOnAwake = false;
    main.startLifetime = engine::MinMaxCurve(0.3f, 0.6f);
    main.startSpeed = engine::MinMaxCurve(0.3f, 0.8f);
    main.startSize = engine::MinMaxCurve(0.1f, 0.2f);
    main.startColor = engine::MinMaxGradient(engine::Color{0.9f, 0.98f, 0.93f, 0.95f}, engine::Color{1, 1, 1, 1});
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    ps->emission().rateOverTime = engine::MinMaxCurve(40.0f);
    ps->shape().shapeType = engine::ParticleSystemShapeType::Circle;
    ps->shape().radius = 0.35f;
    ps->lifetime().endColor = {1.0f, 1.0f, 1.0f, 0.0f};
    ps->lifetime().endSize = 0.3f;
    ps->lifetime().drag = 2.0f;
    if (auto renderer = go->GetComponent<engine::Renderer>()) renderer->SetSortingOrder(kCreamOrder - 1);
}

// The dab the tube squeezes out: its picture, its particles, its one-shot and rubbing sources.
Ref<GameObject> CreamTemplate() {
    engine::TemplateScope scope;
    auto go = GameObject::Create("Cream");
    go->SetTag(kCreamTag);
    DoctorArt::Picture(go, "CreamPicture", FrogArt("Cream/Cream.svg"), {0.0f, 0.0f, 0.0f}, kCreamOrder);
    CreamParticles(go);
    auto cream = go->AddComponent<FrogCream>();
    cream->MainAudioSource = TreatmentPieces::Source(go);
    cream->BrushAudioSource = TreatmentPieces::Source(go, "GrodilainenRub");
    cream->BrushAudioSource->SetLoop(true);
    cream->BrushAudioSource->SetVolume(0.0f);
    cream->InAudioClip = DoctorArt::Sound("GrodilainenCreamIn");
    cream->PickAudioClip = DoctorArt::Sound("GrodilainenCreamPick");
    cream->Power = kCreamPower;
    cream->hitSize = kCreamReach;
    cream->sizeToPick = kCreamPick;
    return go;
}

Ref<CreamTube> Tube(const Ref<GameObject>& root, const TreatmentPieces::Layout& layout) {
    const auto rest = layout.At("tube"), size = layout.At("tubeSize"), nozzle = layout.At("nozzle");
    auto go = ScenePieces::Child(root, "CreamTube");
    go->transform()->SetPosition({kTubeAwayX, rest.y, -1.0f});
    auto mesh = ScenePieces::MeshPicture(go, "TubeMesh", (std::string(kFrogArt) + "Tube/Tube.svg").c_str(),
                                         {0.0f, 0.0f, 0.0f}, kTubeOrder);
    auto wobble = mesh->AddComponent<engine::Animation>();
    wobble->SetPlayAutomatically(false);
    wobble->AddClip(TreatmentPieces::Clip("TubeWobble", 0.4f,
                                          {Track{"", "localScale.x", {{0.0f, 1.0f}, {0.12f, 0.92f}, {0.4f, 1.0f}}},
                                           Track{"", "localScale.y", {{0.0f, 1.0f}, {0.12f, 1.12f}, {0.4f, 1.0f}}}}),
                    "TubeWobble");
    wobble->SetClip(wobble->GetClip("TubeWobble"));
    auto measure = ScenePieces::Child(go, "Measure");
    measure->AddComponent<engine::BoxCollider2D>()->SetSize({size.x, size.y});
    TreatmentPieces::Source(go);
    auto tube = go->AddComponent<CreamTube>();
    tube->OutTransform = TreatmentPieces::Point(root, "TubeOut", {kTubeAwayX, rest.y, -1.0f});
    tube->InAudioClip = DoctorArt::Sound("GrodilainenTubeIn");
    tube->PickAudioClip = DoctorArt::Sound("GrodilainenTubePick");
    tube->OutAudioClip = DoctorArt::Sound("GrodilainenTubeOut");
    tube->SqueezedMesh = DoctorArt::Mesh(FrogArt("Tube/TubeSqueezed.svg"));
    tube->CreamSpawnPos = TreatmentPieces::Point(go, "Nozzle", {nozzle.x, nozzle.y, 0.0f});
    const auto goTo = layout.At("creamGoTo");
    tube->CreamGoTo = TreatmentPieces::Point(root, "CreamGoTo", {goTo.x, goTo.y, -1.5f});
    tube->CreamObj = CreamTemplate();
    return tube;
}

} // namespace frog_scene

void BuildGrodilainen() {
    using namespace frog_scene;
    auto root = ScenePieces::SceneRoot("_Heal_Grodilainen");
    ScenePieces::SceneCamera(root, {0.84f, 0.94f, 0.93f, 1.0f});
    DoctorArt::Picture(root, "Room", FrogArt("Room/Room.svg"), {0.0f, 0.0f, 5.0f}, 0);
    const TreatmentPieces::Layout layout(FrogArt("Layout.json"));

    const auto at = layout.At("frog");
    auto frog = ScenePieces::Child(root, "Grodilainen");
    frog->transform()->SetLocalPosition({at.x, at.y, 1.0f});
    DoctorArt::Picture(frog, "Body", FrogArt("Body/Body.svg"), {0.0f, 0.0f, 0.0f}, 10);
    auto eyes = Eyes(frog, layout.List("eyes"));
    const auto pouchAt = layout.At("stomach");
    auto stomach = Stomach(frog, pouchAt);
    const auto mouthAt = layout.At("mouth");
    auto mouth = TreatmentPieces::FramesFigure(frog, "Mouth", FrogArt("Mouth"), {mouthAt.x, mouthAt.y, -0.1f}, 13);

    int index = 0;
    const float radius = layout.At("spotRadius").x;
    for (const auto& place : layout.List("spots")) Spot(root, index++, place, radius > 0.0f ? radius : 0.35f);

    Tube(root, layout);

    auto controller = ScenePieces::Child(root, "Heal_Grodilainen");
    auto heal = controller->AddComponent<Heal_Grodilainen>();
    heal->MyAudio = TreatmentPieces::Source(controller);
    heal->mouthAnim = mouth;
    heal->eyesAnim = eyes;
    heal->stomachAnim = stomach;
    heal->croakSmall = DoctorArt::Sound("GrodilainenCroakSmall");
    heal->croakFinal = DoctorArt::Sound("GrodilainenCroakFinal");

    ScenePieces::HomeButton(root);
}

} // namespace Pawlo::TreatmentScenes
