// The photo button: the press, the picture (render, read-back, logotype), the slide in and the
// album, whose PNG is encoded and written by a worker of its own so that no frame waits for it.
#include "games/character_maker/show/PhotoButton.h"

#include "games/character_maker/show/PhotoFrame.h"

#include "games/kit/sprite_ui/TweenPosition.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/core/Utils/Permissions/AndroidPermissionUtil.h"
#include "framework/presentation/Photo/CameraRoll.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/io/ProcessState.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/PixelReadback.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace Dolbo {

namespace {

// One worker that hands the queued photos to the camera roll in the order they came: the PNG is
// encoded and written (temporary file, flush, rename) there. Each photo is a copy of the picture
// that only the worker reads; it goes back to the main thread to be let go. The worker lives only
// while photos wait and is joined once they are written, so a process at rest has no thread of it
// (a forked child, as the save tests make, starts its own).
class AlbumWriter {
public:
    static AlbumWriter& Get() {
        static AlbumWriter writer;
        return writer;
    }
    ~AlbumWriter() { Finish(); }
    void Queue(engine::Ref<engine::Texture2D> picture, std::string name) {
        std::unique_lock lock(m_Mutex);
        LetGo(lock);
        m_Jobs.push_back({std::move(picture), std::move(name)});
        ++m_Pending;
        if (!m_Running) {
            if (m_Thread.joinable()) m_Thread.join(); // done with its last photo: it only returns
            m_Running = true;
            m_Thread = std::thread([this] { Run(); });
        }
    }
    void Finish() {
        std::unique_lock lock(m_Mutex);
        m_Done.wait(lock, [this] { return m_Pending == 0; });
        std::thread done = std::move(m_Thread);
        LetGo(lock);
        lock.unlock();
        if (done.joinable()) done.join();
    }
    int Pending() {
        std::unique_lock lock(m_Mutex);
        LetGo(lock);
        return m_Pending;
    }

private:
    struct Job {
        engine::Ref<engine::Texture2D> picture;
        std::string name;
    };
    void Run() {
        std::unique_lock lock(m_Mutex);
        while (!m_Jobs.empty()) {
            Job job = std::move(m_Jobs.front());
            m_Jobs.pop_front();
            lock.unlock();
            // The camera roll reads only the picture's pixels and the album preference.
            if (!VumoPhoto::CameraRoll::Save(job.picture, job.name) &&
                VumoPhoto::CameraRoll::IsSaveToCameraRollEnabled())
                engine::Debug::LogWarning("The photo did not reach the album");
            lock.lock();
            m_Finished.push_back(std::move(job.picture));
            --m_Pending;
        }
        m_Running = false;
        m_Done.notify_all();
    }
    void LetGo(std::unique_lock<std::mutex>& lock) {
        if (m_Finished.empty()) return;
        auto finished = std::move(m_Finished);
        m_Finished.clear();
        lock.unlock();
        finished.clear();
        lock.lock();
    }

    std::mutex m_Mutex;
    std::condition_variable m_Done;
    std::deque<Job> m_Jobs;
    std::vector<engine::Ref<engine::Texture2D>> m_Finished;
    int m_Pending = 0;
    bool m_Running = false;
    std::thread m_Thread;
};

// A test's reset never leaves a photo half-written for the next case.
const bool kAlbumWriterReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Services, "show: the album's writer", [] { AlbumWriter::Get().Finish(); });

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

} // namespace

