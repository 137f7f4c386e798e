// The editor controller's resources and shared editing values: the interface atlases by device
// class, the face-part limits and their menu icons, the stamp backups, the palette colours, the
// two stamps that take turns, the release of the body-part layers, and the strips' layout. Atlases
// come from the game's scoped asset map as templates carrying a UIAtlas.
#include "games/character_maker/editor/UserInteraction.h"

#include "games/character_maker/base/BodyParts.h"
#include "games/character_maker/character/StampBake.h"

#include "games/kit/sprite_ui/UIAtlas.h"
#include "games/kit/sprite_ui/UIPanel.h"
#include "games/kit/sprite_ui/UISprite.h"

#include "framework/core/Easing/Sine.h"
#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/Resources/ResourceReferenceLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/input/SystemInfo.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/GL.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace Dolbo {

namespace {
// Atlas references owned by the controller stay put while the atlas they forward to changes:
// loading copies a template into the scene and forwards to the copy, unloading forwards to a
// resting atlas again and destroys the copy. PrepareToLoadGUIAtlases comes first, because it picks
// the atlas names and provides emptyAtlas, on which the other atlas methods rest. Stamp undo uses
// two render textures, one per layer size, which are made by CreateStampBackups, picked by width
// when saving and restoring, and freed with the layers. Icons, stamps and strips are reached
// through tags and object names in the scene, so a rename there silently disconnects them from
// this code.
constexpr const char* kAtlasTemplateExtension = ".prefab";
constexpr const char* kFacePartsMenuMaterialPath = "Materials/FacePartSheets.mat";
constexpr const char* kPartStampLayerProperty = "_Current";
// Serves as a state marker too: CheckMaxFaceparts compares an icon's alpha with exactly this value
// to decide whether it has to fade back in.
constexpr float kDimmedIconAlpha = 0.2f;
constexpr float kIconTweenSeconds = 0.15f;

// An asset of the game's scoped asset map as type T; null when the map has none or it is another
// kind of asset.
template <class T>
engine::Ref<T> LoadEditorAsset(const std::string& path) {
    auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(path);
    if (!reference) return nullptr;
    auto request = VumoCore::Resources::ResourceReferenceLoader::Load<T>(reference);
    return request ? request->template assetAs<T>() : nullptr;
}

// An atlas template from the asset map, copied into the scene and named by its short name; null
// when the map has none or the asset is no atlas.
engine::Ref<GamesKit::UIAtlas> LoadAtlasAsset(const std::string& path) {
    // The component is looked for on the template, before anything is instantiated, so an asset of
    // the wrong kind leaves no stray copy in the scene.
    auto original = LoadEditorAsset<engine::GameObject>(path + kAtlasTemplateExtension);
    if (!original || !original->GetComponent<GamesKit::UIAtlas>()) return nullptr;
    auto copy = VumoNavigation::SceneObjectUtil::Instantiate(original);
    if (!copy) return nullptr;
    // LoadAtlas and LoadAtlasAlwaysUnload recognise an atlas that is already in place by this
    // name, so a copy under another name would be loaded again on each request.
    copy->SetName(EditorLimits::AtlasShortName(path));
    return copy->GetComponent<GamesKit::UIAtlas>();
}

// The atlas a reference forwards to now; null when it has none.
engine::Ref<GamesKit::UIAtlas> ReplacementOf(const engine::Ref<GamesKit::UIAtlas>& reference) {
    return reference ? reference->replacement() : nullptr;
}

// A missing atlas or object gives an empty name, which lets callers compare names without a null
// check of their own.
std::string AtlasNameOf(const engine::Ref<GamesKit::UIAtlas>& atlas) {
    auto object = atlas ? atlas->gameObject() : nullptr;
    return object ? object->name() : std::string();
}

// Follows the named object to a renderer at or below it, inactive ones included, and from its
// shared material to the layer texture. A gap anywhere on that path, or a texture that is not a
// render texture, gives null, which the callers take as nothing to do.
engine::Ref<engine::RenderTexture> PartStampLayer(const std::string& part) {
    auto object = engine::GameObject::Find(part);
    auto renderer = object ? object->GetComponentInChildren<engine::Renderer>(true) : nullptr;
    auto material = renderer ? renderer->sharedMaterial() : nullptr;
    return material ? material->GetTexture(kPartStampLayerProperty).As<engine::RenderTexture>() : nullptr;
}

// The arguments are taken by value because the routine outlives the loop pass that starts it;
// references would dangle after the first wait. With pop the icon grows from a hundredth of its
// size to scale, with fade its alpha runs between the two given values.
engine::Routine TweenIcon(engine::Ref<GamesKit::UISprite> sprite, engine::Ref<engine::Transform> icon,
                          engine::Vector3 scale, bool pop, float fromAlpha, float toAlpha, bool fade) {
    for (float t = 0.0f; t < kIconTweenSeconds;) {
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
        // The clamp makes the last step land on the end value whatever the frame time. With frames
        // of 0.06 s, t is 0.06, 0.12 and 0.18, so p is 0.4, 0.8 and 1, and the loop ends.
        float p = std::min(1.0f, t / kIconTweenSeconds);
        if (pop && icon)
            icon->SetLocalScale(
                VumoEasing::Sine::EaseInOut(engine::Vector3{scale.x * 0.01f, scale.y * 0.01f, 1.0f}, scale, p));
        if (fade && sprite) sprite->SetAlpha(VumoEasing::Sine::EaseInOut(fromAlpha, toAlpha, p));
    }
}
} // namespace

