// The bar's objects and where they stand, the photo frame template, the swatch builder.
//
// [SECTION] Shared pieces
// [SECTION] Character row
// [SECTION] Paint button and colour wheel
// [SECTION] Photo
// [SECTION] Registration
#include "games/inventions/interface/MenuBar.h"

#include "games/inventions/characters/BallCharacter.h"
#include "games/inventions/interface/CharacterPanel.h"
#include "games/inventions/interface/ColorWheel.h"
#include "games/inventions/interface/MainSceneMenu2.h"
#include "games/inventions/interface/PhotoButton.h"
#include "games/inventions/kit/ColorFollowers.h"
#include "games/inventions/kit/FadeWidget.h"
#include "games/inventions/kit/InterfaceFades.h"
#include "games/inventions/kit/NotchFixers.h"
#include "games/inventions/kit/ScreenShape.h"
#include "games/inventions/kit/Visibility.h"

#include "games/kit/sprite_ui/TweenPosition.h"
#include "games/kit/sprite_ui/UIAtlas.h"
#include "games/kit/sprite_ui/UIButtonMessage.h"
#include "games/kit/sprite_ui/UICamera.h"
#include "games/kit/sprite_ui/UIPanel.h"
#include "games/kit/sprite_ui/UISprite.h"
#include "games/kit/sprite_ui/UITexture.h"

#include "engine/core/Debug.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Tinkra::Scripts::GUI::MainScene {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// [SECTION] Shared pieces ----------------------------------------------------------------------------

constexpr int kLayer = GamesKit::UICamera::kInterfaceLayer;
// Prefixed to each sprite name to form its resource path, as in "TinkraBar/Paint".
constexpr const char* kAtlasFolder = "TinkraBar";
constexpr float kButtonSize = 96.0f;

// Parents without keeping the world placement, so the position is read in the parent's units and a
// child of the bar's root takes on its scale. With a null parent the object stays unparented and
// the position is its world position.
Ref<GameObject> Node(const std::string& name, const Ref<GameObject>& parent, Vector3 at = {0, 0, 0}) {
    auto go = GameObject::Create(name);
    go->SetLayer(kLayer);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(at);
    return go;
}

// Loads each sprite by name and gathers those found into one atlas, hung on a child of the parent.
// A sprite that does not load costs a warning and is left out, and the rest of the bar is still
// built.
Ref<GamesKit::UIAtlas> BarAtlas(const Ref<GameObject>& parent, const std::vector<std::string>& names) {
    Ref<engine::SpriteAtlas> sprites;
    for (const auto& name : names) {
        auto sprite = engine::Resources::Load<engine::Sprite>(std::string(kAtlasFolder) + "/" + name);
        if (!sprite) {
            engine::Debug::LogWarning("Workshop art missing: " + std::string(kAtlasFolder) + "/" + name);
            continue;
        }
        // Made at the first sprite that loads, since the atlas needs that sprite's texture. If
        // none loads there is no sprite atlas, and the UIAtlas component is returned without one.
        if (!sprites) sprites = engine::MakeRef<engine::SpriteAtlas>(sprite->texture());
        sprites->AddSprite(name, sprite);
    }
    auto atlas = Node("BarAtlas", parent)->AddComponent<GamesKit::UIAtlas>();
    if (sprites) atlas->SetSpriteAtlas(sprites);
    return atlas;
}

// The size is applied as the object's scale, so anything parented to a picture would be scaled
// with it. That is why Button keeps its picture on a child.
Ref<GamesKit::UISprite> Picture(const std::string& name, const Ref<GameObject>& parent,
                                const Ref<GamesKit::UIAtlas>& atlas, const std::string& sprite, float size, int depth,
                                Vector3 at = {0, 0, 0}) {
    auto go = Node(name, parent, at);
    go->transform()->SetLocalScale({size, size, 1});
    auto s = go->AddComponent<GamesKit::UISprite>();
    s->SetAtlas(atlas);
    s->SetSpriteName(sprite);
    s->SetDepth(depth);
    return s;
}

// A round button: its box on the object, its picture on a child.
Ref<GameObject> Button(const std::string& name, const Ref<GameObject>& parent, const Ref<GamesKit::UIAtlas>& atlas,
                       const std::string& sprite, Vector3 at, int depth, float size = kButtonSize) {
    // This object keeps a scale of 1, so the box measures plain bar units. With the picture's
    // scale of 96 on the same object, a box of 96 would grow to 96 * 96 = 9216 units.
    auto go = Node(name, parent, at);
    go->AddComponent<engine::BoxCollider>()->SetSize({size, size, 1});
    Picture("Picture", go, atlas, sprite, size, depth);
    return go;
}

