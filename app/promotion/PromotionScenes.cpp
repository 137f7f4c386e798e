#include "app/promotion/PromotionScenes.h"

#include "app/bindings/Config/ServicesConfig.h"
#include "app/promotion/FamilyAppLists.h"
#include "app/promotion/ProductPromoController.h"
#include "app/promotion/ProductPromoPageComponents.h"
#include "app/promotion/ProductPromoScroll.h"
#include "app/promotion/ProductPromoVideoPlayer.h"
#include "app/startup/internal/ArtMaterial.h"

#include "screens/core/StorePrefs.h"
#include "screens/graphics/ProductLineGraphics.h"

#include "framework/core/Localization/LocalizationUtil.h"
#include "framework/core/Localization/LocalizedMeshReference.h"
#include "framework/presentation/Touch/MeshTouchArea.h"
#include "framework/presentation/Touch/TouchArea.h"
#include "framework/presentation/UI/MeshGraphic.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"

namespace VumoProductPromo {

namespace {

// The page's parts are one view high each, in the canvas's units.
constexpr float kPageHeight = 720.0f;
// The banner film's size in pixels (made at build time from the banner picture).
constexpr int kBannerWidth = 612;
constexpr int kBannerHeight = 144;

engine::Ref<engine::GameObject> Art(const engine::Ref<engine::Transform>& parent, const std::string& name,
                                    const std::string& mesh, engine::Vector3 at, float scale) {
    auto go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale(engine::Vector3(scale));
    auto asset = engine::Resources::Load<engine::Mesh>(mesh);
    if (!asset) engine::Debug::LogError("[Product Promo] " + mesh + " is not in the built-in resources.");
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(asset);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(PipkinApp::VertexColorArtMaterial());
    return go;
}

engine::Ref<engine::RectTransform> Rect(const engine::Ref<engine::Transform>& parent, const std::string& name,
                                        engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size) {
    auto go = engine::GameObject::Create(name);
    auto rect = go->AddComponent<engine::RectTransform>();
    rect->SetParent(parent, false);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

// A picture of the page's canvas: a mesh drawn in its own colours, fitted to its rectangle.
engine::Ref<VumoUI::MeshGraphic> Picture(const engine::Ref<engine::RectTransform>& rect, const std::string& mesh) {
    auto graphic = rect->gameObject()->AddComponent<VumoUI::MeshGraphic>();
    graphic->SetColorMode(VumoUI::MeshGraphicColorMode::VertexColor);
    graphic->SetScaleMode(VumoUI::MeshGraphicScaleMode::AspectFit);
    graphic->SetAlignMode(VumoUI::MeshGraphicAlignMode::MiddleCenter);
    if (mesh.empty()) return graphic;
    auto asset = engine::Resources::Load<engine::Mesh>(mesh);
    if (!asset) engine::Debug::LogError("[Product Promo] " + mesh + " is not in the built-in resources.");
    graphic->SetMesh(asset);
    return graphic;
}

// A rectangle filling its parent.
engine::Ref<engine::RectTransform> Stretch(const engine::Ref<engine::Transform>& parent, const std::string& name) {
    auto rect = Rect(parent, name, {0.5f, 0.5f}, {0, 0}, {0, 0});
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

// One part of the page, as high as the view: the scroll comes to rest on one of them.
engine::Ref<engine::RectTransform> Section(const engine::Ref<engine::RectTransform>& content, const std::string& name,
                                           int index, ProductPromoFocusTouchAreaObserver& focus) {
    auto section = Rect(content, name, {0.5f, 1.0f}, {0, -kPageHeight * (index + 0.5f)}, {1200, kPageHeight});
    Picture(Rect(section, "Panel", {0.5f, 0.5f}, {0, 0}, {1120, 580}), "PipkinPromo/Panel");
    focus.m_FocusComponents.push_back(section->gameObject()->AddComponent<ProductPromoFocusComponent>());
    return section;
}

// The greeting in the child's language with a sparkle pinned to its corner, over the banner film
// (a still of its first picture until the film has drawn one).
void BuildWelcome(const engine::Ref<engine::RectTransform>& section, const engine::Ref<engine::Transform>& root) {
    auto heading = Rect(section, "Heading", {0.5f, 1.0f}, {0, -150}, {520, 144});
    Picture(heading, "");
    auto loader = heading->gameObject()->AddComponent<VumoStore::LocalizedMeshGraphicLoader>();
    loader->m_LocalizedMeshReference =
        engine::Resources::Load<VumoLocalization::LocalizedMeshReference>("PipkinPromo/Heading/Heading");
    if (!loader->m_LocalizedMeshReference)
        engine::Debug::LogError("[Product Promo] The page's greeting is not in the built-in resources.");
    auto point = Rect(heading, "SparklePoint", {1.0f, 1.0f}, {-30, -18}, {0, 0});
    auto sparkle = Art(root, "Sparkle", "PipkinPromo/Sparkle", {0, 0, -6}, 0.7f);
    sparkle->AddComponent<ProductPromoCanvasUIFollower>()->m_CanvasUIPointRectTransform = point;

    // The banner's frame crops the film, which covers it at the film's own shape.
    auto frame = Rect(section, "Banner", {0.5f, 0.5f}, {0, -70}, {1000, 300});
    frame->gameObject()->AddComponent<engine::RectMask2D>();
    auto film = Rect(frame, "Film", {0.5f, 0.5f}, {0, 0}, {1000, 300});
    auto clip = engine::Resources::Load<engine::VideoClip>("PipkinPromo/Banner");
    auto still = engine::Resources::Load<engine::Texture2D>("PipkinPromo/Banner");
    if (!clip || !still) engine::Debug::LogError("[Product Promo] The banner film or its still is missing.");
    auto preview = Stretch(film, "Preview");
    auto previewImage = preview->gameObject()->AddComponent<engine::RawImage>();
    previewImage->SetTexture(still);
    previewImage->SetRaycastTarget(false);
    auto filmImage = film->gameObject()->AddComponent<engine::RawImage>();
    filmImage->SetRaycastTarget(false);
    auto player = film->gameObject()->AddComponent<engine::VideoPlayer>();
    player->SetSource(engine::VideoSource::VideoClip);
    player->SetClip(clip);
    player->SetLooping(true);
    player->SetPlayOnAwake(false);
    auto banner = film->gameObject()->AddComponent<ProductPromoVideoPlayer>();
    banner->m_VideoImage = filmImage;
    banner->m_PreviewImage = preview->gameObject();
    banner->m_VideoRectTransform = film;
    banner->m_ReferenceContainer = frame;
    banner->m_VideoWidth = kBannerWidth;
    banner->m_VideoHeight = kBannerHeight;
}

// A bold line of the page's brown in the middle of its rectangle.
engine::Ref<engine::Text> PageText(const engine::Ref<engine::RectTransform>& rect, int size) {
    auto text = rect->gameObject()->AddComponent<engine::Text>();
    text->SetFont(engine::Text::GetDefaultFont());
    text->SetFontSize(size);
    text->SetFontStyle(engine::FontStyle::Bold);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor(engine::Color32{0x5A, 0x3E, 0x2B});
    text->SetRaycastTarget(false);
    // Localized strings come in visual order (the localization layer orders right-to-left text).
    text->SetBidiReordering(false);
    return text;
}

// The family's apps in a row, each with its picture, its name from the configuration and one
// button for its state: download (behind the grown-up gate), play, or what this platform lacks.
void BuildFamilyRow(const engine::Ref<engine::RectTransform>& section, const engine::Ref<engine::Button>& back) {
    // Its caption comes from the promotion's own string table (added when the settings were read).
    PageText(Rect(section, "Caption", {0.5f, 0.5f}, {0, 240}, {1000, 64}), 40)
        ->SetText(
            VumoLocalization::LocalizationUtil::GetString("PipkinPromo.FamilyApps.Title.Text", "Our family of apps"));
    auto row = Rect(section, "FamilyApps", {0.5f, 0.5f}, {0, 10}, {1100, 360});
    auto list = row->gameObject()->AddComponent<DownloadedBundleSubsAppsController>();
    list->m_Context = "Family Apps";
    using VumoStore::StoreBundlesAppName;
    const StoreBundlesAppName apps[] = {StoreBundlesAppName::Orlanda, StoreBundlesAppName::Bramble,
                                        StoreBundlesAppName::Chatterby, StoreBundlesAppName::Curlix,
                                        StoreBundlesAppName::Pipkin};
    // By the state's value: installed, download, info, play.
    const char* const looks[] = {"PipkinPromo/Apps/InstalledButton", "PipkinPromo/Apps/DownloadButton",
                                 "PipkinPromo/Apps/InfoButton", "PipkinPromo/Apps/PlayButton"};
    const auto& prefs = VumoStore::StorePrefs::Instance()->BundlesAppsPrefs();
    auto layout = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    layout->SetSpacing(20);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    for (StoreBundlesAppName app : apps) {
        const std::string name = VumoStore::ToString(app);
        auto slot = Rect(row, name, {0.5f, 0.5f}, {0, 0}, {200, 340});
        slot->gameObject()->SetActive(false); // the states are set before anything shows
        Picture(Rect(slot, "Picture", {0.5f, 1.0f}, {0, -90}, {180, 180}), "PipkinPromo/Apps/" + name);
        PageText(Rect(slot, "Name", {0.5f, 0.5f}, {0, -26}, {200, 44}), 30)->SetText(prefs.GetLocalizedAppName(app));
        auto entry = slot->gameObject()->AddComponent<DownloadedBundleSubsApp>();
        entry->m_AppName = app;
        entry->m_Context = "Family Apps";
        entry->m_ProductPromoVersion = ProductPromoVersion::V2;
        entry->m_BackButtonReference = back;
        for (const char* look : looks) {
            auto toggle = Rect(slot, std::string(look).substr(std::string(look).rfind('/') + 1), {0.5f, 0.0f}, {0, 60},
                               {160, 88});
            Picture(toggle, look);
            toggle->gameObject()->SetActive(false);
            entry->m_ProductPromoHampraToggleData.push_back(
                {toggle->gameObject(), toggle->gameObject()->AddComponent<engine::Button>()});
        }
        list->Add(entry);
        slot->gameObject()->SetActive(true);
    }
}

// The sound buttons sharing one player, and the family's web page behind the grown-up gate
// (shown only when the build configures that page).
void BuildSounds(const engine::Ref<engine::RectTransform>& section) {
    auto solo = section->gameObject()->AddComponent<SoloAudioPlayerComponent>();
    struct SoundButton {
        const char* name;
        const char* art;
        const char* clip;
        float x;
    };
    for (const SoundButton& b : {SoundButton{"DrumButton", "PipkinPromo/DrumButton", "PipkinPromo/Sounds/Drum", -220},
                                 SoundButton{"BellButton", "PipkinPromo/BellButton", "PipkinPromo/Sounds/Bell", 0}}) {
        auto rect = Rect(section, b.name, {0.5f, 0.5f}, {b.x, 40}, {180, 180});
        Picture(rect, b.art);
        auto clip = rect->gameObject()->AddComponent<SoloAudioClipComponent>();
        clip->m_Button = rect->gameObject()->AddComponent<engine::Button>();
        clip->m_AudioClip = engine::Resources::Load<engine::AudioClip>(b.clip);
        clip->m_SoloAudioPlayerComponent = solo;
        if (!clip->m_AudioClip) engine::Debug::LogError(std::string("[Product Promo] ") + b.clip + " is missing.");
    }

    auto linkRect = Rect(section, "LearnMoreLink", {0.5f, 0.5f}, {250, 40}, {240, 98});
    Picture(linkRect, "PipkinPromo/LinkButton");
    auto link = linkRect->gameObject()->AddComponent<ParentGateURLLinkComponent>();
    link->m_Button = linkRect->gameObject()->AddComponent<engine::Button>();
    link->m_Context = "Family Apps";
    link->m_URL = PipkinApp::Bindings::ServicesConfig::Current().policies.learnMoreUrl;
    linkRect->gameObject()->SetActive(!link->m_URL.empty());
}

// The page's canvas over the scene: a vertical scroll of three parts (the greeting with the
// banner film, the family's apps, the sound buttons and the web link) that rests on a whole part
// once the finger has let go and the fling has slowed.
void BuildPageCanvas(const engine::Ref<engine::Transform>& root, const engine::Ref<engine::Camera>& camera,
                     const engine::Ref<engine::Button>& back) {
    auto canvasObject = engine::GameObject::Create("PageCanvas");
    canvasObject->transform()->SetParent(root, false);
    auto canvasRect = canvasObject->AddComponent<engine::RectTransform>();
    auto canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(5.0f);
    auto scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1280, kPageHeight});
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
    scaler->SetMatchWidthOrHeight(1.0f);
    canvasObject->AddComponent<engine::GraphicRaycaster>();

    auto view = Stretch(canvasRect, "ScrollView");
    // An invisible face, so a drag anywhere on the page reaches the scroll.
    auto face = view->gameObject()->AddComponent<engine::Image>();
    face->SetColor(engine::Color(1, 1, 1, 0));
    auto content = Rect(view, "Content", {0.5f, 1.0f}, {0, 0}, {0, kPageHeight * 3});
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1.0f});
    content->SetSizeDelta({0, kPageHeight * 3});
    content->SetAnchoredPosition({0, 0});
    auto scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetViewport(view);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Elastic);

    // The touches of the whole page tell the scroll when a finger is down; they go on to the
    // buttons below.
    auto area = view->gameObject()->AddComponent<VumoTouch::TouchArea>();
    area->TouchAnywhere = true;
    area->SetPassTouchesThrough(true);
    area->SetPriority(-1);
    auto observer = view->gameObject()->AddComponent<ProductPromoScrollViewTouchAreaObserver>();
    observer->m_ScrollRect = scroll;
    auto focus = view->gameObject()->AddComponent<ProductPromoFocusTouchAreaObserver>();
    focus->m_ScrollRect = scroll;
    focus->m_ContentTransform = content;
    focus->m_CanvasTransform = canvasRect;

    BuildWelcome(Section(content, "Welcome", 0, *focus), root);
    BuildFamilyRow(Section(content, "Apps", 1, *focus), back);
    BuildSounds(Section(content, "Sounds", 2, *focus));
}

