// PhotoButton: the editor's camera button on "Button_Photo" (its box collider is its touch area).
// A press shows the frame "Photo" and has it flash; at full white the off-screen camera
// ("ScreenShotCamera") renders 1024 x 1024, the pixels come back without waiting for the GPU, the
// logotype ("Textures/ScreenshotLogotype.psd") is blended into the lower right corner (28 pixels
// from the right edge, 20 above the bottom) and the picture goes onto the frame, which slides in;
// then the picture goes to the album through the camera roll, encoded and written off the main
// thread, atomically, and the frame may be dismissed. The button stays off until it is.
//
// A logotype that does not load leaves the photos without one; one larger than the picture is
// clipped to it. No picture (no camera, a read-back that failed) logs "ERROR! Screenshot texture is
// null!" and saves nothing.
#pragma once

#include "games/character_maker/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class RenderTexture;
class Texture2D;
} // namespace engine

namespace Dolbo {

class PhotoFrame;

class GAMES_CHARACTER_MAKER_API PhotoButton : public engine::Component {
public:
    static constexpr const char* kLogoPath = "Textures/ScreenshotLogotype.psd";
    static constexpr const char* kStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr int kLogoRight = 28, kLogoBottom = 20;
    static constexpr float kDisableSeconds = 2.5f;

    // The logotype's pixels, row by row from the bottom, and its size.
    std::vector<engine::Color> logoColors;
    int logoWidth = 0, logoHeight = 0;
    engine::Ref<engine::GameObject> photoFrame;
    engine::Ref<PhotoFrame> frame;
    // The last picture (RGB, no mipmaps), replaced by each new one.
    engine::Ref<engine::Texture2D> texture2;
    float disableTime = 0.0f;
    bool isTakingScreenshot = false;
    // The off-screen camera's picture (ScreenShotCamera::ReturnScreenshot on "ScreenShotCamera",
    // which the scenes hand in); the button owns and destroys what it returns. Unset: no picture.
    std::function<engine::Ref<engine::RenderTexture>()> returnScreenshot;

    // Blends the logotype into an image of `channels` bytes a pixel (bottom row first): logo pixel
    // (i, j) goes to (width - logoWidth - 28 + i, 20 + j), a x logo + (1 - a) x picture; what falls
    // outside the image is left out, and a logo of the wrong size does nothing.
    static void BlendLogo(std::vector<std::uint8_t>& pixels, int width, int height, int channels,
                          const std::vector<engine::Color>& logo, int logoWidth, int logoHeight);

    void Clicked();
    // The picture: the render, its read-back requested; the picture itself arrives a frame or two
    // later (pictureReady).
    void ActuallyTakeScreenshot();
    // Hands the picture to the album (after the storage permission was asked once).
    void SaveToAlbum();
    void DisableTemporarily();
    void StartAnimatingPhotoFrame();
    // False from a picture's render until its pixels are on texture2 (or failed).
    bool pictureReady() const { return !m_ReadingBack; }

    // The album's worker: photos handed to it and not yet in the album, and waiting for them.
    static int PendingAlbumWrites();
    static void FinishAlbumWrites();

    void Start() override;

private:
    engine::Routine AnimatePhotoFrame();
    engine::Routine CountDownDisable();
    void SetColliderEnabled(bool on);
    void PictureArrived(std::vector<std::uint8_t> rgba, int width, int height);
    bool m_ReadingBack = false;
};

// Registers the photo's components by name.
GAMES_CHARACTER_MAKER_API void RegisterPhoto();

} // namespace Dolbo