// A character outside the row order has no portrait of its own among BarSprites, so its button
// falls back to a fixed one.
std::string PortraitFor(const std::string& characterName) {
    const auto& order = RowOrder();
    return std::find(order.begin(), order.end(), characterName) != order.end() ? "Portrait" + characterName
                                                                               : "PortraitBallCharacter";
}

// Every sprite of the bar's atlas.
std::vector<std::string> BarSprites() {
    std::vector<std::string> names = {"ShowCharacters", "SelectedIndicator", "Paint",       "Photo",
                                      "Close",          "WheelBase",         "SwatchOuter", "SwatchInner",
                                      "WheelMarker",    "PhotoBorder"};
    // Portraits follow the row order, so a name added there also needs a sprite called "Portrait"
    // plus that name in the folder.
    for (const auto& name : RowOrder()) names.push_back("Portrait" + name);
    return names;
}

} // namespace

// Built on the first call and kept for the life of the program, so callers may hold the reference.
// The names are matched exactly against object names and also form the portrait names; renaming a
// character's object without changing its entry here moves it to the end of the row and costs it
// its portrait.
const std::vector<std::string>& RowOrder() {
    static const std::vector<std::string> order = {Characters::BallCharacter::kObjectName,
                                                   "BlockCharacter2",
                                                   "BlockManLegacy",
                                                   "PaintCharacter",
                                                   "StompCharacter",
                                                   "CraneCharacter",
                                                   "JumpMan",
                                                   "StretchMan"};
    return order;
}

std::vector<Ref<GameObject>> InRowOrder(std::vector<Ref<GameObject>> characters) {
    // Nulls go first because the ranking reads each object's name, and so does the loop in
    // BuildMenuBar that makes the buttons.
    characters.erase(std::remove(characters.begin(), characters.end(), nullptr), characters.end());
    const auto& order = RowOrder();
    // The rank is the name's index in the order, and an unknown name gets the order's size, here
    // 8. Characters named Other, JumpMan and PaintCharacter rank 8, 6 and 3, and so come out as
    // PaintCharacter, JumpMan, Other.
    auto rank = [&order](const Ref<GameObject>& go) {
        return static_cast<size_t>(std::find(order.begin(), order.end(), go->name()) - order.begin());
    };
    // The sort has to be stable: all unknown characters share one rank, and only stability keeps
    // them in the order they came in.
    std::stable_sort(characters.begin(), characters.end(),
                     [&rank](const Ref<GameObject>& a, const Ref<GameObject>& b) { return rank(a) < rank(b); });
    return characters;
}