void PhotoButton::BlendLogo(std::vector<std::uint8_t>& pixels, int width, int height, int channels,
                            const std::vector<engine::Color>& logo, int logoWidth, int logoHeight) {
    if (logoWidth <= 0 || logoHeight <= 0 || width <= 0 || height <= 0 || channels < 3 || channels > 4) return;
    if (logo.size() != static_cast<std::size_t>(logoWidth) * static_cast<std::size_t>(logoHeight)) return;
    if (pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * channels) return;
    const long left = static_cast<long>(width) - logoWidth - kLogoRight;
    // Only the logo's pixels that land inside the picture.
    const int i0 = static_cast<int>(std::max(0L, -left));
    const int i1 = static_cast<int>(std::min<long>(logoWidth, width - left));
    const int j1 = std::min(logoHeight, height - kLogoBottom);
    for (int j = 0; j < j1; ++j) {
        const int y = kLogoBottom + j;
        for (int i = i0; i < i1; ++i) {
            const engine::Color& l = logo[static_cast<std::size_t>(j) * logoWidth + i];
            const float a = std::clamp(l.a, 0.0f, 1.0f);
            if (a <= 0.0f) continue; // a clear logo pixel leaves the picture as it was
            std::uint8_t* p =
                &pixels[(static_cast<std::size_t>(y) * width + static_cast<std::size_t>(left + i)) * channels];
            p[0] = ToByte(a * l.r + (1 - a) * (p[0] / 255.0f));
            p[1] = ToByte(a * l.g + (1 - a) * (p[1] / 255.0f));
            p[2] = ToByte(a * l.b + (1 - a) * (p[2] / 255.0f));
            if (channels == 4) p[3] = ToByte(a * a + (1 - a) * (p[3] / 255.0f));
        }
    }
}

void PhotoButton::Start() {
    engine::Ref<engine::Texture2D> logo;
    if (auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(kLogoPath))
        logo = VumoCore::Resources::ResourceReferenceLoader::Load<engine::Texture2D>(reference)
                   ->assetAs<engine::Texture2D>();
    if (logo && logo->isReadable()) {
        // A copy's pixels: the loaded logotype itself is never written.
        logoColors = logo->GetPixels();
        logoWidth = logo->width();
        logoHeight = logo->height();
    } else {
        engine::Debug::LogWarning(std::string("Photos go without the logotype: ") + kLogoPath + " did not load");
    }
    // The scene may hand the frame in hidden; one left showing is hidden now.
    if (!photoFrame) photoFrame = engine::GameObject::Find("Photo");
    if (photoFrame) photoFrame->SetActive(false);
}

void PhotoButton::SetColliderEnabled(bool on) {
    if (auto collider = GetComponent<engine::BoxCollider>()) collider->SetEnabled(on);
}

void PhotoButton::Clicked() {
    if (disableTime > 0.0f || isTakingScreenshot) return;
    if (!photoFrame) {
        engine::Debug::LogWarning("No photo frame \"Photo\" in the scene: no photo");
        return;
    }
    photoFrame->SetActive(true);
    SetColliderEnabled(false);
    photoFrame->transform()->SetLocalPosition({0.0f, -1000.0f, -500.0f});
    frame = photoFrame->GetComponent<PhotoFrame>();
    if (!frame) {
        engine::Debug::LogWarning("\"Photo\" has no photo frame: no photo");
        photoFrame->SetActive(false);
        SetColliderEnabled(true);
        return;
    }
    isTakingScreenshot = true;
    frame->Flash();
}

void PhotoButton::ActuallyTakeScreenshot() {
    auto rendered = returnScreenshot ? returnScreenshot() : nullptr;
    if (!rendered) {
        engine::Debug::LogError("ERROR! Screenshot texture is null!");
        return;
    }
    const int w = rendered->width(), h = rendered->height();
    m_ReadingBack = true;
    engine::WeakRef<PhotoButton> self(SelfRef<PhotoButton>());
    const bool started = engine::PixelReadback::Request(rendered, [self, w, h](std::vector<std::uint8_t> rgba) {
        if (auto button = self.Lock()) button->PictureArrived(std::move(rgba), w, h);
    });
    if (!started) m_ReadingBack = false;
    // The request keeps what it reads: the render texture may go now.
    rendered->Release();
    engine::Object::Destroy(rendered);
}

