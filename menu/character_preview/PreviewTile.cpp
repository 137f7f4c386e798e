// The tile's living window and its stage (PreviewTile.h), and the preview's registration.
#include "menu/character_preview/PreviewTile.h"

#include "menu/character_preview/Animation3D.h"
#include "menu/character_preview/CameraMovement.h"
#include "menu/character_preview/Directors.h"
#include "menu/character_preview/PreviewParts.h"
#include "menu/character_preview/StartCharacters.h"
#include "menu/controls/MenuExtensions.h"

#include "framework/presentation/Characters/FacePartTemplate.h"
#include "framework/presentation/Touch/TouchArea.h"
#include "framework/presentation/Touch/TouchAreaObserver.h"

#include "engine/anim/Animation.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace PipkinBundle::Menu::MenuHighlights::Dolbo {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// BuildPreview gives the child this name and BuildStage finds it again by the same name, so both
// must go through this constant.
constexpr const char* kHiddenButton = "HiddenButton";
// A square of the window's canvas; above the tile's touch box (10), below its play widget (25).
constexpr float kHiddenSize = 96.0f;
constexpr int kHiddenPriority = 15;
// Where the stage stands: far below the menu, which its cameras never look at.
const Vector3 kStagePlace{0.0f, -1000.0f, 0.0f};
// The three rigs side by side, a little apart, facing the camera.
constexpr float kRigSpacing = 0.42f;
const engine::Color kPreviewBackdrop{0.80f, 0.91f, 1.0f, 1.0f};

// The parent is set without keeping the world pose, so `at` is an offset in the parent's space and
// a child of the stage lands wherever the stage stands.
Ref<GameObject> PreviewChild(const Ref<engine::Transform>& parent, const std::string& name, Vector3 at = Vector3(0)) {
    auto go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(at);
    return go;
}

// Sets the object itself, then walks its children depth first. It reaches just the children
// present at the time of the call; objects attached later keep their own layer.
void SetLayerDeep(const Ref<GameObject>& go, int layer) {
    go->SetLayer(layer);
    for (int i = 0; i < go->transform()->childCount(); ++i)
        SetLayerDeep(go->transform()->GetChild(i)->gameObject(), layer);
}

// Builds just the picture and its button, and uses neither argument. The stage, its camera and the
// rigs wait for OnAsyncSpawn, so the template can be built without loading the model.
Ref<GameObject> BuildPreview(const nlohmann::json&, engine::AssetImportContext&) {
    auto root = GameObject::Create("DolboPreview");
    auto rect = root->AddComponent<engine::RectTransform>();
    // Anchors from 0 to 1 with a size delta of 0 stretch the picture over its whole parent,
    // whatever the parent's size.
    rect->SetAnchors(engine::Vector2(0), engine::Vector2(1));
    rect->SetSizeDelta(engine::Vector2(0));
    // The image takes no touches itself, so those outside the hidden square reach what lies below.
    // It has no texture until BuildStage gives it the camera's picture.
    root->AddComponent<engine::RawImage>()->SetRaycastTarget(false);
    // The hidden button: an invisible square in the window's lower left corner, over the tile's
    // own touch box.
    auto hidden = GameObject::Create(kHiddenButton);
    auto hiddenRect = hidden->AddComponent<engine::RectTransform>();
    hiddenRect->SetParent(rect, false);
    hiddenRect->SetAnchors(engine::Vector2(0), engine::Vector2(0));
    // Half the size: a square of 96 centred at (48, 48) covers 0 to 96 on both axes, flush with
    // the corner. The touch area's extents are half sizes too, hence the same 48.
    hiddenRect->SetAnchoredPosition(engine::Vector2(kHiddenSize / 2));
    hiddenRect->SetSizeDelta(engine::Vector2(kHiddenSize));
    auto area = hidden->AddComponent<VumoTouch::TouchArea>();
    area->Extents = engine::Vector2(kHiddenSize / 2);
    area->SetPriority(kHiddenPriority);
    hidden->AddComponent<VumoTouch::TouchAreaObserver>();
    root->AddComponent<PreviewTile>();
    return root;
}

// A null from the shared builder is passed on as it is. Adding FaceStampPaint here means
// LoadFaceParts finds it on each copy and needn't add its own.
Ref<GameObject> BuildFacePart(const nlohmann::json& params, engine::AssetImportContext& context) {
    auto part = VumoCharacters::BuildFacePartObject(params, context);
    if (part) part->AddComponent<FaceStampPaint>();
    return part;
}

} // namespace

