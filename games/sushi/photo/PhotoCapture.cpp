// The photo's sequence, its captures, the time-scale ramp, the backdrop, the cameras and the button.
#include "games/sushi/photo/PhotoCapture.h"

#include "games/sushi/food/FoodFeedback.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/interface/AudioManager.h"
#include "games/sushi/stations/CameraManager.h"
#include "games/sushi/stations/KitchenStations.h"
#include "games/sushi/stations/StationDragging.h"
#include "games/sushi/stations/StationManager.h"

#include "games/kit/screen/ScreenSizeHandler.h"
#include "games/kit/screen/ViewportAnchors.h"

#include "framework/core/Utils/Permissions/AndroidPermissionUtil.h"
#include "framework/presentation/Photo/CameraRoll.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Maroki {

namespace {

constexpr int kDepthBits = 32;
// Applies between StartCapture and EndCapture; the setting found before the photo is put back
// afterwards.
constexpr int kPhotoAntiAliasing = 8;

// SetPlatingCameraFraming uses this to recognise bounds with no centre worth aiming at, so a
// centre at the origin is treated as missing.
bool NearZero(const engine::Vector3& v) {
    return Utils::Approximately(v.x, 0.0f) && Utils::Approximately(v.y, 0.0f) && Utils::Approximately(v.z, 0.0f);
}

// Packs red into the lowest byte and alpha into the highest, the order StampWatermark unpacks:
// opaque red becomes 0xFF0000FF. Each channel is widened before its shift, because an alpha of 128
// or more shifted by 24 does not fit a signed 32-bit int.
TextureBlitter::Pixels PixelsOf(const engine::Texture2D& texture) {
    TextureBlitter::Pixels p;
    p.width = texture.width();
    p.height = texture.height();
    const auto colours = texture.GetPixels32();
    p.rgba.reserve(colours.size());
    for (const auto& c : colours)
        p.rgba.push_back(static_cast<std::uint32_t>(c.r) | (static_cast<std::uint32_t>(c.g) << 8) |
                         (static_cast<std::uint32_t>(c.b) << 16) | (static_cast<std::uint32_t>(c.a) << 24));
    return p;
}

} // namespace

// [SECTION] Cameras and backdrop

void DynamicPhotoCamera::Init() { _initPosition = transform()->localPosition(); }

// Takes the share of the view the bounds fill in width and height. A width above 0.5 and a height
// above 0.8 each add their whole value, not just the excess: 0.6 and 0.7 give 0.6, while 0.6 and
// 0.9 give 1.5. The sum is then capped at maxMoveBack.
float DynamicPhotoCamera::MoveBackFor(float dx, float dy, float maxMoveBack) {
    const float a = dx > 0.5f ? dx : 0.0f;
    const float b = dy > 0.8f ? dy + a : a;
    return std::min(b, maxMoveBack);
}

void DynamicPhotoCamera::SetCameraFraming(const engine::Bounds& renderBounds) {
    auto t = transform();
    if (lookAtBoundsCenter) t->LookAt(renderBounds.center);
    if (!moveBackOnOutsideFraming || !_camera) return;
    // Measuring starts from the place Init stored, so the pull-back of an earlier photo neither
    // shrinks the measured size nor adds up from photo to photo.
    t->SetLocalPosition(_initPosition);
    // Two opposite corners of the bounds are projected into the view, where 1 is its full width or
    // height. Either corner may land left of or below the other, hence the absolute differences.
    const engine::Vector3 a = _camera->WorldToViewportPoint(renderBounds.center + renderBounds.extents);
    const engine::Vector3 b = _camera->WorldToViewportPoint(renderBounds.center - renderBounds.extents);
    const float dx = std::fabs(a.x - b.x), dy = std::fabs(a.y - b.y);
    if (!std::isfinite(dx) || !std::isfinite(dy)) return; // a degenerate view: stay where it was set
    const float back = MoveBackFor(dx, dy, maxMoveBackAmount);
    t->SetLocalPosition(_initPosition - moveBackAmount * back * t->forward());
}

