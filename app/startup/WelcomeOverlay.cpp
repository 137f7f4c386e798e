#include "app/startup/WelcomeOverlay.h"

#include "app/startup/internal/ArtMaterial.h"

#include "framework/core/Localization/Locale.h"
#include "framework/core/Localization/LocalizationUtil.h"
#include "framework/core/Resources/ResourceReferenceGuidUtil.h"
#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/Resources/ResourceReferenceLoaderRequest.h"
#include "framework/core/VersionUtil/VersionDisplayUtil.h"
#include "framework/presentation/UI/SafeAreaCanvasResizer.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace PipkinApp {

using namespace engine;

namespace {

const Color kInk = Color32(0x3B, 0x2F, 0x4A);
const Color kPanel = Color32(0xFF, 0xF4, 0xDF, 0xE6);

Ref<RectTransform> MakeRect(const std::string& name, const Ref<Transform>& parent) {
    auto go = GameObject::Create(name);
    auto rect = go->AddComponent<RectTransform>();
    rect->SetParent(parent, false);
    return rect;
}

// Draws the version line on an overlay canvas of its own, above everything else, while the
// version display asks for it; hidden otherwise.
class VersionLabel : public Component {
public:
    Ref<VumoVersionUtil::VersionDisplayUtil> Display;
    Ref<GameObject> Panel;
    Ref<Text> Label;

    void Awake() override {
        VumoVersionUtil::VersionDisplayUtil::DrawLabelFunc() =
            [this](const Rect& area, const std::string& text,
                   const VumoVersionUtil::VersionDisplayUtil::LabelStyle& style) {
                if (!Label) return;
                Panel->SetActive(true);
                Label->SetFontSize(style.fontSize);
                Label->SetFontStyle(style.bold ? FontStyle::Bold : FontStyle::Normal);
                Label->SetText(text);
                auto rect = Panel->GetComponent<RectTransform>();
                // The area's top is counted from the top of the screen.
                rect->SetAnchoredPosition({0.0f, -area.y});
            };
    }
    void LateUpdate() override {
        if (Display && Display->Display()) Display->OnGUI();
        else if (Panel && Panel->activeSelf()) Panel->SetActive(false);
    }
    void OnDestroy() override { VumoVersionUtil::VersionDisplayUtil::DrawLabelFunc() = nullptr; }
};

// Loads the asset that `guid` names into `asset` over frames, for the components below; when it
// cannot, `error` says why and the failure is logged under `who`.
template <class T>
Routine LoadByGuid(std::string guid, const char* who, const char* missing, Ref<T>* asset, std::string* error) {
    auto reference = VumoCore::Resources::ResourceReferenceGuidUtil::GetResourceReference(guid);
    auto request = VumoCore::Resources::ResourceReferenceLoader::LoadAsync<T>(reference);
    co_await request;
    *asset = request->asset().template As<T>();
    if (!*asset) {
        *error = request->error().empty() ? missing : request->error();
        Debug::LogError(std::string("[") + who + "] Could not load " + guid + ": " + *error);
    }
}

} // namespace

void LocalizedGreeting::Start() {
    Refresh();
    VumoLocalization::Locale::OnLocaleDidChange.Add(this, &LocalizedGreeting::OnLocaleChanged);
    m_Subscribed = true;
}

void LocalizedGreeting::OnDestroy() {
    if (m_Subscribed) VumoLocalization::Locale::OnLocaleDidChange.Remove(this, &LocalizedGreeting::OnLocaleChanged);
}

void LocalizedGreeting::OnLocaleChanged(const VumoLocalization::Locale&, const VumoLocalization::Locale&) { Refresh(); }

void LocalizedGreeting::Refresh() {
    if (auto text = GetComponent<Text>()) {
        text->SetText(VumoLocalization::LocalizationUtil::GetString(Key, DefaultText));
    }
}

void BundleSprite::Start() { StartCoroutine(Load()); }

Routine BundleSprite::Load() {
    Ref<Texture2D> texture;
    co_await LoadByGuid(Guid, "BundleSprite", "no texture", &texture, &m_Error);
    if (!texture) co_return;
    auto sprite =
        Sprite::Create(texture, Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
                       {0.5f, 0.0f}, PixelsPerUnit);
    auto renderer = GetComponent<SpriteRenderer>();
    if (!renderer) renderer = gameObject()->AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite);
    m_Loaded = true;
}