// Cuts the one skinned model into a renderer per body part, all moved by the same skeleton. The
// names and nesting made here are a contract: the loader finds the rig by name and its parts
// through BodyPartPath.
Ref<GameObject> BuildLowRig(const Ref<engine::Transform>& parent, int n) {
    auto model = engine::Resources::Load<engine::SkinnedModel>(kLowRigModel);
    if (!model) {
        engine::Debug::LogWarning(std::string("[Dolbo preview] The built-in model ") + kLowRigModel +
                                  " is missing: the tile shows no characters");
        return nullptr;
    }
    RegisterPreviewShaders();
    auto shader = engine::Shader::Find(kBodyPartShader);
    auto rig = model->Instantiate(engine::MakeRef<engine::Material>(shader));
    rig->SetName(kRigPrefix + std::to_string(n));
    rig->transform()->SetParent(parent, false);
    auto whole = rig->GetComponent<engine::SkinnedMeshRenderer>();
    // The whole-body renderer is switched off but kept, since the part renderers take their bones
    // and root bone from it. Left on, it would draw the body a second time over the parts.
    if (whole) whole->SetEnabled(false);
    auto geo = PreviewChild(rig->transform(), "GEO");
    auto low = PreviewChild(geo->transform(), "LOW");
    auto headJoint = rig->transform()->Find(kHeadJointPath);
    for (const char* part : kBodyParts) {
        // A negative index means the model has no such part. That part is skipped with a warning
        // and the others are still built.
        const int sub = model->FindSubMesh(part);
        if (sub < 0 || !whole) {
            engine::Debug::LogWarning(std::string("[Dolbo preview] The low rig has no part ") + part);
            continue;
        }
        // SetTriangles would otherwise cut down the model's own mesh, which the next part and the
        // next rig still read. The copy keeps the full vertex list, so triangle indices and bone
        // weights stay valid and just the drawn triangles differ.
        auto mesh = model->mesh()->CloneAsset().As<engine::Mesh>();
        mesh->SetTriangles(model->mesh()->GetTriangles(sub));
        auto go = PreviewChild(low->transform(), std::string(part) + "_LOW");
        auto renderer = go->AddComponent<engine::SkinnedMeshRenderer>();
        renderer->SetSharedMesh(mesh);
        renderer->SetBones(whole->bones());
        // The head's parts hang from its joint; the others from the rig's root bone.
        renderer->SetRootBone(std::string(part) == "Head" && headJoint ? headJoint : whole->rootBone());
        // A material for each part of each rig, because the loader writes a character's pictures
        // into it; a shared one would show the last picture on every part.
        renderer->SetSharedMaterial(engine::MakeRef<engine::Material>(shader));
        // LoadFaceParts refuses to place anything on a rig whose head has no collider.
        if (std::string(part) == "Head") go->AddComponent<engine::MeshCollider>()->SetSharedMesh(mesh);
    }
    rig->AddComponent<AnimControl>();
    rig->AddComponent<AnimateCharacterStartMenu>();
    return rig;
}

