#include "menu/scene/MenuScene.h"

#include "menu/controls/AsyncLoader.h"
#include "menu/controls/EaseCurve.h"
#include "menu/controls/Fader.h"
#include "menu/controls/ImageControls.h"
#include "menu/controls/Scaleable.h"
#include "menu/modules/ContentMenuModuleInfo.h"
#include "menu/modules/MenuModuleLibraryInfo.h"
#include "menu/scene/MenuController.h"
#include "menu/scene/MenuDevUI.h"
#include "menu/scene/MenuSceneController.h"
#include "menu/scene/MenuStoreController.h"
#include "menu/scene/MenuStrings.h"
#include "menu/scene/TileFilm.h"
#include "menu/view/MenuView.h"
#include "menu/view/MenuViewHighlight.h"
#include "menu/widget/CancelButton.h"
#include "menu/widget/DownloadIndicators.h"
#include "menu/widget/MenuModuleButton.h"
#include "menu/widget/MenuModuleWidgetController.h"
#include "menu/widget/MenuModuleWidgetIcon.h"

#include "app/startup/AppStartup.h"
#include "app/startup/CrossAppNavigation.h"
#include "app/startup/PipkinBundleServicesManager.h"

#include "hosting/project/ProjectOptions.h"
#include "hosting/services/SkinnyAppSceneController.h"

#include "framework/core/Localization/LocalizationUtil.h"
#include "framework/presentation/Audio/AudioSet.h"
#include "framework/presentation/Audio/AudioSetElement.h"
#include "framework/presentation/Audio/AudioSetElementCollection.h"
#include "framework/presentation/Depth/Layer.h"
#include "framework/presentation/Touch/TouchArea.h"
#include "framework/presentation/Touch/TouchAreaObserver.h"
#include "framework/presentation/UI/MeshGraphic.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/io/Hash128.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cstring>

namespace PipkinBundle::Menu::Scene {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using View::Widget::CancelButton;

namespace {

struct Game {
    const char* name;
    float r, g, b;
};
// The colours of the icons and tiles (content/Assets/Pipkin/Menu/_Resources_/PipkinMenu).
constexpr Game kGames[] = {
    {"Wispen", 0.561f, 0.482f, 0.859f}, {"Tinkra", 0.949f, 0.639f, 0.255f}, {"Feldra", 0.424f, 0.753f, 0.439f},
    {"Dolbo", 0.941f, 0.541f, 0.659f},  {"Gruvio", 0.612f, 0.812f, 0.310f}, {"Zintra", 0.310f, 0.714f, 0.851f},
    {"Pawlo", 0.373f, 0.659f, 0.910f},  {"Brasko", 0.910f, 0.416f, 0.310f}, {"Maroki", 0.949f, 0.788f, 0.298f},
};
constexpr engine::Color kBackdrop{1.0f, 0.957f, 0.878f, 1.0f};
constexpr float kIconBarY = -3.7f;
constexpr float kTileY = 1.05f;
constexpr int kTransitionLayer = 1; // the scene transitions draw there

const Ref<engine::Material>& ArtMaterial() {
    static auto* material = new Ref<engine::Material>(
        engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo Vumo/Core/Vertex Color Transparent")));
    return *material;
}

// The reveal's blocker writes depth only: drawn before the tile's art and nearer its camera, it
// keeps the tile from drawing outside the circle, so what the cameras before drew there (the old
// tile, the menu behind) stays in sight. Colour is left as it is (an alpha of 0, blended).
const Ref<engine::Material>& BlockerMaterial() {
    static auto* material = [] {
        engine::ShaderDesc desc;
        desc.name = "Hidden/Pipkin/Menu/Depth Mask";
        desc.vertexSource = R"(
void main() { gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_Position, 1.0)); }
)";
        desc.fragmentSource = R"(
void main() { o_Color = vec4(0.0); }
)";
        desc.renderQueue = engine::RenderQueue::Geometry - 100;
        desc.blend = engine::BlendMode::Alpha;
        desc.zWrite = true;
        return new Ref<engine::Material>(engine::MakeRef<engine::Material>(engine::Shader::Register(desc)));
    }();
    return *material;
}