void BackdropImage::Init() {
    _backdropObject = gameObject();
    _renderer = GetComponent<engine::MeshRenderer>();
    if (backdropMaterial) {
        // The renderer gets its own copy of the material, so changing the backdrop texture later
        // does not alter the authored material.
        _matInstance = engine::MakeRef<engine::Material>(*backdropMaterial);
        if (_renderer) _renderer->SetSharedMaterial(_matInstance);
    }
    const int count = static_cast<int>(backdropTextures.size());
    _backdropIndexes.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) _backdropIndexes[static_cast<size_t>(i)] = i;
    // Shuffles a list of indexes from the last place down, leaving the authored textures in their
    // order. Each texture appears once per round; with none or one the loop does not run.
    for (int i = count - 1; i > 0; --i)
        std::swap(_backdropIndexes[static_cast<size_t>(i)],
                  _backdropIndexes[static_cast<size_t>(engine::Random::Range(0, i + 1))]);
    NextBackdrop();
}

void BackdropImage::NextBackdrop() {
    const int count = static_cast<int>(backdropTextures.size());
    if (count == 0) return; // no backdrops authored: the backdrop stays plain
    // Wraps to the start after the last backdrop, keeping the same shuffled order: with three
    // textures, place 2 is followed by (2 + 1) % 3 = 0. The place advances even without a
    // material, since BackdropCapture asks for the current backdrop separately.
    _currentBackdropIndex = (_currentBackdropIndex + 1) % count;
    if (_matInstance) _matInstance->SetMainTexture(GetCurrentBackdrop());
}

void BackdropImage::Enable(bool enable) {
    if (_backdropObject) _backdropObject->SetActive(enable);
}

// Copies the followed pose at the moment of the call, shifted along its forward axis. It has to be
// called again after that transform moves, which is why SetPlatingCameraFraming calls it after
// framing the camera.
void BackdropImage::UpdateTransform() {
    if (!followTransform) return;
    transform()->SetPositionAndRotation(followTransform->position() + followDepthOffset * followTransform->forward(),
                                        followTransform->rotation());
}

// The current place picks an entry of the shuffled list, and that entry picks the texture. The
// check covers the shuffled list, so backdropTextures must not shrink after Init. A place outside
// the list gives null.
engine::Ref<engine::Texture> BackdropImage::GetCurrentBackdrop() const {
    if (_currentBackdropIndex < 0 || _currentBackdropIndex >= static_cast<int>(_backdropIndexes.size())) return nullptr;
    return backdropTextures[static_cast<size_t>(_backdropIndexes[static_cast<size_t>(_currentBackdropIndex)])];
}

// [SECTION] The polaroid's clips

std::vector<PolaroidAnimator::Clip> PolaroidAnimator::DefaultClips() {
    // Events must stand in rising time order, because Step walks them with a single index. The
    // scale stays at 0 until 0.2 s, so the polaroid is still hidden when the shadow and the photo
    // are taken, and reaches full size at 0.7 s.
    Clip capture{"Capture",
                 0.9f,
                 {{0.05f, "CaptureDropShadow"},
                  {0.1f, "CapturePhoto"},
                  {0.2f, "DarkOverlayStart"},
                  {0.9f, "SetReadyForPutAwayPhoto"}},
                 engine::AnimationCurve::EaseInOut(0.2f, 0.0f, 0.7f, 1.0f)};
    // The picture has shrunk to nothing at 0.45 s, just before touches are given back at 0.5 s.
    Clip putAway{
        "PutAway", 0.5f, {{0.5f, "AllowTouchesAgain"}}, engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 0.45f, 0.0f)};
    return {capture, putAway};
}

