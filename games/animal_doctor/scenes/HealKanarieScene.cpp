// "_Heal_Kanarie": the round canary standing on the floor, swaying about its feet ("Sway", and
// "BodyStill" once it comes round), with its dizzy eyes, its beak and (inactive) its own eyes as
// figures, the bump on its head ("Bula" shrinks it) and the little stars round it ("Prick"); the ice
// bag flies in at the bottom right and is laid on the bump; the band-aid (inactive) then flies in
// from above onto the bump and is rubbed on anywhere on the screen. The treatment's controller
// wires them in turn. The pictures are drawn at 128 pixels a unit, so the places below are the art's.
#include "games/animal_doctor/scenes/ScenePieces.h"
#include "games/animal_doctor/scenes/TreatmentPieces.h"
#include "games/animal_doctor/scenes/TreatmentScenes.h"
#include "games/animal_doctor/tools/DragDropObject.h"
#include "games/animal_doctor/tools/ScrubObject.h"
#include "games/animal_doctor/treatments/Heal_Kanarie.h"

#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"

namespace Pawlo::TreatmentScenes {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

constexpr const char* kCanaryArt = "Treatments/Kanarie/";
// The bird's feet (world), and its face and bump above them (local units).
constexpr Vector3 kCanaryFeet{0.0f, -3.9f, 1.0f};
constexpr Vector3 kCanaryEyes{0.0f, 3.32f, -0.01f};
constexpr Vector3 kCanaryBeak{0.0f, 2.79f, -0.02f};
constexpr Vector3 kCanaryBump{0.42f, 4.22f, -0.03f};
// The ice bag's resting place and where it comes from and goes to; where the band-aid comes from.
constexpr Vector3 kBagRest{1.6f, -4.2f, -1.0f}, kBagAway{4.5f, -4.2f, -1.0f};
constexpr Vector3 kBandAidFrom{0.0f, 6.5f, -1.5f};
// The band-aid's rub: figure frames per finger pixel are this times the display's density over its
// width (about two and a half widths of rubbing for the whole band-aid).
constexpr float kBandAidScrub = 0.04f;

Ref<GameObject> CanaryPicture(const Ref<GameObject>& parent, const std::string& name, const std::string& art,
                              Vector3 at, int order) {
    return DoctorArt::Picture(parent, name, kCanaryArt + art, at, order);
}

Ref<engine::Animation> Legacy(const Ref<GameObject>& go, std::initializer_list<Ref<engine::AnimationClip>> clips,
                              bool playFirst) {
    auto animation = go->AddComponent<engine::Animation>();
    for (const auto& clip : clips) animation->AddClip(clip, clip->name());
    animation->SetClip(*clips.begin());
    animation->SetPlayAutomatically(playFirst);
    return animation;
}

// The body and what rides on it: the sway and its still pose, the faces, the bump and its stars.
struct CanaryFigure {
    Ref<engine::Animation> sway, bula, prick;
    Ref<SpriteAnimsHelper> eyes, beak;
    Ref<GameObject> dizzy;
    Ref<engine::Transform> bump;
};

CanaryFigure Canary(const Ref<GameObject>& root) {
    CanaryFigure bird;
    auto body = ScenePieces::Child(root, "Body");
    body->transform()->SetLocalPosition(kCanaryFeet);
    bird.sway = Legacy(body,
                       {TreatmentPieces::Clip("Sway", 3.2f, "localEulerAngles.z",
                                              {{0.0f, 0.0f}, {0.8f, 5.0f}, {1.6f, 0.0f}, {2.4f, -5.0f}, {3.2f, 0.0f}},
                                              engine::WrapMode::Loop),
                        TreatmentPieces::Clip(Heal_Kanarie::kBodyStill, 1.0f, "localEulerAngles.z",
                                              {{0.0f, 0.0f}, {1.0f, 0.0f}}, engine::WrapMode::ClampForever)},
                       true);
    CanaryPicture(body, "BodyPicture", "Bird/Body.svg", {0.0f, 0.0f, 0.0f}, 10);
    bird.dizzy = CanaryPicture(body, "DizzyEyes", "Bird/Dizzy.svg", kCanaryEyes, 12);
    bird.eyes = TreatmentPieces::FramesFigure(body, "Eyes", std::string(kCanaryArt) + "Eyes", kCanaryEyes, 12, false);
    bird.beak = TreatmentPieces::FramesFigure(body, "Beak", std::string(kCanaryArt) + "Beak", kCanaryBeak, 12);

    auto bump = ScenePieces::Child(body, "Bump");
    bump->transform()->SetLocalPosition(kCanaryBump);
    CanaryPicture(bump, "BumpPicture", "Bird/Bump.svg", {0.0f, 0.0f, 0.0f}, 13);
    auto shrink = TreatmentPieces::Clip("Bula", 1.2f, "localScale.x", {{0.0f, 1.0f}, {0.3f, 1.1f}, {1.2f, 0.55f}});
    TreatmentPieces::AddCurve(shrink, "localScale.y", {{0.0f, 1.0f}, {0.3f, 1.1f}, {1.2f, 0.55f}});
    bird.bula = Legacy(bump, {shrink}, false);
    bird.bump = bump->transform();

    auto stars = ScenePieces::Child(body, "Prick");
    stars->transform()->SetLocalPosition(kCanaryBump + Vector3{0.0f, 0.0f, -0.02f});
    stars->transform()->SetLocalScale({0.0f, 0.0f, 1.0f});
    CanaryPicture(stars, "PrickPicture", "Bird/Prick.svg", {0.0f, 0.0f, 0.0f}, 15);
    auto twinkle = TreatmentPieces::Clip("Prick", 0.9f, "localScale.x", {{0.0f, 0.0f}, {0.3f, 1.2f}, {0.9f, 0.0f}});
    TreatmentPieces::AddCurve(twinkle, "localScale.y", {{0.0f, 0.0f}, {0.3f, 1.2f}, {0.9f, 0.0f}});
    TreatmentPieces::AddCurve(twinkle, "localEulerAngles.z", {{0.0f, 0.0f}, {0.9f, 120.0f}});
    bird.prick = Legacy(stars, {twinkle}, false);
    return bird;
}

Ref<DragDropObject> IceBag(const Ref<GameObject>& root, const Ref<engine::Transform>& bump) {
    auto go = CanaryPicture(root, "IceBag", "Tools/IceBag.svg", kBagAway, 30);
    TreatmentPieces::Source(go);
    auto bag = go->AddComponent<DragDropObject>();
    bag->InTransform = TreatmentPieces::Point(root, "IceBagIn", kBagRest);
    bag->OutTransform = TreatmentPieces::Point(root, "IceBagOut", kBagAway);
    bag->MoveToTransform = bump;
    bag->InAudioClip = DoctorArt::Sound("CanaryTreatmentPop");
    bag->PickAudioClips = {DoctorArt::Sound("CanaryTreatmentPick")};
    bag->CorrectAudioClip = DoctorArt::Sound("CanaryTreatmentCool");
    bag->CancelAudioClip = DoctorArt::Sound("CanaryTreatmentCancel");
    bag->sizeToPick = 1.2f;
    // (it keeps close to the finger, and near the goal is near enough for a small hand)
    bag->followSpeed = 18.0f;
    bag->distToHitGoal = 0.9f;
    bag->inTime = 1.0f;
    return bag;
}

Ref<ScrubObject_SpriteAnim> BandAid(const Ref<GameObject>& root, Vector3 on) {
    auto go = ScenePieces::Child(root, "BandAid");
    go->SetActive(false);
    go->transform()->SetLocalPosition(on);
    auto aid = go->AddComponent<ScrubObject_SpriteAnim>();
    TreatmentPieces::FramesFigure(go, "BandAidFigure", std::string(kCanaryArt) + "BandAid", {0.0f, 0.0f, 0.0f}, 16);
    auto flying = CanaryPicture(root, "BandAidFlying", "Tools/BandAidFlying.svg", kBandAidFrom, 31);
    aid->InObject = flying->transform();
    aid->InTransform = TreatmentPieces::Point(root, "BandAidIn", on);
    aid->inTime = 1.0f;
    aid->scrubMultiplier = kBandAidScrub;
    aid->InAudioClip = DoctorArt::Sound("CanaryTreatmentPop");
    aid->FinishAudioClip = DoctorArt::Sound("CanaryTreatmentDone");
    aid->CancelAudioClip = DoctorArt::Sound("CanaryTreatmentCancel");
    // (the rubbing loop runs silent from the band-aid's arrival; the finger's speed turns it up)
    auto rub = TreatmentPieces::Source(go, "CanaryTreatmentRub");
    rub->SetLoop(true);
    rub->SetVolume(0.0f);
    rub->SetPlayOnAwake(true);
    aid->ScrubSource = rub;
    aid->ScrubVolumeMultiplier = 5.0f;
    aid->ScrubPitchMultiplier = 6.0f;
    aid->ScrubSourceChangeSpeed = 4.0f;
    return aid;
}

} // namespace

void BuildKanarie() {
    auto root = ScenePieces::SceneRoot("_Heal_Kanarie");
    ScenePieces::SceneCamera(root, {0.81f, 0.9f, 0.98f, 1.0f});
    CanaryPicture(root, "Room", "Room/Room.svg", {0.0f, 0.0f, 5.0f}, 0);
    const CanaryFigure bird = Canary(root);
    auto bag = IceBag(root, bird.bump);
    auto aid = BandAid(root, bird.bump->position() + Vector3{0.0f, 0.0f, -0.5f});

    auto controller = ScenePieces::Child(root, "Heal_Kanarie");
    TreatmentPieces::Source(controller, "CanaryTreatmentChirp");
    auto heal = controller->AddComponent<Heal_Kanarie>();
    heal->IceBag = bag;
    heal->BandAid = aid;
    heal->EyesAnim = bird.eyes;
    heal->MouthAnim = bird.beak;
    heal->DizzyEyes = bird.dizzy;
    heal->BodySwayAnim = bird.sway;
    heal->BulaAnim = bird.bula;
    heal->PrickAnim = bird.prick;

    ScenePieces::HomeButton(root);
}

} // namespace Pawlo::TreatmentScenes
