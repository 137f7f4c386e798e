// The kitchen's scenes (see the header).
//
// [SECTION] Shared pieces
// [SECTION] Intro and loading
// [SECTION] Character select
// [SECTION] The kitchen
// [SECTION] Tool scenes
// [SECTION] Registration
#include "games/cooking/scenes/GameScenes.h"

#include "games/cooking/food/FoodController.h"
#include "games/cooking/kit/AudioHubs.h"
#include "games/cooking/kit/Cameras.h"
#include "games/cooking/kit/CharacterChoice.h"
#include "games/cooking/kit/FadeQuad.h"
#include "games/cooking/kit/MusicPlayer.h"
#include "games/cooking/kit/ParticleHub.h"
#include "games/cooking/kit/Pools.h"
#include "games/cooking/kit/SoundPlayer.h"
#include "games/cooking/kit/TimeTrailRenderer.h"
#include "games/cooking/kit/TouchManager.h"
#include "games/cooking/kit/ViewportAnchors.h"
#include "games/cooking/physics/Physics.h"
#include "games/cooking/scenes/CharacterSelect.h"
#include "games/cooking/scenes/CuttingBoardScene.h"
#include "games/cooking/scenes/Flow.h"
#include "games/cooking/scenes/FoodHookup.h"
#include "games/cooking/scenes/Kitchen.h"
#include "games/cooking/scenes/KitchenSettings.h"
#include "games/cooking/scenes/PlaceTray.h"
#include "games/cooking/scenes/Placements.h"
#include "games/cooking/scenes/SceneArt.h"
#include "games/cooking/scenes/SceneFlow.h"
#include "games/cooking/scenes/ShellBridge.h"
#include "games/cooking/scenes/TestGui.h"
#include "games/cooking/scenes/ToolSceneKit.h"
#include "games/cooking/stations/StationEffects.h"
#include "games/cooking/tools/ToolRoot.h"

#include "games/kit/scene/SceneBuilding.h"
#include "games/kit/screen/GuiNotchPositioner.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Brasko {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// [SECTION] Shared pieces --------------------------------------------------------------------------

constexpr int kUiLayer = 5;
constexpr float kHalfHeight = 5.0f; // the orthographic views are 10 units tall
constexpr const char* kHomePicture = "PipkinProject/HomeButton";
constexpr float kTableTop = -3.0f;     // the kitchen's table top in the character view
constexpr float kKitchenScale = 0.62f; // the room (18 high, its table top 4 below its middle) in view
constexpr float kRoomHalfWidth = 8.5f; // the character view's walls
constexpr float kPlateScale = 2.2f;    // a plate 4 units across, the character on it 3.9 tall

constexpr engine::Color kIntroBackdrop{0.99f, 0.86f, 0.62f, 1.0f};
constexpr engine::Color kSelectBackdrop{0.98f, 0.91f, 0.78f, 1.0f};
constexpr engine::Color kKitchenWall{0.93f, 0.86f, 0.74f, 1.0f};
constexpr engine::Color kCounter{0.62f, 0.45f, 0.32f, 1.0f};
constexpr engine::Color kPlate{0.97f, 0.97f, 0.99f, 1.0f};

engine::Color CharacterColour(Character c) {
    switch (c) {
    case Character::GIRL: return {0.95f, 0.50f, 0.65f, 1.0f};
    case Character::BOY: return {0.35f, 0.58f, 0.92f, 1.0f};
    case Character::MONSTER: return {0.42f, 0.78f, 0.38f, 1.0f};
    }
    return {1, 1, 1, 1};
}

using GamesKit::SceneBuilding::Box;
using GamesKit::SceneBuilding::Child;

Ref<engine::Camera> OrthoCamera(const Ref<GameObject>& parent, const std::string& name, engine::Color background) {
    auto go = Child(parent, name, {0.0f, 0.0f, -10.0f});
    auto camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(kHalfHeight);
    camera->SetNearClipPlane(0.1f);
    camera->SetFarClipPlane(50.0f);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(background);
    return camera;
}