// ---- atlases ----------------------------------------------------------------------------------

void UserInteraction::PrepareToLoadGUIAtlases() {
    atlasNames = EditorLimits::AtlasNamesFor(EditorLimits::UsesSmallAtlases(
        engine::Screen::width(), engine::Screen::height(), engine::SystemInfo::systemMemorySize()));
    // Made once and kept on later calls: references forward to this very object, and
    // UnloadAtlasCopy knows it by its pointer.
    if (!emptyAtlas) emptyAtlas = LoadAtlasAsset(EditorLimits::kEmptyAtlasPath);
    if (!emptyAtlas) {
        // A missing empty atlas is made here: the references need something to rest on.
        auto object = engine::GameObject::Create("EmptyAtlas");
        emptyAtlas = object->AddComponent<GamesKit::UIAtlas>();
    }
    if (!facePartsMenuMaterial) facePartsMenuMaterial = LoadEditorAsset<engine::Material>(kFacePartsMenuMaterialPath);
}

namespace {
// Frees an atlas copy made by LoadAtlasAsset, its texture and material with it.
void UnloadAtlasCopy(const engine::Ref<GamesKit::UIAtlas>& atlas, const engine::Ref<GamesKit::UIAtlas>& empty) {
    // The empty atlas is shared by several references, so it must survive the unloading of any one
    // of them.
    if (!atlas || atlas.get() == empty.get()) return;
    if (auto object = atlas->gameObject()) engine::Object::Destroy(object);
}
} // namespace

// Differs from LoadAtlas in what a failed load leaves behind: here the old copy is given up first
// and the reference ends on emptyAtlas, while LoadAtlas keeps what the reference had.
void UserInteraction::LoadAtlasAlwaysUnload(bool load, const engine::Ref<GamesKit::UIAtlas>& atlas,
                                            const std::string& atlasName) {
    if (!atlas) return;
    auto current = ReplacementOf(atlas);
    if (load) {
        if (AtlasNameOf(current) == EditorLimits::AtlasShortName(atlasName)) return;
        if (current && current->spriteMaterial()) UnloadAtlasCopy(current, emptyAtlas);
        auto loaded = LoadAtlasAsset(atlasName);
        atlas->SetReplacement(loaded ? loaded : emptyAtlas);
    } else if (current.get() != emptyAtlas.get()) {
        // The reference is turned away before the copy is destroyed, so it does not forward to a
        // dead atlas. A null current also comes through here and simply ends on emptyAtlas.
        atlas->SetReplacement(emptyAtlas);
        UnloadAtlasCopy(current, emptyAtlas);
    }
}

void UserInteraction::LoadAtlas(bool load, const engine::Ref<GamesKit::UIAtlas>& atlas, const std::string& atlasName) {
    if (!atlas) return;
    auto current = ReplacementOf(atlas);
    if (load) {
        if (AtlasNameOf(current) == EditorLimits::AtlasShortName(atlasName)) return;
        // The replacement changes only once the new atlas is there, so a missing asset leaves the
        // old picture on screen.
        if (auto loaded = LoadAtlasAsset(atlasName)) atlas->SetReplacement(loaded);
    } else if (current && current.get() != emptyAtlas.get() && current->spriteMaterial()) {
        engine::Debug::Log("Unload atlas: " + AtlasNameOf(atlas));
        atlas->SetReplacement(emptyAtlas);
        UnloadAtlasCopy(current, emptyAtlas);
    }
}