// The coordinator is created before the parts, so each can be handed a pointer to it, and its own
// references are filled in as the parts come into being. The returned struct gives the caller the
// same objects, among them the three groups the level start reveals.
MenuBar BuildMenuBar(const MenuBarParts& parts) {
    MenuBar bar;
    // Held to at least 1, since a width of 0 would make the scale 0 and the half height below a
    // division by zero.
    const float width = static_cast<float>(std::max(1, engine::Screen::width()));
    const float height = static_cast<float>(std::max(1, engine::Screen::height()));
    const float scale = width / AutoScaleMainMenu::kDesignWidth;
    const float halfWidth = AutoScaleMainMenu::kDesignWidth / 2;
    // The bar's width is fixed at 1050 units, so only the visible height varies. A screen of 2100
    // by 1400 pixels gives a scale of 2 and a half height of 1400 / 2 / 2 = 350 units.
    const float halfHeight = height / scale / 2;

    // The bar's root over the interface camera's view, one unit = scale pixels (set again as it starts).
    bar.barRoot = Node("MainMenu2", parts.root);
    bar.barRoot->transform()->SetPosition({0, 1000, 0});
    bar.barRoot->transform()->SetLocalScale({scale, scale, 1});
    bar.barRoot->AddComponent<AutoScaleMainMenu>();
    bar.barRoot->AddComponent<GamesKit::UIPanel>();
    auto atlas = BarAtlas(bar.barRoot, BarSprites());
    bar.menu = bar.barRoot->AddComponent<MainSceneMenu2>();
    auto& menu = *bar.menu;
    menu.HUDNodes = parts.hudNodes;
    menu.backButton = parts.backButton;

    // [SECTION] Character row --------------------------------------------------------------------------
    // The row and the toggle stand on the screen's bottom edge; hidden, they wait below it.
    auto toggleHolder = Node("CharactersToggle", bar.barRoot, {0, -halfHeight, -20});
    auto panelObject = Node("CharacterPanel", bar.barRoot, {0, -halfHeight, -20});
    // A ratio of -0.5 of the height names the same bottom edge as the -halfHeight the two holders
    // were created at.
    for (const auto& bottom : {toggleHolder, panelObject}) {
        auto edge = bottom->AddComponent<Utilities::AndroidUIRelativePosition>();
        edge->positioningMode = Utilities::RelativePositionMode::RelativeToHeight;
        edge->positioningRatio = -0.5f;
    }
    bar.panel = panelObject->AddComponent<CharacterPanel>();
    bar.panel->menu = bar.menu.get();
    const auto characters = InRowOrder(parts.characters);
    // Buttons stand 110 units apart until the row would outgrow the 1050 units less a margin of
    // 40. Eight characters keep 110, as 1010 / 8 is 126.25; ten are drawn in to 1010 / 10 = 101.
    // The lower bound of 1 on the count avoids dividing by zero in a scene without characters.
    const float pitch = std::min(110.0f, (2 * halfWidth - 40) / std::max<float>(1, characters.size()));
    for (size_t i = 0; i < characters.size(); ++i) {
        // Centres the row on x = 0. With eight buttons at a pitch of 110 the first stands at (0 -
        // 3.5) * 110 = -385 and the last at 385.
        const float x = (static_cast<float>(i) - (static_cast<float>(characters.size()) - 1) / 2) * pitch;
        auto button = Button("Select" + characters[i]->name(), panelObject, atlas, PortraitFor(characters[i]->name()),
                             {x, SelectCharacterButton::kHiddenHeight, 0}, 12);
        auto select = button->AddComponent<SelectCharacterButton>();
        select->targetCharacter = characters[i];
        select->panel = bar.panel.get();
        bar.panel->characterButtons.push_back(button);
    }
    // Depth 13 and z -1 set the marker apart from the buttons, which use depth 12 and z 0.
    auto marker = Picture("SelectedIndicator", panelObject, atlas, "SelectedIndicator", 100, 13, {0, 0, -1});
    marker->gameObject()->AddComponent<SelectedIndicator>();
    marker->gameObject()->AddComponent<FadeInSprite>()->sprite = marker;
    marker->gameObject()->SetActive(false);
    bar.panel->indicator = marker->gameObject();

    auto toggleObject =
        Button("ShowCharacters", toggleHolder, atlas, "ShowCharacters", {0, ShowCharacters::kHiddenHeight, 0}, 12);
    bar.toggle = toggleObject->AddComponent<ShowCharacters>();
    bar.toggle->menu = bar.menu.get();
    bar.toggle->characterPanelHolder = panelObject;
    bar.toggle->startPositionY = 0;
    // Held back until the level start reveals it; it measures its resting height from here.
    bar.toggle->startDeactivated = false;
    toggleObject->transform()->SetLocalPosition({0, 60, 0});
    toggleObject->SetActive(false);
    // The button itself is what gets revealed, not its holder: the holder stays active and keeps
    // the button on the bottom edge.
    bar.characterMenuHolder = toggleObject;
    menu.charactersToggleButton = bar.toggle;
    menu.characterPanel = bar.panel;

    // [SECTION] Paint button and colour wheel -------------------------------------------------------------
    // The paint and photo buttons stand along the top edge beside the back button.
    const float top = halfHeight - 64;
    bar.colorMenuHolder = Node("ColorMenu", bar.barRoot, {0, 0, -20});
    // Stands at -525 + 190 = -335, and the photo button at -225. The 110 units between their
    // centres leave a gap of 14 between two 96-unit buttons.
    auto paint = Button("PaintButton", bar.colorMenuHolder, atlas, "Paint", {-halfWidth + 190, top, 0}, 12);
    paint->AddComponent<PaintButton>()->menu = bar.menu.get();
    // Clear of a notch on the left, as the back and photo buttons beside it; its face shows the
    // colour the machines build with.
    auto nudge = paint->AddComponent<ButtonNotchFixer>();
    nudge->direction = ButtonNotchFixer::Position::LEFT;
    nudge->offsetFactor = 0.6f;
    // Relies on the child name "Picture" that Button gives; the result is used without a test, so
    // the two names have to change together.
    auto tint = paint->transform()->Find("Picture")->gameObject()->AddComponent<Utilities::UpdateColor>();
    tint->shouldUpdateUISprite = true;
    tint->lerpTowardsColor = engine::Color::white();
    tint->lerpFactor = 0.35f;
    menu.colorWheelButton = paint;

    auto anchor = Node("ColorWheelAnchor", bar.barRoot, {0, 0, -30});
    auto wheelObject = Node("ColorWheel", anchor);
    // Taps anywhere on the screen reach the wheel while it is open: beyond its rings they close it.
    wheelObject->AddComponent<engine::BoxCollider>()->SetSize({4 * halfWidth, 4 * halfHeight, 1});
    // The wheel is layered by depth: base 20, swatches 22 as set in BuildSwatch, markers 24, close
    // button 26. A new piece has to fit into this order.
    Picture("WheelBase", wheelObject, atlas, "WheelBase", 300, 20, {0, 0, 0.1f});
    bar.wheel = wheelObject->AddComponent<ColorWheelInit>();
    auto& wheel = *bar.wheel;
    wheel.anchor = anchor;
    wheel.menu = bar.menu.get();
    wheel.perspectiveCam = parts.mainCamera;
    wheel.blockColorButton = paint;
    wheel.outerIndicator = Picture("OuterMarker", wheelObject, atlas, "WheelMarker", 40, 24)->gameObject();
    wheel.innerIndicator = Picture("InnerMarker", wheelObject, atlas, "WheelMarker", 34, 24)->gameObject();
    // Takes the very place of the paint button. The two do not meet, because the coordinator hides
    // one whenever it shows the other.
    auto close = Button("ColorWheelCloseButton", bar.barRoot, atlas, "Close", {-halfWidth + 190, top, -40}, 26);
    auto closeMessage = close->AddComponent<GamesKit::UIButtonMessage>();
    // The message goes to the bar's root because the coordinator sits there. The name must match
    // the one registered in RegisterInterface, as it is looked up by text and the compiler cannot
    // check it.
    closeMessage->target = bar.barRoot;
    closeMessage->functionName = "DidSelectColor";
    close->AddComponent<Utilities::FadeWidget>(); // fades in as the wheel opens
    close->SetActive(false);
    // The close button comes and goes with the wheel.
    auto closeWithWheel = bar.barRoot->AddComponent<VisibilitySyncer>();
    closeWithWheel->source = anchor;
    closeWithWheel->target = close;
    // Wheel and anchor are switched off separately, so opening takes both steps of ShowColorWheel:
    // activating the anchor and calling MakeActive on the wheel.
    wheelObject->SetActive(false);
    anchor->SetActive(false);
    menu.colorWheel = bar.wheel;
    menu.colorWheelAnchor = anchor;
    menu.colorWheelCloseButton = close;

    // [SECTION] Photo -----------------------------------------------------------------------------------
    bar.photoCenter = Node("PhotoCenterPanel", parts.root);
    bar.photoCenter->transform()->SetPosition({0, 1000, -60});
    bar.photoCenter->AddComponent<AutoScalePanelIgnoreSD>();
    bar.photoCenter->AddComponent<GamesKit::UIPanel>();
    bar.mainMenuHolder = Node("MainMenu", bar.barRoot, {0, 0, -20});
    auto photoObject = Button("PhotoButton", bar.mainMenuHolder, atlas, "Photo", {-halfWidth + 300, top, 0}, 12);
    bar.photo = photoObject->AddComponent<PhotoButton>();
    bar.photo->menu = bar.menu.get();
    bar.photo->centerPanel = bar.photoCenter;
    bar.photo->backButton = parts.backButton;
    menu.photoButton = photoObject;
    return bar;
}

