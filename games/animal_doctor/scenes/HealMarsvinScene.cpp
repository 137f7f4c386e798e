// "_Heal_Marsvin": the guinea pig in its little bathroom, its mouth open with bits of food stuck
// between its teeth; its eyes, cheeks and mouth as pieces of their own, so that the eyes can follow
// the finger and the cheeks pinch the mouth shut; the toothpaste tray at the bottom of the screen
// (the button: the tube, the drawn brush and the paste that comes out onto it); the real brush,
// inactive until the paste is on, with its bristles, its paste end and the foam; the sparkles of
// the finish and the brush's way out. The controller is on the camera. The pictures are drawn at
// 128 pixels a unit, so the places of the art's layout are the scene's.
#include "games/animal_doctor/scenes/DoctorArt.h"
#include "games/animal_doctor/scenes/ScenePieces.h"
#include "games/animal_doctor/scenes/TreatmentPieces.h"
#include "games/animal_doctor/scenes/TreatmentScenes.h"
#include "games/animal_doctor/treatments/Heal_Marsvin.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

#include <string>

namespace Pawlo::TreatmentScenes {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace marsvin_scene {

constexpr const char* kMarsvinArt = "Treatments/Marsvin/";
// How much rubbing (pixels) a bit of junk takes, and how near the bristles must come (units).
constexpr float kJunkPower = 140.0f;
constexpr float kJunkRadius = 0.38f;
constexpr float kJunkPopTime = 0.3f;
// The brush straightens in the hand and lies down again on release.
constexpr float kStraightenTime = 0.25f, kGoBackTime = 0.3f, kHeldAngle = -12.0f;
// The real brush stands this deep; the interface's pieces are drawn in these orders.
constexpr float kBrushDepth = ToothPasteButton::kBrushDepth;
constexpr int kTrayOrder = 60;
constexpr float kTrayRadius = 1.25f;

std::string MarsvinArt(const std::string& key) { return kMarsvinArt + key; }

Vector3 At(const TreatmentPieces::Place& p, float z) { return {p.x, p.y, z}; }

// A burst of little stars, played by the finish one after another.
Ref<engine::ParticleSystem> Sparkle(const Ref<GameObject>& root, const std::string& name, Vector3 at) {
    auto ps = TreatmentPieces::Burst(root, name,
                                     {.count = 14,
                                      .lifetime = 0.55f,
                                      .speed = engine::MinMaxCurve(2.4f),
                                      .size = engine::MinMaxCurve(0.28f),
                                      .from = engine::Color{1.0f, 0.86f, 0.35f, 1.0f},
                                      .endSize = 0.0f,
                                      .drag = 2.5f,
                                      .order = 50});
    ps->transform()->SetPosition(at);
    return ps;
}

// The foam the paste makes in the mouth: bubbles left behind as the paste end moves (the
// controller sets how many a unit of movement makes).
void Foam(const Ref<GameObject>& paste) {
    auto ps = paste->AddComponent<engine::ParticleSystem>();
    auto& main = ps->main();
    main.duration = 1.0f;
    main.loop = true;
    main.playOnAwake = true;
    main.startLifetime = engine::MinMaxCurve(0.8f);
    main.startSpeed = engine::MinMaxCurve(0.25f);
    main.startSize = engine::MinMaxCurve(0.1f, 0.26f);
    main.startColor =
        engine::MinMaxGradient(engine::Color{1.0f, 1.0f, 1.0f, 0.95f}, engine::Color{0.8f, 0.95f, 0.92f, 0.95f});
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    main.gravityModifier = engine::MinMaxCurve(0.05f);
    ps->emission().rateOverTime = engine::MinMaxCurve(0.0f);
    ps->emission().rateOverDistance = engine::MinMaxCurve(0.0f);
    ps->shape().shapeType = engine::ParticleSystemShapeType::Circle;
    ps->shape().radius = 0.15f;
    ps->lifetime().endColor = {1.0f, 1.0f, 1.0f, 0.0f};
    ps->lifetime().endSize = 0.6f;
    if (auto renderer = paste->GetComponent<engine::Renderer>()) renderer->SetSortingOrder(45);
}

// One bit of junk between the teeth, popping (a swell and a shrink) when brushed away.
void Junk(const Ref<GameObject>& parent, int index, Vector3 at) {
    const std::string n = std::to_string(index % 4);
    auto go = DoctorArt::Picture(parent, "Junk" + std::to_string(index), MarsvinArt("Junk/Junk" + n + ".svg"), at, 12);
    auto junk = go->AddComponent<JunkBetweenTeeth>();
    junk->POWERRR = kJunkPower;
    junk->radius = kJunkRadius;
    auto pop = TreatmentPieces::CurvesClip(
        "JunkPop", kJunkPopTime,
        {{"", "localScale.x", TreatmentPieces::Keys({{0.0f, 1.0f}, {0.1f, 1.45f}, {kJunkPopTime, 0.0f}})},
         {"", "localScale.y", TreatmentPieces::Keys({{0.0f, 1.0f}, {0.1f, 1.45f}, {kJunkPopTime, 0.0f}})},
         {"", "localPosition.y", TreatmentPieces::Keys({{0.0f, at.y}, {kJunkPopTime, at.y + 0.6f}})}});
    auto anim = go->AddComponent<engine::Animation>();
    anim->AddClip(pop, pop->name());
    anim->SetClip(pop);
    anim->SetPlayAutomatically(false);
}

// The brush's two poses: straightened in the hand, lying on its side.
Ref<engine::Animation> BrushPoses(const Ref<GameObject>& brush, float lying) {
    auto anim = brush->AddComponent<engine::Animation>();
    auto straighten = TreatmentPieces::CurvesClip(
        Toothbrush::kStraighten, kStraightenTime,
        {{"Body", "localEulerAngles.z", TreatmentPieces::Keys({{0.0f, lying}, {kStraightenTime, kHeldAngle}})}},
        engine::WrapMode::ClampForever);
    auto goBack = TreatmentPieces::CurvesClip(
        Toothbrush::kGoBack, kGoBackTime,
        {{"Body", "localEulerAngles.z", TreatmentPieces::Keys({{0.0f, kHeldAngle}, {kGoBackTime, lying}})}},
        engine::WrapMode::ClampForever);
    anim->AddClip(straighten, straighten->name());
    anim->AddClip(goBack, goBack->name());
    anim->SetPlayAutomatically(false);
    return anim;
}

struct MarsvinBrush {
    Ref<Toothbrush> brush;
    Ref<engine::Transform> paste;
};

// The real brush, inactive until the paste is on it: its grip is its place, its drawing, bristles
// and paste end on a child that lies down and straightens.
MarsvinBrush Brush(const Ref<GameObject>& root, const TreatmentPieces::Layout& layout) {
    const float lying = layout.At("brushLying").angle;
    auto go = ScenePieces::Child(root, "Toothbrush");
    go->SetActive(false);
    go->transform()->SetPosition({0.0f, -3.5f, kBrushDepth});
    auto body = ScenePieces::Child(go, "Body");
    body->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 0.0f, lying));
    DoctorArt::Picture(body, "Drawing", MarsvinArt("Tools/BrushPaste.svg"), At(layout.At("brushDrawing"), 0.0f), 40);
    auto tip = TreatmentPieces::Point(body, "Tip", At(layout.At("brushTip"), 0.0f));
    auto paste = TreatmentPieces::Point(body, "ToothPaste", At(layout.At("brushPaste"), -0.05f));
    Foam(paste->gameObject());
    BrushPoses(go, lying);
    TreatmentPieces::Source(go);
    auto brush = go->AddComponent<Toothbrush>();
    brush->Tip = tip;
    brush->JunkAway = DoctorArt::Sound("MarsvinJunkAway");
    brush->PickToothbrush = {DoctorArt::Sound("MarsvinPick1"), DoctorArt::Sound("MarsvinPick2")};
    brush->Twinkle = {DoctorArt::Sound("MarsvinTwinkle1"), DoctorArt::Sound("MarsvinTwinkle2"),
                      DoctorArt::Sound("MarsvinTwinkle3")};
    brush->GoOutPos = TreatmentPieces::Point(root, "GoOutPos", At(layout.At("goOut"), kBrushDepth));
    int index = 0;
    for (const auto& p : layout.List("sparkles"))
        brush->particles.push_back(Sparkle(root, "Sparkle" + std::to_string(index++), At(p, -3.0f)));
    return {brush, paste};
}

