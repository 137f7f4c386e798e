// "_Heal_Cat": the sitting cat with its face as two figures (eyes, whiskers and mouth), three dirt
// spots on its fur and a scratch on its front leg; the cotton pad flies in at the bottom left, the
// squeeze bottle (inactive) waits off the top right and the patch (inactive) off the bottom right;
// the patch's pressing-on figure (inactive) lies on the scratch. The treatment's controller wires
// them in turn. The pictures are drawn at 128 pixels a unit, so the places below are the art's.
#include "games/animal_doctor/scenes/ScenePieces.h"
#include "games/animal_doctor/scenes/TreatmentPieces.h"
#include "games/animal_doctor/scenes/TreatmentScenes.h"
#include "games/animal_doctor/tools/DragDropObject.h"
#include "games/animal_doctor/tools/DropTargets.h"
#include "games/animal_doctor/tools/FlaskNew.h"
#include "games/animal_doctor/treatments/Cotton.h"
#include "games/animal_doctor/treatments/Heal_Cat.h"

#include "engine/core/AwakeBatch.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Pawlo::TreatmentScenes {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

constexpr const char* kCatArt = "Treatments/Cat/";
// The cat's body: its canvas's middle, and the face and the scratch on it (local units).
constexpr Vector3 kCatAt{0.0f, -0.6f, 1.0f};
constexpr Vector3 kCatEyes{0.0f, 1.19f, -0.01f};
constexpr Vector3 kCatWhiskers{0.0f, 0.13f, -0.01f};
constexpr Vector3 kCatScratch{-0.72f, -1.94f, -0.01f};
// The dirt spots (world), their strength (pixels of rubbing) and reach.
constexpr Vector3 kCatDirt[] = {{0.35f, 1.2f, 0.9f}, {0.9f, -1.7f, 0.9f}, {0.72f, -2.9f, 0.9f}};
constexpr float kCatDirtPower = 400.0f;
constexpr float kCatDirtRadius = 0.6f;
// The tools' resting places and where they come from and go to (world).
constexpr Vector3 kPadRest{-1.75f, -4.1f, -1.0f}, kPadAway{-4.5f, -4.1f, -1.0f};
constexpr Vector3 kBottleRest{1.7f, 2.9f, -1.0f}, kBottleAway{4.5f, 2.9f, -1.0f};
constexpr Vector3 kPatchRest{1.75f, -4.1f, -1.0f}, kPatchAway{4.5f, -4.1f, -1.0f};
constexpr float kSpout = -1.12f; // below the bottle's middle

Ref<GameObject> CatPicture(const Ref<GameObject>& parent, const std::string& name, const std::string& art, Vector3 at,
                           int order) {
    return DoctorArt::Picture(parent, name, kCatArt + art, at, order);
}

Ref<Wound> CatScratch(const Ref<GameObject>& cat) {
    auto go = ScenePieces::Child(cat, "Wound");
    go->transform()->SetLocalPosition(kCatScratch);
    go->AddComponent<engine::BoxCollider2D>()->SetSize({1.3f, 0.7f});
    auto wound = go->AddComponent<Wound>();
    for (int stage = 0; stage < 3; ++stage) {
        auto picture = CatPicture(go, "Stage" + std::to_string(stage), "Wound/Wound_" + std::to_string(stage) + ".svg",
                                  {0.0f, 0.0f, 0.0f}, 11);
        picture->SetActive(stage == 0);
        wound->Wounds.push_back(picture);
    }
    return wound;
}

Ref<Cotton> CatPad(const Ref<GameObject>& root) {
    auto go = CatPicture(root, "Cotton", "Tools/Cotton.svg", kPadAway, 30);
    TreatmentPieces::Source(go);
    auto pad = go->AddComponent<Cotton>();
    pad->InTransform = TreatmentPieces::Point(root, "CottonIn", kPadRest);
    pad->OutTransform = TreatmentPieces::Point(root, "CottonOut", kPadAway);
    pad->InAudioClip = DoctorArt::Sound("CatTreatmentPop");
    pad->PickAudioClips = {DoctorArt::Sound("CatTreatmentPick")};
    pad->FinishAudioClip = DoctorArt::Sound("CatTreatmentWhoosh");
    pad->BrushAudioClip = DoctorArt::Sound("CatTreatmentRub");
    pad->sizeToPick = 1.0f;
    // (a pad that greys a little as it takes the dirt, never as dark as the dirt itself)
    pad->firstTargetColor = {0.97f, 0.93f, 0.86f, 1.0f};
    pad->secondTargetColor = {0.84f, 0.74f, 0.62f, 1.0f};
    return pad;
}

// The drop of medicine the bottle lets fall: a small body that falls, its figure (with the splash's
// sound) a child that stays where it lands.
Ref<GameObject> CatDrop() {
    engine::TemplateScope scope;
    auto go = GameObject::Create("Drop");
    go->AddComponent<engine::Rigidbody2D>();
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.12f);
    auto drop = go->AddComponent<Drop>();
    drop->outForce = 20.0f;
    drop->dropSounds = {DoctorArt::Sound("CatTreatmentSplash")};
    if (auto figure =
            TreatmentPieces::FramesFigure(go, "DropFigure", std::string(kCatArt) + "Drop", {0.0f, 0.0f, 0.0f}, 32))
        TreatmentPieces::Source(figure->gameObject());
    return go;
}

