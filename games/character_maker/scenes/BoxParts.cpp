// The editor's box and what goes with it, placed while the editor scene is built:
//   "root_box"     the box's model (Models/root_box.mesh) with its clips and AnimateBox; its
//                  picture "box" (the four materials "boxInside", "boxOutsideColour",
//                  "boxOutsideWhite", "doorLogo"), taller on tall screens (AspectRatioMover)
//   "cylinder"     the dish (Models/box_dish.mesh) under the character, turning with it
//   "WhitePlane"   the white fade over the whole view, on the interface camera, above everything
//   on "UI"        the pattern changer with its sound, the notch positioner (a notch raises the
//                  shown panels), the clear's way through the box, the controller's box hooks
//   buttons        "Button_Clear" at the left end of the bottom bar and "Button_Pattern" beside the
//                  photo's place at its right end, both kept clear of a notch
//   the main camera's field of view for the screen's shape (AspectRatioFOV)
// Without the box's model (the scenes opened outside the game's bundle) "root_box" stands empty:
// the box's parts are logged as missing and the intro ends on its first frame.
//
// [SECTION] Content
// [SECTION] The director's climb-out and goodbye
// [SECTION] The box and the dish
// [SECTION] Fades, buttons and the screen
// [SECTION] Placement
#include "games/character_maker/scenes/GameScenes.h"

#include "games/character_maker/base/BodyParts.h"
#include "games/character_maker/character/CharacterAnimation.h"
#include "games/character_maker/editor/ClearCharacter.h"
#include "games/character_maker/editor/MenuIcons.h"
#include "games/character_maker/editor/NotchPositionAdjuster.h"
#include "games/character_maker/editor/UserInteraction.h"
#include "games/character_maker/show/AnimateBox.h"
#include "games/character_maker/show/BoxShaders.h"
#include "games/character_maker/show/ChangeBackgroundPattern.h"
#include "games/character_maker/show/FadeIn.h"

#include "games/kit/scene/SceneBuilding.h"
#include "games/kit/screen/AspectRatioFOV.h"
#include "games/kit/screen/AspectRatioMover.h"
#include "games/kit/screen/GuiNotchPositioner.h"
#include "games/kit/sprite_ui/UISprite.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/anim/SkinnedModel.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AssetBundle.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <string>

