// The editor's photo: the camera button "Button_Photo" in the bottom bar, at its right end, and the
// frame "Photo" over the whole interface (a full-screen fade plane and the picture in a cream
// border, which slides in from above and out below), built hidden so that the back key answers
// the editor until a photo is shown. The button's picture comes from "ScreenShotCamera".
#include "games/character_maker/scenes/GameScenes.h"

#include "games/character_maker/base/BodyParts.h"
#include "games/character_maker/editor/MenuIcons.h"
#include "games/character_maker/editor/UserInteraction.h"
#include "games/character_maker/flow/SceneFlow.h"
#include "games/character_maker/show/PhotoButton.h"
#include "games/character_maker/show/PhotoFrame.h"

#include "games/kit/scene/SceneBuilding.h"
#include "games/kit/sprite_ui/TweenPosition.h"
#include "games/kit/sprite_ui/UISprite.h"
#include "games/kit/sprite_ui/UITexture.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

#include <algorithm>

namespace Dolbo {

using engine::GameObject;
using engine::Ref;

namespace {

constexpr float kPhotoUiHalfHeight = 1024.0f;
constexpr float kPhotoButtonSize = 220.0f;
// The picture's side on screen and its border's, in interface units.
constexpr float kPictureSide = 880.0f, kBorderSide = 960.0f;
// Where the picture rests, a little above the middle, and where it comes from and goes to.
constexpr engine::Vector3 kFrameAbove{0.0f, 1700.0f, 0.0f}, kFrameShown{0.0f, 60.0f, 0.0f},
    kFrameBelow{0.0f, -1800.0f, 0.0f};

Ref<engine::Material> PhotoPlaneMaterial(const Ref<engine::Texture>& texture) {
    auto material = engine::MakeRef<engine::Material>(*engine::SpriteRenderer::defaultMaterial());
    material->SetMainTexture(texture);
    return material;
}

Ref<GamesKit::UITexture> PhotoPlane(const Ref<GameObject>& parent, const char* name, float side, int depth,
                                    const Ref<engine::Texture>& texture, engine::Color colour) {
    auto go = GamesKit::SceneBuilding::Child(parent, name);
    go->SetLayer(Layers::kUI);
    go->transform()->SetLocalScale({side, side, 1.0f});
    auto plane = go->AddComponent<GamesKit::UITexture>();
    plane->SetMaterial(PhotoPlaneMaterial(texture));
    plane->SetColor(colour);
    plane->SetDepth(depth);
    return plane;
}

Ref<engine::Texture2D> PhotoBorderTexture() {
    auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference("Textures/PhotoFrameBorder.png");
    auto border = reference ? VumoCore::Resources::ResourceReferenceLoader::Load<engine::Texture2D>(reference)
                                  ->assetAs<engine::Texture2D>()
                            : nullptr;
    return border ? border : engine::Texture2D::whiteTexture();
}

Ref<GamesKit::TweenPosition> PhotoSlide(const Ref<GameObject>& go, engine::Vector3 from, engine::Vector3 to,
                                        float seconds, GamesKit::UITweenMethod method) {
    auto tween = go->AddComponent<GamesKit::TweenPosition>();
    tween->from = from;
    tween->to = to;
    tween->duration = seconds;
    tween->method = method;
    tween->SetEnabled(false);
    return tween;
}

} // namespace

void BuildPhotoParts(const Ref<GameObject>& root, const Ref<GameObject>& ui) {
    auto controller = ui ? ui->GetComponent<UserInteraction>() : nullptr;
    if (!controller) return;

    // The button, at the right end of the bottom bar.
    auto bottom = ui->transform()->Find("Panel_Bottom");
    auto bar = bottom ? bottom->gameObject() : ui;
    const float aspect = static_cast<float>(std::max(1, engine::Screen::width())) /
                         static_cast<float>(std::max(1, engine::Screen::height()));
    auto button = GamesKit::SceneBuilding::Child(
        bar, "Button_Photo",
        {kPhotoUiHalfHeight * aspect - kPhotoButtonSize * 0.75f, -kPhotoUiHalfHeight + kPhotoButtonSize * 0.75f, 0.0f});
    button->SetLayer(Layers::kUI);
    button->transform()->SetLocalScale({kPhotoButtonSize, kPhotoButtonSize, 1.0f});
    auto picture = button->AddComponent<GamesKit::UISprite>();
    picture->SetAtlas(controller->guiPanelAtlas);
    picture->SetSpriteName("Button_Photo");
    button->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
    auto press = button->AddComponent<TFButtonMessage>();
    press->target = ui;
    press->functionName = "ButtonPhoto";
    auto photoButton = button->AddComponent<PhotoButton>();
    // The photo is of the character and its world: the interface (the flash's white among it) is
    // left out of the off-screen camera's picture.
    if (auto shot = root ? root->transform()->Find("ScreenShotCamera") : nullptr)
        if (auto camera = shot->gameObject()->GetComponent<engine::Camera>())
            camera->SetCullingMask(camera->cullingMask() & ~(1 << Layers::kUI));
    photoButton->returnScreenshot = [] {
        auto holder = GameObject::Find("ScreenShotCamera");
        auto camera = holder ? holder->GetComponent<ScreenShotCamera>() : nullptr;
        return camera ? camera->ReturnScreenshot() : Ref<engine::RenderTexture>();
    };

    // The frame: its origin at the screen's middle once the press has put it at (0, -1000, -500)
    // below its holder.
    auto holder = GamesKit::SceneBuilding::Child(ui, "PhotoHolder", {0.0f, 1000.0f, 500.0f});
    holder->SetLayer(Layers::kUI);
    auto photo = GamesKit::SceneBuilding::Child(holder, "Photo");
    photo->SetLayer(Layers::kUI);
    auto frame = photo->AddComponent<PhotoFrame>();
    // The whole screen takes the tap that dismisses the photo, in front of every other button.
    auto cover = photo->AddComponent<engine::BoxCollider>();
    cover->SetSize({4000.0f, 4000.0f, 1.0f});
    cover->SetCenter({0.0f, 0.0f, -2.0f});
    auto done = photo->AddComponent<TFButtonMessage>();
    done->target = ui;
    done->functionName = "ButtonPhotoDone";
    frame->fadePlane =
        PhotoPlane(photo, "FadePlane", 4000.0f, 300, engine::Texture2D::whiteTexture(), {0, 0, 0, 0})->gameObject();
    auto moving = GamesKit::SceneBuilding::Child(photo, "Frame", kFrameAbove);
    moving->SetLayer(Layers::kUI);
    moving->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 0.0f, -3.0f));
    PhotoPlane(moving, "Border", kBorderSide, 310, PhotoBorderTexture(), engine::Color::white());
    frame->photoPlane =
        PhotoPlane(moving, "PhotoPlane", kPictureSide, 320, nullptr, engine::Color::white())->gameObject();
    frame->moveIn = PhotoSlide(moving, kFrameAbove, kFrameShown, 0.5f, GamesKit::UITweenMethod::EaseOut);
    frame->moveOut = PhotoSlide(moving, kFrameShown, kFrameBelow, 0.4f, GamesKit::UITweenMethod::EaseIn);
    frame->targetFadeAlpha = 0.6f;

    // Hidden until a press: the controller's back key and the button know it without a search.
    photoButton->photoFrame = photo;
    controller->photoObj = photo;
    photo->SetActive(false);
    controller->hooks.photoClicked = [b = engine::WeakRef<PhotoButton>(photoButton)] {
        if (auto pb = b.Lock()) pb->Clicked();
    };
    controller->hooks.photoDone = [f = engine::WeakRef<PhotoFrame>(frame)] {
        if (auto pf = f.Lock()) pf->ReturnToGame();
    };
}

} // namespace Dolbo
