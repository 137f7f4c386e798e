// The pigeon's treatment: the pigeon sits on the table with its right wing held out, a broken bit in
// each of the wing's three slots; the whole bones wait on a tray below. The child drags each bone
// into its slot (the broken bit goes); after the last one the wing cracks into place, a bandage
// roll flies in and the child rubs the bandage on; the pigeon flaps and beams, and the game goes on
// to the feeding.
#include "games/animal_doctor/scenes/DoctorArt.h"
#include "games/animal_doctor/scenes/ScenePieces.h"
#include "games/animal_doctor/scenes/TreatmentPieces.h"
#include "games/animal_doctor/scenes/TreatmentScenes.h"
#include "games/animal_doctor/treatments/Heal_Bones.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"

#include <string>

namespace Pawlo::TreatmentScenes {

using engine::GameObject;
using engine::Ref;

namespace {

constexpr const char* kDuvaArt = "Treatments/Duva/";
constexpr const char* kWingCrack = "WingCrack";
constexpr const char* kWingFlap = "WingFlap";

// The pigeon beams and coos as its wing flaps at the end.
class PigeonCheer : public engine::Component {
public:
    Ref<engine::Animation> flap;
    Ref<SpriteAnimsHelper> face;
    Ref<engine::AudioClip> coo;

    void Update() override {
        if (m_Cheered || !flap || !flap->IsPlaying(kWingFlap)) return;
        m_Cheered = true;
        if (face) face->Play("Happy");
        if (auto audio = GetComponent<engine::AudioSource>(); audio && coo) {
            audio->SetClip(coo);
            audio->Play();
        }
    }

private:
    bool m_Cheered = false;
};

std::string DuvaArt(const std::string& key) { return kDuvaArt + key; }

} // namespace

void BuildDuva() {
    using TreatmentPieces::Track;
    auto root = ScenePieces::SceneRoot("_Heal_Duva");
    ScenePieces::SceneCamera(root, {0.98f, 0.91f, 0.78f, 1.0f});
    DoctorArt::Picture(root, "Room", DuvaArt("Room/Room.svg"), {0.0f, 0.0f, 5.0f}, 0);
    ScenePieces::HomeButton(root);
    const TreatmentPieces::Layout layout(DuvaArt("Layout.json"));
    const auto at = layout.At("pigeon"), shoulder = layout.At("shoulder"), tray = layout.At("tray");

    // The pigeon: its body, and the wing held out from the shoulder.
    auto duva = ScenePieces::Child(root, "duva");
    duva->transform()->SetLocalPosition({at.x, at.y, 1.0f});
    auto body = TreatmentPieces::FigureCopy(duva, "Body", DuvaArt("Pigeon"), {0.0f, 0.0f, 0.0f}, 10);
    auto wing = ScenePieces::Child(duva, "Wing");
    wing->transform()->SetLocalPosition({shoulder.x - at.x, shoulder.y - at.y, -0.2f});
    DoctorArt::Picture(wing, "WingPicture", DuvaArt("Wing/Wing.svg"), {0.0f, 0.0f, 0.0f}, 20);
    auto wingAnim = wing->AddComponent<engine::Animation>();
    wingAnim->SetPlayAutomatically(false);
    // (the bones crack into place: the wing jolts, shakes and settles)
    wingAnim->AddClip(
        TreatmentPieces::Clip(
            kWingCrack, 0.9f,
            {Track{"",
                   "localEulerAngles.z",
                   {{0.0f, 0.0f}, {0.18f, -12.0f}, {0.34f, 10.0f}, {0.5f, -6.0f}, {0.66f, 3.0f}, {0.9f, 0.0f}}},
             Track{"", "localScale.y", {{0.0f, 1.0f}, {0.18f, 1.1f}, {0.4f, 0.95f}, {0.9f, 1.0f}}}}),
        kWingCrack);
    wingAnim->SetClip(wingAnim->GetClip(kWingCrack));
    auto flap = duva->AddComponent<engine::Animation>();
    flap->SetPlayAutomatically(false);
    const float y = at.y;
    flap->AddClip(TreatmentPieces::Clip(kWingFlap, 1.6f,
                                        {Track{"Wing",
                                               "localEulerAngles.z",
                                               {{0.0f, 0.0f},
                                                {0.25f, 30.0f},
                                                {0.5f, -10.0f},
                                                {0.75f, 30.0f},
                                                {1.0f, -10.0f},
                                                {1.3f, 24.0f},
                                                {1.6f, 0.0f}}},
                                         Track{"",
                                               "localPosition.y",
                                               {{0.0f, y},
                                                {0.25f, y + 0.35f},
                                                {0.5f, y},
                                                {0.75f, y + 0.35f},
                                                {1.0f, y},
                                                {1.3f, y + 0.2f},
                                                {1.6f, y}}}}),
                  kWingFlap);
    flap->SetClip(flap->GetClip(kWingFlap));
    auto cheer = duva->AddComponent<PigeonCheer>();
    cheer->flap = flap;
    cheer->face = TreatmentPieces::Face(body);
    cheer->coo = DoctorArt::Sound("DuvaCoo");
    duva->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);