// Builds the object that PhotoButton::TakePhoto takes from the pool under the name "Photo". The
// frame's menu is left unset, because TakePhoto assigns it for each photo.
Ref<GameObject> BuildPhotoTemplate(const Ref<GameObject>& holder) {
    auto photo = Node("Photo", holder);
    auto frame = photo->AddComponent<PhotoFrame>();
    // The whole screen takes the tap that closes the photo.
    photo->AddComponent<engine::BoxCollider>()->SetSize({4000, 4000, 1});
    // Each plane gets its own copy of the default material; setting a texture on the shared one
    // would change everything else drawn with it.
    auto material = [](const Ref<engine::Texture>& texture) {
        auto m = engine::MakeRef<engine::Material>(*engine::SpriteRenderer::defaultMaterial());
        m->SetMainTexture(texture);
        return m;
    };
    auto cover = Node("FadePlane", photo, {0, 0, 1});
    cover->transform()->SetLocalScale({4000, 4000, 1});
    auto coverTexture = cover->AddComponent<GamesKit::UITexture>();
    coverTexture->SetMaterial(material(engine::Texture2D::whiteTexture()));
    // Starts fully transparent. Flash turns it opaque white, and FadeIn then takes it to black at
    // the target alpha.
    coverTexture->SetColor({0, 0, 0, 0});
    coverTexture->SetDepth(200);
    frame->fadePlane = cover;

    // The picture in a cream border, sliding in from above the screen and out below it.
    auto picture = Node("Frame", photo, {0, 1000, 0});
    auto border = Node("Border", picture, {0, 0, 0.5f});
    // 424 against the picture's 400 leaves a border 12 units wide on each side. It lies behind the
    // picture by both z and depth.
    border->transform()->SetLocalScale({424, 424, 1});
    auto borderTexture = border->AddComponent<GamesKit::UITexture>();
    borderTexture->SetMaterial(material(engine::Texture2D::whiteTexture()));
    borderTexture->SetColor({0.99f, 0.95f, 0.86f, 1});
    borderTexture->SetDepth(210);
    auto plane = Node("PhotoPlane", picture);
    plane->transform()->SetLocalScale({400, 400, 1});
    auto planeTexture = plane->AddComponent<GamesKit::UITexture>();
    // No texture yet: SetPhoto puts one in for each photo, and OnDisable takes it out again.
    planeTexture->SetMaterial(material(nullptr));
    planeTexture->SetDepth(220);
    frame->photoPlane = plane;
    // Two tweens share one object, so PhotoFrame keeps both disabled until it wants one of them:
    // in from 1000 to 0 over half a second, out from 0 to -1000 in 0.4 s.
    frame->moveIn = picture->AddComponent<GamesKit::TweenPosition>();
    frame->moveIn->from = {0, 1000, 0};
    frame->moveIn->to = {0, 0, 0};
    frame->moveIn->duration = 0.5f;
    frame->moveIn->method = GamesKit::UITweenMethod::EaseOut;
    frame->moveOut = picture->AddComponent<GamesKit::TweenPosition>();
    frame->moveOut->from = {0, 0, 0};
    frame->moveOut->to = {0, -1000, 0};
    frame->moveOut->duration = 0.4f;
    frame->moveOut->method = GamesKit::UITweenMethod::EaseIn;
    frame->targetFadeAlpha = 0.6f;
    return photo;
}

