// "_Heal_Undulat": the budgie on its perch with a lump of gum stuck on its beak. The bird (its clips "Select", "Idle",
// "Fly" move its body and flap its wings) carries the lump in its five sizes (the lump's own clips of those names
// wobble it) and the strand: its root at the beak, its middle, its tip resting on the lump where the child takes it,
// and its drawing stretched between them. Two bursts of gum fly when a strand snaps. The places are the art's layout.
#include "games/animal_doctor/scenes/DoctorArt.h"
#include "games/animal_doctor/scenes/ScenePieces.h"
#include "games/animal_doctor/scenes/TreatmentPieces.h"
#include "games/animal_doctor/scenes/TreatmentScenes.h"
#include "games/animal_doctor/treatments/Heal_Undulat.h"

#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

#include <string>

namespace Pawlo::TreatmentScenes {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

constexpr const char* kUndulatArt = "Treatments/Undulat/";
constexpr int kUndulatGumSizes = 5;
constexpr int kUndulatBurstOrder = 40;

std::string UndulatArt(const std::string& key) { return kUndulatArt + key; }

Ref<engine::Animation> UndulatLegacy(const Ref<GameObject>& go,
                                     std::initializer_list<Ref<engine::AnimationClip>> clips) {
    auto animation = go->AddComponent<engine::Animation>();
    for (const auto& clip : clips) animation->AddClip(clip, clip->name());
    animation->SetClip(*clips.begin());
    animation->SetPlayAutomatically(false);
    return animation;
}

// The bird's clips: a hop with a flap when it is picked or loses a piece, a slow bob while it waits, and the flight off
// the top of the screen at the end.
Ref<engine::Animation> UndulatBirdClips(const Ref<GameObject>& bird) {
    using TreatmentPieces::Track;
    const auto flap = [](float sign, float seconds, int beats) {
        std::vector<std::pair<float, float>> keys;
        for (int i = 0; i <= beats * 2; ++i)
            keys.emplace_back(seconds * float(i) / float(beats * 2), i % 2 ? sign * 40.0f : 0.0f);
        return keys;
    };
    auto select = TreatmentPieces::Clip(
        Heal_Undulat::kSelect, 0.45f, {Track{"Body", "localPosition.y", {{0.0f, 0.0f}, {0.18f, 0.3f}, {0.45f, 0.0f}}}});
    auto idle = TreatmentPieces::Clip(Heal_Undulat::kIdle, 2.0f,
                                      {Track{"Body", "localPosition.y", {{0.0f, 0.0f}, {1.0f, 0.05f}, {2.0f, 0.0f}}}},
                                      engine::WrapMode::Loop);
    auto fly = TreatmentPieces::Clip(
        Heal_Undulat::kFly, 2.4f,
        {Track{"Body", "localPosition.y", {{0.0f, 0.0f}, {0.3f, 0.4f}, {1.2f, 3.0f}, {2.4f, 9.0f}}},
         Track{"Body", "localPosition.x", {{0.0f, 0.0f}, {1.2f, 0.6f}, {2.4f, 1.6f}}}});
    for (const auto& [wing, sign] : {std::pair{"Body/WingLeft", -1.0f}, std::pair{"Body/WingRight", 1.0f}}) {
        const std::string path = wing;
        std::vector<engine::Keyframe> keys;
        for (const auto& [t, v] : flap(sign, 0.45f, 2)) keys.push_back({t, v});
        select->SetCurve(path, "localEulerAngles.z", engine::AnimationCurve(keys));
        keys.clear();
        for (const auto& [t, v] : flap(sign, 2.4f, 12)) keys.push_back({t, v});
        fly->SetCurve(path, "localEulerAngles.z", engine::AnimationCurve(keys));
    }
    return UndulatLegacy(bird, {idle, select, fly});
}

// The lump's clips: a squashy wobble when it is pulled, a slow swell while it waits, a wobble as the bird takes off.
Ref<engine::Animation> UndulatGumClips(const Ref<GameObject>& gum) {
    using TreatmentPieces::Track;
    const auto wobble = [](const char* name, float seconds, float amount, engine::WrapMode wrap) {
        return TreatmentPieces::Clip(name, seconds,
                                     {Track{"",
                                            "localScale.x",
                                            {{0.0f, 1.0f},
                                             {seconds * 0.3f, 1.0f + amount},
                                             {seconds * 0.65f, 1.0f - amount * 0.5f},
                                             {seconds, 1.0f}}},
                                      Track{"",
                                            "localScale.y",
                                            {{0.0f, 1.0f},
                                             {seconds * 0.3f, 1.0f - amount},
                                             {seconds * 0.65f, 1.0f + amount * 0.5f},
                                             {seconds, 1.0f}}}},
                                     wrap);
    };
    return UndulatLegacy(gum, {wobble(Heal_Undulat::kIdle, 1.6f, 0.03f, engine::WrapMode::Loop),
                               wobble(Heal_Undulat::kSelect, 0.45f, 0.15f, engine::WrapMode::Once),
                               wobble(Heal_Undulat::kFly, 0.8f, 0.2f, engine::WrapMode::Once)});
}

// A burst of gum: `count` pink bits at once, flying out and fading.
Ref<engine::ParticleSystem> UndulatBurst(const Ref<GameObject>& parent, const std::string& name, int count, float speed,
                                         float size) {
    return TreatmentPieces::Burst(parent, name,
                                  {.count = count,
                                   .speed = engine::MinMaxCurve(speed),
                                   .size = engine::MinMaxCurve(size),
                                   .from = engine::Color{0.96f, 0.61f, 0.77f, 1.0f},
                                   .to = engine::Color{0.99f, 0.83f, 0.9f, 1.0f},
                                   .radius = 0.15f,
                                   .endSize = 0.3f,
                                   .drag = 3.0f,
                                   .order = kUndulatBurstOrder});
}

} // namespace

