// The title's pieces (TitleParts.h) and the lab's pull-down chart (LabParts.h).
#include "games/elements_lab/scenes/TitleParts.h"

#include "games/elements_lab/kit/STColliderButton.h"
#include "games/elements_lab/kit/ScopedAssets.h"
#include "games/elements_lab/lab/BackButton.h"
#include "games/elements_lab/lab/ChartRope.h"
#include "games/elements_lab/lab/ChartVeil.h"
#include "games/elements_lab/lab/PulldownChart.h"
#include "games/elements_lab/lab/ScreenHandle.h"
#include "games/elements_lab/scenes/LabParts.h"

#include "games/kit/scene/SceneBuilding.h"
#include "games/kit/sound/NamedClipCache.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include "games/elements_lab/kit/AudioManager.h"

namespace Zintra::TitleParts {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using GamesKit::SceneBuilding::Child;

namespace {

constexpr const char* kTitlePictureShader = "Vumo Vumo/Core/Vertex Color Transparent";

Ref<engine::Material> TitlePictureMaterial() {
    static auto* material = new Ref<engine::Material>();
    if (!*material) *material = engine::MakeRef<engine::Material>(engine::Shader::Find(kTitlePictureShader));
    return *material;
}

void SetLayerBelow(const Ref<GameObject>& go, int layer) {
    go->SetLayer(layer);
    for (int i = 0; i < go->transform()->childCount(); ++i)
        SetLayerBelow(go->transform()->GetChild(i)->gameObject(), layer);
}

constexpr const char* kBackButtonClips[] = {
    BackButton::kIntro, BackButton::kFlipIntro, BackButton::kOutro,      BackButton::kFlipOutro,
    BackButton::kHint,  BackButton::kFlipHint,  BackButton::kDeactivate, BackButton::kFlippedDeactivate,
    BackButton::kFlip};
constexpr float kBackButtonRadius = 0.65f;
constexpr const char* kChartRoll = "chartRoll";

} // namespace

Ref<GameObject> Picture(const Ref<GameObject>& parent, const std::string& name, const std::string& key, Vector3 at,
                        int order) {
    auto go = Child(parent, name, at);
    if (parent) go->SetLayer(parent->layer());
    auto mesh = ScopedAssets::Load<engine::Mesh>(key);
    if (!mesh) {
        engine::Debug::LogWarning("[Title] No picture " + key + " in the game's content");
        return go;
    }
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    auto renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(TitlePictureMaterial());
    renderer->SetSortingOrder(order);
    return go;
}

Ref<engine::AnimationClip> Clip(const std::string& name) {
    auto clip = ScopedAssets::Load<engine::AnimationClip>("Animations/" + name + ".asset");
    if (!clip) engine::Debug::LogWarning("[Title] No clip " + name + " in the game's content");
    return clip;
}

Ref<BackButton> PlaceBackButton(const Ref<engine::Camera>& gui, Vector3 at, BlobEvoCondition hint, bool isHomeButton) {
    if (!gui) return nullptr;
    auto parent = gui->gameObject();
    auto go = Child(parent, kBackButton, at);
    go->SetActive(false);
    go->SetLayer(parent->layer());
    go->SetTag(kBackButton);
    Picture(go, "Front", "BackButton/Front.svg", {0.0f, 0.0f, 0.0f}, 40);
    Picture(go, "Back", "BackButton/Back.svg", {0.0f, 0.0f, 0.0f}, 40)->SetActive(false);
    go->AddComponent<engine::SphereCollider>()->SetRadius(kBackButtonRadius);
    auto anim = go->AddComponent<engine::Animation>();
    anim->SetPlayAutomatically(false);
    for (const char* name : kBackButtonClips)
        if (auto clip = Clip(name)) anim->AddClip(clip, name);
    auto button = go->AddComponent<STColliderButton>();
    button->MainCamera = gui;
    auto back = go->AddComponent<BackButton>();
    back->BlobEvoHintCondition = hint;
    back->IsHomeButton = isHomeButton;
    // (the intro scales it in from nothing; the home button shows at once)
    if (!isHomeButton) go->transform()->SetLocalScale(Vector3(0.0f));
    go->SetActive(true);
    return back;
}

Ref<PulldownChart> PlaceChart(const Ref<GameObject>& root) {
    auto rig = Child(root, "ChartRig", {kChartRigX, 0.0f, 0.0f});
    rig->SetActive(false);
    rig->SetLayer(kChartLayer);

    auto cameraObject = Child(rig, "ChartCamera", {0.0f, 0.0f, -10.0f});
    auto camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    camera->SetCullingMask(1 << kChartLayer);
    camera->SetDepth(3.0f);
    camera->SetNearClipPlane(0.1f);
    camera->SetFarClipPlane(30.0f);
    cameraObject->AddComponent<ChartVeil>();

    auto chartObject = Child(rig, kChart, {0.0f, kChartRestY, 0.0f});
    chartObject->SetLayer(kChartLayer);
    chartObject->SetTag(kChart);
    Picture(chartObject, "ChartPicture", "Chart/Chart.svg", {0.0f, 0.0f, 0.5f}, 50);
    auto stageBottom = Child(chartObject, "StageBottom", {0.0f, -kRopeLength, 0.0f});
    auto start = Child(chartObject, "HandleStart", {0.0f, -0.05f, 0.0f});
    // The grab area: the rope and the handle below the bar, and the bar.
    auto grab = chartObject->AddComponent<engine::BoxCollider>();
    grab->SetCenter({0.0f, -0.75f, 0.0f});
    grab->SetSize({1.4f, 1.9f, 2.0f});
    // (an area to test touches against, never a solid the handle would rest on)
    grab->SetIsTrigger(true);
    auto roll = chartObject->AddComponent<engine::AudioSource>();
    roll->SetLoop(true);
    roll->SetPlayOnAwake(false);
    if (auto clip =
            GamesKit::Zuduze::NamedClipCache::Find(AudioManager::Naming(), AudioManager::ClipLookup(), kChartRoll))
        roll->SetClip(clip);
    else engine::Debug::LogWarning(std::string("[Title] No sound ") + kChartRoll + " in the game's content");

    auto handleObject = Child(rig, kChartHandle, {0.0f, kChartRestY - kRopeLength - 0.25f, 0.0f});
    handleObject->SetTag(kChartHandle);
    Picture(handleObject, "HandlePicture", "Chart/Handle.svg", {0.0f, 0.0f, 0.0f}, 52);
    auto knob = handleObject->AddComponent<engine::SphereCollider>();
    knob->SetRadius(0.3f);
    knob->SetIsTrigger(true);
    auto body = handleObject->AddComponent<engine::Rigidbody>();
    body->SetMass(40.0f);
    body->SetDrag(1.5f);
    body->SetAngularDrag(2.0f);
    body->SetConstraints(engine::RigidbodyConstraints::FreezePositionZ | engine::RigidbodyConstraints::FreezeRotation);

    auto rope = Picture(rig, "ChartRope", "Chart/Rope.svg", {0.0f, 0.0f, 0.1f}, 51);
    auto ropeLine = rope->AddComponent<ChartRope>();
    ropeLine->top = start->transform();
    ropeLine->end = handleObject->transform();
    ropeLine->length = kRopeLength + 0.2f;

    auto handle = chartObject->AddComponent<ScreenHandle>();
    handle->HandleStartTransform = start->transform();
    handle->HandleEnd = handleObject;
    auto chart = chartObject->AddComponent<PulldownChart>();
    chart->ScreenHandle = handle;
    chart->OrthographicCamera = camera;
    chart->Collider = grab;
    chart->StageBottom = stageBottom->transform();
    SetLayerBelow(rig, kChartLayer);
    rig->SetActive(true);
    return chart;
}

} // namespace Zintra::TitleParts

namespace Zintra {

void PlacePulldownChart(const LabPlaces& lab) {
    if (lab.root) TitleParts::PlaceChart(lab.root);
}

} // namespace Zintra
