// The photo button and the pooled photo frame. A tap flashes the screen white and hides the bar;
// the off-screen camera ("ScreenShotCamera") renders the main camera's view at 1024 x 1024, the
// logotype ("Textures/ScreenshotLogotype.psd") is blended in 20 pixels from the right and bottom
// edges, the picture goes to the device album, and the frame (the pool's "Photo") slides in over
// a darkened screen; a tap on it once it has settled slides it out and brings the bar back. Only
// one photo exists at a time, and only its texture stays alive.
//
// A logotype that does not load is left out; one larger than the picture is clipped to it. An
// album that does not take the picture is logged, and the frame still shows it.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <functional>
#include <vector>

namespace engine {
class Texture2D;
}
namespace GamesKit {
class TweenPosition;
}

namespace Tinkra::Scripts::GUI::MainScene {

class MainSceneMenu2;

class GAMES_INVENTIONS_API PhotoFrame : public engine::Component {
public:
    engine::Ref<engine::GameObject> photoPlane;
    engine::Ref<engine::GameObject> fadePlane;
    engine::Ref<GamesKit::TweenPosition> moveIn, moveOut;
    MainSceneMenu2* menu = nullptr;
    float targetFadeAlpha = 0.6f;
    float fadeSpeed = 1.0f;
    bool isDone = true;
    bool disablePress = false;

    void Flash();
    void Animate();
    void OnClick();

    void OnEnable() override;
    void OnDisable() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

    // The picture shown on the photo plane (its material's main texture); null when none.
    engine::Ref<engine::Texture2D> photo() const;
    void SetPhoto(const engine::Ref<engine::Texture2D>& picture);

private:
    engine::Routine FadeIn();
    engine::Routine FadeOut();
    engine::Routine WaitForSlideOut();
    void SetFadeColor(const engine::Color& c);
    engine::Color FadeColor() const;
    void DestroyPhoto();
};

class GAMES_INVENTIONS_API PhotoButton : public engine::Component {
public:
    static constexpr const char* kLogoPath = "Textures/ScreenshotLogotype.psd";
    static constexpr int kLogoMargin = 20;
    static constexpr float kDisableSeconds = 2.5f;

    MainSceneMenu2* menu = nullptr;
    engine::Ref<engine::GameObject> centerPanel;
    std::vector<engine::Color> logoColors;
    int logoWidth = 0, logoHeight = 0;
    engine::Ref<PhotoFrame> frame;
    float disableTime = 0.0f;
    bool isTakingScreenshot = false;
    engine::Ref<engine::GameObject> backButton;
    // Hands the picture to the album; the framework's camera roll (after the permission) by default.
    std::function<bool(const engine::Ref<engine::Texture2D>&)> saveToAlbum;

    // Blends the logotype (row by row from the bottom) into the picture's bottom-right corner,
    // `margin` pixels from the right and bottom edges; the part that falls outside is left out.
    static void StampLogo(engine::Texture2D& picture, const std::vector<engine::Color>& logo, int logoWidth,
                          int logoHeight, int margin = kLogoMargin);

    void OnClick();
    // The picture itself: the main camera's view at 1024 x 1024 from the off-screen camera
    // ("ScreenShotCamera"; blank without one), read back, stamped and handed to the album.
    engine::Ref<engine::Texture2D> MakePicture();
    // A block exploded: no photo for 2.5 s; nothing while a capture is under way.
    void DisableTemporarily();

    void Start() override;

private:
    // The bar hides the button during a photo and while the wheel is open: its routines run on the
    // bar's coordinator, which stays.
    engine::Component& Host();
    void SetColliderEnabled(bool on);
    void TakePhoto();
    engine::Routine Capture();
    engine::Routine ReEnable();
    engine::Coroutine m_Capture, m_ReEnable;
};

} // namespace Tinkra::Scripts::GUI::MainScene