// A fade quad in front of `camera` covering its view, white at the start when `startWhite`.
Ref<FadeQuad> AddFade(const Ref<engine::Camera>& camera, const std::string& name, bool startWhite, int layer = 0) {
    auto plane = Child(camera->gameObject(), name, {0.0f, 0.0f, 1.0f});
    plane->SetLayer(layer);
    // The built square (-1..1) when the content has it, else the engine's unit quad.
    Ref<GameObject> quad = SceneArt::Prop(plane, "Gui/FadeQuad.mesh", name + "Quad", Vector3(0.0f), 30.0f);
    if (!quad) {
        quad = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Quad);
        quad->SetName(name + "Quad");
        quad->transform()->SetParent(plane->transform(), false);
        quad->transform()->SetLocalScale({60.0f, 60.0f, 1.0f});
    }
    quad->SetLayer(layer);
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo/Transparent Color"));
    material->SetColor({1, 1, 1, 0});
    material->SetRenderQueue(4000);
    quad->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    plane->SetActive(false);
    auto fade = plane->AddComponent<FadeQuad>();
    fade->FadeTransforms = {quad->transform()};
    fade->LerpTime = 1.0f;
    fade->StartWhite = startWhite;
    plane->SetActive(true);
    return fade;
}

// The round picture of the shell's home button (or a plain disc when the picture is missing).
void DrawHomePicture(const Ref<GameObject>& go, float size, engine::Color fallback) {
    if (auto mesh = engine::Resources::Load<engine::Mesh>(kHomePicture)) {
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        static auto* material = new Ref<engine::Material>();
        if (!*material)
            *material =
                engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo Vumo/Core/Vertex Color Transparent"));
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(*material);
        const Vector3 extent = mesh->bounds().extents * 2.0f;
        const float across = std::max(extent.x, extent.y);
        if (across > 0.0f) go->transform()->SetLocalScale(Vector3(size / across));
        return;
    }
    auto face = Box(go, go->name() + "Face", Vector3(0.0f), {size, size, 0.1f}, fallback);
    face->SetLayer(go->layer());
}

// The kitchen's back button: a round-cornered square in its colour with a white arrow pointing
// left on each face (the button turns to its back face in the character view).
void BackPicture(const Ref<GameObject>& go, float size, engine::Color colour) {
    const engine::Color white{1, 1, 1, 1};
    std::vector<Ref<GameObject>> parts{
        Box(go, "Face", {0, 0, 0}, {size, size * 0.8f, 0.1f}, colour),
        Box(go, "Face2", {0, 0, 0}, {size * 0.8f, size, 0.1f}, colour),
    };
    // Seen from behind, left and right swap: the back face's arrow is drawn the other way round.
    for (float side : {1.0f, -1.0f}) {
        const float z = -0.1f * side;
        parts.push_back(Box(go, "Shaft", {0.1f * size * side, 0, z}, {size * 0.5f, size * 0.14f, 0.05f}, white));
        auto upper =
            Box(go, "HeadUpper", {-0.12f * size * side, 0.1f * size, z}, {size * 0.32f, size * 0.13f, 0.05f}, white);
        upper->transform()->SetLocalRotation(engine::Quat::Euler(0, 0, 40 * side));
        auto lower =
            Box(go, "HeadLower", {-0.12f * size * side, -0.1f * size, z}, {size * 0.32f, size * 0.13f, 0.05f}, white);
        lower->transform()->SetLocalRotation(engine::Quat::Euler(0, 0, -40 * side));
        parts.push_back(upper);
        parts.push_back(lower);
    }
    for (const auto& part : parts) part->SetLayer(go->layer());
}