// The pointer refers into clips and holds only while that list is unchanged. If two clips share a
// name, the first is found.
const PolaroidAnimator::Clip* PolaroidAnimator::Find(const std::string& name) const {
    for (const auto& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

// False means nothing was started and the clip already playing goes on; the controller relies on
// this to run the events itself.
bool PolaroidAnimator::Play(const std::string& clip) {
    const Clip* c = Find(clip);
    if (!c) {
        engine::Debug::LogError("[PolaroidAnimator] No clip \"" + clip + "\"");
        return false;
    }
    if (c->length <= 0.0f) engine::Debug::LogWarning("[PolaroidAnimator] Clip \"" + clip + "\" lasts 0 s");
    _playing = clip;
    _time = 0.0f;
    _nextEvent = 0;
    // A step of zero applies the first scale at once and fires events due at time 0 before Play
    // returns. A clip of zero length fires all its events here, so callers must have their state
    // ready before calling.
    Step(0.0f);
    return true;
}

void PolaroidAnimator::Step(float unscaledDelta) {
    const Clip* c = Find(_playing);
    if (!c) return;
    // A negative or non-finite delta adds no time, so the clip can neither run backwards nor get
    // stuck on a NaN.
    if (std::isfinite(unscaledDelta) && unscaledDelta > 0.0f) _time += unscaledDelta;
    const float length = std::max(c->length, 0.0f);
    const float t = std::min(_time, length);
    if (polaroid) {
        // A clip without scale keys shows the picture at full size. At 0.001 or less the object is
        // switched off, and the scale written is held at 0.001 so it never becomes zero.
        const float s = c->scale.keyCount() > 0 ? std::clamp(c->scale.Evaluate(t), 0.0f, 1.0f) : 1.0f;
        polaroid->gameObject()->SetActive(s > 0.001f);
        polaroid->SetLocalScale(engine::Vector3(std::max(s, 0.001f)));
    }
    // An event may start another clip: the loop stops once this clip is no longer the one playing.
    const std::string playing = _playing;
    // One long step catches up on every event it passed, in order: going from 0.05 to 0.35 s fires
    // those at 0.1 and 0.2. After the last event the index stays past the end, so later steps just
    // hold the final scale.
    while (_playing == playing && _nextEvent < c->events.size() &&
           (c->events[_nextEvent].time <= _time || length <= 0.0f)) {
        // The name is copied and the index moved on before the callback runs. The callback may
        // call Play, which resets the index to 0; advancing it afterwards would skip the new
        // clip's first event.
        const std::string name = c->events[_nextEvent++].name;
        if (onEvent) onEvent(name);
    }
}

// Unscaled time is needed because DarkOverlayStart sends the game's time scale to 0. On scaled
// time the clip would stall before SetReadyForPutAwayPhoto and the photo could not be dismissed.
void PolaroidAnimator::Update() { Step(engine::Time::unscaledDeltaTime()); }

// [SECTION] The controller

engine::Vector2Int PhotoCaptureController::WatermarkPlace(int pictureWidth, int watermarkWidth, int borderX,
                                                          int borderY) {
    // Measures from the right edge: a picture 1000 wide with a mark 200 wide and a border of 20
    // puts the mark at x = 780.
    return {pictureWidth - watermarkWidth - borderX, borderY};
}

// Linear from -80 at scale 0 to 0 at scale 1, so 0.5 gives -40. Scales above 1 are held at 0; the
// lower end relies on StepTimeScale never going below 0.
float PhotoCaptureController::MixerVolumeAt(float scale) { return std::min(scale, 1.0f) * 80.0f - 80.0f; }

void PhotoCaptureController::Awake() {
    // One texture serves every photo. Whoever receives it through savePicture sees it overwritten
    // by the next capture.
    _screenshot =
        engine::MakeRef<engine::Texture2D>(ScreenshotWidth, ScreenshotHeight, engine::TextureFormat::RGB24, false);
    // A saver set before Awake is kept; the camera roll is the default.
    if (!savePicture)
        savePicture = [](const engine::Ref<engine::Texture2D>& picture) { VumoPhoto::CameraRoll::Save(picture); };
    // The callback holds a bare pointer to this controller, so OnDestroy has to clear it before
    // the animator can fire again.
    if (_animator) _animator->onEvent = [this](const std::string& name) { OnAnimationEvent(name); };
}

void PhotoCaptureController::Start() {
    _isTakingPhoto = _isPresentingPhoto = false;
    _stationManager = stationManager;
    _trayManager = trayManager;
    // Null when the station is absent or of another type, so every later use checks it.
    _platingStation = _stationManager
                          ? dynamic_cast<PlatingStation*>(_stationManager->GetStation(StationType::PlatePresentation))
                          : nullptr;
    if (_platingCaptureCamera) _platingCaptureCamera->Init();
    if (_backdropImage) _backdropImage->Init();
}

void PhotoCaptureController::OnDestroy() {
    // The delegate is built anew from the same object and method, which is how the one added in
    // TakePhotoFromButton is identified for removal.
    if (_touchRegistered && touchManager)
        touchManager->RemoveTouchDelegate(DedozaZazad::OnTouchDelegate(this, &PhotoCaptureController::OnTouch));
    _touchRegistered = false;
    if (_animator) _animator->onEvent = nullptr;
    // The time scale is global and outlives this object: destroyed in mid-photo, it would leave
    // the game slowed or frozen.
    if (_currentTimeScale < 1.0f) engine::Time::SetTimeScale(1.0f);
}

// Compares the camera chosen when the button was pressed, not the present station, so one sequence
// keeps to one kind of capture. With no camera chosen the answer is false and the plain capture
// runs.
bool PhotoCaptureController::IsPlatingCapture() const {
    return _platingCaptureCamera && _currentCaptureCamera &&
           _currentCaptureCamera == _platingCaptureCamera->GetCamera();
}

// These strings must match the event names in the clips. An unknown one is logged and otherwise
// ignored.
void PhotoCaptureController::OnAnimationEvent(const std::string& name) {
    if (name == "CaptureDropShadow") CaptureDropShadow();
    else if (name == "CapturePhoto") CapturePhoto();
    else if (name == "DarkOverlayStart") DarkOverlayStart();
    else if (name == "SetReadyForPutAwayPhoto") SetReadyForPutAwayPhoto();
    else if (name == "AllowTouchesAgain") AllowTouchesAgain();
    else engine::Debug::LogWarning("[PhotoCaptureController] Unknown event \"" + name + "\"");
}

void PhotoCaptureController::TakePhotoFromButton() {
    // _isPresentingPhoto stays set until AllowTouchesAgain, so a second press is refused during
    // the capture, while the photo is shown and while it is being put away.
    if (_isPresentingPhoto || _isTakingPhoto) return;
    const bool plating = _stationManager && _stationManager->type() == StationType::PlatePresentation;
    _currentCaptureCamera = plating ? (_platingCaptureCamera ? _platingCaptureCamera->GetCamera() : nullptr)
                                    : (_servingCaptureCamera ? _servingCaptureCamera->GetCamera() : nullptr);
    if (touchManager) {
        // Touches stay off until SetReadyForPutAwayPhoto turns them on again. By then this handler
        // is registered at the top priority, so the first touches after that come here.
        touchManager->Deactivate();
        touchManager->AddTouchDelegate(DedozaZazad::OnTouchDelegate(this, &PhotoCaptureController::OnTouch),
                                       STTouchPriority::MAX);
        _touchRegistered = true;
    }
    _isTakingPhoto = _isPresentingPhoto = true;
    if (_trayManager && _trayManager->_trashModeActive) _trayManager->SetTrashModeActive(false);
    AudioManager::PlayEffect(cameraFlashSound, 0.0f);
    if (!_animator || !_animator->Play("Capture")) {
        // Without the clip the sequence still runs its events, so the game never stays frozen.
        for (const char* e : {"CaptureDropShadow", "CapturePhoto", "DarkOverlayStart", "SetReadyForPutAwayPhoto"})
            OnAnimationEvent(e);
    }
}

// Must be paired with EndCapture, which undoes the camera, quality and station changes. The old
// anti-aliasing is read before it is overwritten, so a second StartCapture in between would lose
// it.
void PhotoCaptureController::StartCapture(const engine::Ref<engine::Camera>& camera) {
    _defaultAntiAliasing = engine::QualitySettings::antiAliasing();
    engine::QualitySettings::SetAntiAliasing(kPhotoAntiAliasing);
    if (auto* cameras = CameraManager::Instance()) cameras->SetPhotoCamera(camera);
    if (_platingStation) _platingStation->SetForPhoto();
    // Shadows are updated after the station has been arranged for the photo, so they match what
    // will be rendered.
    if (auto* shadows = ShadowManager::Instance()) shadows->UpdateShadows();
    ++_photosTaken;
    if (logPhotoTaken) logPhotoTaken();
}

void PhotoCaptureController::EndCapture() {
    if (auto* cameras = CameraManager::Instance()) cameras->SetPhotoCamera(nullptr);
    engine::QualitySettings::SetAntiAliasing(_defaultAntiAliasing);
    if (_platingStation) _platingStation->UnsetForPhoto();
    // Clearing the state makes one request give one photo; otherwise Update would capture again on
    // every frame.
    _photoState = PhotoState::None;
}

// ReadPixels copies from the active render target, so the target is made active first and must not
// be released until this returns. The watermark goes on before saving, so the saved picture
// carries it.
void PhotoCaptureController::ReadStampSave(const engine::Ref<engine::RenderTexture>& target) {
    engine::RenderTexture::SetActive(target);
    _screenshot->ReadPixels(engine::Rect(0, 0, ScreenshotWidth, ScreenshotHeight), 0, 0, false);
    engine::RenderTexture::SetActive(nullptr);
    _screenshot->Apply(false);
    StampWatermark();
    Save();
    engine::Debug::Log(kSavingLog);
}

void PhotoCaptureController::PlainCapture(const engine::Ref<engine::Camera>& camera) {
    StartCapture(camera);
    auto target = engine::RenderTexture::GetTemporary(ScreenshotWidth, ScreenshotHeight, kDepthBits);
    if (camera) {
        camera->SetTargetTexture(target);
        camera->Render();
        // The camera is detached before the temporary target is released; otherwise it would keep
        // drawing into a texture that may be handed to someone else.
        camera->SetTargetTexture(nullptr);
    } else {
        engine::Debug::LogWarning("[PhotoCaptureController] No capture camera: the photo is blank");
    }
    ReadStampSave(target);
    engine::RenderTexture::ReleaseTemporary(target);
    EndCapture();
}

// Builds the picture in layers on one target: the background camera, then the shadow blended with
// the backdrop, then the capture camera. The order matters, since each pass draws over what is
// already there.
void PhotoCaptureController::BackdropCapture() {
    StartCapture(_currentCaptureCamera);
    auto target = engine::RenderTexture::GetTemporary(ScreenshotWidth, ScreenshotHeight, kDepthBits);
    // CaptureDropShadow does the framing itself, so this covers a photo reached without a shadow
    // pass.
    if (!_didCaptureDropShadow) {
        SetPlatingCameraFraming();
        if (_backdropImage) _backdropImage->UpdateTransform();
    }
    engine::RenderTexture::SetActive(target);
    if (_platingCaptureBackgroundCamera) {
        _platingCaptureBackgroundCamera->SetTargetTexture(target);
        _platingCaptureBackgroundCamera->Render();
        _platingCaptureBackgroundCamera->SetTargetTexture(nullptr);
    }
    if (_didCaptureDropShadow && _shadowTex && _dropShadowBlitMaterial) {
        _dropShadowBlitMaterial->SetTexture("_BackgroundTex", _backdropImage ? _backdropImage->GetCurrentBackdrop()
                                                                             : engine::Ref<engine::Texture>());
        engine::Graphics::Blit(_shadowTex, target, _dropShadowBlitMaterial);
        // Clears the slot so the material does not hold on to the backdrop texture between photos.
        _dropShadowBlitMaterial->SetTexture("_BackgroundTex", engine::Ref<engine::Texture>());
    }
    if (_currentCaptureCamera) {
        _currentCaptureCamera->SetTargetTexture(target);
        _currentCaptureCamera->Render();
        _currentCaptureCamera->SetTargetTexture(nullptr);
    }
    ReadStampSave(target);
    engine::RenderTexture::ReleaseTemporary(target);
    EndCapture();
}

void PhotoCaptureController::SetPlatingCameraFraming() {
    engine::Bounds bounds;
    if (_platingStation) bounds = _platingStation->GetFoodBoundsForCamera();
    // Without a usable food centre the camera aims at the turntable's plate, or failing that at
    // the station itself. The extents are left as they were.
    if (NearZero(bounds.center)) {
        if (turntablePlatePosition) bounds.center = turntablePlatePosition();
        else if (_platingStation) bounds.center = _platingStation->transform()->position();
    }
    if (_platingCaptureCamera) _platingCaptureCamera->SetCameraFraming(bounds);
    if (_backdropImage) {
        // The backdrop is placed after the camera has been framed, and stays visible until
        // DarkOverlayStart hides it.
        _backdropImage->UpdateTransform();
        _backdropImage->Enable(true);
    }
}

void PhotoCaptureController::StampWatermark() {
    if (!_watermarkTexture || !_screenshot) return;
    TextureBlitter::Pixels picture = PixelsOf(*_screenshot);
    const TextureBlitter::Pixels mark = PixelsOf(*_watermarkTexture);
    const auto at = WatermarkPlace(picture.width, mark.width, LogoBorderX, LogoBorderY);
    TextureBlitter::Blit(picture, mark, at.x, at.y, true);
    std::vector<engine::Color32> colours;
    colours.reserve(picture.rgba.size());
    // Unpacks in the byte order of PixelsOf and sets alpha to 255, so the photo is opaque whatever
    // alpha the blend left.
    for (std::uint32_t p : picture.rgba)
        colours.push_back({static_cast<std::uint8_t>(p & 0xFF), static_cast<std::uint8_t>((p >> 8) & 0xFF),
                           static_cast<std::uint8_t>((p >> 16) & 0xFF), 255});
    _screenshot->SetPixels32(colours);
    _screenshot->Apply(false);
}

void PhotoCaptureController::Save() {
    using VumoUtils::AndroidPermissionUtil;
    // The permission is requested the first time only. The answer is not waited for: its callback
    // is empty and the picture goes to savePicture right away.
    if (!AndroidPermissionUtil::HasAskedForPermission(kStoragePermission)) {
        engine::Debug::Log(std::string("[PhotoCaptureController] Storage permission granted: ") +
                           (AndroidPermissionUtil::IsPermissionGranted(kStoragePermission) ? "yes" : "no"));
        AndroidPermissionUtil::AskForPermission(kStoragePermission, [](bool) {});
    }
    if (savePicture) savePicture(_screenshot);
}

void PhotoCaptureController::CaptureDropShadow() {
    // The serving photo uses PlainCapture, which has no use for a shadow picture.
    if (!IsPlatingCapture()) return;
    auto* cameras = CameraManager::Instance();
    if (cameras) cameras->SetPhotoCamera(_platingCaptureDropShadowCamera);
    // This is undone by the EndCapture of the photo that follows, not at the end of this pass.
    if (_platingStation) _platingStation->SetForPhoto();
    if (auto* shadows = ShadowManager::Instance()) shadows->UpdateShadows();
    SetPlatingCameraFraming();
    auto target = engine::RenderTexture::GetTemporary(ScreenshotWidth, ScreenshotHeight, kDepthBits);
    if (auto cam = _platingCaptureDropShadowCamera) {
        // A temporary target holds whatever it last held: the pass clears it whole to transparent
        // red, so only this pass's silhouettes reach the shadow picture.
        cam->SetClearFlags(engine::CameraClearFlags::SolidColor);
        cam->SetBackgroundColor({1.0f, 0.0f, 0.0f, 0.0f});
        cam->SetTargetTexture(target);
        if (_dropShadowPostProcessShader) cam->SetReplacementShader(_dropShadowPostProcessShader, ~0);
        // The colour is global to all shaders, so it is set just for this render and removed
        // straight after, keeping it out of other draws.
        engine::ShaderGlobals::SetColor("_Color", dropShadowColor);
        cam->Render();
        engine::ShaderGlobals::Remove("_Color");
        cam->ResetReplacementShader();
    }
    // One picture of the shadow, made once and redrawn by every later pass.
    if (!_shadowTex || _shadowTex->width() != target->width() || _shadowTex->height() != target->height())
        _shadowTex =
            engine::MakeRef<engine::Texture2D>(target->width(), target->height(), engine::TextureFormat::ARGB32, false);
    // The shadow is copied into a texture of its own because the temporary target is released
    // below, while BackdropCapture needs the picture later.
    engine::RenderTexture::SetActive(target);
    _shadowTex->ReadPixels(
        engine::Rect(0, 0, static_cast<float>(target->width()), static_cast<float>(target->height())), 0, 0, false);
    engine::RenderTexture::SetActive(nullptr);
    _shadowTex->Apply(false);
    if (_platingCaptureDropShadowCamera) _platingCaptureDropShadowCamera->SetTargetTexture(nullptr);
    engine::RenderTexture::ReleaseTemporary(target);
    if (cameras) cameras->SetPhotoCamera(nullptr);
    // Tells BackdropCapture that the framing is done and that there is a shadow picture to blend.
    _didCaptureDropShadow = true;
}

// Only files the request; Update does the rendering. In the clip this comes 0.05 s after the
// shadow pass, so the shadow picture is already there.
void PhotoCaptureController::CapturePhoto() { _photoState = PhotoState::TakePhoto; }

void PhotoCaptureController::DarkOverlayStart() {
    // Sets the goal only; StepTimeScale moves towards it frame by frame.
    _timeScaleTarget = 0.0f;
    if (setMusicMasterVolume) setMusicMasterVolume(0.5f * restaurantMusicVolume, 4.0f);
    AudioManager::PlayEffect(polaroidBigAppearSound, 0.0f);
    if (_backdropImage) {
        // Picks the backdrop for the next photo. The clip puts this 0.1 s after CapturePhoto
        // because it replaces the texture the current photo reads.
        _backdropImage->NextBackdrop();
        _backdropImage->Enable(false);
    }
}

void PhotoCaptureController::SetReadyForPutAwayPhoto() {
    if (touchManager) touchManager->Reactivate();
    // Until this is set, OnTouch claims touches but a release does not dismiss the photo.
    _canPutPhotoAway = true;
}

void PhotoCaptureController::DismissPhoto() {
    if (!_canPutPhotoAway) return;
    // Cleared at once, so a second release while the photo is being put away does not start it
    // again.
    _canPutPhotoAway = false;
    AudioManager::PlayEffect(polaroidBigRemoveSound, 0.0f);
    const StationType at = _stationManager ? _stationManager->type() : StationType::None;
    if ((at == StationType::Serving || at == StationType::PlatePresentation) && photoButtonAppearDelayed)
        photoButtonAppearDelayed(1.0f);
    _timeScaleTarget = 1.0f;
    if (setMusicMasterVolume) setMusicMasterVolume(restaurantMusicVolume, 10.0f);
    // The clip ends with AllowTouchesAgain; if it cannot play, the call is made directly so the
    // touch handler is not left in place.
    if (!_animator || !_animator->Play("PutAway")) AllowTouchesAgain();
}

// Closes the sequence. Clearing both flags is what lets TakePhotoFromButton accept the next press.
void PhotoCaptureController::AllowTouchesAgain() {
    if (_touchRegistered && touchManager)
        touchManager->RemoveTouchDelegate(DedozaZazad::OnTouchDelegate(this, &PhotoCaptureController::OnTouch));
    _touchRegistered = false;
    _isTakingPhoto = _isPresentingPhoto = false;
}

void PhotoCaptureController::OnTouch(const STTouchList& touches) {
    // Every touch of the frame is claimed here, first of all, so none reaches below; a finger's
    // release counts though this handler claimed its press.
    if (_canPutPhotoAway && DedozaZazad::FilterTouch(touches, STTouchState::Release, true)) DismissPhoto();
    for (const auto& t : touches)
        if (t) t->Used = true;
}

// Moves linearly towards the target: with a duration to zero of 0.5 s, a step of 0.1 s takes 1 to
// 0.8. The limits are 0 and 1, not the target, so targets must be 0 or 1; one in between would be
// overshot. A duration of zero or less jumps straight there.
bool PhotoCaptureController::StepTimeScale(float dt) {
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    const float before = _currentTimeScale;
    if (_currentTimeScale < _timeScaleTarget)
        _currentTimeScale =
            timeScaleDurationToOne > 0.0f ? std::min(_currentTimeScale + dt / timeScaleDurationToOne, 1.0f) : 1.0f;
    else if (_currentTimeScale > _timeScaleTarget)
        _currentTimeScale =
            timeScaleDurationToZero > 0.0f ? std::max(_currentTimeScale - dt / timeScaleDurationToZero, 0.0f) : 0.0f;
    // With no change, neither the global time scale nor the mixer is written, so a value set
    // elsewhere survives while the ramp is at rest.
    if (_currentTimeScale == before) return false;
    engine::Time::SetTimeScale(_currentTimeScale);
    if (_audioMixer) {
        _audioMixer->SetFloat(_audioMixerGroupPitchName, _currentTimeScale);
        _audioMixer->SetFloat(_audioMixerGroupVolumeName, MixerVolumeAt(_currentTimeScale));
    }
    return true;
}

void PhotoCaptureController::Update() {
    // Runs before the early return because the ramp must go on when no photo is pending. It uses
    // unscaled time, since at scale 0 the scaled delta is zero and the game could never speed up
    // again.
    StepTimeScale(engine::Time::unscaledDeltaTime());
    if (_photoState != PhotoState::TakePhoto) return;
    if (IsPlatingCapture()) BackdropCapture();
    else PlainCapture(_currentCaptureCamera);
    if (_photoMaterial) _photoMaterial->SetMainTexture(_screenshot);
}

// [SECTION] The button

void PhotoButton::Setup() {
    UiAnimationCurveButton::Setup();
    // This is the base Tick offsets from, so it has to be taken while the button stands at its
    // closed place.
    _trayClosedPosition = transform()->position();
    GamesKit::ScreenSizeHandler::onAspectRatioChange().Add(this, &PhotoButton::OnAspectRatioChange);
}

void PhotoButton::Unsetup() {
    UiAnimationCurveButton::Unsetup();
    GamesKit::ScreenSizeHandler::onAspectRatioChange().Remove(this, &PhotoButton::OnAspectRatioChange);
}

void PhotoButton::OnAspectRatioChange() {
    // The anchor corrects the position first; recorded the other way round, the base would belong
    // to the old screen shape.
    if (auto anchor = GetComponent<GamesKit::ViewportAnchor>()) anchor->CorrectPosition();
    _trayClosedPosition = transform()->position();
}

void PhotoButton::Tick() {
    UiAnimationCurveButton::Tick();
    const float open = trayManager ? trayManager->_trayOpenAmount : 0.0f;
    // Without curve keys the tray's open amount is used as it is. Held within 0..1, the button
    // never leaves the stretch between its closed place and the full offset.
    const float t =
        std::clamp(trayOpenOffsetCurve.keyCount() > 0 ? trayOpenOffsetCurve.Evaluate(open) : open, 0.0f, 1.0f);
    // Computed from the closed position each time, so the offset does not add up over ticks: with
    // t = 0.5 the button stands half of trayOpenOffset away.
    transform()->SetPosition(_trayClosedPosition + t * trayOpenOffset);
}

void PhotoButton::Release(bool playAnimation) {
    if (!IsEnabled()) return;
    // While the view is still moving to another station the release is dropped whole, including
    // the base class's handling, so no photo is started in mid-move.
    if (stationManager && stationManager->stationDragging &&
        stationManager->stationDragging->IsMovingTowardsTargetStation())
        return;
    UiAnimationCurveButton::Release(playAnimation);
    if (takePhoto) takePhoto();
}

} // namespace Maroki
