// The title scene: the big creature whose eyes follow the finger, the play button springing in,
// the sign for parents and the veil. The camera comes in from high and far and bobs there; once it
// is in, the sign fades in. The pieces stand side by side on a wide screen and stacked on an upright
// one (the creature above the button, the sign over its top right), and the camera's rig stands
// back until the whole layout fits the screen's shape. The play button's release (once) hides the sign, surprises the
// eyes, chimes and fades the screen out into "Lab" through the buffer scene.
#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/kit/STColliderButton.h"
#include "games/elements_lab/lab/ForParents.h"
#include "games/elements_lab/lab/PlayButton.h"
#include "games/elements_lab/lab/ScreenFade.h"
#include "games/elements_lab/lab/TitleCamera.h"
#include "games/elements_lab/lab/TitleEyeController.h"
#include "games/elements_lab/lab/TitleShaders.h"
#include "games/elements_lab/scenes/HeatParts.h"
#include "games/elements_lab/scenes/SceneBuilders.h"
#include "games/elements_lab/scenes/SceneKit.h"
#include "games/elements_lab/scenes/SceneNames.h"
#include "games/elements_lab/scenes/TitleParts.h"

#include "games/kit/scene/SceneBuilding.h"
#include "games/kit/sound/NamedClipCache.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <algorithm>