// Scales a drawn mesh so that it is `size` across, on `layer`.
void FitAcross(const Ref<GameObject>& go, float size, int layer) {
    go->SetLayer(layer);
    auto filter = go->GetComponent<engine::MeshFilter>();
    if (!filter || !filter->sharedMesh()) return;
    const Vector3 extent = filter->sharedMesh()->bounds().extents * 2.0f;
    const float across = std::max(extent.x, extent.y);
    if (across > 0.0f) go->transform()->SetLocalScale(Vector3(size / across));
}

// Where an edge button sits and what it shows: the model of its face and of its back face (the
// face turned half round behind it, so the button turned over still shows a picture), and the
// corner or edge of the view it is pinned to (0 left or bottom, 1 centre, 2 right or top).
struct EdgePlace {
    std::string face, backFace;
    int xAnchor = 0, yAnchor = 2;
    bool clearNotch = false; // kept clear of a display cut-out by the camera's notch measurer
};

// An interface button pinned to a corner or edge of `camera`'s view by an anchor, a finger's
// width in; drawn from its models, else the fallback picture.
Ref<GameObject> EdgeButton(const Ref<engine::Camera>& camera, const std::string& name, int layer,
                           engine::Color fallback, bool homePicture, const EdgePlace& place) {
    constexpr float kSize = 1.3f, kMargin = 0.35f;
    auto go = Child(camera->gameObject(), name, {0.0f, 0.0f, 5.0f});
    go->SetLayer(layer);
    go->SetTag(name);
    go->SetActive(false);
    go->AddComponent<engine::SphereCollider>()->SetRadius(kSize * 0.5f);
    if (homePicture) DrawHomePicture(go, kSize, fallback);
    else if (auto model = SceneArt::Prop(go, "Models/" + place.face + ".mesh", "Face")) {
        FitAcross(model, kSize, layer);
        auto back = SceneArt::Prop(go, "Models/" + place.backFace + ".mesh", "BackFace", {0.0f, 0.0f, 0.02f});
        FitAcross(back, kSize, layer);
        back->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 180.0f, 0.0f));
    } else BackPicture(go, kSize, fallback);
    auto anchor = go->AddComponent<ViewportAnchor>();
    anchor->ViewportCamera = camera;
    anchor->XAnchor = place.xAnchor;
    anchor->YAnchor = place.yAnchor;
    // Inward from the edge it is pinned to; a centred anchor keeps the middle.
    const auto inward = [](int edge) {
        return edge == 1 ? 0.0f : (edge == 0 ? 1.0f : -1.0f) * (kMargin + kSize * 0.5f);
    };
    anchor->Anchor = {inward(place.xAnchor), inward(place.yAnchor)};
    if (place.clearNotch) anchor->notchPositioner = camera->gameObject()->GetComponent<GamesKit::GuiNotchPositioner>();
    return go;
}

// The top-left corner button of a scene (its back face the same picture turned round).
Ref<GameObject> CornerButton(const Ref<engine::Camera>& camera, const std::string& name, int layer,
                             engine::Color fallback, bool homePicture) {
    return EdgeButton(camera, name, layer, fallback, homePicture, {name, name, 0, 2});
}

Ref<MusicPlayer> AddMusic(const Ref<GameObject>& root, const char* track, const char* track2 = nullptr) {
    const bool twoTracks = track2 != nullptr;
    auto go = Child(root, "Music");
    go->SetActive(false);
    auto music = go->AddComponent<MusicPlayer>();
    music->source = go->AddComponent<engine::AudioSource>();
    music->source->SetPlayOnAwake(false);
    music->source->SetVolume(0.6f);
    music->source->SetClip(SceneArt::Clip(track));
    if (twoTracks) {
        auto second = Child(go, "Music2");
        music->source2 = second->AddComponent<engine::AudioSource>();
        music->source2->SetPlayOnAwake(false);
        music->source2->SetClip(SceneArt::Clip(track2));
    }
    go->SetActive(true);
    return music;
}

