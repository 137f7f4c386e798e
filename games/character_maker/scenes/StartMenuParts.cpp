// The start menu's scene (see the header): the camera with the menu's controller, the backdrop,
// the showcase's three rigs, the sprite interface and the music.
//
// [SECTION] Pieces
// [SECTION] The rigs
// [SECTION] The interface
// [SECTION] The scene
#include "games/character_maker/scenes/StartMenuParts.h"

#include "games/character_maker/base/BodyParts.h"
#include "games/character_maker/base/Game.h"
#include "games/character_maker/base/SceneFlow.h"
#include "games/character_maker/character/AnimControl.h"
#include "games/character_maker/character/Animation3D.h"
#include "games/character_maker/character/CharacterShaders.h"
#include "games/character_maker/flow/SceneFlow.h"
#include "games/character_maker/show/FadeIn.h"
#include "games/character_maker/show/MenuScene.h"
#include "games/character_maker/show/StartCharacters.h"
#include "games/character_maker/show/StartMenuShowcase.h"

#include "games/kit/scene/SceneBuilding.h"
#include "games/kit/sprite_ui/UIAtlas.h"
#include "games/kit/sprite_ui/UIButtonMessage.h"
#include "games/kit/sprite_ui/UICamera.h"
#include "games/kit/sprite_ui/UIPanel.h"
#include "games/kit/sprite_ui/UISprite.h"
#include "games/kit/tween/UIButtonScale.h"

