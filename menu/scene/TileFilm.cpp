/*
 * Builds a tile's film part in code and registers the builder under the template name. Build makes
 * the root with the video player and film image, adds the still picture as a child, and only then
 * wires the video controller, which needs both images. The tile component goes on last, and its
 * OnAsyncSpawn finishes the work that depends on the parent.
 */
#include "menu/scene/TileFilm.h"

#include "menu/controls/ImageControls.h"
#include "menu/controls/MenuExtensions.h"
#include "menu/controls/VideoPlayerController.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"

#include <nlohmann/json.hpp>

namespace PipkinBundle::Menu::Scene {

using engine::GameObject;
using engine::Ref;

namespace {

// Anchors from 0 to 1 with a zero size delta make the rectangle follow its parent's size. The
// RectTransform is added here, so this is called once for each new object.
Ref<engine::RectTransform> Stretched(const Ref<GameObject>& go) {
    auto rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchors(engine::Vector2(0), engine::Vector2(1));
    rect->SetSizeDelta(engine::Vector2(0));
    return rect;
}

Ref<GameObject> Build(const nlohmann::json& params, engine::AssetImportContext&) {
    // A key that is absent gives an empty string, but a value of another JSON type makes value()
    // throw.
    const std::string film = params.value("film", "");
    const std::string still = params.value("still", "");
    auto root = GameObject::Create("TileFilm");
    Stretched(root);
    auto player = root->AddComponent<engine::VideoPlayer>();
    player->SetPlayOnAwake(false);
    player->SetLooping(false);
    auto video = root->AddComponent<engine::RawImage>();
    // Neither image takes raycasts, so a touch on the window is left to the tile behind it.
    video->SetRaycastTarget(false);
    auto stillObject = GameObject::Create("Still");
    // As a child of the object that draws the film, the still lies over it.
    Stretched(stillObject)->SetParent(root->transform(), false);
    auto stillImage = stillObject->AddComponent<engine::Image>();
    stillImage->SetRaycastTarget(false);
    Ref<engine::Sprite> sprite;
    // An empty path and a failed load end the same way: a warning, and a part built with no sprite
    // in its still image.
    if (!still.empty()) sprite = engine::Resources::Load<engine::Sprite>(still);
    if (sprite) stillImage->SetSprite(sprite);
    else engine::Debug::LogWarning("[Menu] The tile film's still " + still + " is not in the built-in resources.");
    stillObject->AddComponent<View::Controls::ImageScaler>()->m_Image = stillImage;
    auto controller = root->AddComponent<View::Controls::VideoPlayerController>();
    controller->m_VideoImage = video;
    controller->m_StillImage = stillImage;
    controller->m_VideoResourceGuid = film;
    controller->m_VideoWidth = TileFilm::kWidth;
    controller->m_VideoHeight = TileFilm::kHeight;
    root->AddComponent<TileFilm>();
    return root;
}

} // namespace

void TileFilm::OnAsyncSpawn() {
    // The layer can only be taken here, because Build makes the part before it has a parent.
    // Without one the part keeps its own layer.
    auto parent = transform()->parent();
    if (parent) Extensions::SceneObjectExtensions::SetLayer(gameObject(), parent->gameObject()->layer());
}

void TileFilm::Register() {
    // The check lets Register be called again without registering the builder a second time.
    if (!engine::TemplateRegistry::Has(kTemplateName)) engine::TemplateRegistry::Register(kTemplateName, &Build);
}

} // namespace PipkinBundle::Menu::Scene

// Called by RegisterMenu() (menu/RegisterMenu.cpp).
void RegisterTileFilm() { engine::TypeRegistry::Register<PipkinBundle::Menu::Scene::TileFilm>(); }