void BundleMesh::Start() { StartCoroutine(Load()); }

Routine BundleMesh::Load() {
    Ref<Mesh> mesh;
    co_await LoadByGuid(Guid, "BundleMesh", "no mesh", &mesh, &m_Error);
    if (!mesh) co_return;
    gameObject()->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    gameObject()->AddComponent<MeshRenderer>()->SetSharedMaterial(VertexColorArtMaterial());
    m_Loaded = true;
}

void AddWelcomeOverlay(const Ref<Transform>& sceneRoot, Vector3 pipPosition, Vector3 catPosition) {
    auto cat = GameObject::Create("Pumpkin");
    cat->transform()->SetParent(sceneRoot, false);
    cat->transform()->SetLocalPosition(catPosition);
    cat->AddComponent<BundleMesh>()->Guid = kPumpkinMeshGuid;

    // The pip, from its bundle.
    auto pip = GameObject::Create("Pip");
    pip->transform()->SetParent(sceneRoot, false);
    pip->transform()->SetLocalPosition(pipPosition);
    pip->AddComponent<BundleSprite>()->Guid = kPipkinPipGuid;

    // The greeting across the top, on a canvas that scales with the screen and keeps the whole
    // reference area in view (so a portrait or narrow window shrinks it instead of cutting it),
    // inside the safe area (below a phone's notch).
    auto canvasObject = GameObject::Create("WelcomeCanvas");
    canvasObject->transform()->SetParent(sceneRoot, false);
    auto canvasRect = canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    auto scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1136, 640});
    scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    auto safeArea = MakeRect("SafeArea", canvasRect);
    safeArea->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    safeArea->SetSizeDelta({0.0f, 0.0f});
    safeArea->SetAnchoredPosition({0.0f, 0.0f});
    auto resizer = canvasObject->AddComponent<VumoUI::SafeAreaCanvasResizer>();
    resizer->Root = safeArea;

    auto greeting = MakeRect("Greeting", safeArea);
    greeting->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    greeting->SetPivot({0.5f, 1.0f});
    // Clear of the sun and the photo button in the top corners.
    greeting->SetSizeDelta({-500.0f, 110.0f});
    greeting->SetAnchoredPosition({0.0f, -24.0f});
    auto text = greeting->gameObject()->AddComponent<Text>();
    text->SetFont(Text::GetDefaultFont());
    text->SetFontSize(54);
    // A long greeting shrinks to fit on two lines rather than lose its end.
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(24);
    text->SetResizeTextMaxSize(54);
    text->SetFontStyle(FontStyle::Bold);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor(kInk);
    text->SetBidiReordering(false); // localized text comes in visual order
    text->SetSupportRichText(false);
    greeting->gameObject()->AddComponent<LocalizedGreeting>();

    // The version line: its own canvas above everything, hidden until asked for.
    auto versionCanvas = GameObject::Create("VersionCanvas");
    versionCanvas->transform()->SetParent(sceneRoot, false);
    auto versionRect = versionCanvas->AddComponent<RectTransform>();
    auto vc = versionCanvas->AddComponent<Canvas>();
    vc->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    vc->SetSortingOrder(30000);
    auto panel = MakeRect("VersionPanel", versionRect);
    panel->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    panel->SetPivot({0.5f, 1.0f});
    panel->SetSizeDelta({0.0f, 44.0f});
    panel->gameObject()->AddComponent<Image>()->SetColor(kPanel);
    auto line = MakeRect("VersionText", panel);
    line->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    line->SetSizeDelta({0.0f, 0.0f});
    // The panel's pivot is its top edge: a new child stands there until it is put on the
    // anchors, and its text would hang half out of the panel, above the screen.
    line->SetAnchoredPosition({0.0f, 0.0f});
    auto lineText = line->gameObject()->AddComponent<Text>();
    lineText->SetFont(Text::GetDefaultFont());
    lineText->SetAlignment(TextAnchor::MiddleCenter);
    lineText->SetColor(kInk);
    lineText->SetSupportRichText(false);
    panel->gameObject()->SetActive(false);

    auto display = versionCanvas->AddComponent<VumoVersionUtil::VersionDisplayUtil>();
    auto label = versionCanvas->AddComponent<VersionLabel>();
    label->Display = display;
    label->Panel = panel->gameObject();
    label->Label = lineText;
}

} // namespace PipkinApp