#include "screens/core/IStoreFacade.h"
#include "screens/core/StoreServices.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AssetBundle.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Dolbo {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
// A named room of its own, not an unnamed one: the game's scene files build as one unit.
namespace StartMenuScene {

using GamesKit::SceneBuilding::Child;

// [SECTION] Pieces ---------------------------------------------------------------------------------

constexpr engine::Color kMenuSky{0.75f, 0.90f, 1.0f, 1.0f};
constexpr int kInterfaceLayer = Layers::kUI;
constexpr float kStartMenuUiHalfHeight = 1024.0f;
constexpr const char* kStartMenuResources = "Assets/Games/Dolbo/Content/_Resources_/";
constexpr const char* kStartMenuModel = "Models/friends_rig_low.mesh";
constexpr const char* kButtonClip = "Audio/StartMenu/PlayButtonClip.ogg";
constexpr const char* kMusic = "Audio/Music/MenuMusic.tune";

// An asset of the game by its scoped path: through the game's scope, or from the loaded bundles
// by its full path; null when there is none.
template <class T>
Ref<T> MenuArt(const std::string& scopedPath) {
    Ref<T> asset;
    if (auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(scopedPath))
        if (auto request = VumoCore::Resources::ResourceReferenceLoader::Load<T>(reference))
            asset = request->template assetAs<T>();
    for (const auto& bundle : engine::AssetBundle::GetAllLoadedAssetBundles())
        if (!asset && bundle && bundle->isLoaded()) asset = bundle->LoadAsset<T>(kStartMenuResources + scopedPath);
    if (!asset) engine::Debug::LogWarning("Start menu: no " + scopedPath);
    return asset;
}

// A flat ellipse facing the camera (in the object's x-y plane), in one colour.
Ref<engine::Mesh> Ellipse(float rx, float ry, engine::Color32 colour) {
    constexpr int kSegments = 40;
    std::vector<Vector3> vertices{{0, 0, 0}};
    std::vector<engine::Color32> colours{colour};
    std::vector<int> triangles;
    for (int i = 0; i <= kSegments; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * float(i) / kSegments;
        vertices.push_back({rx * std::cos(a), ry * std::sin(a), 0.0f});
        colours.push_back(colour);
        if (i > 0) triangles.insert(triangles.end(), {0, i + 1, i});
    }
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetColors32(std::move(colours));
    mesh->SetTriangles(triangles);
    mesh->RecalculateNormals();
    return mesh;
}

// A quad from bottom to top colour (in the object's x-y plane).
Ref<engine::Mesh> Gradient(float w, float h, engine::Color32 bottom, engine::Color32 top) {
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetVertices({{-w / 2, -h / 2, 0}, {w / 2, -h / 2, 0}, {-w / 2, h / 2, 0}, {w / 2, h / 2, 0}});
    mesh->SetColors32({bottom, bottom, top, top});
    mesh->SetTriangles({0, 2, 1, 1, 2, 3});
    mesh->RecalculateNormals();
    return mesh;
}

Ref<GameObject> Drawn(const Ref<GameObject>& parent, const std::string& name, Vector3 at,
                      const Ref<engine::Mesh>& mesh) {
    auto go = Child(parent, name, at);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(GamesKit::SceneBuilding::VertexColourMaterial());
    return go;
}

Ref<engine::AnimationClip> Clip(
    const std::string& name, float length, engine::WrapMode wrap,
    std::initializer_list<std::tuple<const char*, const char*, engine::AnimationCurve>> curves) {
    auto clip = engine::MakeRef<engine::AnimationClip>();
    clip->SetName(name);
    for (const auto& [path, property, curve] : curves) clip->SetCurve(path, property, curve);
    clip->SetLength(length);
    clip->SetWrapMode(wrap);
    return clip;
}

engine::AnimationCurve Smooth(std::vector<engine::Keyframe> keys) {
    return engine::AnimationCurve(std::move(keys), engine::CurveInterpolation::Smooth);
}

// [SECTION] The rigs -------------------------------------------------------------------------------

constexpr const char* kLowParts[] = {"Head", "Body", "ArmL", "ArmR", "LegL", "LegR"};

// The showcase's places: the middle rig in front, the other two behind it to the sides.
constexpr Vector3 kRigPlaces[] = {{-0.3f, 0.0f, 0.32f}, {0.0f, 0.0f, 0.0f}, {0.3f, 0.0f, 0.32f}};

// One display rig from the character's low rig: the model's tree with its bones and clips, its six
// parts as "GEO/LOW/<part>_LOW" (a skinned renderer each, with a material of its own showing the
// model's authored paint until the showcase dresses it), a mesh collider on the head. False
// (nothing made) without the model or a part.
bool BuildRigFromModel(const Ref<GameObject>& rig, const engine::SkinnedModel& model) {
    for (const char* part : kLowParts)
        if (model.FindSubMesh(part) < 0) {
            engine::Debug::LogWarning(std::string("Start menu: the low rig has no part ") + part);
            return false;
        }
    auto shader = engine::Shader::Find(kBodyPartShader);
    auto tree = model.Instantiate(engine::MakeRef<engine::Material>(shader));
    auto whole = tree->GetComponent<engine::SkinnedMeshRenderer>();
    whole->SetEnabled(false);
    // The model's clips and bones move to the rig itself, so that its clip player, its AnimControl
    // and the paths below all start at the rig.
    auto clips = tree->GetComponent<engine::Animation>();
    auto player = rig->AddComponent<engine::Animation>();
    if (clips)
        for (int i = 0; i < clips->GetClipCount(); ++i)
            if (auto* state = clips->GetStateAt(i)) player->AddClip(state->clip(), state->name());
    player->SetPlayAutomatically(false);
    std::vector<Ref<engine::Transform>> children;
    for (int i = 0; i < tree->transform()->childCount(); ++i) children.push_back(tree->transform()->GetChild(i));
    for (const auto& child : children) child->SetParent(rig->transform(), false);
    auto bones = whole->bones();
    auto low = Child(Child(rig, "GEO"), "LOW");
    auto headJoint = rig->transform()->Find(LoadCharacter_StartMenu::kHeadJointPath);
    for (const char* part : kLowParts) {
        const BodyPart* table = FindBodyPart(part);
        auto mesh = model.mesh()->CloneAsset().As<engine::Mesh>();
        mesh->SetTriangles(model.mesh()->GetTriangles(model.FindSubMesh(part)));
        auto go = Child(low, std::string(part) + "_LOW");
        if (table) go->SetLayer(table->colliderLayer);
        auto renderer = go->AddComponent<engine::SkinnedMeshRenderer>();
        renderer->SetSharedMesh(mesh);
        renderer->SetBones(bones);
        // The head's own joint for the head: what a face part laid on it hangs from.
        renderer->SetRootBone(std::string_view(part) == "Head" && headJoint ? headJoint : whole->rootBone());
        auto material = engine::MakeRef<engine::Material>(shader);
        if (auto paint = MenuArt<engine::Texture2D>(std::string("Textures/Character/") + part + "_paint.png"))
            material->SetMainTexture(paint);
        renderer->SetSharedMaterial(material);
        if (std::string_view(part) == "Head") go->AddComponent<engine::MeshCollider>()->SetSharedMesh(mesh);
    }
    engine::Object::Destroy(tree);
    return static_cast<bool>(headJoint);
}

// Without the model: six soft bodies in the rig's tree, so that the showcase still has its parts,
// head joint and head collider (the scene opened outside the game's bundle).
void BuildStandInRig(const Ref<GameObject>& rig) {
    struct Shape {
        Vector3 at, radii;
    };
    constexpr Shape kShapes[] = {
        {{0, 0.42f, 0}, {0.16f, 0.14f, 0.15f}},     {{0, 0.17f, 0}, {0.13f, 0.14f, 0.12f}},
        {{0.17f, 0.19f, 0}, {0.08f, 0.04f, 0.04f}}, {{-0.17f, 0.19f, 0}, {0.08f, 0.04f, 0.04f}},
        {{0.06f, 0.03f, 0}, {0.05f, 0.07f, 0.05f}}, {{-0.06f, 0.03f, 0}, {0.05f, 0.07f, 0.05f}}};
    rig->AddComponent<engine::Animation>()->SetPlayAutomatically(false);
    auto joint = rig;
    for (const char* bone : {"RIG", "BIND", "spine1_JNT", "spine2_JNT", "spine3_JNT", "head_JNT"})
        joint = Child(joint, bone);
    joint->transform()->SetPosition(rig->transform()->position() + kShapes[0].at);
    auto low = Child(Child(rig, "GEO"), "LOW");
    for (size_t i = 0; i < std::size(kLowParts); ++i) {
        auto go = Child(low, std::string(kLowParts[i]) + "_LOW", kShapes[i].at);
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(
            GamesKit::SceneBuilding::BoxMesh(kShapes[i].radii * 2.0f, engine::Color(0.96f, 0.62f, 0.32f, 1.0f)));
        // A material of its own, as the showcase sets the part's pictures on it.
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
            engine::MakeRef<engine::Material>(*GamesKit::SceneBuilding::VertexColourMaterial()));
        if (i == 0) go->AddComponent<engine::BoxCollider>()->SetSize(kShapes[i].radii * 2.0f);
    }
}