// Needs the names chosen by PrepareToLoadGUIAtlases. The menu texture is set only on a material
// without one, so a repeated call keeps the present texture, and a call after ResetAtlases, which
// clears it, sets it again.
void UserInteraction::LoadDelayedAtlases() {
    auto texture = LoadEditorAsset<engine::Texture2D>(atlasNames.facePartsMenuTexture + ".tiff");
    if (facePartsMenuMaterial && !facePartsMenuMaterial->mainTexture() && texture)
        facePartsMenuMaterial->SetMainTexture(texture);
    LoadAtlas(true, stampsAtlas2, atlasNames.stamps2);
}

void UserInteraction::UnloadAtlases() {
    // Collected before ResetAtlases, which overwrites the replacements; afterwards the copies
    // could no longer be reached through the references.
    std::vector<engine::Ref<GamesKit::UIAtlas>> replaced = {
        ReplacementOf(guiPanelAtlas), ReplacementOf(guiPanelNoAlphaAtlas), ReplacementOf(stampsAtlas1),
        ReplacementOf(stampsAtlas2), ReplacementOf(facePartsAtlas)};
    ResetAtlases();
    for (auto& atlas : replaced) {
        // The resting small panel atlas stays: the reference forwards to it again.
        if (atlas && atlas.get() != ReplacementOf(guiPanelAtlas).get()) UnloadAtlasCopy(atlas, emptyAtlas);
    }
}

// Only redirects the references and destroys no copy, so a caller that wants the copies freed has
// to note them beforehand, as UnloadAtlases does. The panel atlas goes to its resting version, the
// others to emptyAtlas.
void UserInteraction::ResetAtlases() {
    if (guiPanelAtlas) {
        auto current = ReplacementOf(guiPanelAtlas);
        if (AtlasNameOf(current) != EditorLimits::AtlasShortName(EditorLimits::kRestingGuiPanelAtlasPath)) {
            auto resting = LoadAtlasAsset(EditorLimits::kRestingGuiPanelAtlasPath);
            guiPanelAtlas->SetReplacement(resting ? resting : emptyAtlas);
        }
    }
    for (auto* reference : {&guiPanelNoAlphaAtlas, &stampsAtlas1, &stampsAtlas2, &facePartsAtlas}) {
        if (*reference) (*reference)->SetReplacement(emptyAtlas);
    }
    if (facePartsMenuMaterial) facePartsMenuMaterial->SetMainTexture(nullptr);
}

// ---- face-part limits -------------------------------------------------------------------------

int UserInteraction::GetDeviceSpecificMaxEyes() {
    // The lookup is dereferenced without a check, so "Eye" must stay a known kind in EditorLimits.
    return EditorLimits::FacePartLimit(*EditorLimits::FacePartKindFor("Eye"), EditorLimits::DeviceMemoryMB());
}

int UserInteraction::GetDeviceSpecificMaxMouths() {
    return EditorLimits::FacePartLimit(*EditorLimits::FacePartKindFor("Mouth"), EditorLimits::DeviceMemoryMB());
}

// True means that the limit is reached and no further part of this kind fits; the same answer
// stays in facepartCheckReturnValue. The kind's menu icons are dimmed or lit to match. An unknown
// name answers false and touches no icon.
bool UserInteraction::CheckMaxFaceparts(const std::string& partName) {
    facepartCheckReturnValue = false;
    const EditorLimits::FacePartKind* kind = EditorLimits::FacePartKindFor(partName);
    if (!kind) return false;
    int placed = 0;
    for (auto& part : engine::GameObject::FindGameObjectsWithTag(kind->tag)) {
        // The tag alone is not enough, since tagged parts on other layers are not on the head and
        // must not use up the limit.
        if (part && part->layer() == Layers::kFacePartOnHead) ++placed;
    }
    float alpha = 1.0f;
    // With a limit of 4, three placed parts leave the icons lit, and the fourth dims them.
    if (placed >= EditorLimits::FacePartLimit(*kind, EditorLimits::DeviceMemoryMB())) {
        facepartCheckReturnValue = true;
        alpha = kDimmedIconAlpha;
    }
    for (auto& icon : engine::GameObject::FindGameObjectsWithTag(std::string("Menu") + kind->tag)) {
        auto background = icon ? icon->transform()->Find("Background") : nullptr;
        auto sprite = background ? background->GetComponent<GamesKit::UISprite>() : nullptr;
        if (!sprite) continue;
        float was = sprite->alpha();
        // An alpha of exactly 0 marks an icon that was hidden; it appears by growing, not by
        // fading.
        bool pop = alpha == 1.0f && was == 0.0f;
        engine::Vector3 scale = icon->transform()->localScale();
        // The routine waits a frame before its first step, so without shrinking here the icon
        // would flash at full size. The full scale was read just before and is passed on as the
        // target.
        if (pop) icon->transform()->SetLocalScale({scale.x * 0.01f, scale.y * 0.01f, 1.0f});
        // Only a change between the two resting alphas is animated. From another value, say 0 to
        // 0.2, the alpha is set at once, and a lit icon that stays lit starts no routine.
        bool fade = (alpha == 1.0f && was == kDimmedIconAlpha) || (alpha == kDimmedIconAlpha && was == 1.0f);
        if (!fade) sprite->SetAlpha(alpha);
        if (pop || fade) StartCoroutine(TweenIcon(sprite, icon->transform(), scale, pop, was, alpha, fade));
    }
    return facepartCheckReturnValue;
}