// A character as a placeholder: a body and a head in its colour, the monster a little wider.
Ref<GameObject> BoxFigure(const Ref<GameObject>& parent, Character c, Vector3 at, float scale) {
    auto figure = Child(parent, std::string(CharacterName(c)), at);
    const float wide = c == Character::MONSTER ? 1.3f : 1.0f;
    const engine::Color colour = CharacterColour(c);
    Box(figure, "Body", {0.0f, 0.9f * scale, 0.0f}, Vector3(1.2f * wide, 1.6f, 0.8f) * scale, colour);
    Box(figure, "Head", {0.0f, 2.2f * scale, 0.0f}, Vector3(1.0f * wide, 1.0f, 0.8f) * scale,
        {colour.r * 1.05f, colour.g * 1.05f, colour.b * 1.05f, 1.0f});
    Box(figure, "EyeLeft", {-0.22f * wide * scale, 2.3f * scale, -0.42f * scale}, Vector3(0.16f) * scale,
        {0.1f, 0.1f, 0.12f, 1.0f});
    Box(figure, "EyeRight", {0.22f * wide * scale, 2.3f * scale, -0.42f * scale}, Vector3(0.16f) * scale,
        {0.1f, 0.1f, 0.12f, 1.0f});
    return figure;
}

// The character standing on its plate, as built (its clips by name), or the box figure on a dish
// when the model is missing. 1 is the plate's own size (1.8 across, the head near 1.75 up).
Ref<GameObject> CharacterOnPlate(const Ref<GameObject>& parent, Character c, Vector3 at, float scale) {
    const std::string name(CharacterName(c));
    if (auto model = SceneArt::Model(parent, "CharacterPlate" + name, name, at, scale)) return model;
    auto stand = Child(parent, name, at);
    Box(stand, "Dish", Vector3(0.0f), Vector3(1.8f, 0.2f, 0.8f) * scale, kPlate);
    BoxFigure(stand, c, {0.0f, 0.1f * scale, 0.0f}, scale * 0.55f);
    return stand;
}

// [SECTION] Intro and loading -----------------------------------------------------------------------

void BuildIntro() {
    ShellBridge::BeginVisit();
    auto root = GameObject::Create(SceneNames::Intro);
    root->AddComponent<IntroController>();
    OrthoCamera(root, "Main Camera", kIntroBackdrop)->gameObject()->SetTag("MainCamera");
}

void BuildLoading() {
    auto root = GameObject::Create(SceneNames::Loading);
    root->AddComponent<CookingSceneController>();
    auto camera = OrthoCamera(root, "Main Camera", kSelectBackdrop);
    camera->gameObject()->SetTag("MainCamera");
    // The loader: the pepper mill with a face, turning its crown, pepper falling from it.
    auto loader = SceneArt::Model(root, "Loader", "Loader", {0.0f, -1.6f, 0.0f}, 2.2f);
    if (!loader) {
        loader = Child(root, "Loader", {0.0f, -1.6f, 0.0f});
        Box(loader, "Mill", {0.0f, 1.4f, 0.0f}, {1.2f, 2.8f, 1.2f}, {0.55f, 0.36f, 0.24f, 1.0f});
    }
    auto pepper = Child(loader, "Pepper", {0.0f, -0.05f, -0.4f});
    auto particles = pepper->AddComponent<engine::ParticleSystem>();
    particles->main().startLifetime = engine::MinMaxCurve(1.2f);
    particles->main().startSpeed = engine::MinMaxCurve(0.4f);
    particles->main().startSize = engine::MinMaxCurve(0.12f, 0.2f);
    particles->main().gravityModifier = engine::MinMaxCurve(0.25f);
    particles->main().startColor = engine::MinMaxGradient(engine::Color(0.24f, 0.16f, 0.12f, 1.0f));
    particles->main().playOnAwake = false;
    particles->emission().rateOverTime = engine::MinMaxCurve(14.0f);
    particles->shape().shapeType = engine::ParticleSystemShapeType::Circle;
    particles->shape().radius = 0.4f;
    particles->SetRenderMode(engine::ParticleSystemRenderMode::Disc);
    auto mill = loader->AddComponent<LoaderParticles>();
    mill->pepperPS = particles;
    auto fade = AddFade(camera, "FadePlane", true);
    auto loading = fade->gameObject()->AddComponent<Loading>();
    loading->fadeScript = fade;
    loading->loadingObjectAnimation = loader;
}