// The start characters' face parts are placed for a head about 0.13 across whose face looks
// along +z from its joint; the character's head is 2.3 times that, its face looking along -z, its
// middle a little higher over the joint: places and sizes grow by that.
constexpr float kFaceScale = 2.3f, kFaceRaise = 0.05f;

engine::Vector3 FacePartPlace(const engine::Vector3& p) {
    return {-p.x * kFaceScale, p.y * kFaceScale + kFaceRaise, -p.z * kFaceScale};
}

void BuildShowcase(const Ref<GameObject>& root) {
    auto showcase = Child(root, "Showcase");
    auto controller = showcase->AddComponent<LoadCharacter_StartMenu>();
    controller->facePartPlace = &FacePartPlace;
    // The parts' sizes grow with the head as their places do.
    controller->faceStampScale = LoadCharacter_StartMenu::kFaceStampScale * kFaceScale;
    // The floor the three stand on, seen from a little above.
    auto floor = Drawn(showcase, "Floor", {0.0f, 0.0f, 0.2f}, Ellipse(0.62f, 0.36f, {232, 184, 122, 255}));
    floor->transform()->SetLocalRotation(engine::Quat::Euler(90.0f, 0.0f, 0.0f));
    auto model = MenuArt<engine::SkinnedModel>(kStartMenuModel);
    for (int n = 1; n <= LoadCharacter_StartMenu::NUM_CHARACTERS; ++n) {
        auto rig = Child(showcase, LoadCharacter_StartMenu::kRigPrefix + std::to_string(n), kRigPlaces[n - 1]);
        if (!model || !BuildRigFromModel(rig, *model)) {
            for (int i = rig->transform()->childCount() - 1; i >= 0; --i)
                engine::Object::DestroyImmediate(rig->transform()->GetChild(i)->gameObject());
            if (auto player = rig->GetComponent<engine::Animation>()) engine::Object::DestroyImmediate(player);
            BuildStandInRig(rig);
        }
        rig->AddComponent<AnimControl>();
        rig->AddComponent<AnimateCharacterStartMenu>();
    }
    if (!model) engine::Debug::LogWarning("Start menu: the low rig is not at hand: the showcase shows stand-ins");
}