void UserInteraction::CheckMaxFaceparts() {
    // Each pass overwrites facepartCheckReturnValue, so afterwards it holds the answer for "Nose".
    for (const char* kind : {"Eye", "Eyebrow", "Mouth", "Nose"}) CheckMaxFaceparts(kind);
}

// ---- stamp backups ----------------------------------------------------------------------------

void UserInteraction::CreateStampBackups() {
    // A backup takes the size of the layer it is modelled on, because saving and restoring match
    // the two by width. Without a layer there is no backup.
    auto make = [](const engine::Ref<engine::RenderTexture>& like) -> engine::Ref<engine::RenderTexture> {
        if (!like) return nullptr;
        auto rt = engine::MakeRef<engine::RenderTexture>(like->width(), like->height(), 0,
                                                         engine::RenderTextureFormat::ARGB32);
        rt->Create();
        return rt;
    };
    // Head and LegL stand for the two layer sizes, so both layers should exist before this is
    // called.
    previousStampTexture = make(PartStampLayer("Head"));
    previousStampTextureSmall = make(PartStampLayer("LegL"));
    // A new render texture has no defined contents, so both start out transparent.
    ClearPreviousStampTextures();
}

namespace {
engine::Ref<engine::Material> BackupCopyMaterial() {
    static engine::Ref<engine::Material> material;
    // Kept for the life of the program once made. While the shader is not found it stays null, the
    // lookup is repeated on the next call, and CopyLayer uses a plain blit.
    if (!material) {
        if (auto shader = engine::Shader::Find(kLayerCopyShader)) material = engine::MakeRef<engine::Material>(shader);
    }
    return material;
}

void CopyLayer(const engine::Ref<engine::Texture>& from, const engine::Ref<engine::RenderTexture>& to) {
    if (auto material = BackupCopyMaterial()) engine::Graphics::Blit(from, to, material);
    else engine::Graphics::Blit(from, to);
    // Leaves no target active, so later drawing does not land in the layer or its backup.
    engine::RenderTexture::SetActive(nullptr);
}

void ClearBackup(const engine::Ref<engine::RenderTexture>& target) {
    if (!target) return;
    // The clear acts on the active target, so the backup must be made active first. Only colour is
    // cleared, as the backups are created without a depth buffer.
    engine::RenderTexture::SetActive(target);
    engine::GL::Clear(false, true, engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    engine::RenderTexture::SetActive(nullptr);
}
} // namespace

void UserInteraction::SavePreviousStampTexture(const std::string& bodyPart) {
    auto layer = PartStampLayer(bodyPart);
    if (!layer) return;
    // A layer as wide as the large backup uses that one, and any other width goes to the small
    // one. Each holds a single picture, so saving a second part of the same size replaces the
    // first.
    auto backup = previousStampTexture && previousStampTexture->width() == layer->width() ? previousStampTexture
                                                                                          : previousStampTextureSmall;
    if (!backup) return;
    ClearBackup(backup);
    CopyLayer(layer, backup);
}

// The backup does not record which part it came from, so the part must be the one last saved at
// its size; otherwise it receives another part's stamps.
void UserInteraction::RestorePreviousStampTexture(const std::string& bodyPart) {
    auto layer = PartStampLayer(bodyPart);
    if (!layer) return;
    auto backup = previousStampTexture && previousStampTexture->width() == layer->width() ? previousStampTexture
                                                                                          : previousStampTextureSmall;
    if (backup) CopyLayer(backup, layer);
}

void UserInteraction::ClearPreviousStampTextures() {
    ClearBackup(previousStampTexture);
    ClearBackup(previousStampTextureSmall);
}

void UserInteraction::UnloadRenderTextures() {
    auto free = [](engine::Ref<engine::RenderTexture> rt) {
        if (!rt) return;
        rt->DiscardContents();
        rt->Release();
        engine::Object::Destroy(rt);
    };
    // The layers are found through the scene, so this has to run while the body-part objects still
    // exist.
    for (const BodyPart& part : kBodyParts) free(PartStampLayer(part.objectName));
    free(previousStampTexture);
    free(previousStampTextureSmall);
    // With both null, a later save or restore finds no backup and returns instead of using a freed
    // texture.
    previousStampTexture = nullptr;
    previousStampTextureSmall = nullptr;
}

// ---- colours and stamps -----------------------------------------------------------------------

namespace {
void ColourStampImages(const engine::Ref<engine::GameObject>& panel, engine::Color c) {
    if (!panel) return;
    // Inactive sprites are included, and the name test leaves the panel's other sprites in their
    // own colours.
    for (auto& sprite : panel->GetComponentsInChildren<GamesKit::UISprite>(true)) {
        auto object = sprite->gameObject();
        if (object && object->name().find("StampImage_") != std::string::npos) sprite->SetColor(c);
    }
}

// Subtracts alpha as well and does not clamp: 0.05 less 0.1 stays -0.05.
engine::Color MinusModifier(engine::Color a, engine::Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
} // namespace

void UserInteraction::SetStartColor(engine::Color c) {
    // Stored as given, whereas SetColorFromPaletteB subtracts colorModifier first.
    currentPaletteBColor = c;
    for (auto* stamp : {&stamp1, &stamp2}) {
        if (*stamp && hooks.setStampColor) hooks.setStampColor(**stamp, c);
    }
    ColourStampImages(panelStamps, c);
}

void UserInteraction::SetColorFromPaletteA(engine::Color c) {
    engine::Color32 brush(MinusModifier(c, colorModifier));
    for (auto& collider : engine::GameObject::FindGameObjectsWithTag("BodyColliders")) {
        if (collider && hooks.setLinePaintColor) hooks.setLinePaintColor(*collider, brush);
    }
}

void UserInteraction::SetColorFromPaletteB(engine::Color c) {
    // Only the stored colour is reduced by colorModifier; the panel's images below show the
    // palette colour itself. It is stored before the panel check, so it counts without a panel
    // too.
    currentPaletteBColor = MinusModifier(c, colorModifier);
    if (!panelStamps) return;
    // A hidden panel is switched on just for the tinting and then put back as it was.
    bool wasActive = panelStamps->activeSelf();
    if (!wasActive) panelStamps->SetActive(true);
    ColourStampImages(panelStamps, c);
    if (!wasActive) panelStamps->SetActive(false);
}

void UserInteraction::SwitchCurrentStamp() {
    // With no current stamp the choice falls on stamp1, so the first switch starts there. The turn
    // depends on the object being named "Stamp1".
    currentStamp = currentStamp && currentStamp->name() == "Stamp1" ? stamp2 : stamp1;
}

void UserInteraction::DisablePreviousStamp() {
    // The other stamp stays until the current one lies on a part, and also when the hook that
    // tells this is not set.
    if (!currentStamp || !hooks.stampLiesOnPart || !hooks.stampLiesOnPart(*currentStamp)) return;
    auto other = currentStamp->name() == "Stamp1" ? stamp2 : stamp1;
    if (other && hooks.disableStamp) hooks.disableStamp(*other);
}

// ---- strips -----------------------------------------------------------------------------------

void UserInteraction::LayOutStrips() {
    auto layout = EditorLimits::StripLayoutFor(engine::Screen::width(), engine::Screen::height());
    // The colour picker keeps its own window (ColorPickerMain centres it on the chosen arm).
    for (const char* name : {"Panel_DraggableStamps", "Panel_DraggableFaceStamps"}) {
        auto strip = engine::GameObject::Find(name);
        if (!strip) continue;
        if (auto panel = strip->GetComponent<GamesKit::UIPanel>())
            panel->SetClipRange({layout.clipCentreX, 0.0f, layout.visibleWidth, 2048.0f});
        auto p = strip->transform()->localPosition();
        // Moving the strip against its clip centre keeps the window in the middle: at unit scale,
        // a centre of 100 puts the strip at -100, and the window sits at the parent's x of 0.
        strip->transform()->SetLocalPosition({-layout.clipCentreX, p.y, p.z});
    }
    for (const char* name : {"Panel_Stamps", "Panel_FaceStamps", "Panel_ColorPicker"}) {
        auto panel = engine::GameObject::Find(name);
        auto box = panel ? panel->GetComponent<engine::BoxCollider>() : nullptr;
        // The touch area gets the same width as the strips' clip window.
        if (box) box->SetSize({layout.visibleWidth, 640.0f, 0.0f});
    }
}

} // namespace Dolbo
