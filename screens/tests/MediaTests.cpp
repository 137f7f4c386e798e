// Video and view sound: the resizer's numbers, the preview over a real film (made from our art)
// until its first picture is drawn and kept for a film that cannot play, the resume after a
// focus loss, and the view sound's fade in, fade out and reuse through the real audio manager.
#include "FormsTestSupport.h"

#include "screens/core/ViewListener.h"
#include "screens/media/VideoComponent.h"
#include "screens/media/ViewAudioComponent.h"

#include "framework/presentation/Audio/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/AssetImporters.h"
#include "engine/render/Window.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"

#include <fstream>
#include <iterator>
#include <thread>

using namespace VumoStore;
using namespace screens_test;

namespace {

class MediaTest : public FormsFixture {
protected:
    engine::Ref<engine::RectTransform> Rect(const std::string& name, engine::Vector2 size) {
        auto go = engine::GameObject::Create(name);
        auto rt = go->AddComponent<engine::RectTransform>();
        rt->SetParent(content, false);
        rt->SetSizeDelta(size);
        return rt;
    }
};

TEST_F(MediaTest, ResizerKeepsTheClipsShapeAndCoversItsBox) {
    struct Case {
        int clipW, clipH;
        engine::Vector2 box;
        engine::Vector2 size;
    } cases[] = {
        {1920, 1080, {800, 600}, {1066.667f, 600}},
        {1920, 1080, {800, 400}, {800, 450}},
        {640, 0, {300, 200}, {300, 300}}, // no height: ratio 1
        {1080, 1920, {300, 300}, {300, 533.333f}},
    };
    for (const auto& c : cases) {
        auto videoObject = Rect("Video", {10, 10});
        auto video = videoObject->gameObject()->AddComponent<VideoComponent>();
        video->m_VideoWidth = c.clipW;
        video->m_VideoHeight = c.clipH;
        auto resizer = videoObject->gameObject()->AddComponent<VideoResizerComponent>();
        resizer->m_VideoRectTransform = videoObject;
        resizer->m_VideoComponent = video;
        resizer->m_VideoBoundingBox = Rect("Box", c.box);
        resizer->OnViewRepaint(view);
        EXPECT_NEAR(videoObject->sizeDelta().x, c.size.x, 0.01f) << c.clipW << "x" << c.clipH;
        EXPECT_NEAR(videoObject->sizeDelta().y, c.size.y, 0.01f);
    }
    // Without a box: as wide as the screen, at least as tall as its distance from the anchor.
    auto videoObject = Rect("Video", {10, 10});
    videoObject->SetAnchoredPosition({0, -700});
    auto video = videoObject->gameObject()->AddComponent<VideoComponent>();
    video->m_VideoWidth = 16;
    video->m_VideoHeight = 9;
    auto resizer = videoObject->gameObject()->AddComponent<VideoResizerComponent>();
    resizer->m_VideoRectTransform = videoObject;
    resizer->m_VideoComponent = video;
    resizer->OnViewRepaint(nullptr);
    EXPECT_NEAR(videoObject->sizeDelta().y, 700, 0.01f);
    EXPECT_NEAR(videoObject->sizeDelta().x, 700 * 16 / 9.0f, 0.05f);
    // Outside a canvas it leaves the rectangle as it is.
    auto loose = engine::GameObject::Create("Loose")->AddComponent<engine::RectTransform>();
    loose->SetSizeDelta({5, 5});
    auto looseResizer = loose->gameObject()->AddComponent<VideoResizerComponent>();
    looseResizer->m_VideoRectTransform = loose;
    looseResizer->OnViewRepaint(nullptr);
    EXPECT_EQ(loose->sizeDelta(), engine::Vector2(5, 5));
    EXPECT_GE(CountLogs(engine::LogType::Log, "[VideoResizerComponent] No canvas found for resizer to scale"), 1);
}

class VideoTest : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        engine::WindowSettings settings;
        settings.width = 96;
        settings.height = 64;
        settings.headless = true;
        window = engine::Window::Create(settings);
        ASSERT_NE(window, nullptr) << "no headless GL context";
    }
    engine::Ref<engine::VideoClip> Clip(const std::string& bytes) {
        engine::AssetImportContext context;
        context.path = "Assets/Films/Pip.webm";
        context.kind = "video";
        auto asset = engine::AssetImporters::Import(std::vector<uint8_t>(bytes.begin(), bytes.end()), context);
        return asset.As<engine::VideoClip>();
    }
    static std::string ReadFile(const char* path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The video with its preview on top, as a view holds it.
    void MakeVideo(engine::Ref<engine::VideoClip> clip) {
        auto rt = Rect("Video", {64, 48});
        player = rt->gameObject()->AddComponent<engine::VideoPlayer>();
        player->SetPlayOnAwake(false);
        player->SetLooping(true);
        player->SetClip(std::move(clip));
        video = rt->gameObject()->AddComponent<VideoComponent>();
        video->m_VideoWidth = 64;
        video->m_VideoHeight = 48;
        video->m_VideoImage = engine::DefaultControls::CreateRawImage(engine::DefaultControls::GetStandardResources())
                                  ->GetComponent<engine::RawImage>();
        video->m_VideoImage->transform()->SetParent(rt, false);
        video->m_PreviewImage = engine::DefaultControls::CreateImage(engine::DefaultControls::GetStandardResources())
                                    ->GetComponent<engine::Image>();
        video->m_PreviewImage->transform()->SetParent(rt, false);
    }
    template <class Pred>
    bool StepUntil(Pred pred, int maxFrames = 300) {
        for (int i = 0; i < maxFrames && !pred(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            Frames(1, 1.0 / 12.0);
        }
        return pred();
    }
    bool PreviewShown() const { return video->m_PreviewImage->gameObject()->activeSelf(); }

    engine::Window* window = nullptr;
    engine::Ref<engine::VideoPlayer> player;
    engine::Ref<VideoComponent> video;
};

TEST_F(VideoTest, PreviewCoversTheFilmUntilItPlaysAndPlaybackResumesAfterAFocusLoss) {
    auto clip = Clip(ReadFile(PIPKIN_TEST_CLIP));
    ASSERT_TRUE(clip);
    MakeVideo(clip);
    Frames(1);
    EXPECT_TRUE(PreviewShown());
    EXPECT_EQ(video->m_VideoImage->texture(), video->VideoRenderTexture());
    EXPECT_EQ(player->targetTexture(), video->VideoRenderTexture());
    ASSERT_TRUE(StepUntil([&] { return player->isPlaying() && !PreviewShown(); }));
    ASSERT_TRUE(StepUntil([&] { return player->frame() >= 5; }));

    video->OnApplicationFocus(false);
    EXPECT_FALSE(player->isPlaying());
    const long long at = video->ResumeFrame();
    EXPECT_GE(at, 5);
    Frames(6, 1.0 / 12.0);
    video->OnApplicationFocus(true);
    ASSERT_TRUE(StepUntil([&] { return player->isPlaying(); }));
    EXPECT_GE(player->frame(), at) << "it goes on from where it was";
    EXPECT_LE(player->frame(), at + 3);
    video->Repaint();
    EXPECT_FALSE(PreviewShown()) << "a prepared film is only bound again";
}

TEST_F(VideoTest, AFilmThatCannotPlayKeepsThePreview) {
    MakeVideo(nullptr);
    Frames(1);
    Frames(30, 1.0 / 12.0);
    EXPECT_TRUE(PreviewShown());
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(MediaTest, ViewSoundFadesInOnAppearAndOutOnDisappearReusingItsPlayer) {
    const std::vector<float> samples(44100, 0.1f);
    auto clip = engine::AudioClip::Create("Tune", 1, 44100, samples);
    ASSERT_TRUE(clip);
    auto sound = view->gameObject()->AddComponent<ViewAudioComponent>();
    sound->m_AudioClip = clip;
    sound->m_Volume = 0.8f;
    auto listener = view->GetComponent<ViewListener>();
    ASSERT_TRUE(listener);
    listener->OnViewWillAppear(view, true);
    EXPECT_FALSE(sound->AudioPlayer()) << "the default start is at did-appear";
    listener->OnViewDidAppear(view, true);
    auto player = sound->AudioPlayer();
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->Source()->loop());
    Frames(30);
    EXPECT_GT(player->Volume(), 0.2f);
    EXPECT_LT(player->Volume(), 0.6f);
    Frames(40);
    EXPECT_NEAR(player->Volume(), 0.8f, 1e-4f);

    listener->OnViewWillDisappear(view, true);
    Frames(15);
    EXPECT_LT(player->Volume(), 0.8f);
    listener->OnViewDidAppear(view, true); // shown again before the fade-out ended
    EXPECT_EQ(sound->AudioPlayer(), player);
    Frames(90);
    EXPECT_TRUE(player->IsPlaying()) << "the fade-out's stop never comes";
    EXPECT_NEAR(player->Volume(), 0.8f, 1e-4f);

    listener->OnViewWillDisappear(view, true);
    Frames(40);
    EXPECT_FALSE(sound->AudioPlayer());
    EXPECT_FALSE(player->IsPlaying());
}

} // namespace