// [SECTION] Character select -------------------------------------------------------------------------

void BuildCharacterSelect() {
    auto root = GameObject::Create(SceneNames::CharacterSelect);
    root->AddComponent<CookingSceneController>();
    auto rig = Child(root, "CameraRig");
    auto camera = OrthoCamera(rig, "Main Camera", kSelectBackdrop);
    camera->gameObject()->SetTag("MainCamera");
    auto pose = Child(root, "CharacterSelectPose");
    auto pan = Child(root, "StartPanPose", {0.0f, 2.0f, 0.0f});

    auto systems = Child(root, "Systems");
    AddTouchManager(*systems, camera);
    AddSoundPlayer(*systems);
    SceneArt::FillSelectionHub(*systems->AddComponent<SelectionAudioHub>());
    systems->AddComponent<HardwareButtons>();
    AddMusic(root, "Audio/Music/CharacterSelect.ogg");

    // The table the plates stand on.
    Box(root, "Table", {0.0f, -3.2f, 2.0f}, {18.0f, 1.4f, 2.0f}, kCounter);

    auto menuObject = Child(root, "StartMenu");
    menuObject->SetActive(false);
    auto menu = menuObject->AddComponent<StartMenuTest>();
    menu->gameCameraGroup = rig->transform();
    menu->characterSelecetTransform = pose->transform();
    menu->startPanTransform = pan->transform();

    const Character characters[] = {Character::GIRL, Character::BOY, Character::MONSTER};
    for (int i = 0; i < 3; ++i) {
        const Character c = characters[i];
        auto plate = Child(root, std::string("Plate_") + CharacterName(c), {-5.0f + 5.0f * i, -2.5f, 0.0f});
        plate->SetTag(std::string("Plate_") + CharacterName(c));
        CharacterOnPlate(plate, c, Vector3(0.0f), kPlateScale);
        auto collider = plate->AddComponent<engine::BoxCollider>();
        collider->SetCenter({0.0f, 1.9f, 0.0f});
        collider->SetSize({4.2f, 4.4f, 2.4f});
        auto button = plate->AddComponent<CharacterSelectButton>();
        button->character = c;
        button->col = collider;
        button->releaseSoundFx = SceneArt::Effect(std::string("Audio/Sets/PlateRelease") + CharacterName(c) + ".json");
        menu->characterPlates.push_back(plate);
    }

    // The play and home buttons of the scheme: hidden and locked; home is reached through the
    // corner button and the back key.
    auto play = Child(root, "PlayButton", {0.0f, 3.0f, 0.0f});
    SceneArt::Prop(play, "Models/PlayButton.mesh", "Face", Vector3(0.0f), 1.5f, SceneArt::FadingModelMaterial());
    play->AddComponent<engine::BoxCollider>()->SetSize({1.5f, 1.5f, 1.0f});
    auto playButton = play->AddComponent<PlayButton>();
    auto home = Child(root, "SelectHomeButton", {-7.0f, 3.8f, 0.0f});
    SceneArt::Prop(home, "Models/HomeButton.mesh", "Face", Vector3(0.0f), 1.0f, SceneArt::FadingModelMaterial());
    home->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
    auto homeButton = home->AddComponent<CharacterSelectHomeButton>();
    // Never shown: the corner button stands in for it.
    homeButton->alpha = homeButton->targetAlpha = 0.0f;
    homeButton->ActivationDelay = 0.5f;
    menu->PlayButtonTransform = play->transform();
    menu->HomeButtonTransform = home->transform();
    menu->playButton = playButton;
    menu->homeButton = homeButton;

    auto corner = CornerButton(camera, "HomeButton", 0, {0.98f, 0.62f, 0.33f, 1.0f}, true);
    corner->AddComponent<CornerHomeButton>()->target = homeButton;
    menu->newHomeButton = corner;

    auto fade = AddFade(camera, "FadePlane", true);
    menu->fadePlane = fade->gameObject();
    menu->fadeQuad = fade;
    menuObject->SetActive(true);
}