void PhotoButton::PictureArrived(std::vector<std::uint8_t> rgba, int width, int height) {
    m_ReadingBack = false;
    if (rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        engine::Debug::LogError("ERROR! Screenshot texture is null!");
        return;
    }
    if (texture2) engine::Object::Destroy(texture2);
    // 24-bit RGB, bottom row first, as the read gives it.
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
    for (std::size_t p = 0, n = static_cast<std::size_t>(width) * height; p < n; ++p) {
        rgb[3 * p] = rgba[4 * p];
        rgb[3 * p + 1] = rgba[4 * p + 1];
        rgb[3 * p + 2] = rgba[4 * p + 2];
    }
    BlendLogo(rgb, width, height, 3, logoColors, logoWidth, logoHeight);
    texture2 = engine::MakeRef<engine::Texture2D>(width, height, engine::TextureFormat::RGB24, false);
    texture2->SetName("Photo");
    texture2->LoadRawTextureData(rgb);
    texture2->Apply(false);
    if (frame) {
        if (auto old = frame->photo(); old && old != texture2) engine::Object::Destroy(old);
        frame->SetPhoto(texture2);
    }
}

void PhotoButton::StartAnimatingPhotoFrame() { StartCoroutine(AnimatePhotoFrame()); }

engine::Routine PhotoButton::AnimatePhotoFrame() {
    co_await engine::WaitForSeconds(0.01f);
    if (frame) frame->Animate();
    while (frame && frame->moveIn && frame->moveIn->enabled()) co_await engine::NextFrame{};
    // The picture may still be on its way back from the GPU.
    while (m_ReadingBack) co_await engine::NextFrame{};
    SaveToAlbum();
    if (frame) frame->disablePress = false;
    while (!PhotoFrame::isDone) co_await engine::NextFrame{};
    frame = nullptr;
    SetColliderEnabled(true);
    isTakingScreenshot = false;
    engine::Resources::UnloadUnusedAssets();
}

void PhotoButton::SaveToAlbum() {
    using VumoUtils::AndroidPermissionUtil;
    if (!AndroidPermissionUtil::HasAskedForPermission(kStoragePermission)) {
        AndroidPermissionUtil::IsPermissionGranted(kStoragePermission);
        AndroidPermissionUtil::AskForPermission(kStoragePermission, [](bool) {});
    }
    if (!texture2) {
        engine::Debug::LogError("ERROR! Screenshot texture is null!");
        return;
    }
    if (!VumoPhoto::CameraRoll::IsSaveToCameraRollEnabled()) return;
    // The worker's own copy: the picture on the frame is destroyed when the frame hides, maybe
    // before the album has it.
    auto copy =
        engine::MakeRef<engine::Texture2D>(texture2->width(), texture2->height(), engine::TextureFormat::RGB24, false);
    copy->LoadRawTextureData(texture2->GetRawTextureData());
    AlbumWriter::Get().Queue(std::move(copy), VumoPhoto::CameraRoll::DefaultFilename());
    engine::Debug::Log("picture taken");
}

void PhotoButton::DisableTemporarily() {
    disableTime = kDisableSeconds;
    SetColliderEnabled(false);
    StopAllCoroutines();
    StartCoroutine(CountDownDisable());
}

engine::Routine PhotoButton::CountDownDisable() {
    while (disableTime > 0.0f) {
        co_await engine::WaitForEndOfFrame{};
        disableTime -= engine::Time::deltaTime();
    }
    SetColliderEnabled(true);
}

int PhotoButton::PendingAlbumWrites() { return AlbumWriter::Get().Pending(); }
void PhotoButton::FinishAlbumWrites() { AlbumWriter::Get().Finish(); }

void RegisterPhoto() {
    engine::TypeRegistry::Register<PhotoButton>();
    engine::TypeRegistry::Register<PhotoFrame>();
}

} // namespace Dolbo
