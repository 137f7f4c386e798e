// The dog's flea treatment as the child meets it: the dog close up filling the screen, its hind leg
// at the right edge, the jar at the bottom of the screen (an interface element, drawn by the
// interface camera), the home button. The scene's controller strews the tufts of hair, brings the
// fleas in waves (the leg's scratch clip shakes the later ones out) and ends on the feeding scene
// once the last flea is in the jar. The flea and the leg are templates under an inactive holder of
// the scene, so they go with it.
#include "games/animal_doctor/scenes/DoctorArt.h"
#include "games/animal_doctor/scenes/ScenePieces.h"
#include "games/animal_doctor/scenes/TreatmentScenes.h"
#include "games/animal_doctor/treatments/Heal_Dog.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace Pawlo::TreatmentScenes {
namespace {

using engine::GameObject;
using engine::Ref;
using namespace ScenePieces;

const std::string kDogArt = "Treatments/Dog/";

// The leg's scratch: three rubs up and down, the fleas laughing and shaken out on the way.
constexpr float kScratchSeconds = 1.5f;
constexpr float kScratchLift = 16.0f; // degrees the leg swings up on each rub

// The jar: its box on screen in world units of the interface camera, where its lid sits and where
// the lid goes when it is off.
constexpr float kJarWidth = 1.8f, kJarHeight = 2.0f;
constexpr float kLidY = 0.84f, kOpenLidX = -0.95f, kOpenLidY = 1.6f, kOpenLidTurn = 24.0f;
constexpr float kOpenSeconds = 0.6f, kShakeSeconds = 0.35f, kCloseSeconds = 0.5f, kStickerSeconds = 0.4f;

std::vector<Ref<engine::AudioClip>> DogSounds(std::initializer_list<const char*> names) {
    std::vector<Ref<engine::AudioClip>> clips;
    for (const char* name : names)
        if (auto clip = DoctorArt::Sound(name)) clips.push_back(clip);
    return clips;
}

Ref<engine::Material> DogMeshMaterial() {
    return engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo Vumo/Core/Vertex Color Transparent"));
}

// A child drawing one of the treatment's mesh pictures (none drawn when the content lacks it).
Ref<GameObject> DogMesh(const Ref<GameObject>& parent, const std::string& name, const std::string& picture,
                        engine::Vector3 at, int order, const Ref<engine::Material>& material) {
    auto go = Child(parent, name);
    go->transform()->SetLocalPosition(at);
    if (auto mesh = DoctorArt::Mesh(kDogArt + picture)) {
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        auto renderer = go->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(material);
        renderer->SetSortingOrder(order);
    }
    return go;
}

Ref<engine::AnimationClip> DogClip(const char* name, float seconds) {
    auto clip = engine::MakeRef<engine::AnimationClip>();
    clip->SetName(name);
    clip->SetLength(seconds);
    return clip;
}

engine::AnimationCurve DogKeys(std::initializer_list<std::pair<float, float>> keys) {
    engine::AnimationCurve curve;
    for (const auto& [time, value] : keys) curve.AddKey(time, value);
    return curve;
}

// [SECTION] The flea and the leg -------------------------------------------------------------------

Ref<GameObject> FleaTemplate(const Ref<GameObject>& holder) {
    auto flea = Child(holder, "Flea");
    // (the tag lets a scripted finger find a flea to carry)
    flea->SetTag("Flea");
    flea->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    if (auto figure = DoctorArt::FigureTemplate(kDogArt + "Flea"))
        engine::Object::Instantiate(figure, flea->transform());
    auto bug = flea->AddComponent<Bug>();
    bug->sizeToHit = 0.8f;
    bug->JumpSounds = DogSounds({"DogFleaJump0", "DogFleaJump1"});
    bug->JarSounds = DogSounds({"DogFleaJar0", "DogFleaJar1"});
    bug->CatchSounds = DogSounds({"DogFleaCatch"});
    return flea;
}

// The hind leg, its hip just off the right edge; its clip swings it up and down, calling the
// scene's events on the way, and its toes are where the fleas are shaken out.
Ref<GameObject> LegTemplate(const Ref<GameObject>& holder, const Ref<engine::Material>& material) {
    auto leg = Child(holder, "HindLeg");
    leg->transform()->SetPosition({3.05f, -0.35f, -0.2f});
    DogMesh(leg, "Leg", "Fur/Foot.svg", {0.0f, 0.0f, 0.0f}, 5, material);
    auto toes = Child(leg, "Toes");
    toes->transform()->SetLocalPosition({-1.75f, -1.5f, 0.2f});
    auto audio = leg->AddComponent<engine::AudioSource>();
    audio->SetPlayOnAwake(false);
    audio->SetClip(DoctorArt::Sound("DogScratch"));

    auto scratch = DogClip("Scratch", kScratchSeconds);
    const float rub = kScratchSeconds / 3.0f;
    engine::AnimationCurve swing;
    for (int i = 0; i < 3; ++i) {
        swing.AddKey(i * rub, 0.0f);
        swing.AddKey(i * rub + rub * 0.5f, kScratchLift);
    }
    swing.AddKey(kScratchSeconds, 0.0f);
    scratch->SetCurve("", "localEulerAngles.z", swing);
    scratch->AddEvent({0.05f, "Scratch", 0, 0, ""});
    scratch->AddEvent({0.3f, "BugsLaugh", 0, 0, ""});
    scratch->AddEvent({0.55f, "SpawnBugs", 0, 0, ""});
    scratch->AddEvent({rub * 2.0f, "Scratch", 0, 0, ""});
    auto animation = leg->AddComponent<engine::Animation>();
    animation->SetPlayAutomatically(false);
    animation->AddClip(scratch, "Scratch");
    animation->SetClip(scratch);
    auto events = leg->AddComponent<FootAnimEvents>();
    events->SpawnBugsPos = toes->transform();
    return leg;
}

// [SECTION] The jar --------------------------------------------------------------------------------

Ref<Burken> Jar(const Ref<GameObject>& root) {
    auto go = Child(root, "Burk");
    go->SetActive(false);
    go->AddComponent<engine::BoxCollider>()->SetSize({kJarWidth, kJarHeight, 1.0f});
    auto body = Child(go, "Body");
    DoctorArt::Picture(body, "Glass", kDogArt + "Jar/Jar.svg", {0.0f, 0.0f, 0.0f}, 40);
    DoctorArt::Picture(body, "Lid", kDogArt + "Jar/Lid.svg", {0.0f, kLidY, -0.01f}, 41);
    auto mouth = Child(body, "Mouth");
    mouth->transform()->SetLocalPosition({0.0f, kLidY - 0.15f, 0.0f});
    auto sticker = DoctorArt::Picture(body, "Sticker", kDogArt + "Jar/Sticker.svg", {0.0f, -0.15f, -0.02f}, 42);
    sticker->SetActive(false);
    auto pop = DogClip("StickerOn", kStickerSeconds);
    for (const char* axis : {"localScale.x", "localScale.y"})
        pop->SetCurve("", axis, DogKeys({{0.0f, 0.0f}, {kStickerSeconds * 0.6f, 1.25f}, {kStickerSeconds, 1.0f}}));
    auto stickerAnimation = sticker->AddComponent<engine::Animation>();
    stickerAnimation->AddClip(pop, "StickerOn");
    stickerAnimation->SetClip(pop);
    stickerAnimation->SetPlayAutomatically(true);

    // The lid's way off and back on, and the jar's wobble as each flea lands inside.
    auto open = DogClip("hundBucketOpen", kOpenSeconds), close = DogClip("hundBucketClose", kCloseSeconds);
    const std::pair<const char*, std::pair<float, float>> lidPose[] = {{"localPosition.x", {0.0f, kOpenLidX}},
                                                                       {"localPosition.y", {kLidY, kOpenLidY}},
                                                                       {"localEulerAngles.z", {0.0f, kOpenLidTurn}}};
    for (const auto& [property, values] : lidPose) {
        const auto [shut, off] = values;
        open->SetCurve("Body/Lid", property,
                       DogKeys({{0.0f, shut}, {0.1f, shut}, {kOpenSeconds * 0.7f, off}, {kOpenSeconds, off}}));
        close->SetCurve("Body/Lid", property, engine::AnimationCurve::EaseInOut(0.0f, off, kCloseSeconds, shut));
    }
    open->AddEvent({0.1f, "OpenSound", 0, 0, ""});
    auto shake = DogClip(Burken::kShakeClip, kShakeSeconds);
    shake->SetCurve("Body", "localEulerAngles.z",
                    DogKeys({{0.0f, 0.0f}, {0.08f, 7.0f}, {0.17f, -6.0f}, {0.26f, 3.0f}, {kShakeSeconds, 0.0f}}));
    shake->SetCurve("Body", "localScale.y",
                    DogKeys({{0.0f, 1.0f}, {0.1f, 0.92f}, {0.22f, 1.04f}, {kShakeSeconds, 1.0f}}));
    auto animation = go->AddComponent<engine::Animation>();
    animation->SetPlayAutomatically(false);
    animation->AddClip(open, "hundBucketOpen");
    animation->AddClip(shake, Burken::kShakeClip);
    animation->AddClip(close, "hundBucketClose");
    animation->SetClip(open);

    auto audio = go->AddComponent<engine::AudioSource>();
    audio->SetPlayOnAwake(false);
    audio->SetVolume(0.8f);
    auto jar = go->AddComponent<Burken>();
    jar->VerticalAlignment = GUI_Element::VerticalAlignmentType::Bottom;
    jar->HorizontalAlignment = GUI_Element::HorizontalAlignmentType::Middle;
    jar->Offset = {0.0f, 12.0f, 0.0f};
    jar->BugEnterPos = mouth->transform();
    jar->StickerAnim = stickerAnimation;
    jar->FinishAnimName = "hundBucketClose";
    jar->OpenClip = DoctorArt::Sound("DogJarOpen");
    go->SetActive(true);
    return jar;
}

} // namespace