void BuildUndulat() {
    auto root = ScenePieces::SceneRoot("_Heal_Undulat");
    ScenePieces::SceneCamera(root, {0.84f, 0.95f, 0.89f, 1.0f});
    DoctorArt::Picture(root, "Room", UndulatArt("Room/Room.svg"), {0.0f, 0.0f, 5.0f}, 0);
    const TreatmentPieces::Layout layout(UndulatArt("Layout.json"));
    const auto at = layout.At("bird"), beakAt = layout.At("beak"), grabAt = layout.At("grab");
    const auto strandSize = layout.At("strandLength");

    // The bird, its body (which the clips move) and its wings.
    auto bird = ScenePieces::Child(root, "Undulat");
    bird->transform()->SetLocalPosition({at.x, at.y, 1.0f});
    auto body = ScenePieces::Child(bird, "Body");
    DoctorArt::Picture(body, "BodyPicture", UndulatArt("Bird/Body.svg"), {0.0f, 0.0f, 0.0f}, 10);
    const auto wings = layout.List("wings");
    const char* wingNames[] = {"WingLeft", "WingRight"};
    for (size_t i = 0; i < 2; ++i) {
        const auto w = i < wings.size() ? wings[i] : TreatmentPieces::Place{};
        DoctorArt::Picture(body, wingNames[i], UndulatArt(std::string("Bird/") + wingNames[i] + ".svg"),
                           {w.x, w.y, -0.01f}, 11);
    }
    auto birdAnim = UndulatBirdClips(bird);
    birdAnim->SetPlayAutomatically(true);

    // The lump on the beak: the biggest size shows at the start.
    auto beak = ScenePieces::Child(body, "Beak");
    beak->transform()->SetLocalPosition({beakAt.x, beakAt.y, -0.02f});
    auto gum = ScenePieces::Child(beak, "Gum");
    gum->transform()->SetLocalPosition({grabAt.x, grabAt.y, 0.0f});
    std::vector<Ref<GameObject>> parts;
    for (int k = 0; k < kUndulatGumSizes; ++k) {
        auto part = DoctorArt::Picture(gum, "Gum" + std::to_string(k),
                                       UndulatArt("Gum/Gum_" + std::to_string(k) + ".svg"), {0.0f, 0.0f, 0.0f}, 14);
        part->SetActive(k == kUndulatGumSizes - 1);
        parts.push_back(part);
    }
    auto gumAnim = UndulatGumClips(gum);
    gumAnim->SetPlayAutomatically(true);

    // The strand (hidden until it is pulled): root at the beak, middle, tip on the lump.
    auto strand = ScenePieces::Child(beak, "Tuggummi");
    auto strandRoot = TreatmentPieces::Point(strand, "TuggummiRoot", {0.0f, 0.0f, 0.0f});
    auto middle = TreatmentPieces::Point(strandRoot->gameObject(), "TuggummiScale", {0.0f, 0.0f, 0.0f});
    auto tip = TreatmentPieces::Point(strand, "TuggummiSpets", {grabAt.x, grabAt.y, -0.03f});
    DoctorArt::Picture(tip->gameObject(), "TipPicture", UndulatArt("Gum/Tip.svg"), {0.0f, 0.0f, 0.0f}, 16);
    auto skin = DoctorArt::Picture(strand, "Strand", UndulatArt("Gum/Strand.svg"), {0.0f, 0.0f, -0.02f}, 15);
    auto drawing = skin->AddComponent<UndulatStrand>();
    drawing->root = strandRoot;
    drawing->tip = tip;
    drawing->middle = middle;
    drawing->length = strandSize.x > 0.0f ? strandSize.x : 1.0f;
    auto grab = TreatmentPieces::Point(beak, "TuggummiGrabSpot", {grabAt.x, grabAt.y, -0.1f});

    auto controller = ScenePieces::Child(root, "Heal_Undulat");
    auto heal = controller->AddComponent<Heal_Undulat>();
    heal->MyAudio = TreatmentPieces::Source(controller);
    heal->TuggummiObj = strand;
    heal->BirdTransform = bird->transform();
    heal->TuggummiRootJoint = strandRoot;
    heal->TuggummiSpetsJoint = tip;
    heal->TuggummiGrabSpot = grab;
    heal->TuggummiScaleJoint = middle;
    heal->BigGumParts = parts;
    for (const auto& h : layout.List("heights")) heal->birdHeighOffsets.push_back(h.y);
    heal->GumParticle = UndulatBurst(root, "GumParticle", 14, 3.0f, 0.18f);
    heal->GumSplats = UndulatBurst(root, "GumSplats", 8, 1.4f, 0.32f);
    heal->BirdAnim = birdAnim;
    heal->GumAnim = gumAnim;
    heal->GumPick = DoctorArt::Sound("UndulatGumPick");
    heal->GumSound = DoctorArt::Sound("UndulatGumSnap");
    for (int k = 0; k < kUndulatGumSizes; ++k)
        heal->Chirps.push_back(DoctorArt::Sound("UndulatChirp" + std::to_string(k)));
    heal->ChirpLong = DoctorArt::Sound("UndulatChirpLong");
    // (a pick round the lump that a small finger finds, clear of the home button)
    heal->sizeToPick = 1.4f;

    ScenePieces::HomeButton(root);
}

} // namespace Pawlo::TreatmentScenes