// [SECTION] The kitchen ------------------------------------------------------------------------------------

// The pool of trails the food in a hot pan draws behind it: lent by food, each trail's start width
// 0.8 of its borrower's drawn width.
void AddTrailPool(const Ref<GameObject>& systems) {
    auto poolObject = Child(systems, "TrailPool");
    poolObject->SetActive(false);
    auto prefab = GameObject::Create("PoolTrail");
    prefab->SetActive(false);
    prefab->transform()->SetParent(poolObject->transform(), false);
    auto trail = prefab->AddComponent<TimeTrailRenderer>();
    trail->material = engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo/Transparent Color"));
    trail->colors = {{1.0f, 0.93f, 0.75f, 0.5f}, {1.0f, 0.93f, 0.75f, 0.0f}};
    trail->widths = {1.0f, 0.1f};
    trail->lifeTime = 0.5f;
    prefab->AddComponent<PoolableTrail>();
    auto stand = Child(poolObject, "NullTrail");
    auto pool = poolObject->AddComponent<TrailPool>();
    pool->Prefab = prefab;
    pool->NullInstance = stand->AddComponent<NullTrailPoolable>();
    pool->AmountOfObjects = 12;
    pool->OwnerWidth = [](GameObject& borrower) {
        auto food = borrower.GetComponent<FoodGameObject>();
        if (!food || !food->Instance) return 0.0f;
        return 0.8f * food->Instance->rootAABBSize.x * borrower.transform()->localScale().x;
    };
    poolObject->SetActive(true);
}

// The pool of the boiler's bubble groups: a visit to the pot borrows its two groups and gives them
// back as it goes, so the kitchen's particle systems stay as many however often the pot is opened.
void AddBubblesPool(const Ref<GameObject>& systems) {
    auto poolObject = Child(systems, "BubblesPool");
    poolObject->SetActive(false);
    auto prefab = GameObject::Create("PoolBubbles");
    prefab->SetActive(false);
    prefab->transform()->SetParent(poolObject->transform(), false);
    AddBoilerBubbleGroup(*prefab)->main().playOnAwake = false;
    prefab->AddComponent<PoolableParticles>();
    auto stand = Child(poolObject, "NullBubbles");
    auto pool = poolObject->AddComponent<BubblesPool>();
    pool->Prefab = prefab;
    pool->NullInstance = stand->AddComponent<NullBubblesPoolable>();
    pool->AmountOfObjects = kBoilerBubbleGroups;
    poolObject->SetActive(true);
}