Ref<GameObject> Child(const Ref<engine::Transform>& parent, const std::string& name, Vector3 position = {}) {
    auto go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(position);
    return go;
}

Ref<GameObject> Art(const Ref<engine::Transform>& parent, const std::string& resource, Vector3 position, float scale) {
    auto go = Child(parent, "Art", position);
    go->transform()->SetLocalScale(Vector3(scale));
    auto mesh = engine::Resources::Load<engine::Mesh>(resource);
    if (!mesh) engine::Debug::LogError("[Menu] The art " + resource + " is not in the built-in resources.");
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(ArtMaterial());
    return go;
}

// One of the menu's own sounds (rendered from our notes by the content build).
Ref<engine::AudioClip> Sound(const std::string& name) {
    auto clip = engine::Resources::Load<engine::AudioClip>("PipkinMenu/Sounds/" + name);
    if (!clip) engine::Debug::LogError("[Menu] The sound " + name + " is not in the built-in resources.");
    return clip;
}

// An inactive object under the scene root that the menu copies.
Ref<GameObject> Template(const Ref<engine::Transform>& parent, const std::string& name) {
    auto go = Child(parent, name);
    go->SetActive(false);
    return go;
}

Ref<GameObject> IconTemplate(const Ref<engine::Transform>& parent, const std::string& game) {
    auto icon = Template(parent, "Icon-" + game);
    Art(icon->transform(), "PipkinMenu/Icons/" + game, {0, 0, 0}, 0.95f);
    return icon;
}

// Touch priorities: icons first, passing their touches on to the bar below them (a touch on an
// icon both taps it and drags the row); the tile and the parents-area button swallow theirs.
constexpr int kIconPriority = 20, kButtonPriority = 30, kWidgetPriority = 25, kTilePriority = 10, kBarPriority = 0;

Ref<VumoTouch::TouchAreaObserver> TouchBox(const Ref<GameObject>& go, const Ref<engine::Camera>& camera,
                                           engine::Vector2 extents, int priority, bool passThrough = false) {
    auto area = go->AddComponent<VumoTouch::TouchArea>();
    area->Camera = camera;
    area->Extents = extents;
    area->SetPriority(priority);
    area->SetPassTouchesThrough(passThrough);
    return go->AddComponent<VumoTouch::TouchAreaObserver>();
}

// The banner of the family's other apps: a button in the top corner opposite the grown-ups' one
// (the same size and height, at the same distance from its edge), on a canvas over the menu and
// under the shell's screens. Its tap opens the cross-app panel; it hides with the menu's view.
void CrossAppBanner(const Ref<engine::Transform>& view) {
    auto canvas = engine::DefaultControls::CreateCanvas("CrossAppBanner");
    canvas->transform()->SetParent(view, false);
    canvas->GetComponent<engine::Canvas>()->SetSortingOrder(10);
    auto content = GameObject::Create("Content");
    auto rect = content->AddComponent<engine::RectTransform>();
    rect->SetParent(canvas->transform(), false);
    rect->SetAnchors(engine::Vector2(1), engine::Vector2(1));
    rect->SetAnchoredPosition({-71, -61});
    rect->SetSizeDelta({78, 82});
    auto graphic = content->AddComponent<VumoUI::MeshGraphic>();
    graphic->SetColorMode(VumoUI::MeshGraphicColorMode::VertexColor);
    graphic->SetScaleMode(VumoUI::MeshGraphicScaleMode::AspectFit);
    graphic->SetAlignMode(VumoUI::MeshGraphicAlignMode::MiddleCenter);
    auto mesh = engine::Resources::Load<engine::Mesh>("PipkinMenu/FamilyAppsButton");
    if (!mesh) engine::Debug::LogError("[Menu] The art PipkinMenu/FamilyAppsButton is not in the built-in resources.");
    graphic->SetMesh(mesh);
    auto banner = canvas->AddComponent<PipkinBundle::Store::CrossAppNavigation::CrossAppNavigationBannerController>();
    banner->m_ContentContainer = content;
    banner->m_CrossAppNavigationButton = content->AddComponent<engine::Button>();
    banner->Show();
}

