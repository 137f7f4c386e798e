// The rabbit's treatment: the rabbit ("kanin") sits on its rug with four sore spots, sniffing and
// blinking; the patches wait in a box below. The child drags each patch onto a sore spot (the spot
// goes under it) and the rabbit hops and beams; after the last one it is very happy, a flying
// saucer crosses the window, and the game goes on to the feeding.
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

constexpr const char* kKaninArt = "Treatments/Kanin/";
constexpr const char* kRabbitInteract = "kaninMinigameInteract";
constexpr const char* kRabbitRest = "kaninMinigameIdle";

std::string KaninArt(const std::string& key) { return kKaninArt + key; }

} // namespace

void BuildKanin() {
    using TreatmentPieces::Track;
    auto root = ScenePieces::SceneRoot("_Heal_Kanin");
    ScenePieces::SceneCamera(root, {0.9f, 0.95f, 0.86f, 1.0f});
    DoctorArt::Picture(root, "Room", KaninArt("Room/Room.svg"), {0.0f, 0.0f, 5.0f}, 0);
    ScenePieces::HomeButton(root);
    const TreatmentPieces::Layout layout(KaninArt("Layout.json"));
    const auto at = layout.At("rabbit"), box = layout.At("box"), ufo = layout.At("ufo");

    // The rabbit: its body, its two eyes (the right one mirrored) and its nose and mouth; the body
    // breathes and hops at each patch.
    auto kanin = ScenePieces::Child(root, Heal_Kanin::kAnimalName);
    kanin->transform()->SetLocalPosition({at.x, at.y, 1.0f});
    TreatmentPieces::FigureCopy(kanin, "Body", KaninArt("Body"), {0.0f, 0.0f, 0.0f}, 10);
    const auto eyes = layout.List("eyes");
    Ref<SpriteAnimsHelper> eyeFaces[2];
    for (size_t i = 0; i < eyes.size() && i < 2; ++i) {
        auto eye = TreatmentPieces::FigureCopy(kanin, i == 0 ? "LeftEye" : "RightEye", KaninArt("Eye"),
                                               {eyes[i].x, eyes[i].y, -0.1f}, 12);
        if (eye && i == 1) eye->transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
        eyeFaces[i] = TreatmentPieces::Face(eye);
    }
    const auto mouthAt = layout.At("mouth");
    auto mouth = TreatmentPieces::FigureCopy(kanin, "Mouth", KaninArt("Mouth"), {mouthAt.x, mouthAt.y, -0.1f}, 12);
    auto body = kanin->AddComponent<engine::Animation>();
    body->AddClip(TreatmentPieces::Clip(
                      kRabbitInteract, 0.5f,
                      {Track{"", "localPosition.y", {{0.0f, at.y}, {0.18f, at.y + 0.35f}, {0.36f, at.y}, {0.5f, at.y}}},
                       Track{"", "localScale.y", {{0.0f, 1.0f}, {0.36f, 1.0f}, {0.42f, 0.94f}, {0.5f, 1.0f}}}}),
                  kRabbitInteract);
    body->AddClip(TreatmentPieces::Clip(kRabbitRest, 2.0f,
                                        {Track{"", "localScale.y", {{0.0f, 1.0f}, {1.0f, 1.02f}, {2.0f, 1.0f}}},
                                         Track{"", "localPosition.y", {{0.0f, at.y}, {2.0f, at.y}}}},
                                        engine::WrapMode::Loop),
                  kRabbitRest);
    body->SetClip(body->GetClip(kRabbitRest));
    body->SetPlayAutomatically(true);

    // The sore spots, each with the goal of its patch; the patches wait in their box.
    DoctorArt::Picture(root, "Box", KaninArt("Spots/Box.svg"), {box.x, box.y, 0.5f}, 5);
    const TreatmentPieces::Sounds sounds{
        {DoctorArt::Sound("KaninPatchPick")}, DoctorArt::Sound("KaninPatchOn"), DoctorArt::Sound("KaninPatchMiss")};
    const auto spots = layout.List("spots"), rests = layout.List("patches");
    for (size_t i = 0; i < spots.size() && i < rests.size(); ++i) {
        const std::string n = std::to_string(i);
        auto sore =
            DoctorArt::Picture(kanin, "Sore" + n, KaninArt("Spots/Sore.svg"), {spots[i].x, spots[i].y, -0.1f}, 11);
        auto goal = ScenePieces::Child(kanin, "Spot" + n);
        goal->transform()->SetLocalPosition({spots[i].x, spots[i].y, -0.3f});
        goal->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 0.0f, i % 2 == 0 ? 12.0f : -12.0f));
        TreatmentPieces::Piece(root, "Patch" + n, KaninArt("Spots/Patch" + n + ".svg"), rests[i], goal->transform(),
                               sore, sounds);
    }

    // The flying saucer, waiting in the sky for the very end.
    auto saucer = TreatmentPieces::FigureCopy(root, "Ufo", KaninArt("Ufo"), {ufo.x, ufo.y, 2.0f}, 8);

    auto treatment = ScenePieces::Child(root, "Treatment");
    treatment->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    auto heal = treatment->AddComponent<Heal_Kanin>();
    heal->LeftEyeAnim = eyeFaces[0];
    heal->RightEyeAnim = eyeFaces[1];
    heal->MouthAnim = TreatmentPieces::Face(mouth);
    heal->UfoAnim = TreatmentPieces::Face(saucer);
    heal->UfoSound = DoctorArt::Sound("KaninUfo");
    heal->HappySound = DoctorArt::Sound("KaninHappy");
    heal->ufoSoundVolume = 0.8f;
}

} // namespace Pawlo::TreatmentScenes