// The toothpaste tray on the interface, at the bottom of the screen: the tube (a mesh, swapped for
// the squeezed one on the press), the drawn brush lying beside it and the paste that comes out.
void PasteTray(const Ref<GameObject>& root, const TreatmentPieces::Layout& layout, const Ref<GameObject>& brush) {
    auto go = ScenePieces::Child(root, "ToothPasteButton");
    go->SetActive(false);
    DoctorArt::Picture(go, "Tray", MarsvinArt("Tools/Tray.svg"), {0.0f, 0.0f, 0.2f}, kTrayOrder);
    auto tube = ScenePieces::MeshPicture(go, "Tube", (std::string(kMarsvinArt) + "Tube/Tube.svg").c_str(),
                                         At(layout.At("trayTube"), 0.0f), kTrayOrder + 2);
    auto guiBrush = ScenePieces::Child(go, "GUIToothBrush");
    guiBrush->transform()->SetLocalPosition(At(layout.At("trayBrush"), 0.0f));
    guiBrush->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 0.0f, layout.At("brushLying").angle));
    DoctorArt::Picture(guiBrush, "Drawing", MarsvinArt("Tools/Brush.svg"), At(layout.At("brushDrawing"), 0.0f),
                       kTrayOrder + 1);
    TreatmentPieces::FramesFigure(go, "Paste", MarsvinArt("Paste"), At(layout.At("trayPaste"), -0.1f), kTrayOrder + 3);
    go->AddComponent<engine::SphereCollider>()->SetRadius(kTrayRadius);
    TreatmentPieces::Source(go, "MarsvinSqueeze");
    auto button = go->AddComponent<ToothPasteButton>();
    button->VerticalAlignment = GUI_Element::VerticalAlignmentType::Bottom;
    button->HorizontalAlignment = GUI_Element::HorizontalAlignmentType::Middle;
    button->Offset = {0.0f, 10.0f, 0.0f};
    button->interactiveToothbrush = brush;
    button->GUIToothBrush = guiBrush->transform();
    button->SqueezedMesh = DoctorArt::Mesh(MarsvinArt("Tube/TubeSqueezed.svg"));
    button->ToothPasteMF = tube->GetComponent<engine::MeshFilter>();
    button->AwayAudioClip = DoctorArt::Sound("MarsvinTrayAway");
    button->awayAudioDelay = 0.4f;
    go->SetActive(true);
}

} // namespace marsvin_scene