namespace Dolbo {

using engine::GameObject;
using engine::Ref;
using GamesKit::SceneBuilding::Child;

namespace {

// [SECTION] Content ---------------------------------------------------------------------------------

constexpr const char* kBoxResources = "Assets/Games/Dolbo/Content/_Resources_/";
constexpr const char* kBoxModel = "Models/root_box.mesh";
constexpr const char* kDishModel = "Models/box_dish.mesh";
constexpr const char* kDoorLogo = "Textures/Box/DoorLogo.png";
constexpr const char* kPatternSound = "Audio/Box/patternChangeClip.ogg";

// An asset of the game by its scoped path: through the game's scope, or from the loaded bundles
// by its full path; null when there is none.
template <class T>
Ref<T> BoxArt(const std::string& scopedPath) {
    Ref<T> asset;
    if (auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(scopedPath))
        if (auto request = VumoCore::Resources::ResourceReferenceLoader::Load<T>(reference))
            asset = request->template assetAs<T>();
    for (const auto& bundle : engine::AssetBundle::GetAllLoadedAssetBundles())
        if (!asset && bundle && bundle->isLoaded()) asset = bundle->LoadAsset<T>(kBoxResources + scopedPath);
    return asset;
}

// [SECTION] The director's climb-out and goodbye ---------------------------------------------------

// The box's climb-out and goodbye are the director's: it freezes, draws a row from its bag, turns
// the character to the camera (for a goodbye, over the clip) and answers the box clip to play.
void WireBoxToDirector(AnimateBox& box, const Ref<GameObject>& character) {
    engine::WeakRef<CharacterAnimation> director(character ? character->GetComponent<CharacterAnimation>() : nullptr);
    box.hooks.playIntroAnimation = [director] {
        auto d = director.Lock();
        return d ? d->PlayIntroAnimation() : std::string();
    };
    box.hooks.playOutroAnimation = [director] {
        auto d = director.Lock();
        return d ? d->PlayOutroAnimation() : std::string();
    };
    box.hooks.unfreezeCharacter = [director] {
        if (auto d = director.Lock()) d->isFrozen = false;
    };
}

// [SECTION] The box and the dish -------------------------------------------------------------------

Ref<engine::Material> NamedMaterial(const char* shader, const char* name) {
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find(shader));
    material->SetName(name);
    return material;
}

// "root_box" from the model: the tree's renderer moves to the child "box", drawn with one material
// of the sub-mesh's name each. Without the model an empty "root_box" with no clips.
Ref<GameObject> BuildBox(const Ref<GameObject>& root) {
    auto model = BoxArt<engine::SkinnedModel>(kBoxModel);
    if (!model) {
        engine::Debug::LogWarning("The box's model is not at hand: the editor shows no box");
        auto empty = Child(root, "root_box");
        empty->AddComponent<engine::Animation>();
        return empty;
    }
    auto tree = model->Instantiate(NamedMaterial(kBoxShader, "boxInside"));
    tree->SetName("root_box");
    tree->transform()->SetParent(root->transform(), false);
    auto whole = tree->GetComponent<engine::SkinnedMeshRenderer>();
    auto box = Child(tree, "box");
    auto renderer = box->AddComponent<engine::SkinnedMeshRenderer>();
    renderer->SetSharedMesh(model->mesh());
    renderer->SetBones(whole->bones());
    renderer->SetRootBone(whole->rootBone());
    std::vector<Ref<engine::Material>> materials;
    for (const std::string& name : model->subMeshMaterials()) {
        Ref<engine::Material> material;
        if (name == "boxInside") material = NamedMaterial(kBoxShader, "boxInside");
        else if (name == "doorLogo") {
            material = NamedMaterial(kBoxOutsideShader, "doorLogo");
            if (auto logo = BoxArt<engine::Texture2D>(kDoorLogo)) material->SetMainTexture(logo);
        } else material = NamedMaterial(kBoxOutsideShader, name.c_str());
        materials.push_back(material);
    }
    renderer->SetSharedMaterials(std::move(materials));
    whole->SetEnabled(false);
    return tree;
}

void BuildDish(const Ref<GameObject>& root) {
    auto mesh = BoxArt<engine::Mesh>(kDishModel);
    if (!mesh) {
        engine::Debug::LogWarning("The dish's model is not at hand: the editor shows no dish");
        return;
    }
    auto dish = Child(root, "cylinder");
    dish->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    dish->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(NamedMaterial(kDishShader, "dish"));
    dish->AddComponent<RotateDish>();
}

// [SECTION] Fades, buttons and the screen ----------------------------------------------------------

constexpr float kBoxUiHalfHeight = 1024.0f;
constexpr float kBoxButtonSize = 220.0f;
// Raised by this share of a notch's offset in pixels, as the controller raises its panels.
constexpr float kBoxNotchShare = UserInteraction::NOTCH_COMPENSATION_FACTOR;

// The white plane: a quad over the whole interface, on the interface camera in front of
// everything it draws.
void BuildWhitePlane(const Ref<GameObject>& root) {
    auto plane = GameObject::Find("WhitePlane");
    if (!plane) plane = Child(root, "WhitePlane");
    if (auto camera = root->transform()->Find("Camera")) plane->transform()->SetParent(camera, false);
    plane->SetLayer(Layers::kUI);
    plane->transform()->SetLocalPosition({0.0f, 0.0f, 5.0f});
    plane->transform()->SetLocalScale({8.0f * kBoxUiHalfHeight, 4.0f * kBoxUiHalfHeight, 1.0f});
    plane->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(engine::PrimitiveType::Quad));
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo/Transparent Color"));
    material->SetName("WhitePlane");
    material->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    material->SetRenderQueue(4000);
    plane->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    plane->AddComponent<FadeIn>();
}

Ref<GameObject> BuildButton(const Ref<GameObject>& bar, const UserInteraction& controller, const char* name,
                            const char* operation, float x) {
    auto button = Child(bar, name, {x, -kBoxUiHalfHeight + kBoxButtonSize * 0.75f, 0.0f});
    button->SetLayer(Layers::kUI);
    button->transform()->SetLocalScale({kBoxButtonSize, kBoxButtonSize, 1.0f});
    auto picture = button->AddComponent<GamesKit::UISprite>();
    picture->SetAtlas(controller.guiPanelAtlas);
    picture->SetSpriteName(name);
    button->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
    auto message = button->AddComponent<TFButtonMessage>();
    message->target = controller.gameObject();
    message->functionName = operation;
    button->AddComponent<NotchPositionAdjuster>()->moveFactor = kBoxNotchShare;
    return button;
}