Ref<FlaskNew> CatBottle(const Ref<GameObject>& root) {
    auto go = CatPicture(root, "Flask", "Tools/Flask.svg", kBottleAway, 31);
    go->SetActive(false);
    auto flask = go->AddComponent<FlaskNew>();
    flask->InTransform = TreatmentPieces::Point(root, "FlaskIn", kBottleRest);
    flask->OutTransform = TreatmentPieces::Point(root, "FlaskOut", kBottleAway);
    flask->MainAudioSource = TreatmentPieces::Source(go);
    flask->DripAudioSource = TreatmentPieces::Source(go, "CatTreatmentDrip");
    flask->InAudioClip = DoctorArt::Sound("CatTreatmentPop");
    flask->PickAudioClips = {DoctorArt::Sound("CatTreatmentPick")};
    flask->FinishAudioClip = DoctorArt::Sound("CatTreatmentWhoosh");
    flask->sizeToPick = 1.2f;
    flask->spawnDropsTransform = TreatmentPieces::Point(go, "Spout", {0.0f, kSpout, 0.0f});
    flask->drop = CatDrop();
    return flask;
}

Ref<DragDropObject> CatPatch(const Ref<GameObject>& root, const Ref<Wound>& wound) {
    auto go = CatPicture(root, "Patch", "Tools/Patch.svg", kPatchAway, 30);
    go->SetActive(false);
    TreatmentPieces::Source(go);
    auto patch = go->AddComponent<DragDropObject>();
    patch->InTransform = TreatmentPieces::Point(root, "PatchIn", kPatchRest);
    // (no way out: the pressing-on figure takes the patch's place on the scratch)
    patch->MoveToTransform = TreatmentPieces::Point(root, "PatchGoal", wound->transform()->position());
    patch->InAudioClip = DoctorArt::Sound("CatTreatmentPop");
    patch->PickAudioClips = {DoctorArt::Sound("CatTreatmentPick")};
    patch->CorrectAudioClip = DoctorArt::Sound("CatTreatmentPlace");
    patch->CancelAudioClip = DoctorArt::Sound("CatTreatmentCancel");
    patch->sizeToPick = 1.2f;
    // (it keeps close to the finger, and near the goal is near enough for a small hand)
    patch->followSpeed = 18.0f;
    patch->distToHitGoal = 0.9f;
    patch->inTime = 1.0f;
    return patch;
}

} // namespace

void BuildCat() {
    auto root = ScenePieces::SceneRoot("_Heal_Cat");
    ScenePieces::SceneCamera(root, {0.8f, 0.93f, 0.88f, 1.0f});
    CatPicture(root, "Room", "Room/Room.svg", {0.0f, 0.0f, 5.0f}, 0);

    auto cat = ScenePieces::Child(root, "Cat");
    cat->transform()->SetLocalPosition(kCatAt);
    CatPicture(cat, "Body", "Body/Body.svg", {0.0f, 0.0f, 0.0f}, 10);
    auto eyes = TreatmentPieces::FramesFigure(cat, "Eyes", std::string(kCatArt) + "Eyes", kCatEyes, 12);
    auto whiskers = TreatmentPieces::FramesFigure(cat, "Whiskers", std::string(kCatArt) + "Whiskers", kCatWhiskers, 12);
    auto wound = CatScratch(cat);
    auto patchAnim =
        TreatmentPieces::FramesFigure(root, "PatchAnim", std::string(kCatArt) + "PatchAnim",
                                      wound->transform()->position() + Vector3{0.0f, 0.0f, -0.05f}, 14, false);
    int index = 0;
    for (const Vector3& at : kCatDirt) {
        auto figure = TreatmentPieces::FramesFigure(root, "Dirt" + std::to_string(index++),
                                                    std::string(kCatArt) + "Dirt", at, 13);
        if (!figure) continue;
        auto spot = figure->gameObject()->AddComponent<DirtSpots>();
        spot->POWERRR = kCatDirtPower;
        spot->radius = kCatDirtRadius;
    }

    // (the pad comes after the spots: it finds them as it wakes)
    auto pad = CatPad(root);
    auto flask = CatBottle(root);
    auto patch = CatPatch(root, wound);

    auto controller = ScenePieces::Child(root, "Heal_Cat");
    TreatmentPieces::Source(controller, "CatTreatmentAngry");
    auto heal = controller->AddComponent<Heal_Cat>();
    heal->cottonPiece = pad;
    heal->flask = flask;
    heal->wound = wound;
    heal->patch = patch;
    heal->patchAnim = patchAnim;
    heal->EyeAnim = eyes;
    heal->WhiskersAnim = whiskers;
    heal->CarHorn = DoctorArt::Sound("CatTreatmentHorn");
    heal->carHornVolume = 0.8f;
    heal->carHornDelay = 0.3f;

    ScenePieces::HomeButton(root);
}

} // namespace Pawlo::TreatmentScenes