// The play widget's parts: one icon object per state (a disc in the module's colour under its
// glyph; the queued spinner and the download ring; the error in its own red), its touch button
// over its own touch area, and the controller that follows the game's download.
const Ref<engine::Material>& RingMaterial() {
    static auto* material = [] {
        auto* m = new Ref<engine::Material>(
            engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo/Transparent Color")));
        (*m)->SetColor("_Color", engine::Color(1.0f, 0.957f, 0.863f, 1));
        return m;
    }();
    return *material;
}

Ref<GameObject> WidgetIcon(const Ref<engine::Transform>& widget, const std::string& name, const char* glyph,
                           bool tinted) {
    auto icon = Child(widget, name);
    icon->SetActive(false);
    auto component = icon->AddComponent<View::Widget::MenuModuleWidgetIcon>();
    component->m_HasAppearingScale = true;
    // No pulse while shown: a menu left still draws nothing new.
    component->m_HasBouncingScale = false;
    component->m_MaxScale = 1.15f;
    if (tinted) {
        Art(icon->transform(), "PipkinMenu/Widget/Rim", {0, 0, 0.01f}, 1.0f);
        auto disc = Art(icon->transform(), "PipkinMenu/Widget/Disc", {0, 0, 0}, 0.86f);
        disc->SetName("Disc");
        // Its own material, so the module's colour tints this disc alone.
        auto renderer = disc->GetComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(engine::MakeRef<engine::Material>(*ArtMaterial()));
    }
    if (glyph) Art(icon->transform(), std::string("PipkinMenu/Widget/") + glyph, {0, 0, -0.01f}, 1.0f);
    return icon;
}

// The overlay a long press during a download offers: the whole screen dimmed, with one button
// that cancels the download; a tap anywhere else closes it. Hidden until then.
void CancelOverlay(const Ref<engine::Transform>& widget) {
    static auto* strings = new Ref<VumoLocalization::LocalizedStringReference>(MenuStrings::MakeTable());
    const auto& r = engine::DefaultControls::GetStandardResources();
    auto canvas = engine::DefaultControls::CreateCanvas("CancelButton");
    canvas->transform()->SetParent(widget, false);
    canvas->GetComponent<engine::Canvas>()->SetSortingOrder(50);
    auto panel = engine::DefaultControls::CreatePanel(r);
    auto panelRect = panel->GetComponent<engine::RectTransform>();
    panelRect->SetParent(canvas->transform(), false);
    panelRect->SetAnchors(engine::Vector2(0), engine::Vector2(1));
    panelRect->SetSizeDelta(engine::Vector2(0));
    panel->GetComponent<engine::Image>()->SetColor(engine::Color(0.239f, 0.176f, 0.290f, 0.45f));
    auto button = engine::DefaultControls::CreateButton(r, CancelButton::CancelTextDefault,
                                                        engine::DefaultControls::Palette::coral());
    auto buttonRect = button->GetComponent<engine::RectTransform>();
    buttonRect->SetParent(panel->transform(), false);
    buttonRect->SetSizeDelta(engine::Vector2(420, 96));
    panel->AddComponent<CancelButton>()->m_LocalizedStringReference = *strings;
    canvas->SetActive(false);
}

Ref<GameObject> PlayWidget(const Ref<engine::Transform>& tile, const Ref<engine::Camera>& camera) {
    auto root = Child(tile, "PlayWidget", {5.05f, -0.8f, -0.5f});
    root->transform()->SetLocalScale(Vector3(1.05f));
    auto widget = root->AddComponent<View::MenuModuleWidget>();
    WidgetIcon(root->transform(), "PlayIcon", "Play", true);
    WidgetIcon(root->transform(), "DownloadIcon", "Download", true);
    auto queued = WidgetIcon(root->transform(), "QueuedIcon", nullptr, true);
    auto spinnerObject = Child(queued->transform(), "Spinner", {0, 0.03f, -0.01f});
    auto spinner = spinnerObject->AddComponent<View::Widget::DownloadSpinner>();
    spinner->m_SegmentMesh = engine::Resources::Load<engine::Mesh>("PipkinMenu/Widget/Segment");
    spinner->m_Material = RingMaterial();
    spinner->m_Radius = 0.3f;
    spinner->m_SegmentScale = 0.16f;
    spinner->SetAlpha(1);
    auto downloading = WidgetIcon(root->transform(), "DownloadingIcon", nullptr, true);
    auto ringObject = Child(downloading->transform(), "Ring", {0, 0.03f, -0.01f});
    auto line = ringObject->AddComponent<engine::LineRenderer>();
    line->SetUseWorldSpace(false);
    line->SetWidthMultiplier(0.08f);
    line->SetSharedMaterial(RingMaterial());
    ringObject->AddComponent<View::Widget::DownloadRadialProgressBar>();
    WidgetIcon(root->transform(), "ErrorIcon", "Error", false);
    (void)widget;
    CancelOverlay(root->transform());
    TouchBox(root, camera, {0.6f, 0.6f}, kWidgetPriority);
    root->AddComponent<View::Widget::MenuModuleButton>();
    root->AddComponent<View::MenuModuleWidgetController>();
    return root;
}

// A world-space canvas over the tile's art: 100 canvas pixels per art pixel's world unit, at the
// art's scale, so its rectangles are given in the tile picture's own pixels (960 x 440).
constexpr float kTileArtScale = 1.3f;
constexpr float kTilePixels[2] = {960, 440};
// The tile's window, inset from the picture's rounded edge: where its film plays (centre offset
// from the picture's centre, y up, and size, in picture pixels).
constexpr float kWindowOffset[2] = {0, 8}, kWindowSize[2] = {864, 376};

Ref<engine::RectTransform> TileCanvas(const Ref<engine::Transform>& tile, const std::string& name, int sortingOrder) {
    auto go = Child(tile, name, {0, kTileY, 0});
    auto rect = go->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({kTilePixels[0], kTilePixels[1]});
    go->transform()->SetLocalScale(Vector3(kTileArtScale / 100.0f));
    auto canvas = go->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    canvas->SetSortingOrder(sortingOrder);
    return rect;
}

Ref<engine::RectTransform> CanvasRect(const Ref<engine::RectTransform>& parent, const std::string& name,
                                      engine::Vector2 offset, engine::Vector2 size) {
    auto go = GameObject::Create(name);
    auto rect = go->AddComponent<engine::RectTransform>();
    rect->SetParent(parent, false);
    rect->SetAnchors(engine::Vector2(0.5f), engine::Vector2(0.5f));
    rect->SetAnchoredPosition(offset);
    rect->SetSizeDelta(size);
    return rect;
}

// The tile: its art above the icon bar (the light part, shown at once), its own camera (matching
// the menu camera) that clears depth only, and the blocker of the reveal in front of that camera.
// Its window's film comes in later through the tile's async loader; the window's frame takes the
// module's colour; the game's badge and the play widget bounce, the widget fades in as the tile
// enters, and a panel over everything darkens the tile as it leaves. Draw order: the art, the
// window (film under its frame), the badge and widget, the fade panel.
Ref<GameObject> TileTemplate(const Ref<engine::Transform>& parent, const std::string& game,
                             const Ref<engine::Camera>& menuCamera) {
    using namespace View::Controls;
    auto tile = Template(parent, "Tile-" + game);
    auto art = Art(tile->transform(), "PipkinMenu/Tiles/" + game, {0, kTileY, 0}, kTileArtScale);
    art->GetComponent<engine::MeshRenderer>()->SetSortingOrder(-2);
    auto cam = Child(tile->transform(), "Camera", {0, 0, -10});
    auto camera = cam->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    camera->SetNearClipPlane(0.1f);
    camera->SetFarClipPlane(100.0f);
    auto blocker = Child(cam->transform(), "Blocker", {0, 0, 1});
    blocker->AddComponent<engine::MeshFilter>();
    blocker->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(BlockerMaterial());

    const auto& ui = engine::DefaultControls::GetStandardResources();
    auto window = TileCanvas(tile->transform(), "Window", -1);
    auto filmRoot =
        CanvasRect(window, "FilmRoot", {kWindowOffset[0], kWindowOffset[1]}, {kWindowSize[0], kWindowSize[1]});
    auto frameRect =
        CanvasRect(window, "Frame", {kWindowOffset[0], kWindowOffset[1]}, {kWindowSize[0] + 24, kWindowSize[1] + 24});
    auto frame = frameRect->gameObject()->AddComponent<engine::Image>();
    frame->SetSprite(ui.standard);
    frame->SetSpriteBorder(ui.standardBorder);
    frame->SetType(engine::Image::Type::Sliced);
    // A border of 20 pixels: the film's outer 8 pixels lie under it, so its edge never shows.
    frame->SetPixelsPerUnitMultiplier(ui.standardBorder.x / 20.0f);
    frame->SetFillCenter(false);
    frame->SetRaycastTarget(false);

    auto loader = tile->AddComponent<View::Loading::AsyncLoader>();
    View::Loading::AsyncLoader::ResourceSceneObject film;
    // The character maker's window is alive: its preview's characters stand in for a film.
    const std::string part = game == "Dolbo" ? "DolboPreview.prefab" : game + "Film.prefab";
    film.m_TemplateResourceGuid = engine::Md5Hex("Assets/Pipkin/Menu/_Resources_/PipkinMenu/Tiles/" + part);
    film.m_Root = filmRoot;
    loader->m_ResourceSceneObjects.push_back(film);

    auto badge = Child(tile->transform(), "Badge", {-5.75f, kTileY + 2.45f, -0.5f});
    Art(badge->transform(), "PipkinMenu/Icons/" + game, {0, 0, 0}, 0.62f);
    auto badgeScale = badge->AddComponent<Scaleable>();
    auto badgeBouncer = badge->AddComponent<ScaleableBouncer>();
    badgeBouncer->m_Scaleable = badgeScale;
    badgeBouncer->m_BounceStrength = 0.1f;

    auto widget = PlayWidget(tile->transform(), menuCamera);
    auto widgetScale = widget->AddComponent<Scaleable>();
    widgetScale->SetTargetLocalScale({1.05f, 1.05f});
    auto widgetBouncer = widget->AddComponent<ScaleableBouncer>();
    widgetBouncer->m_Scaleable = widgetScale;
    widgetBouncer->m_BounceStrength = 0.1f;
    // A press that asks for the download bounces the widget, as a reselection of the tile does.
    widget->GetComponent<View::MenuModuleWidgetController>()->m_Bouncer = widgetBouncer;
    // The entering tile turns its button transparent; the button comes back once the circle has
    // opened most of the way.
    auto fadeable = widget->AddComponent<MenuModuleWidgetFadeable>();
    auto curve = widget->AddComponent<EaseCurve>();
    curve->m_CurveType = EaseCurve::CurveType::Quadratic;
    curve->m_EasingType = EaseCurve::EasingType::Out;
    auto fader = widget->AddComponent<Fader>();
    fader->m_Fadeable = fadeable;
    fader->m_Curve = curve;
    fader->m_StartDelay = 0.25f;
    fader->m_Duration = 0.3f;

    auto fade = TileCanvas(tile->transform(), "Fade", 5);
    auto fadeRect = CanvasRect(fade, "FadePanel", {0, 0}, {kTilePixels[0], kTilePixels[1]});
    auto fadePanel = fadeRect->gameObject()->AddComponent<engine::Image>();
    fadePanel->SetSprite(ui.standard);
    fadePanel->SetSpriteBorder(ui.standardBorder);
    fadePanel->SetType(engine::Image::Type::Sliced);
    // Corners as round as the picture's.
    fadePanel->SetPixelsPerUnitMultiplier(ui.standardBorder.x / 48.0f);
    fadePanel->SetColor(engine::Color(0.239f, 0.176f, 0.290f, 0.0f));
    fadePanel->SetRaycastTarget(false);

    // Its music (the module's loop, given when the tile is initialized) and its play sound.
    Child(tile->transform(), "Music")->AddComponent<VumoAudio::AudioSetElement>()->Loop = true;
    auto playSounds = Child(tile->transform(), "PlaySounds");
    playSounds->AddComponent<VumoAudio::AudioSetElementCollection>();
    Child(playSounds->transform(), "PlayTap")->AddComponent<VumoAudio::AudioSetElement>()->AudioClip = Sound("PlayTap");
    auto highlight = tile->AddComponent<View::MenuViewHighlight>();
    highlight->m_IconBackgroundPanel = frame;
    highlight->m_FadePanel = fadePanel;
    highlight->m_LogoBouncer = badgeBouncer;
    highlight->m_PlayButtonBouncer = widgetBouncer;
    return tile;
}

void BuildMenu(engine::Scene) {
    auto root = GameObject::Create("Menu");
    auto sceneController = root->AddComponent<MenuSceneController>();

    auto camObject = Child(root->transform(), "Main Camera", {0, 0, -10});
    camObject->SetTag("MainCamera");
    auto camera = camObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(kBackdrop);
    camera->SetNearClipPlane(0.1f);
    camera->SetFarClipPlane(100.0f);
    camera->SetCullingMask(~((1 << kTransitionLayer) | (1 << 10) | (1 << 11)));

    auto templates = Child(root->transform(), "Templates");
    auto viewObject = Child(root->transform(), "View");

    // The icon bar: its drag area first, so the scroller finds it.
    auto bar = Child(viewObject->transform(), "IconBar");
    auto drag = Child(bar->transform(), "DragArea", {0, kIconBarY, 0});
    TouchBox(drag, camera, {40.0f, 1.2f}, kBarPriority);
    auto item = Template(templates->transform(), "ScrollerItem");
    item->AddComponent<VumoCore::Depth::Layer>();
    item->AddComponent<View::Controls::Positionable>();
    item->AddComponent<View::Controls::Scaleable>();
    TouchBox(item, camera, {0.9f, 0.9f}, kIconPriority, true);
    item->AddComponent<View::Controls::ScrollerItem>();
    // The scroll root made here: the scene's objects wake only when the whole scene is built.
    auto scrollRoot = Child(bar->transform(), "ScrollRoot", {0, kIconBarY, 0});
    auto scrollRootLayer = scrollRoot->AddComponent<VumoCore::Depth::Layer>();
    auto scroller = bar->AddComponent<View::Controls::WrappedScroller>();
    scroller->m_ScrollRootLayer = scrollRootLayer;
    scroller->m_DragTouchAreaObserver = drag->GetComponent<VumoTouch::TouchAreaObserver>();
    scroller->m_Camera = camera;
    scroller->m_ItemTemplate = item;
    scroller->m_ItemSpacing = 0.5f;
    scroller->m_SelectedItemScale = 1.25f;
    scroller->m_NoWrapAreaScreenEdgeInset = 0.3f;

    auto highlights = Child(viewObject->transform(), "Highlights");
    auto highlightLayer = highlights->AddComponent<VumoCore::Depth::Layer>();
    auto highlightArea = Child(viewObject->transform(), "HighlightArea", {0, kTileY, 0});
    auto highlightObserver = TouchBox(highlightArea, camera, {6.2f, 2.8f}, kTilePriority);

    auto parents = Child(viewObject->transform(), "ParentsButton", {-7.9f, 4.15f, 0});
    Art(parents->transform(), "PipkinMenu/ParentsButton", {0, 0, 0}, 0.9f);
    TouchBox(parents, camera, {0.55f, 0.55f}, kButtonPriority);
    auto parentsButton = parents->AddComponent<VumoParentsArea::ParentsAreaButtonController>();
    CrossAppBanner(viewObject->transform());

    auto view = viewObject->AddComponent<View::MenuView>();
    view->m_IconBarScroller = scroller;
    view->m_HighlightLayer = highlightLayer;
    view->m_HighlightTouchAreaObserver = highlightObserver;
    view->m_ParentsAreaButtonController = parentsButton;
    view->m_Camera = camera;
    auto sounds = Child(viewObject->transform(), "Sounds");
    view->m_AudioSet = sounds->AddComponent<VumoAudio::AudioSet>();
    Child(sounds->transform(), "IconTap")->AddComponent<VumoAudio::AudioSetElement>()->AudioClip = Sound("IconTap");
    view->SetEnabled(false); // its enable step wires the parts given above
    view->SetEnabled(true);

    // One module per game, in the project's order.
    auto library = engine::MakeRef<Modules::MenuModuleLibraryInfo>();
    std::vector<Modules::MenuModuleLibraryInfo::MenuModuleConfig> configs;
    auto options = PipkinApp::Project::ProjectOptions::CurrentProjectOptions();
    for (const auto& info : options ? options->AllContentInfo() : PipkinApp::Project::ContentInfoList()) {
        if (!info) continue;
        const std::string name = info->SubmoduleName();
        auto module = engine::MakeRef<Modules::ContentMenuModuleInfo>();
        module->SetName(name + "MenuModule");
        module->SetContentInfo(info);
        float rgb[3];
        MenuColours::Of(name.c_str(), rgb);
        module->ViewAssets().m_IconBackgroundColor = {rgb[0], rgb[1], rgb[2], 1};
        module->ViewAssets().SetIconTemplate(IconTemplate(templates->transform(), name));
        module->ViewAssets().SetHighlightTemplate(TileTemplate(templates->transform(), name, camera));
        module->ViewAssets().SetMusic(Sound(name));
        module->SetLocalizedContentName(MenuStrings::GameName(name));
        configs.emplace_back(module, Modules::MenuModuleLibraryInfo::ShippedVisibilityRule(name));
    }
    library->SetMenuModuleConfigs(std::move(configs));

    auto controller = root->AddComponent<MenuController>();
    controller->SetMenuView(view);
    controller->SetMenuModuleLibrary(library);
    sceneController->m_MenuController = controller;

    // The screen actions on the root, above the controller that hears of the screens; and the
    // developer page.
    auto store = root->AddComponent<MenuStoreController>();
    store->m_MenuController = controller;
    root->AddComponent<MenuDevUI>()->m_MenuController = controller;
}

} // namespace