// [SECTION] The interface --------------------------------------------------------------------------

Ref<GameObject> Button(const Ref<GameObject>& parent, const std::string& name, Vector3 at, float size,
                       const Ref<GamesKit::UIAtlas>& atlas, const std::string& sprite, const Ref<GameObject>& target,
                       const std::string& operation) {
    auto button = Child(parent, name, at);
    button->SetLayer(kInterfaceLayer);
    button->AddComponent<engine::BoxCollider>()->SetSize({size, size, 1.0f});
    button->AddComponent<GamesKit::UIButtonScale>();
    auto message = button->AddComponent<GamesKit::UIButtonMessage>();
    message->target = target;
    message->functionName = operation;
    auto art = Child(button, name + "Art");
    art->SetLayer(kInterfaceLayer);
    art->transform()->SetLocalScale({size, size, 1.0f});
    if (!sprite.empty()) {
        auto picture = art->AddComponent<GamesKit::UISprite>();
        picture->SetAtlas(atlas);
        picture->SetSpriteName(sprite);
    }
    return button;
}

void BuildInterface(const Ref<GameObject>& root, const Ref<MenuScene>& menu, const Ref<GameObject>& showcase) {
    auto camera = Child(root, "Camera")->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(kStartMenuUiHalfHeight);
    camera->SetCullingMask(1 << kInterfaceLayer);
    camera->SetDepth(1.0f);
    camera->SetNearClipPlane(-10.0f);
    camera->SetFarClipPlane(10.0f);
    camera->gameObject()->AddComponent<GamesKit::UICamera>()->SetEventReceiverMask(1 << kInterfaceLayer);

    // The white plane over everything the interface camera draws; the fades' component opens the
    // menu from white and covers it again before it leaves.
    auto white = Child(camera->gameObject(), "WhitePlane", {0.0f, 0.0f, 5.0f});
    white->SetLayer(kInterfaceLayer);
    white->transform()->SetLocalScale({8.0f * kStartMenuUiHalfHeight, 4.0f * kStartMenuUiHalfHeight, 1.0f});
    white->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(engine::PrimitiveType::Quad));
    auto whiteMaterial = engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo/Transparent Color"));
    whiteMaterial->SetColor("_Color", engine::Color(1, 1, 1, 1));
    whiteMaterial->SetRenderQueue(4000);
    white->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(whiteMaterial);
    white->AddComponent<FadeIn>();

    auto ui = Child(camera->gameObject(), "UI");
    ui->SetLayer(kInterfaceLayer);
    ui->AddComponent<GamesKit::UIPanel>();
    menu->guiPanelAtlas = Child(ui, "GUI_StartMenu (reference)")->AddComponent<GamesKit::UIAtlas>();
    const auto& atlas = menu->guiPanelAtlas;

    const float aspect = static_cast<float>(std::max(1, engine::Screen::width())) /
                         static_cast<float>(std::max(1, engine::Screen::height()));
    const float halfWidth = kStartMenuUiHalfHeight * aspect;
    auto gui = Child(ui, "GUI");
    gui->SetLayer(kInterfaceLayer);
    constexpr float kPlaySize = 380.0f, kCornerSize = 200.0f, kPlayY = -640.0f;
    const float cornerX = halfWidth - kCornerSize * 0.8f, cornerY = kStartMenuUiHalfHeight - kCornerSize * 0.8f;
    auto menuObject = menu->gameObject();
    auto play =
        Button(gui, "PlayButton", {0.0f, kPlayY, 0.0f}, kPlaySize, atlas, "PlayButton", menuObject, "ButtonPlay");
    Button(gui, "AndroidSettingsButton", {-cornerX, cornerY, 0.0f}, kCornerSize, atlas, MenuScene::kMusicOnSprite,
           menuObject, "ButtonMusic");
    Button(gui, "ForParentsButton", {cornerX, cornerY, 0.0f}, kCornerSize, atlas, "ForParents", menuObject,
           "ButtonForParents");
    // The hidden button: nothing to see, over the sky between the two corner buttons.
    Button(gui, "ShowcaseButton", {0.0f, cornerY, 0.0f}, kCornerSize * 1.4f, atlas, "", showcase,
           "HiddenButtonClicked");

    // The interface's intro: the play button rises into place, the corner buttons drop in.
    auto guiAnim = gui->AddComponent<engine::Animation>();
    guiAnim->SetClip(
        Clip("GuiIntro", 0.6f, engine::WrapMode::Once,
             {{"PlayButton", "localPosition.y", Smooth({{0, kPlayY - 700}, {0.45f, kPlayY + 30}, {0.6f, kPlayY}})},
              {"AndroidSettingsButton", "localPosition.y",
               Smooth({{0, cornerY + 400}, {0.25f, cornerY + 400}, {0.6f, cornerY}})},
              {"ForParentsButton", "localPosition.y",
               Smooth({{0, cornerY + 400}, {0.3f, cornerY + 400}, {0.6f, cornerY}})}}));
    guiAnim->SetPlayAutomatically(false);
    gui->SetActive(false);
    menu->guiAnim = guiAnim;

    // The play button's idle: a slow, happy pulse of its picture.
    auto art = play->transform()->Find("PlayButtonArt")->gameObject();
    auto idle = art->AddComponent<engine::Animation>();
    idle->SetClip(Clip("PlayButtonIdle", 1.2f, engine::WrapMode::Loop,
                       {{"", "localScale.x", Smooth({{0, kPlaySize}, {0.6f, kPlaySize * 1.07f}, {1.2f, kPlaySize}})},
                        {"", "localScale.y", Smooth({{0, kPlaySize}, {0.6f, kPlaySize * 0.96f}, {1.2f, kPlaySize}})}}));
    idle->SetPlayAutomatically(false);
    menu->playButtonAnim = idle;
}