void BuildDog() {
    auto root = SceneRoot("_Heal_Dog");
    SceneCamera(root, {0.84f, 0.6f, 0.37f, 1.0f});
    auto material = DogMeshMaterial();
    DogMesh(root, "Coat", "Fur/Back.svg", {0.0f, 0.0f, 1.0f}, -10, material);
    auto templates = Child(root, "Templates");
    templates->SetActive(false);

    // (the jar first: the hair and the first fleas keep clear of its box, measured as it starts)
    auto jar = Jar(root);

    auto go = Child(root, "Heal_Dog");
    go->SetActive(false);
    go->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    auto dog = go->AddComponent<Heal_Dog>();
    dog->BugPrefabs = {FleaTemplate(templates)};
    dog->FootPrefab = LegTemplate(templates, material);
    dog->HairMat = material;
    for (int k = 0; k < 3; ++k)
        if (auto tuft = DoctorArt::Mesh(kDogArt + "Fur/Tuft" + std::to_string(k) + ".svg"))
            dog->HairMeshes.push_back(tuft);
    dog->HairSize = {1.0f, 1.0f};
    dog->burken = jar;
    dog->fleaShouts = DogSounds({"DogFleaLaugh0", "DogFleaLaugh1"});
    go->SetActive(true);

    HomeButton(root);
}

} // namespace Pawlo::TreatmentScenes
