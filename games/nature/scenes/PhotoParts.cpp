// The sky on every island camera, the photo camera, the camera tool's frame and hooks, the preview.
#include "games/nature/scenes/PhotoParts.h"

#include "games/nature/scenes/SceneParts.h"

#include "games/nature/camera/CameraFade.h"
#include "games/nature/camera/OverViewCameraController.h"
#include "games/nature/camera/ScreenShotCameraController.h"
#include "games/nature/camera/SkyboxRender.h"
#include "games/nature/camera/ZoomViewCameraController.h"
#include "games/nature/gui/Button.h"
#include "games/nature/gui/GuiAlignment.h"
#include "games/nature/gui/GuiController.h"
#include "games/nature/gui/PhotoPreview.h"
#include "games/nature/gui/PhotoTemplates.h"
#include "games/nature/tools/CameraTool.h"
#include "games/nature/world/CameraToolIndicator.h"
#include "games/nature/world/PlainSky.h"

#include "games/kit/screen/DeviceLockFilter.h"

#include "engine/core/GameObject.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace Feldra::Scenes {

namespace {

namespace Cam = Runtime::Camera;
namespace Gui = Runtime::Gui;
namespace Nat = Runtime::Nature;

// A dome of this radius scaled by 100 x a camera's far plane lies just inside that plane.
constexpr float kSkyRadius = 0.009f;

// Gives one camera its own sky drawer while the mesh and material stay shared, so a change to the
// material shows in every camera's sky. The drawer is returned for callers that still have to
// adjust it; the overview's caller uses it to pass on a vertical offset.
engine::Ref<Cam::SkyboxRender> AddSky(const engine::Ref<engine::GameObject>& cameraObject,
                                      const engine::Ref<engine::Mesh>& mesh, const engine::Ref<engine::Material>& mat) {
    auto sky = cameraObject->AddComponent<Cam::SkyboxRender>();
    sky->SkyboxMesh = mesh;
    sky->SkyboxMaterial = mat;
    return sky;
}

// Reads the photo filter from the game's art. The path serves twice, to find the text and as the
// name handed to the reader. When the text is missing GameArt logs a warning and the result is
// null, so the photo camera is then set up with no filter.
engine::Ref<GamesKit::Zuduze::DeviceLockFilter> HighresPhotoFilter() {
    const std::string path = "Filters/HighresPhoto.json";
    auto text = GameArt<engine::TextAsset>(path);
    return text ? GamesKit::Zuduze::ReadDeviceLockFilterText(text->bytesString(), path) : nullptr;
}

// Fills the hooks of the camera tool found on the zoom view's toolbar. The lambdas copy plain
// pointers and never touch the frame parameter, which is a local of AddPhotoParts and gone once
// that returns. The pointers own nothing, so the frame, the GUI controller and the photo camera
// must live as long as the hooks can be called.
void WireCameraTool(Gui::GuiController& gui, const Gui::CameraIndicatorParts& frame,
                    const engine::Ref<Cam::ScreenShotCameraController>& shots) {
    // Without a toolbar, or a camera tool on it, no hook is filled, but the parts built before
    // this call stay in place.
    if (!gui.ZoomInToolBarPrefab) return;
    auto camera = gui.ZoomInToolBarPrefab->GetComponent<Nat::CameraTool>();
    if (!camera) return;
    engine::GameObject* indicator = frame.indicator->gameObject().get();
    Gui::Button* button = frame.frameButton.get();
    Gui::GuiController* g = &gui;
    Cam::ScreenShotCameraController* s = shots.get();
    auto& h = camera->hooks;
    h.ShowIndicator = [indicator, button](bool shown) {
        indicator->SetActive(shown);
        if (shown) button->Enable();
        else button->Disable();
    };
    h.IndicatorReleased = [button] { return button->OnPressRelease(); };
    h.EnablePhotoPreview = [g] { g->EnablePhotoPreview(); };
    h.ShowPhotoPreview = [g] { g->ShowPhotoPreview(); };
    h.TakeScreenShot = [s](const engine::Ref<engine::Transform>& target) { s->TakeScreenShot(target); };
    // A fade that is already set is kept. Otherwise the GUI camera's is taken, which may be null.
    if (!camera->cameraFade)
        camera->cameraFade = gui.GuiCamera ? gui.GuiCamera->GetComponent<Cam::CameraFade>() : nullptr;
}

} // namespace