void BuildMarsvin() {
    using namespace marsvin_scene;
    auto root = ScenePieces::SceneRoot("_Heal_Marsvin");
    auto camera = ScenePieces::SceneCamera(root, {0.83f, 0.94f, 0.9f, 1.0f});
    DoctorArt::Picture(root, "Room", MarsvinArt("Room/Room.svg"), {0.0f, 0.0f, 5.0f}, 0);
    const TreatmentPieces::Layout layout(MarsvinArt("Layout.json"));

    // The guinea pig: the pieces of its face are children at their places beside its middle.
    const auto at = layout.At("marsvin");
    auto pig = ScenePieces::Child(root, "Marsvin");
    pig->transform()->SetLocalPosition({at.x, at.y, 1.0f});
    const auto local = [&](const TreatmentPieces::Place& p, float z) { return Vector3{p.x - at.x, p.y - at.y, z}; };
    DoctorArt::Picture(pig, "Body", MarsvinArt("Body/Body.svg"), {0.0f, 0.0f, 0.0f}, 10);
    auto mouth = DoctorArt::Picture(pig, "Mouth", MarsvinArt("Mouth/Mouth.svg"), local(layout.At("mouth"), -0.02f), 11);
    int index = 0;
    for (const auto& p : layout.List("junk")) Junk(pig, index++, local(p, -0.03f));
    auto cheekLeft = DoctorArt::Picture(pig, "CheekLeft", MarsvinArt("Cheek/CheekLeft.svg"),
                                        local(layout.At("cheekLeft"), -0.05f), 13);
    auto cheekRight = DoctorArt::Picture(pig, "CheekRight", MarsvinArt("Cheek/CheekRight.svg"),
                                         local(layout.At("cheekRight"), -0.05f), 13);
    auto eyes = DoctorArt::Picture(pig, "Eyes", MarsvinArt("Eyes/Eyes.svg"), local(layout.At("eyes"), -0.04f), 12);

    const auto brush = Brush(root, layout);
    PasteTray(root, layout, brush.brush->gameObject());

    // The controller on the camera: its audio source is the brushing, following the strokes.
    auto cameraObject = camera->gameObject();
    auto brushing = TreatmentPieces::Source(cameraObject, "MarsvinBrush");
    brushing->SetLoop(true);
    brushing->SetVolume(0.0f);
    auto heal = cameraObject->AddComponent<Heal_Marsvin>();
    heal->EyesTransform = eyes->transform();
    heal->CheekLeft = cheekLeft->transform();
    heal->CheekRight = cheekRight->transform();
    heal->Mouth = mouth->transform();
    heal->ToothPaste = brush.paste;
    heal->Face = pig->transform();

    ScenePieces::HomeButton(root);
}

} // namespace Pawlo::TreatmentScenes
