// The photo: the button's capture (render, read-back, logotype, album), the frame's flash, slides
// and fades, and the one-texture rule.
#include "games/inventions/interface/PhotoButton.h"

#include "games/inventions/interface/MainSceneMenu2.h"
#include "games/inventions/kit/NotchFixers.h"
#include "games/inventions/kit/ObjectPool.h"
#include "games/inventions/kit/ScreenShotCamera.h"
#include "games/inventions/kit/Screenshot.h"

#include "games/kit/sprite_ui/TweenPosition.h"
#include "games/kit/sprite_ui/UITexture.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

#include <cmath>

namespace Tinkra::Scripts::GUI::MainScene {

using engine::Color;
using engine::Ref;

namespace {

// Null both for a missing object and for one without a texture component, so the callers below
// test only once.
Ref<GamesKit::UITexture> Plane(const Ref<engine::GameObject>& go) {
    return go ? go->GetComponent<GamesKit::UITexture>() : nullptr;
}

} // namespace

// [SECTION] Frame -------------------------------------------------------------------------------------

void PhotoFrame::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(photoPlane);
    map.Remap(fadePlane);
    map.Remap(moveIn);
    map.Remap(moveOut);
}

// Gives null if any link from plane to texture is missing, and also when the texture is not a
// Texture2D.
Ref<engine::Texture2D> PhotoFrame::photo() const {
    auto plane = Plane(photoPlane);
    auto material = plane ? plane->material() : nullptr;
    auto texture = material ? material->mainTexture() : nullptr;
    return Ref<engine::Texture2D>(texture ? std::dynamic_pointer_cast<engine::Texture2D>(texture.shared()) : nullptr);
}

// Replaces the texture without destroying the one before it; that is left to the caller, as
// DestroyPhoto and Capture both do. Passing null detaches the picture.
void PhotoFrame::SetPhoto(const Ref<engine::Texture2D>& picture) {
    auto plane = Plane(photoPlane);
    if (!plane) return;
    auto material = plane->material();
    if (!material) {
        material = engine::MakeRef<engine::Material>(*engine::SpriteRenderer::defaultMaterial());
        plane->SetMaterial(material);
    }
    material->SetMainTexture(picture);
}

void PhotoFrame::DestroyPhoto() {
    if (auto old = photo()) {
        // Detached before it is destroyed, so the material is not left pointing at a dead texture.
        SetPhoto(nullptr);
        engine::Object::Destroy(old);
    }
}

Color PhotoFrame::FadeColor() const {
    auto plane = Plane(fadePlane);
    return plane ? plane->color() : Color{0, 0, 0, 0};
}

void PhotoFrame::SetFadeColor(const Color& c) {
    if (auto plane = Plane(fadePlane)) plane->SetColor(c);
}

// A frame taken from the pool must wait off screen until Animate, so neither slide may run on
// waking.
void PhotoFrame::OnEnable() {
    if (moveIn) moveIn->SetEnabled(false);
    if (moveOut) moveOut->SetEnabled(false);
}

void PhotoFrame::OnDisable() {
    // Each photo's texture lives only while its frame shows it.
    DestroyPhoto();
    engine::Resources::UnloadUnusedAssets();
}

void PhotoFrame::Flash() {
    // Stays set through the capture and the slide in; FadeIn clears it at its end.
    disablePress = true;
    SetFadeColor({1, 1, 1, 1});
}

void PhotoFrame::Animate() {
    if (moveIn) moveIn->Reset();
    if (moveOut) moveOut->Reset();
    if (moveIn) moveIn->SetEnabled(true);
    // A reused frame still has this set from its last photo. Cleared here, before Capture starts
    // polling it, or Capture would end at once.
    isDone = false;
    StartCoroutine(FadeIn());
}

