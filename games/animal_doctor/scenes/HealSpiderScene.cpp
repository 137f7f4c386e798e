// The spider's eye-drop scene: its head fills the screen over the web, six tired eyes (two big, four
// small), each drawn from its white, a tinted iris with its shine and a lid that the eye's clips
// lower and raise; the eye-drop flask that flies in from the bottom right and drips while held;
// the scene's controller with the closing sound, and the home button.
#include "games/animal_doctor/kit/AtlasSprites.h"
#include "games/animal_doctor/kit/SpriteAnimsHelper.h"
#include "games/animal_doctor/scenes/ScenePieces.h"
#include "games/animal_doctor/scenes/TreatmentPieces.h"
#include "games/animal_doctor/scenes/TreatmentScenes.h"
#include "games/animal_doctor/tools/FlaskNew.h"
#include "games/animal_doctor/treatments/Heal_Spider.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AwakeBatch.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Pawlo::TreatmentScenes {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace spider_scene {

constexpr const char* kSpiderArt = "Treatments/Spider/";
constexpr const char* kIris = "Treatments/SpiderIris/Iris.svg";
constexpr const char* kWeb = "Treatments/SpiderBack/Web.svg";

// The lid's height over the eye (its scale from its top edge): a sliver open, half tired, closed.
constexpr float kOpen = 0.08f, kTired = 0.55f, kClosed = 1.0f;

struct EyePlace {
    float x, y, size;
};
// The eyes on the head, in the head's units from its middle: two big ones, four small above.
constexpr EyePlace kEyes[] = {{-0.82f, 0.3f, 1.25f}, {0.82f, 0.3f, 1.25f},   {-1.55f, 1.15f, 0.62f},
                              {1.55f, 1.15f, 0.62f}, {-0.56f, 1.55f, 0.55f}, {0.56f, 1.55f, 0.55f}};

// A clip of one property of the object at `path` through these keys, as long as its last key.
Ref<engine::AnimationClip> Keys(const char* name, const std::string& path, const char* property,
                                std::initializer_list<std::pair<float, float>> keys,
                                engine::WrapMode wrap = engine::WrapMode::Once) {
    float length = 0.0f;
    for (const auto& key : keys) length = std::max(length, key.first);
    return TreatmentPieces::CurvesClip(name, length, {{path, property, TreatmentPieces::Keys(keys)}}, wrap);
}

// The lid's six moods as clips on the eye: the first, going tired, is the eye's default clip, whose
// length the eye waits before it starts blinking.
void LidClips(const Ref<engine::Animation>& anim) {
    const char* y = "localScale.y";
    const Ref<engine::AnimationClip> clips[] = {
        Keys("OpenToTired", "Lid", y, {{0.0f, kOpen}, {0.45f, kTired}}),
        Keys("TiredBlink", "Lid", y, {{0.0f, kTired}, {0.12f, kClosed}, {0.3f, kTired}}),
        Keys("TiredToOpen", "Lid", y, {{0.0f, kTired}, {0.25f, kOpen}}),
        Keys("OpenBlink", "Lid", y, {{0.0f, kOpen}, {0.1f, kClosed}, {0.25f, kOpen}}),
        Keys("Close", "Lid", y, {{0.0f, kOpen}, {0.2f, kClosed}}),
        Keys("Open", "Lid", y, {{0.0f, kClosed}, {0.35f, kOpen}}),
    };
    for (const auto& clip : clips) anim->AddClip(clip, clip->name());
    anim->SetClip(clips[0]);
    anim->SetPlayAutomatically(false);
}

Ref<engine::Material> IrisMaterial() { return ScenePieces::Flat(ScenePieces::kVertexColour, {1.0f, 1.0f, 1.0f, 1.0f}); }

Ref<Eye> MakeEye(const Ref<GameObject>& head, int index, const EyePlace& place, const Ref<engine::Mesh>& iris,
                 const Ref<engine::Material>& irisMaterial) {
    auto go = ScenePieces::Child(head, "Eye" + std::to_string(index));
    go->transform()->SetLocalPosition({place.x, place.y, -0.1f});
    go->transform()->SetLocalScale({place.size, place.size, 1.0f});
    DoctorArt::Picture(go, "White", std::string(kSpiderArt) + "EyeWhite.svg", {0.0f, 0.0f, 0.0f}, 20);
    auto irisGo = ScenePieces::Child(go, "Iris");
    irisGo->transform()->SetLocalPosition({0.0f, -0.04f, -0.01f});
    irisGo->transform()->SetLocalScale({0.9f, 0.9f, 1.0f});
    irisGo->AddComponent<engine::MeshFilter>()->SetSharedMesh(iris);
    auto renderer = irisGo->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(irisMaterial);
    renderer->SetSortingOrder(21);
    DoctorArt::Picture(irisGo, "Shine", std::string(kSpiderArt) + "Shine.svg", {-0.1f, 0.1f, -0.01f}, 22);
    auto lid = DoctorArt::Picture(go, "Lid", std::string(kSpiderArt) + "Lid.svg", {0.0f, 0.54f, -0.02f}, 23);
    lid->transform()->SetLocalScale({1.0f, kOpen, 1.0f});
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
    LidClips(go->AddComponent<engine::Animation>());
    auto eye = go->AddComponent<Eye>();
    eye->NotHealedColor = {0.93f, 0.36f, 0.4f, 1.0f};
    // (the irises follow the flask a little more than the default share, kept inside the white)
    eye->parallaxMultiplier = 0.06f;
    eye->parallaxMaxDist = 0.16f * place.size;
    return eye;
}