void BuildFamilyApps(engine::Scene) {
    auto root = engine::GameObject::Create("FamilyAppsPromotion");
    auto controller = root->AddComponent<ProductPromoSceneController>();
    controller->m_Context = "Family Apps";
    auto cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->transform()->SetParent(root->transform(), false);
    cameraObject->transform()->SetLocalPosition({0, 0, -10});
    auto camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color32{0xFF, 0xF4, 0xDF});
    camera->SetCullingMask(~(1 << 1));
    auto back = Art(root->transform(), "BackButton", "PipkinPromo/BackButton", {-7.9f, 4.15f, -7}, 1.0f);
    auto area = back->AddComponent<VumoTouch::MeshTouchArea>();
    area->Camera = camera;
    // The button's drawn box first, then its mesh: an area without a box is hit by no finger.
    area->UseRendererBounds = true;
    area->SetPriority(5);
    controller->m_BackButton = back;
    // This app's own entry goes back the way the back button does.
    auto backButton = back->AddComponent<engine::Button>();
    engine::WeakRef<ProductPromoSceneController> weak(controller);
    backButton->onClick().AddListener([weak] {
        if (auto c = weak.Lock()) c->BackAction();
    });
    // The page's own tune, faded in with the scene and out when it leaves.
    auto page = engine::GameObject::Create("Page");
    page->transform()->SetParent(root->transform(), false);
    auto tune = page->AddComponent<BackgroundPageAudioComponent>();
    tune->m_AudioClip = engine::Resources::Load<engine::AudioClip>("PipkinPromo/Sounds/FamilyAppsLoop");
    tune->m_Volume = 0.6f;
    if (!tune->m_AudioClip)
        engine::Debug::LogError("[Product Promo] The family apps' tune is not in the built-in resources.");
    BuildPageCanvas(root->transform(), camera, backButton);
}

} // namespace

void RegisterPromotionScenes() { engine::SceneManager::RegisterScene(kFamilyAppsPromotionScene, &BuildFamilyApps); }

} // namespace VumoProductPromo