engine::Routine PhotoFrame::FadeIn() {
    co_await engine::WaitForSeconds(0.3f);
    const Color target{0, 0, 0, targetFadeAlpha};
    while (std::abs(FadeColor().a - target.a) > 0.01f) {
        const Color c = FadeColor();
        // Covers a share of the remaining distance each frame, capped at 1 so a frame longer than
        // a third of a second cannot overshoot. At 60 frames a second the share is 0.05: alpha
        // goes from 1 to 0.98 on its way to 0.6 and comes within 0.01 after about 72 frames, some
        // 1.2 s.
        const float t = std::min(1.0f, 3.0f * engine::Time::deltaTime());
        SetFadeColor({c.r + (target.r - c.r) * t, c.g + (target.g - c.g) * t, c.b + (target.b - c.b) * t,
                      c.a + (target.a - c.a) * t});
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
    disablePress = false;
}

void PhotoFrame::OnClick() {
    if ((moveIn && moveIn->enabled()) || disablePress) return;
    disablePress = true; // one close per photo
    if (moveOut) moveOut->SetEnabled(true);
    StartCoroutine(FadeOut());
    // Runs beside the fade and alone decides when the photo is over, however far the cover has
    // faded.
    StartCoroutine(WaitForSlideOut());
}

engine::Routine PhotoFrame::FadeOut() {
    while (FadeColor().a > 0.0f) {
        Color c = FadeColor();
        // Clamped so the alpha lands exactly on 0, which ends the loop.
        c.a = std::max(0.0f, c.a - fadeSpeed * engine::Time::deltaTime());
        SetFadeColor(c);
        co_await engine::NextFrame{};
    }
}

engine::Routine PhotoFrame::WaitForSlideOut() {
    while (moveOut && moveOut->enabled()) co_await engine::NextFrame{};
    // Set before the frame is put away, as Capture waits on it to release the button.
    isDone = true;
    if (menu) menu->DidCloseScreenShot();
    if (auto* pool = Utilities::ObjectPool::instance) pool->PoolObject(gameObject());
    else gameObject()->SetActive(false);
}

// [SECTION] Button ---------------------------------------------------------------------------------------

void PhotoButton::StampLogo(engine::Texture2D& picture, const std::vector<Color>& logo, int logoWidth, int logoHeight,
                            int margin) {
    // Rejects a logotype with fewer colours than its dimensions claim, so the indexing below stays
    // in range. Widening to size_t keeps the product from overflowing an int.
    if (logoWidth <= 0 || logoHeight <= 0 || logo.size() < static_cast<size_t>(logoWidth) * logoHeight) return;
    const int w = picture.width(), h = picture.height();
    // Measured from the right edge: a picture 512 wide with a logotype of 100 and a margin of 10
    // starts at 402 and leaves the last 10 columns free. Pixels falling outside the picture are
    // skipped, so an oversized logotype is clipped.
    const int left = w - logoWidth - margin;
    for (int j = 0; j < logoHeight; ++j) {
        const int y = margin + j;
        if (y < 0 || y >= h) continue;
        for (int i = 0; i < logoWidth; ++i) {
            const int x = left + i;
            if (x < 0 || x >= w) continue;
            const Color l = logo[static_cast<size_t>(j) * logoWidth + i];
            const Color p = picture.GetPixel(x, y);
            const float a = engine::Mathf::Clamp01(l.a);
            // Ordinary alpha blending: a logotype value of 1 at alpha 0.25 over 0.2 gives 0.25 +
            // 0.15 = 0.4. The result is opaque.
            picture.SetPixel(x, y, {l.r * a + p.r * (1 - a), l.g * a + p.g * (1 - a), l.b * a + p.b * (1 - a), 1});
        }
    }
}

void PhotoButton::Start() {
    Ref<engine::Texture2D> logo;
    if (auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(kLogoPath))
        logo = VumoCore::Resources::ResourceReferenceLoader::Load<engine::Texture2D>(reference)
                   ->assetAs<engine::Texture2D>();
    // Reading pixels back needs a texture readable from the CPU.
    if (logo && logo->isReadable()) {
        logoColors = logo->GetPixels();
        logoWidth = logo->width();
        logoHeight = logo->height();
    } else {
        engine::Debug::LogWarning("Photos go without the logotype: it did not load");
    }
    if (auto notch = FindNotchPositioner(*this)) {
        // The offset is read just below, so the positioner must have been set up, whichever
        // component starts first.
        if (!notch->isInitialized) notch->Setup();
        const float inset = notch->debug ? notch->debugOffset : notch->offsetBottomLeft.x;
        // Uses the same 0.6 as the paint button's offsetFactor. An inset of 50 moves the button 30
        // units right in world space.
        transform()->SetPosition(transform()->position() + engine::Vector3(0.6f * inset, 0, 0));
    }
}

// DidTakeScreenShot deactivates this button, which would stop routines running on it, so they run
// on the coordinator while that is active.
engine::Component& PhotoButton::Host() {
    if (menu && menu->gameObject()->activeInHierarchy()) return *menu;
    return *this;
}

void PhotoButton::SetColliderEnabled(bool on) {
    if (auto collider = GetComponent<engine::BoxCollider>()) collider->SetEnabled(on);
}

void PhotoButton::OnClick() {
    // Refused while a frame is still held from the last photo, while the wheel is open, or during
    // a temporary disable.
    if (frame || !menu || !menu->canTakePhoto || disableTime > 0.0f) return;
    menu->WillTakeScreenshot();
    SetColliderEnabled(false);
    TakePhoto();
}

void PhotoButton::TakePhoto() {
    auto* pool = Utilities::ObjectPool::instance;
    auto photo = pool ? pool->GetObjectForType("Photo", false) : nullptr;
    frame = photo ? photo->GetComponent<PhotoFrame>() : nullptr;
    if (!frame) {
        engine::Debug::LogWarning("No photo frame in the scene's pool");
        // Takes back what OnClick did, leaving the controls usable and the next tap free to try
        // again.
        if (menu) menu->DidCloseScreenShot();
        SetColliderEnabled(true);
        return;
    }
    // The frame's cover spans the screen; its picture part starts above the screen and slides in.
    // Woken again under the centre panel, so that its panel draws it.
    photo->SetActive(false);
    if (centerPanel) photo->transform()->SetParent(centerPanel->transform(), false);
    photo->transform()->SetLocalPosition({0, 0, 0});
    photo->transform()->SetLocalScale({1, 1, 1});
    photo->SetActive(true);
    frame->menu = menu;
    frame->Flash();
    isTakingScreenshot = true;
    m_Capture = Host().StartCoroutine(Capture());
}

Ref<engine::Texture2D> PhotoButton::MakePicture() {
    auto holder = VumoNavigation::SceneObjectUtil::Find("ScreenShotCamera");
    auto camera = holder ? holder->GetComponent<Utilities::ScreenShotCamera>() : nullptr;
    auto rendered = camera ? camera->ReturnScreenshot() : nullptr;
    // Without a camera the photo still goes through at the default size, so the frame has
    // something to show and the bar comes back.
    const int size = rendered ? rendered->width() : Utilities::ScreenShotCamera::kPhotoSize;
    auto picture = engine::MakeRef<engine::Texture2D>(size, size, engine::TextureFormat::RGB24, false);
    if (rendered) {
        // ReadPixels copies from the active render target, which is cleared again before that
        // target is released.
        engine::RenderTexture::SetActive(rendered);
        picture->ReadPixels(engine::Rect(0, 0, static_cast<float>(size), static_cast<float>(size)), 0, 0, false);
        engine::RenderTexture::SetActive(nullptr);
    } else {
        engine::Debug::LogWarning("No photo camera: the photo stays blank");
    }
    StampLogo(*picture, logoColors, logoWidth, logoHeight);
    // The logotype was stamped into the CPU copy; Apply uploads it with the picture, so it has to
    // come last.
    picture->Apply(false);

    if (rendered) {
        rendered->Release();
        engine::Object::Destroy(rendered);
    }
    const bool saved = saveToAlbum ? saveToAlbum(picture) : Utilities::Screenshot::SaveScreenshot(picture);
    if (!saved) engine::Debug::LogWarning("The photo was not saved to the album; it is shown all the same");
    return picture;
}

engine::Routine PhotoButton::Capture() {
    // (the routine runs on the bar's coordinator: the button stays alive while it does)
    const auto keep = SelfRef<PhotoButton>();
    // Hidden first; the 0.4 s wait then gives the controls time to leave before the picture is
    // made at the end of a frame.
    if (menu) menu->DidTakeScreenShot();
    co_await engine::WaitForSeconds(0.4f);
    co_await engine::WaitForEndOfFrame{};

    auto picture = MakePicture();
    if (frame) {
        if (auto old = frame->photo()) engine::Object::Destroy(old);
        frame->SetPhoto(picture);
    }
    engine::Resources::UnloadUnusedAssets();
    co_await engine::WaitForSeconds(0.05f);

    if (frame) frame->Animate();
    while (frame && !frame->isDone) co_await engine::NextFrame{};
    // Letting go of the frame is what allows OnClick to accept another tap.
    frame = nullptr;
    SetColliderEnabled(true);
    isTakingScreenshot = false;
}

void PhotoButton::DisableTemporarily() {
    // Stopping a capture under way would leave its frame and the hidden bar behind for good.
    if (isTakingScreenshot) return;
    disableTime = kDisableSeconds;
    SetColliderEnabled(false);
    Host().StopCoroutine(m_Capture);
    // A second countdown left running would subtract each frame's time twice and halve the wait,
    // so a repeated call restarts a single one.
    Host().StopCoroutine(m_ReEnable);
    m_ReEnable = Host().StartCoroutine(ReEnable());
}

engine::Routine PhotoButton::ReEnable() {
    const auto keep = SelfRef<PhotoButton>();
    while (disableTime > 0.0f) {
        co_await engine::NextFrame{};
        // Subtracted after the wait, so the frame in which the countdown began is not counted.
        disableTime -= engine::Time::deltaTime();
    }
    SetColliderEnabled(true);
}

} // namespace Tinkra::Scripts::GUI::MainScene