void BuildGame() {
    auto root = GameObject::Create(SceneNames::Game);
    root->AddComponent<MainSceneController>();

    auto gui = Child(root, "GUI");
    auto guiCamera = OrthoCamera(gui, "GUICamera", kKitchenWall);
    guiCamera->SetClearFlags(engine::CameraClearFlags::Depth);
    guiCamera->SetCullingMask(1 << kUiLayer);
    guiCamera->SetDepth(10.0f);
    guiCamera->gameObject()->SetLayer(kUiLayer);
    guiCamera->gameObject()->AddComponent<GuiCamera>();
    guiCamera->gameObject()->AddComponent<GamesKit::GuiNotchPositioner>()->policy = CookingNotchPolicy();

    auto systems = Child(root, "Systems");
    AddTouchManager(*systems, guiCamera);
    AddSoundPlayer(*systems);
    SceneArt::FillGameHub(*systems->AddComponent<GameAudioHub>());
    systems->AddComponent<HardwareButtons>();
    systems->AddComponent<GameController>();
    AddKitchenFood(systems);
    AddKitchenEffects(systems);
    if (auto hub = systems->transform()->Find("ParticleHub"))
        if (auto effects = hub->gameObject()->GetComponent<ParticleHub>()) AddPanAndBoilerEffects(*effects);
    if (auto hub = systems->transform()->Find("ParticleHub"))
        if (auto effects = hub->gameObject()->GetComponent<ParticleHub>()) AddDeepFryerEffects(*effects);
    // The device settings read from the authored filters, the food's curves, eating time, shadow
    // and small-screen filter, the hot food's smoke, and the food's sound, smoke and inner-collision
    // slots filled from here.
    AddDeviceSettings(systems);
    if (auto foods = systems->GetComponentInChildren<FoodController>(true)) FillFoodSettings(*foods);
    if (auto hub = systems->GetComponentInChildren<ParticleHub>(true)) AddFoodSmoke(*hub);
    systems->AddComponent<FoodHookup>();
    AddTrailPool(systems);
    AddBubblesPool(systems);
    auto music = AddMusic(root, "Audio/Music/KitchenMain.ogg", "Audio/Music/KitchenTools.ogg");

    auto fade = AddFade(guiCamera, "FadePlane", true, kUiLayer);
    auto controller = fade->gameObject()->AddComponent<GUIController>();
    controller->fadeScript = fade;
    controller->kitchenParts = {systems, music->gameObject()};

    auto back = CornerButton(guiCamera, "BackButton", kUiLayer, {0.35f, 0.62f, 0.92f, 1.0f}, false);
    back->AddComponent<BackButton>()->ToolScene = SceneNames::CharacterView;
    back->SetActive(true);

    // The tray button at the lower right: its closed face opens the tray, and turned over (the tray
    // open) its back face closes it. Until the tray is built a tap only sounds.
    constexpr engine::Color kTrayBlue{0.42f, 0.72f, 0.94f, 1.0f};
    auto trayButton = EdgeButton(guiCamera, "TrayButton", kUiLayer, kTrayBlue, false,
                                 {"TrayOpenButton", "TrayCloseButton", 2, 0, true});
    controller->trayButton = trayButton->AddComponent<TrayButton>();
    trayButton->SetActive(true);
    // The close-tray button at the bottom middle; it starts hidden below the view.
    auto closeTray = EdgeButton(guiCamera, "CloseTrayButton", kUiLayer, kTrayBlue, false,
                                {"TrayCloseButton", "TrayCloseButton", 1, 0});
    closeTray->AddComponent<CloseTrayButton>();
    closeTray->SetActive(true);

    // The eater, built from the choice made in character select.
    PlaceCharacter(root);
    // The tray along the bottom, with its plates and condiments, and the tray camera.
    PlaceTray(root, controller->trayButton);
    LinkFridgeAndShelf();

    // The loader comes last: its first tool is asked for as it starts.
    auto loader = Child(root, "ToolLoader")->AddComponent<ToolLoader>();
    loader->DefaultScene = SceneNames::CharacterView;
    loader->CharacterViewScene = SceneNames::CharacterView;
    loader->resolveScene = [](std::string_view name) { return ScopedScene(name); };
}

// [SECTION] Tool scenes ---------------------------------------------------------------------------------