    // The slots: a broken bit in each, and the goal its whole bone goes to.
    DoctorArt::Picture(root, "Tray", DuvaArt("Wing/Tray.svg"), {tray.x, tray.y, 0.5f}, 5);
    const TreatmentPieces::Sounds sounds{
        {DoctorArt::Sound("DuvaBonePick")}, DoctorArt::Sound("DuvaBoneIn"), DoctorArt::Sound("DuvaBoneMiss")};
    const auto slots = layout.List("slots"), rests = layout.List("bones");
    for (size_t i = 0; i < slots.size() && i < rests.size(); ++i) {
        const std::string n = std::to_string(i);
        const auto& slot = slots[i];
        auto goal = ScenePieces::Child(wing, "Slot" + n);
        goal->transform()->SetLocalPosition({slot.x, slot.y, -0.3f});
        goal->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 0.0f, slot.angle));
        auto broken =
            DoctorArt::Picture(wing, "Broken" + n, DuvaArt("Wing/Broken" + n + ".svg"), {slot.x, slot.y, -0.1f}, 25);
        broken->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 0.0f, slot.angle));
        TreatmentPieces::Piece(root, "Bone" + n, DuvaArt("Wing/Bone" + n + ".svg"), rests[i], goal->transform(), broken,
                               sounds);
    }

    // The bandage: it waits hidden on the wing; its roll flies in, it unrolls and is rubbed on.
    auto bandage = ScenePieces::Child(wing, "Bandage");
    bandage->SetActive(false);
    bandage->transform()->SetLocalPosition({0.0f, 0.0f, -0.5f});
    // (drawn over the bones it holds)
    TreatmentPieces::FigureCopy(bandage, "BandageLook", DuvaArt("Bandage"), {0.0f, 0.0f, 0.0f}, 65);
    auto rollIn = ScenePieces::Child(bandage, "RollIn");
    rollIn->transform()->SetLocalPosition({1.2f, -0.6f, -0.2f});
    auto roll = DoctorArt::Picture(bandage, "Roll", DuvaArt("Bandage/Roll.svg"), {1.6f, -4.0f, -0.2f}, 66);
    auto rub = ScenePieces::Child(root, "RubSound")->AddComponent<engine::AudioSource>();
    rub->SetClip(DoctorArt::Sound("DuvaRub"));
    rub->SetLoop(true);
    rub->SetVolume(0.0f);
    auto scrub = bandage->AddComponent<ScrubObject_SpriteAnim>();
    scrub->InObject = roll->transform();
    scrub->InTransform = rollIn->transform();
    scrub->inTime = 0.8f;
    scrub->InAudioClip = DoctorArt::Sound("DuvaBandageIn");
    scrub->FinishAudioClip = DoctorArt::Sound("DuvaBandageDone");
    scrub->ScrubSource = rub;
    scrub->ScrubVolumeMultiplier = 4.0f;
    scrub->ScrubPitchMultiplier = 6.0f;
    scrub->ScrubSourceChangeSpeed = 4.0f;
    // (about three strokes across the wing and back make the bandage snug)
    scrub->scrubMultiplier = 0.06f;
    scrub->finishDelay = 0.4f;

    // The treatment itself.
    auto treatment = ScenePieces::Child(root, "Treatment");
    treatment->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    auto heal = treatment->AddComponent<Heal_Duva>();
    heal->crackBones = DoctorArt::Sound("DuvaCrack");
    heal->wingMove = DoctorArt::Sound("DuvaWingMove");
    heal->Bandage = scrub;
    heal->WingAnim = wingAnim;
    heal->WingFinishAnim = flap;
}

} // namespace Pawlo::TreatmentScenes