// Needs the overview, the zoom view and the GUI controller under root already. All three are
// looked up before anything is added, so if one is missing root is left as it was. Call it once
// per root, since a second call would add the skies, the cameras and the preview again.
void AddPhotoParts(const engine::Ref<engine::GameObject>& root) {
    auto overview = root->GetComponentInChildren<Cam::OverViewCameraController>(true);
    auto zoom = root->GetComponentInChildren<Cam::ZoomViewCameraController>(true);
    auto gui = root->GetComponentInChildren<Gui::GuiController>(true);
    if (!overview || !zoom || !gui) return;

    // The sky: one mesh and material for all, each camera drawing its own copy.
    Cam::SkyboxRender::RegisterShader();
    // With a far plane of 50 the dome is scaled by 5000, which gives a radius of 0.009 x 5000 =
    // 45, nine tenths of the way to the plane.
    auto mesh = PlainSky::MakeDome(kSkyRadius);
    // The shader is looked up by name, so it has to be registered first.
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find(Cam::SkyboxRender::kShaderName));
    material->SetName("Skybox");
    auto overviewSky = AddSky(overview->gameObject(), mesh, material);
    Cam::SkyboxRender* o = overviewSky.get();
    // The sky sits on the same object as the overview controller, so a plain pointer is enough and
    // the callback does not keep the sky alive. The zoom view's and the photo camera's skies get
    // no such offset.
    overview->OnSkyYOffset = [o](float y) { o->YOffset = y; };
    AddSky(zoom->gameObject(), mesh, material);
    auto skyCamera = AddPart(root, "SkyCamera");
    skyCamera->AddComponent<Cam::SkyboxCameraController>()->FollowCamera = overview->transform();

    // The photo camera: square, off-screen, copying the zoom view.
    auto shotObject = AddPart(root, "ScreenShotCamera");
    auto shotCamera = shotObject->AddComponent<engine::Camera>();
    shotCamera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    shotCamera->SetBackgroundColor(engine::Color(0.62f, 0.83f, 0.93f, 1.0f));
    AddSky(shotObject, mesh, material);
    // Added with no position, so it starts exactly at the photo camera and moves with it as its
    // child.
    auto focus = AddPart(shotObject, "DofTarget");
    auto shots = shotObject->AddComponent<Cam::ScreenShotCameraController>();
    shots->CopyCamera = zoom->GetComponent<engine::Camera>();
    shots->BlitShader = engine::Shader::Find("Hidden/BlitCopy");
    shots->dofTarget = focus->transform();
    shots->HighresPhoto = HighresPhotoFilter();
    // Runs when a logo is asked for, not while the scene is built; a missing logo is logged and
    // comes back null.
    shots->LoadLogo = [](const std::string& path) { return GameArt<engine::Texture2D>(path); };

    // The preview and the frame, in front of the GUI camera.
    auto guiObject = gui->gameObject();
    auto preview = Gui::BuildPhotoPreview(guiObject);
    preview->guiCam = gui->GuiCamera;
    auto frame = Gui::BuildCameraIndicator(guiObject);
    frame.indicator->guiCamera = gui->GuiCamera;
    // A plain pointer again: the frame's callback does not keep the preview alive.
    Gui::PhotoPreview* p = preview.get();
    frame.indicator->SetPhotoIndicator = [p](const engine::Ref<engine::Transform>& t) { p->SetToolIndicator(t); };
    // Comes after the frame and the photo camera because the hooks take their pointers here.
    WireCameraTool(*gui, frame, shots);
    // The camera button stands in the bottom-right corner of the zoom view.
    if (auto button = gui->CameraButtonPrefab; button && !button->GetComponent<Gui::GuiAlignment>()) {
        // Reached only when the button has no alignment yet, so one set up elsewhere is not
        // overwritten.
        auto corner = button->AddComponent<Gui::GuiAlignment>();
        corner->Alignment = Gui::GuiAlignmentPoint::BottomRight;
        corner->Anchor = Gui::GuiAlignmentPoint::BottomRight;
        // Negative x and positive y both lead inward from the bottom-right corner.
        corner->AlignmentOffset = {-0.2f, 0.2f};
        corner->InsetOnIphoneX = true;
        corner->Inset = {-132, 0};
    }
}

} // namespace Feldra::Scenes