void PlaceScreenFitting(const Ref<GameObject>& root, const Ref<GameObject>& box) {
    // The editor's own main camera (while the scene is built, the loader's may still be the main one).
    auto holder = root->transform()->Find("Main Camera");
    if (auto main = holder ? holder->gameObject()->GetComponent<engine::Camera>() : nullptr) {
        // Wider views for taller screens: 60 degrees on a 9:16 screen, as the editor was laid out.
        auto fov = main->gameObject()->AddComponent<GamesKit::AspectRatioFOV>();
        fov->mode = GamesKit::AspectRatioFOV::Mode::PORTRAIT;
        fov->baseFov = 52.0f;
        fov->maxFov = 67.0f;
    }
    // The box grows with the view so that its ceiling stays above it.
    auto mover = box->AddComponent<GamesKit::AspectRatioMover>();
    mover->policy = GamesKit::AspectRatioMover::Policy::Upright();
    mover->fix = GamesKit::AspectRatioMover::Fix::SCALE;
    mover->referenceScale = {1.0f, 1.0f, 1.0f};
    mover->maxOffsetScale = {1.1f, 1.12f, 1.0f};
}

} // namespace

// [SECTION] Placement --------------------------------------------------------------------------------

void BuildBoxParts(const Ref<GameObject>& root, const Ref<GameObject>& ui, const Ref<GameObject>& character) {
    auto controller = ui ? ui->GetComponent<UserInteraction>() : nullptr;
    if (!controller) return;

    auto boxRoot = BuildBox(root);
    auto box = boxRoot->AddComponent<AnimateBox>();
    WireBoxToDirector(*box, character);
    BuildDish(root);
    PlaceScreenFitting(root, boxRoot);
    BuildWhitePlane(root);

    // The notch positioner the controller reads as it wakes: measured at its first question.
    auto notch = ui->AddComponent<GamesKit::GuiNotchPositioner>();
    notch->policy.setupClearsDebug = true;
    notch->debug = true;
    notch->mode = GamesKit::GuiNotchPositioner::Mode::Portrait;
    if (auto camera = root->transform()->Find("Camera"))
        notch->guiCamera = camera->gameObject()->GetComponent<engine::Camera>();

    // The patterns, their sound on the changer's own source.
    auto patterns = ui->AddComponent<ChangeBackgroundPattern>();
    patterns->loadPattern = [](const std::string& path) -> Ref<engine::Texture> {
        auto texture = BoxArt<engine::Texture2D>(path);
        if (texture) texture->SetWrapMode(engine::TextureWrapMode::Repeat);
        return texture;
    };
    patterns->animateBox = box;
    auto sound = ui->AddComponent<engine::AudioSource>();
    sound->SetPlayOnAwake(false);
    if (auto clip = BoxArt<engine::AudioClip>(kPatternSound)) sound->SetClip(clip);
    else engine::Debug::LogWarning(std::string("The pattern sound is missing: ") + kPatternSound);

    // The buttons, in the bottom bar that the controller slides in and out.
    const float aspect = static_cast<float>(std::max(1, engine::Screen::width())) /
                         static_cast<float>(std::max(1, engine::Screen::height()));
    auto bottom = ui->transform()->Find("Panel_Bottom");
    auto bar = bottom ? bottom->gameObject() : ui;
    // The bar waits below the screen for the intro (or, on the first openings, the first return
    // from a zoomed part) to bring it in.
    if (bottom) bottom->SetLocalPosition({0.0f, -530.0f, 0.0f});
    const float edge = kBoxUiHalfHeight * aspect - kBoxButtonSize * 0.75f;
    BuildButton(bar, *controller, "Button_Clear", "ClearCharacterButton", -edge);
    BuildButton(bar, *controller, "Button_Pattern", "SwitchBackgroundPattern", edge - kBoxButtonSize * 1.15f);

    // The controller's box hooks: the intro shows the buttons, the clear goes through the box.
    controller->showButtonsAtStart = false;
    controller->hooks.switchBackgroundPattern = [p = patterns.get()] { p->SwitchToNextBoxTexture(); };
    controller->hooks.slideBoxOut = [b = box.get()] {
        b->SlideOut(false);
        return b->AnimationLength();
    };
    auto plane = GameObject::Find("WhitePlane");
    auto fade = plane ? plane->GetComponent<FadeIn>() : nullptr;
    controller->hooks.fadeFromWhite = [f = fade.get()] {
        if (f) f->FadeOutFromWhite();
    };
    controller->hooks.fadeToWhite = [f = fade.get()] {
        if (f) f->FadeToWhite();
    };
    auto clear = ui->GetComponent<ClearCharacter>();
    if (!clear) clear = ui->AddComponent<ClearCharacter>();
    clear->slideOutForNewCharacter = [b = box.get()] { b->SlideOut(true); };
    controller->hooks.clearCharacter = [c = clear.get()] { c->DoTheDeed(); };
    box->hooks.clearCharacter = [c = clear.get()] { c->Clear(); };
    box->hooks.switchToRandomBoxTexture = [p = patterns.get()] { p->SwitchToRandomBoxTexture(); };
}

} // namespace Dolbo