namespace Zintra {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using GamesKit::SceneBuilding::Child;
using TitleParts::Picture;

// Where the camera rests in its rig (its clips end and bob there) and what it sees past the backdrop.
constexpr Vector3 kTitleCameraAt{0.0f, 0.4f, -12.0f};
constexpr float kTitleFieldOfView = 40.0f;
constexpr engine::Color kTitleSky{0.91f, 0.95f, 0.92f, 1.0f};
constexpr const char* kTitleMusic = "music/titleMusic";
constexpr const char* kTitlePlaySound = "titlePlay";
constexpr float kTitleBodyScale = 0.9f;
// The eyes on the body (its own units): their middles, the whites' size and the lids' rest.
constexpr float kTitleEyeX = 0.85f, kTitleEyeY = 0.4f, kTitleEyeScale = 0.75f, kTitleLidRest = 0.79f;

// Where the pieces stand for a screen's shape, and the part of the title's plane around the
// camera's rest that has to show (with room for the camera's bob and the button's spring).
struct TitleLayout {
    Vector3 creature, play, sign;
    engine::Vector2 frame;
    // The wall behind, and its scale: each backdrop lays its shelves out for its screen's shape.
    const char* backdrop;
    float backdropScale;
};

// Side by side on a wide screen: the creature left, the button right, the sign top right.
constexpr TitleLayout kWideTitle{{-3.3f, -0.4f, 0.0f}, {3.6f, -0.8f, -0.2f}, {6.2f, 3.45f, -0.2f},
                                 {15.0f, 8.0f},        "Title/Backdrop.svg", 1.7f};
// Stacked on an upright one: the creature above the button, the sign over the creature's top right.
constexpr TitleLayout kUprightTitle{{0.0f, 1.3f, 0.0f}, {0.0f, -2.6f, -0.2f},        {1.7f, 4.8f, -0.2f},
                                    {6.0f, 10.6f},      "Title/BackdropUpright.svg", 1.2f};

const TitleLayout& TitleLayoutFor(float aspect) { return aspect < 1.0f ? kUprightTitle : kWideTitle; }

struct TitleEyes {
    Ref<TitleEyeController> controller;
};

// The creature on the title and its two eyes (pupils inside the whites, lids above and below).
TitleEyes BuildTitleCreature(const Ref<GameObject>& root, Vector3 at) {
    auto body = Picture(root, "TitleCreature", "Title/Body.svg", at, 10);
    body->transform()->SetLocalScale(Vector3(kTitleBodyScale));
    std::vector<Ref<engine::Transform>> pupils, lower, upper;
    for (float side : {-1.0f, 1.0f}) {
        const char* which = side < 0 ? "L" : "R";
        auto white = Picture(body, std::string("EyeWhite") + which, "Title/EyeWhite.svg",
                             {side * kTitleEyeX, kTitleEyeY, -0.01f}, 11);
        white->transform()->SetLocalScale(Vector3(kTitleEyeScale));
        auto pupil = Picture(white, std::string("Pupil") + which, "Title/Pupil.svg", {0.0f, 0.0f, -0.01f}, 12);
        pupil->transform()->SetLocalScale(Vector3(0.8f));
        pupils.push_back(pupil->transform());
        upper.push_back(Picture(body, std::string("UpperLid") + which, "Title/Lid.svg",
                                {side * kTitleEyeX, kTitleEyeY + kTitleLidRest, -0.03f}, 13)
                            ->transform());
        lower.push_back(Picture(body, std::string("LowerLid") + which, "Title/Lid.svg",
                                {side * kTitleEyeX, kTitleEyeY - kTitleLidRest, -0.03f}, 13)
                            ->transform());
    }
    auto eyes = body->AddComponent<TitleEyeController>();
    eyes->Eyes = pupils;
    eyes->LowerLids = lower;
    eyes->UpperLids = upper;
    return {eyes};
}

// The play button: hidden until its intro shows it, a disc the finger presses.
Ref<PlayButton> BuildPlayButton(const Ref<GameObject>& root, const Ref<engine::Camera>& camera, Vector3 at) {
    auto go = Picture(root, "PlayButton", "Title/PlayButton.svg", at, 20);
    go->SetActive(false);
    go->SetTag("PlayButton");
    go->transform()->SetLocalScale(Vector3(0.9f));
    if (auto renderer = go->GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
    go->AddComponent<engine::SphereCollider>()->SetRadius(1.5f);
    go->AddComponent<STColliderButton>()->MainCamera = camera;
    auto button = go->AddComponent<PlayButton>();
    go->SetActive(true);
    return button;
}

Ref<ForParents> BuildForParents(const Ref<GameObject>& root, Vector3 at) {
    auto go = Picture(root, "ForParents", "Title/ForParents.svg", at, 20);
    if (auto renderer = go->GetComponent<engine::MeshRenderer>())
        renderer->SetSharedMaterial(engine::MakeRef<engine::Material>(engine::Shader::Find(kTitleSignShader)));
    return go->AddComponent<ForParents>();
}

void BuildTitleMusic(const Ref<GameObject>& root) {
    auto music = Child(root, "Music");
    auto source = music->AddComponent<engine::AudioSource>();
    source->SetLoop(true);
    source->SetPlayOnAwake(false);
    if (auto clip =
            GamesKit::Zuduze::NamedClipCache::Find(AudioManager::Naming(), AudioManager::ClipLookup(), kTitleMusic)) {
        source->SetClip(clip);
        source->Play();
    } else {
        engine::Debug::LogWarning(std::string("[Title] No sound ") + kTitleMusic + " in the game's content");
    }
}

} // namespace

void AssembleTitleScene(const Ref<GameObject>& root) {
    RegisterTitleShaders();
    auto camera = SceneKit::PlaceMainCamera(root, kTitleCameraAt, kTitleFieldOfView, kTitleSky);
    auto cameraObject = camera->gameObject();
    // The clips move the camera in its rig; the rig stands back from the rest as far as the
    // layout needs beyond it (none for the wide layout on a wide screen).
    const TitleLayout& layout = TitleLayoutFor(camera->aspect());
    const float distance =
        std::max(-kTitleCameraAt.z, HeatParts::FittingDistance(layout.frame, kTitleFieldOfView, camera->aspect()));
    auto rig = Child(root, "TitleCameraRig", {0.0f, 0.0f, -kTitleCameraAt.z - distance});
    cameraObject->transform()->SetParent(rig->transform(), false);
    auto anim = cameraObject->AddComponent<engine::Animation>();
    anim->SetPlayAutomatically(false);
    for (const char* clip : {TitleCamera::kIntroClip, TitleCamera::kLoopClip})
        if (auto c = TitleParts::Clip(clip)) anim->AddClip(c, clip);
    auto titleCamera = cameraObject->AddComponent<TitleCamera>();
    auto fade = cameraObject->AddComponent<ScreenFade>();
    SceneKit::PlaceTouches(root, camera);

    auto backdrop = Picture(root, "Backdrop", layout.backdrop, {0.0f, 0.4f, 8.0f}, 0);
    backdrop->transform()->SetLocalScale(Vector3(layout.backdropScale));
    auto eyes = BuildTitleCreature(root, layout.creature);
    auto play = BuildPlayButton(root, camera, layout.play);
    auto sign = BuildForParents(root, layout.sign);
    BuildTitleMusic(root);

    engine::WeakRef<ForParents> weakSign(sign);
    engine::WeakRef<PlayButton> weakPlay(play);
    engine::WeakRef<ScreenFade> weakFade(fade);
    engine::WeakRef<TitleEyeController> weakEyes(eyes.controller);
    titleCamera->OnIntroDone.Add([weakSign] {
        if (auto s = weakSign.Lock()) s->Show();
    });
    if (auto button = play->GetComponent<STColliderButton>()) {
        button->OnSTColliderButtonRelease.Add([weakSign, weakPlay, weakFade, weakEyes](STColliderButton&) {
            auto veil = weakFade.Lock();
            if (!veil || veil->draw) return; // one way out: a fade already runs
            if (auto p = weakPlay.Lock()) p->Inactivate();
            if (auto s = weakSign.Lock()) s->Hide();
            if (auto e = weakEyes.Lock()) e->Surprise();
            AudioManager::Play(kTitlePlaySound, false);
            veil->StartFadeOut(SceneNames::kLab, engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
        });
    }
    fade->StartFadeIn(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
}

} // namespace Zintra