void MenuColours::Of(const char* game, float rgb[3]) {
    rgb[0] = rgb[1] = rgb[2] = 1;
    for (const auto& g : kGames)
        if (std::strcmp(g.name, game) == 0) {
            rgb[0] = g.r;
            rgb[1] = g.g;
            rgb[2] = g.b;
        }
}

void RegisterMenuScene() {
    // A run that starts on the menu (a developer's start, a return after the title was skipped)
    // starts the app's services as the start-up scenes do; only the first request counts.
    MenuSceneController::InitializeServicesFunc() = [] {
        PipkinBundle::App::Services::PipkinBundleServicesManager::Instance()->InitializeServices();
    };
    MenuStrings::Register();
    // The placeholders of games not built yet show the names the menu gives them.
    PipkinApp::Scenes::SkinnyAppSceneController::GameNameFunc() = [](const std::string& submodule) {
        auto name = MenuStrings::GameName(submodule);
        return VumoLocalization::LocalizationUtil::GetString(name->Key(), name->DefaultValue());
    };
    TileFilm::Register();
    engine::SceneManager::RegisterScene(kMenuScene, &BuildMenu);
    engine::RuntimeInitialize::Register(engine::RuntimeInitializeLoadType::AfterSceneLoad,
                                        &MenuSceneController::SubscribeToProjectNavigator,
                                        "PipkinBundle.Menu.Scene.MenuSceneController");
}

// The menu is part of the app once its front door has run: the app's start-up registers it.
// Called by RegisterMenu() (menu/RegisterMenu.cpp).
void RegisterMenuWithAppStartup() { PipkinApp::AppStartup::AddPart(&RegisterMenuScene); }

} // namespace PipkinBundle::Menu::Scene