// The spider's two reactions on its head's picture: a happy squash and stretch, and the slow
// breathing it settles back into.
void HeadClips(const Ref<GameObject>& head) {
    auto anim = head->AddComponent<engine::Animation>();
    auto idle = Keys("spindelMinigameIdle", "Picture", "localScale.y", {{0.0f, 0.9f}, {1.0f, 0.915f}, {2.0f, 0.9f}},
                     engine::WrapMode::Loop);
    auto interact = TreatmentPieces::CurvesClip(
        "spindelMinigameInteract", 0.5f,
        {{"Picture", "localScale.y",
          TreatmentPieces::Keys({{0.0f, 0.9f}, {0.12f, 0.82f}, {0.28f, 0.97f}, {0.5f, 0.9f}})},
         {"Picture", "localScale.x",
          TreatmentPieces::Keys({{0.0f, 0.9f}, {0.12f, 0.97f}, {0.28f, 0.85f}, {0.5f, 0.9f}})}});
    anim->AddClip(idle, idle->name());
    anim->AddClip(interact, interact->name());
    anim->SetClip(idle);
    anim->SetPlayAutomatically(true);
}

// The drop's template: a small body under the 2-D physics, its picture (the fall and the splash)
// with the splash's sound beside it.
Ref<GameObject> DropTemplate() {
    engine::TemplateScope scope;
    auto go = GameObject::Create("EyeDrop");
    auto body = go->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(1.0f);
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.12f);
    auto drop = go->AddComponent<Drop>();
    drop->outForce = 60.0f;
    drop->dropSounds = {DoctorArt::Sound("SpiderDrip")};
    drop->lastDropSound = DoctorArt::Sound("SpiderLastDrop");
    std::vector<Ref<engine::Sprite>> frames;
    for (const char* name : {"Drop.svg", "Splat.svg"})
        if (auto sprite = DoctorArt::Sprite(std::string(kSpiderArt) + name)) frames.push_back(sprite);
    auto picture = ScenePieces::Child(go, "Drip");
    picture->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    if (frames.size() == 2) {
        auto renderer = picture->AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite(frames.front());
        renderer->SetSortingOrder(30);
        picture->AddComponent<AtlasSpriteAnimation>()->SetFrames(std::move(frames));
        auto helper = picture->AddComponent<SpriteAnimsHelper>();
        helper->makePixelPerfect = false;
        SpriteAnimsHelper::AnimationFrameRange fall, splat;
        fall.AnimationName = "Drop";
        splat.AnimationName = "Splat";
        splat.AnimStartFrame = splat.AnimEndFrame = 1;
        splat.AnimFPS = 4;
        helper->AtlasAnimations = {fall, splat};
    }
    return go;
}

Ref<FlaskNew> MakeFlask(const Ref<GameObject>& root) {
    auto in = ScenePieces::Child(root, "FlaskIn");
    in->transform()->SetPosition({1.5f, -3.3f, -2.0f});
    auto out = ScenePieces::Child(root, "FlaskOut");
    out->transform()->SetPosition({4.6f, -7.0f, -2.0f});
    auto go = ScenePieces::Child(root, "Flask");
    go->SetActive(false);
    go->transform()->SetPosition(out->transform()->position());
    auto picture = DoctorArt::Picture(go, "Picture", std::string(kSpiderArt) + "Flask.svg", {0.0f, 0.0f, 0.0f}, 40);
    picture->transform()->SetLocalScale({0.85f, 0.85f, 1.0f});
    auto spout = ScenePieces::Child(go, "Spout");
    spout->transform()->SetLocalPosition({0.0f, -1.25f, 0.0f});
    auto flask = go->AddComponent<FlaskNew>();
    flask->InTransform = in->transform();
    flask->OutTransform = out->transform();
    flask->spawnDropsTransform = spout->transform();
    flask->drop = DropTemplate();
    flask->liquidDelay = 0.3f;
    flask->MainAudioSource = go->AddComponent<engine::AudioSource>();
    flask->MainAudioSource->SetPlayOnAwake(false);
    flask->PickAudioClips = {DoctorArt::Sound("SpiderFlaskPick")};
    flask->FinishAudioClip = DoctorArt::Sound("SpiderFinish");
    flask->InAudioClip = DoctorArt::Sound("GardinOpen");
    flask->inAudioDelay = flask->startDelay;
    return flask;
}

} // namespace spider_scene

void BuildSpider() {
    using namespace spider_scene;
    auto root = ScenePieces::SceneRoot("_Heal_Spider");
    ScenePieces::SceneCamera(root, {0.96f, 0.91f, 0.84f, 1.0f});
    ScenePieces::MeshPicture(root, "Web", kWeb, {0.0f, 0.0f, 5.0f}, 0);

    auto head = ScenePieces::Child(root, Heal_Spider::kAnimalName);
    head->transform()->SetPosition({0.0f, 0.4f, 2.0f});
    auto picture = DoctorArt::Picture(head, "Picture", std::string(kSpiderArt) + "Head.svg", {0.0f, 0.0f, 0.0f}, 10);
    picture->transform()->SetLocalScale({0.9f, 0.9f, 1.0f});
    HeadClips(head);

    auto iris = DoctorArt::Mesh(kIris);
    if (!iris) iris = engine::Primitives::GetMesh(engine::PrimitiveType::Quad);
    const auto irisMaterial = IrisMaterial();
    int index = 0;
    for (const EyePlace& place : kEyes) MakeEye(head, index++, place, iris, irisMaterial);

    MakeFlask(root)->gameObject()->SetActive(true);
    auto controller = ScenePieces::Child(root, "Heal_Spider");
    auto closing = controller->AddComponent<engine::AudioSource>();
    closing->SetPlayOnAwake(false);
    closing->SetClip(DoctorArt::Sound("SpiderFinish"));
    controller->AddComponent<Heal_Spider>();
    ScenePieces::HomeButton(root);
}

} // namespace Pawlo::TreatmentScenes