void PreviewTile::BuildStage(Vector3 where) {
    // A second call does nothing, even with another `where`; the stage can be built again only
    // after OnDestroy has cleared it.
    if (stage) return;
    stage = GameObject::Create("DolboPreviewStage");
    stage->transform()->SetPosition(where);
    // Added well ahead of the loader, whose IdleSet reads the catalogue's rows.
    stage->AddComponent<Animation3D>();

    auto cam = PreviewChild(stage->transform(), "PreviewCamera", {0.0f, 0.26f, -1.85f});
    cam->transform()->SetEulerAngles({0.0f, 0.0f, 0.0f});
    camera = cam->AddComponent<engine::Camera>();
    // With 24 degrees taken vertically, at 1.85 from the rigs the view is about 0.79 high; the
    // picture's 864:376 shape makes it about 1.81 wide. That holds the three rigs, whose centres
    // span 0.84.
    camera->SetFieldOfView(24.0f);
    camera->SetNearClipPlane(0.05f);
    camera->SetFarClipPlane(20.0f);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(kPreviewBackdrop);
    // A mask with the stage layer's bit alone, so the menu is left out of the picture.
    camera->SetCullingMask(1 << kStageLayer);
    // Cameras of lower depth render first, so the picture is ready before a camera of greater
    // depth draws the window that shows it.
    camera->SetDepth(-20.0f);
    picture = engine::MakeRef<engine::RenderTexture>(kWidth, kHeight, 24);
    picture->Create();
    camera->SetTargetTexture(picture);
    cam->AddComponent<StartCharacters>();
    cam->AddComponent<CameraMovement>();

    auto light = PreviewChild(stage->transform(), "Light");
    light->transform()->SetEulerAngles({35.0f, -25.0f, 0.0f});
    auto sun = light->AddComponent<engine::Light>();
    sun->SetType(engine::LightType::Directional);
    sun->SetIntensity(1.0f);

    auto rigs = PreviewChild(stage->transform(), "Characters");
    // Rig n stands at 0.42 * (n - 2): -0.42, 0 and 0.42. A null rig means the model is missing,
    // which would hold for the rest too, so the loop stops after one warning.
    for (int n = 1; n <= 3; ++n) {
        auto rig = BuildLowRig(rigs->transform(), n);
        if (!rig) break;
        rig->transform()->SetLocalPosition({kRigSpacing * static_cast<float>(n - 2), 0.0f, 0.0f});
        // The rig looks along -z, towards the camera.
    }
    // Must follow the rigs, or their parts would stay off the camera's layer. It must also precede
    // the loader's work, because LoadFaceParts copies the head's layer into each face part.
    SetLayerDeep(stage, kStageLayer);
    // Dealt last, once every rig stands: the loader's start finds them by name.
    stage->AddComponent<LoadCharacter_StartMenu>();
    if (auto image = GetComponent<engine::RawImage>()) image->SetTexture(picture);
    if (auto hidden = transform()->Find(kHiddenButton)) {
        if (auto area = hidden->gameObject()->GetComponent<VumoTouch::TouchArea>())
            area->Camera = engine::Camera::main();
        if (auto observer = hidden->gameObject()->GetComponent<VumoTouch::TouchAreaObserver>()) {
            // The observer keeps this callback, so it holds the loader weakly: it doesn't prolong
            // the loader's life, and a touch that comes after the loader is gone does nothing.
            engine::WeakRef<LoadCharacter_StartMenu> loader(stage->GetComponent<LoadCharacter_StartMenu>());
            observer->TouchUpDelegate = [loader](engine::Ref<VumoTouch::TouchArea>, VumoTouch::TouchPtr) {
                if (auto l = loader.Lock()) l->HiddenButtonClicked();
            };
        }
    }
}

void PreviewTile::OnAsyncSpawn() {
    // The picture takes the layer of the object it was spawned under, so the camera that draws the
    // window draws it too.
    if (auto parent = transform()->parent()) gameObject()->SetLayer(parent->gameObject()->layer());
    BuildStage(kStagePlace);
}

// The stage is a root object, not a child of the tile, so it wouldn't go away with the tile.
// Destroying it takes the camera, light, rigs and the face parts hung on their heads along.
void PreviewTile::OnDestroy() {
    if (stage) engine::Object::Destroy(stage);
    stage = nullptr;
}

void RegisterCharacterPreview() {
    static bool registered = false;
    // The flag is raised before the work starts, so even a call made during registration returns
    // at once.
    if (std::exchange(registered, true)) return;
    engine::TypeRegistry::Register<Animation3D>();
    engine::TypeRegistry::Register<AnimControl>();
    engine::TypeRegistry::Register<FaceStampPaint>();
    engine::TypeRegistry::Register<FaceStamps>();
    engine::TypeRegistry::Register<AnimationMaker>();
    engine::TypeRegistry::Register<StampPaint>();
    engine::TypeRegistry::Register<StartCharacters>();
    engine::TypeRegistry::Register<LoadCharacter_StartMenu>();
    engine::TypeRegistry::Register<SetupCharacterTextures>();
    engine::TypeRegistry::Register<AnimateCharacterStartMenu>();
    engine::TypeRegistry::Register<CharacterAnimation>();
    engine::TypeRegistry::Register<CameraMovement>();
    engine::TypeRegistry::Register<PrefabSpawner>();
    engine::TypeRegistry::Register<PreviewTile>();
    RegisterPreviewShaders();
    // A builder already registered under this name is kept, not replaced; the same holds for the
    // face-part template below.
    if (!engine::TemplateRegistry::Has(kPreviewTemplate))
        engine::TemplateRegistry::Register(kPreviewTemplate, &BuildPreview);
    if (!engine::TemplateRegistry::Has(kFacePartTemplate))
        engine::TemplateRegistry::Register(kFacePartTemplate, &BuildFacePart);
}

} // namespace PipkinBundle::Menu::MenuHighlights::Dolbo