// The parents' corner through the shell, which passes its grown-up gate before it opens.
void OpenForParents() {
    auto facade = VumoStore::StoreServices::Get<VumoStore::IStoreFacade>();
    if (!facade) {
        engine::Debug::Log("Start menu: the shell has no parents' corner here");
        return;
    }
    facade->OpenAndGoToParentsArea("Dolbo", nullptr, nullptr, nullptr, nullptr, std::string());
}

} // namespace StartMenuScene

// [SECTION] The scene ------------------------------------------------------------------------------

Ref<GameObject> BuildStartMenu() {
    using namespace StartMenuScene;
    auto root = GameObject::Create(SceneNames::MenuScene);
    root->AddComponent<SetFramerate>();
    root->AddComponent<Game>();

    // The main camera: the controller, its idle, the table and the catalogue (both built as they
    // are created, before the showcase starts).
    auto cameraObject = Child(root, "Main Camera", {0.0f, 0.5f, -1.95f});
    cameraObject->SetTag("MainCamera");
    auto camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(kMenuSky);
    camera->SetFieldOfView(50.0f);
    camera->SetNearClipPlane(0.05f);
    camera->SetFarClipPlane(30.0f);
    camera->SetCullingMask(~(1 << kInterfaceLayer));
    cameraObject->transform()->SetRotation(engine::Quat::Euler(8.0f, 0.0f, 0.0f));
    auto idle = cameraObject->AddComponent<engine::Animation>();
    // A slow sway side to side and a breath up and down, back where it started.
    idle->AddClip(Clip(MenuScene::kCameraIdleClip, 6.0f, engine::WrapMode::Once,
                       {{"", "localPosition.x", Smooth({{0, 0}, {1.5f, 0.05f}, {4.5f, -0.05f}, {6.0f, 0}})},
                        {"", "localPosition.y", Smooth({{0, 0.5f}, {3.0f, 0.53f}, {6.0f, 0.5f}})},
                        {"", "localPosition.z", engine::AnimationCurve::Constant(0, 6.0f, -1.95f)}}),
                  MenuScene::kCameraIdleClip);
    idle->SetPlayAutomatically(false);
    cameraObject->AddComponent<StartCharacters>();
    cameraObject->AddComponent<Animation3D>();
    auto menu = cameraObject->AddComponent<MenuScene>();
    menu->camTrans = cameraObject->transform();
    menu->panOutTime = kStartMenuPanOutTime;
    menu->buttonClip = MenuArt<engine::AudioClip>(kButtonClip);
    menu->hooks.openForParents = [] { OpenForParents(); };

    // The backdrop behind the showcase, kept at its offset from the camera while it pans.
    auto background = Child(root, "Background", {0.0f, 0.4f, 3.0f});
    Drawn(background, "Sky", {0.0f, 0.6f, 0.2f}, Gradient(12.0f, 5.0f, {214, 240, 255, 255}, {150, 206, 245, 255}));
    Drawn(background, "Meadow", {0.0f, -2.2f, -0.05f}, Gradient(14.0f, 3.0f, {98, 170, 80, 255}, {124, 196, 94, 255}));
    Drawn(background, "HillBack", {-1.2f, -0.9f, 0.1f}, Ellipse(2.4f, 1.1f, {104, 182, 88, 255}));
    Drawn(background, "HillFront", {1.3f, -1.1f, 0.0f}, Ellipse(2.6f, 1.2f, {124, 196, 94, 255}));
    Drawn(background, "Cloud", {0.8f, 1.5f, 0.05f}, Ellipse(0.5f, 0.18f, {255, 255, 255, 255}));
    Drawn(background, "Cloud2", {-1.1f, 1.9f, 0.05f}, Ellipse(0.36f, 0.14f, {255, 255, 255, 255}));
    menu->bgTrans = background->transform();

    auto sun = Child(root, "Sun");
    sun->transform()->SetRotation(engine::Quat::Euler(35.0f, -25.0f, 0.0f));
    auto light = sun->AddComponent<engine::Light>();
    light->SetType(engine::LightType::Directional);
    light->SetColor(engine::Color(1.0f, 0.96f, 0.90f, 1.0f));

    BuildShowcase(root);
    BuildInterface(root, menu, GameObject::Find("Showcase"));

    auto music = Child(root, "Music");
    auto source = music->AddComponent<engine::AudioSource>();
    source->SetLoop(true);
    source->SetPlayOnAwake(false);
    source->SetClip(MenuArt<engine::AudioClip>(kMusic));
    return root;
}

} // namespace Dolbo