void BuildCharacterView() {
    // The table holds the food that drops in: the markers the tool root hands the food code and
    // the bodies along them; the food kept for the table comes back through the table spawner.
    ToolSceneMarkers markers;
    markers.groundY = kTableTop;
    markers.leftWallX = -kRoomHalfWidth;
    markers.rightWallX = kRoomHalfWidth;
    markers.safeSpot = Vector3(0.0f, 1.0f, 0.0f);
    auto scene =
        BuildToolScene(SceneNames::CharacterView, ToolType::CharacterView, ToolSceneCamera{{0.88f, 0.92f, 0.86f, 1.0f}},
                       markers, ToolSceneSpawners::Table({0.0f, 3.5f, 0.0f}, {12.0f, 0.0f}));
    auto root = scene.root;
    Box(root, "Counter", {0.0f, -4.0f, 1.0f}, {20.0f, 2.4f, 3.0f}, kCounter);
    root->AddComponent<CharacterViewController>();
    // The room behind: wall, window, shelf and the table the food lies on (top at y = -4).
    if (SceneArt::Prop(root, "Models/Kitchen.mesh", "Kitchen", {0.0f, kTableTop + 4.0f * kKitchenScale, 0.0f},
                       kKitchenScale))
        if (auto counter = root->transform()->Find("Counter")) counter->gameObject()->SetActive(false);
    PlaceDrinks(root);
    // The food's shadows fall on the table top; a hot food brought from a tool smokes and cools.
    AddShadowTable(root, kTableTop, kRoomHalfWidth);
    root->GetComponent<ToolRootController>()->AllowFoodSmoke = true;
    PlaceFridgeAndShelf(root);
}

// [SECTION] Registration ---------------------------------------------------------------------------------

void Register(std::string_view name, void (*build)()) {
    engine::SceneManager::RegisterScene(ScenePath(name), [build](engine::Scene) { build(); });
}

} // namespace

void RegisterCookingScenes() {
    static const bool types = [] {
        engine::TypeRegistry::Register<IntroController>("Brasko.IntroController");
        engine::TypeRegistry::Register<Loading>("Brasko.Loading");
        engine::TypeRegistry::Register<StartMenuTest>("Brasko.StartMenuTest");
        engine::TypeRegistry::Register<CharacterSelectController>("Brasko.CharacterSelectController");
        engine::TypeRegistry::Register<CharacterSelectButton>("Brasko.CharacterSelectButton");
        engine::TypeRegistry::Register<PlayButton>("Brasko.PlayButton");
        engine::TypeRegistry::Register<CharacterSelectHomeButton>("Brasko.CharacterSelectHomeButton");
        engine::TypeRegistry::Register<HardwareButtons>("Brasko.HardwareButtons");
        engine::TypeRegistry::Register<GameController>("Brasko.GameController");
        engine::TypeRegistry::Register<GUIController>("Brasko.GUIController");
        engine::TypeRegistry::Register<BackButton>("Brasko.BackButton");
        engine::TypeRegistry::Register<TrayButton>("Brasko.TrayButton");
        engine::TypeRegistry::Register<CloseTrayButton>("Brasko.CloseTrayButton");
        engine::TypeRegistry::Register<TestGui>("Brasko.TestGui");
        engine::TypeRegistry::Register<TouchStealer>("Brasko.TouchStealer");
        engine::TypeRegistry::Register<MainSceneController>("Brasko.MainSceneController");
        engine::TypeRegistry::Register<LoaderParticles>("Brasko.LoaderParticles");
        return true;
    }();
    (void)types;
    RegisterCuttingBoardTypes();
    ShellBridge::InstallLayerMap();
    Register(SceneNames::Intro, &BuildIntro);
    Register(SceneNames::CharacterSelect, &BuildCharacterSelect);
    Register(SceneNames::Loading, &BuildLoading);
    Register(SceneNames::Game, &BuildGame);
    Register(SceneNames::CuttingBoard, &BuildCuttingBoardScene);
    Register(SceneNames::CharacterView, &BuildCharacterView);
    RegisterDeepFryerScene();
    RegisterOvenScene();
    RegisterJuicerScene();
    RegisterPanAndBoilerTypes();
    RegisterToolScene(kFryingPanScene, &PlaceFryingPanScene);
    RegisterToolScene(kBoilerScene, &PlaceBoilerScene);
}

} // namespace Brasko
