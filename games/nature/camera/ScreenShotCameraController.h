// ScreenShotCameraController: the photo camera. A photo is the view again, not the screen: its own
// camera is put where the camera on screen is, square, 0.65 of its field of view and shifted down
// by 0.15 in device coordinates, renders once (with its own sky) into a texture of the screen's
// height at up to twice that resolution (never past the device's largest texture), is copied down
// through pass 0 of the blit material, read back, stamped with the logo in its bottom-right corner
// and saved to the album (Screenshot::SaveScreenshot). The last photo is kept as LastScreenShot
// for the preview; a new photo drops the old reference only, so a print that still shows it keeps
// it. There is no depth-of-field effect on the photo: `dofTarget` is moved as the focus point all
// the same and the photo stays sharp.
#pragma once

#include "games/nature/Export.h"

#include "games/kit/behaviour/SingleBehaviour.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Material;
class RenderTexture;
class Shader;
class Texture2D;
class Transform;
} // namespace engine

namespace GamesKit::Zuduze {
class DeviceLockFilter;
}

namespace Feldra::Runtime::Camera {

class SkyboxRender;

class GAMES_NATURE_API ScreenShotCameraController
    : public GamesKit::Zuduze::SingleBehaviour<ScreenShotCameraController> {
public:
    static constexpr float kFovShare = 0.65f;
    static constexpr float kShift = -0.15f;

    engine::Ref<engine::Camera> CopyCamera;
    engine::Ref<engine::Shader> BlitShader;
    engine::Ref<engine::Transform> dofTarget;
    float RealFocalPoint = 5.6f;
    engine::Ref<GamesKit::Zuduze::DeviceLockFilter> HighresPhoto;
    engine::Ref<engine::Texture2D> LastScreenShot;
    // The scene's way to its logo pictures by scoped path (null when one is missing).
    std::function<engine::Ref<engine::Texture2D>(const std::string& scopedPath)> LoadLogo;

    void Start() override;
    void OnDestroy() override;

    // Drops the previous photo and takes a new one at the end of this frame, focused on `target`
    // (or RealFocalPoint ahead when null).
    void TakeScreenShot(const engine::Ref<engine::Transform>& target);
    // Places the photo camera like CopyCamera, with the photo's projection.
    void CloneCamera();

    // The photo's side in pixels, the render texture's scale and the logo read at start.
    int size() const { return m_Size; }
    int scale() const { return m_Scale; }
    const engine::Ref<engine::RenderTexture>& renderTexture() const { return m_Target; }
    int logoWidth() const { return m_LogoWidth; }
    int logoHeight() const { return m_LogoHeight; }
    bool Capturing() const { return m_Capturing; }

    // The render texture's scale: 2 for a high-end device, kept so that scale x height stays within
    // the largest texture.
    static int PhotoScale(bool highres, int height, int maxTextureSize);
    // The photo's projection for a camera of vertical field of view `fov` degrees: T(0, -0.15, 0) x
    // a perspective of 0.65 x fov, aspect 1.
    static engine::Matrix4x4 PhotoProjection(float fov, float nearPlane, float farPlane);

private:
    engine::Routine Capture(engine::Ref<engine::Transform> target);
    void LoadLogoPixels();
    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<SkyboxRender> m_Sky;
    engine::Ref<engine::RenderTexture> m_Target;
    engine::Ref<engine::Material> m_BlitMaterial;
    std::vector<engine::Color> m_LogoColors;
    int m_LogoWidth = 0, m_LogoHeight = 0;
    int m_Size = 0, m_Scale = 1;
    bool m_Started = false;
    bool m_Capturing = false;
};

// The album's end of a photo: asks once for the storage permission (not waiting for the answer)
// and hands the picture to the app's photo service, which keeps it only while saving is on.
class GAMES_NATURE_API Screenshot {
public:
    static constexpr const char* kPermission = "android.permission.WRITE_EXTERNAL_STORAGE";
    static void SaveScreenshot(const engine::Ref<engine::Texture2D>& texture);
};

} // namespace Feldra::Runtime::Camera