// [SECTION] Registration -------------------------------------------------------------------------------

namespace {

// A wheel swatch: one sprite of the bar's atlas, which the wheel gives it.
Ref<GameObject> BuildSwatch(const nlohmann::json& params, engine::AssetImportContext&) {
    auto root = GameObject::Create(params.value("name", std::string("ColorWheelSwatch")));
    root->SetLayer(kLayer);
    root->transform()->SetLocalScale({params.value("width", 40.0f), params.value("height", 40.0f), 1});
    auto sprite = root->AddComponent<GamesKit::UISprite>();
    sprite->SetSpriteName(params.value("sprite", std::string("SwatchOuter")));
    sprite->SetDepth(22);
    return root;
}

} // namespace

// Has to run before the bar is used: the handlers are found by these names, and swatch templates
// are built through the registered builder. Several types share "OnClick", each entry binding its
// own type's method.
void RegisterInterface() {
    engine::TemplateRegistry::Register("Tinkra.ColorWheelSwatch", &BuildSwatch);
    engine::MessageTable::Register("OnClick", &SelectCharacterButton::OnClick);
    engine::MessageTable::Register("OnClick", &ShowCharacters::OnClick);
    engine::MessageTable::Register("OnClick", &PaintButton::OnClick);
    engine::MessageTable::Register("OnClick", &PhotoButton::OnClick);
    engine::MessageTable::Register("OnClick", &PhotoFrame::OnClick);
    engine::MessageTable::Register("OnPress", &ColorWheelInit::OnPress);
    engine::MessageTable::Register("OnDrag", &ColorWheelInit::OnDrag);
    engine::MessageTable::Register("DidSelectColor", &MainSceneMenu2::DidSelectColor);
}

} // namespace Tinkra::Scripts::GUI::MainScene
