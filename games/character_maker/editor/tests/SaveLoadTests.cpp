// Saving, loading and clearing the character on headless GL: six real body parts with a readable
// paint texture and a sticker render texture each, face parts hung from the head's joint, the
// real files in the data folder and the real preference store. A save followed by a load in a
// fresh scene brings back paint, stickers and face parts; damaged files fall back; a clear wipes
// everything but the files.
#include "games/character_maker/base/BodyParts.h"
#include "games/character_maker/character/FaceStampPaint.h"
#include "games/character_maker/editor/CharacterFiles.h"
#include "games/character_maker/editor/ClearCharacter.h"
#include "games/character_maker/editor/FaceStamps.h"
#include "games/character_maker/editor/LoadCharacter.h"
#include "games/character_maker/editor/SaveCharacter.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngEncoding.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace Dolbo {
namespace {

// The load reads its images on worker threads: frames go on until they are in (a busy machine
// may take a while), for at most half a minute.
void WaitForImages(const LoadCharacter& loader, const std::function<void()>& frame) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (loader.pendingLayers > 0 && std::chrono::steady_clock::now() < until) {
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

namespace fs = std::filesystem;
using Vec3 = engine::Vector3;

constexpr int kPaintSize = 16;
constexpr int kStampSize = 32;

class SaveLoadTests : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::WindowSettings settings;
        settings.width = 64;
        settings.height = 64;
        settings.headless = true;
        ASSERT_NE(engine::Window::Create(settings), nullptr) << "no headless GL context";
        LoadCharacter::createFacePart() = [](const std::string& name) -> engine::Ref<engine::GameObject> {
            if (name.rfind("Missing", 0) == 0) return nullptr;
            auto part = engine::GameObject::Create(name);
            part->AddComponent<engine::MeshFilter>();
            part->AddComponent<engine::MeshRenderer>();
            part->AddComponent<FaceStampPaint>();
            return part;
        };
    }

    // A fresh character: authored paint of one grey, clear sticker layers, the head's joint.
    void BuildCharacter() {
        for (const BodyPart& part : kBodyParts) {
            auto object = engine::GameObject::Create(part.objectName);
            object->SetLayer(part.colliderLayer);
            auto material = engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Texture"));
            auto paint =
                engine::MakeRef<engine::Texture2D>(kPaintSize, kPaintSize, engine::TextureFormat::RGBA32, false);
            paint->SetPixels32(std::vector<engine::Color32>(kPaintSize * kPaintSize, {128, 128, 128, 255}));
            paint->Apply(false);
            material->SetTexture("_MainTex", paint);
            auto stamps =
                engine::MakeRef<engine::RenderTexture>(kStampSize, kStampSize, 0, engine::RenderTextureFormat::ARGB32);
            ASSERT_TRUE(stamps->Create());
            engine::Graphics::Blit(engine::Texture2D::clearTexture(), stamps);
            material->SetTexture("_Current", stamps);
            object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        }
        joint = engine::GameObject::Create("head_JNT");
    }

    void DestroyCharacter() {
        for (const BodyPart& part : kBodyParts)
            engine::Object::DestroyImmediate(engine::GameObject::Find(part.objectName));
        for (const char* tag : {"Eye", "Eyebrow", "Mouth", "Nose"})
            for (auto& o : engine::GameObject::FindGameObjectsWithTag(tag)) engine::Object::DestroyImmediate(o);
        engine::Object::DestroyImmediate(joint);
        FaceStamps::CleanStaticVariables();
        Frames(1);
    }

    static engine::Ref<engine::GameObject> Part(const char* name) { return engine::GameObject::Find(name); }

    // Every texel of a part's sticker layer, read back from the GPU.
    static std::vector<engine::Color32> StampTexels(const char* name) {
        auto layer = StampLayerOf(*Part(name));
        engine::RenderTexture::SetActive(layer);
        engine::Texture2D read(layer->width(), layer->height(), engine::TextureFormat::RGBA32, false);
        read.ReadPixels(engine::Rect(0, 0, static_cast<float>(layer->width()), static_cast<float>(layer->height())), 0,
                        0, false);
        engine::RenderTexture::SetActive(nullptr);
        return read.GetPixels32();
    }

    // Paints a part: a stripe pattern in the paint, a coloured square in the sticker layer.
    static void Edit(const char* name, std::uint8_t shade) {
        auto paint = PaintLayerOf(*Part(name));
        auto px = paint->GetPixels32();
        for (int i = 0; i < kPaintSize * kPaintSize; ++i)
            if ((i / kPaintSize) % 3 == 0) px[i] = engine::Color32(shade, 40, 200, 255);
        paint->SetPixels32(px);
        paint->Apply(false);
        auto sticker = engine::MakeRef<engine::Texture2D>(kStampSize, kStampSize, engine::TextureFormat::RGBA32, false);
        std::vector<engine::Color32> s(kStampSize * kStampSize, {0, 0, 0, 0});
        for (int y = 8; y < 20; ++y)
            for (int x = 4; x < 24; ++x) s[y * kStampSize + x] = engine::Color32(shade, 220, 10, 255);
        sticker->SetPixels32(s);
        sticker->Apply(false);
        engine::Graphics::Blit(sticker, StampLayerOf(*Part(name)));
    }

    engine::Ref<engine::GameObject> AddFacePart(const std::string& name, Vec3 local, bool flip) {
        auto part = LoadCharacter::createFacePart()(name);
        part->SetTag(FaceStampPaint::KindOfName(name));
        part->transform()->SetParent(joint->transform(), false);
        part->transform()->SetLocalPosition(local);
        part->GetComponent<FaceStampPaint>()->flipX = flip;
        FaceStamps::MoveToTop(part);
        return part;
    }

    engine::Ref<engine::GameObject> joint;
};

TEST_F(SaveLoadTests, ASavedCharacterComesBackInAFreshSceneWithPaintStickersAndFaceParts) {
    BuildCharacter();
    Edit("Head", 250);
    Edit("LegL", 100);
    Edit("LegR", 60);
    AddFacePart("Eye_7", {0, 0.4f, -0.1f}, false);
    AddFacePart("Mouth_2", {0.02f, 0.33f, -0.12f}, true);
    AddFacePart("Nose_1", {0, 0.37f, -0.13f}, false);
    const auto headPaint = PaintLayerOf(*Part("Head"))->GetPixels32();
    const auto headStamps = StampTexels("Head");
    const auto legStamps = StampTexels("LegR");

    EXPECT_EQ(SaveCharacter::PartsOf("Legs"), (std::vector<std::string>{"LegL", "LegR"}));
    EXPECT_EQ(SaveCharacter::PartsOf("Head"), std::vector<std::string>{"Head"});
    auto character = engine::GameObject::Create("Character");
    auto save = character->AddComponent<SaveCharacter>();
    save->Save("Head");
    save->Save("Legs");
    const fs::path folder = CharacterFiles::Folder();
    CharacterFiles::FinishWrites(); // the paint images are encoded and written off the main thread
    for (const char* file : {"Head_paint.png", "LegL_paint.png", "LegR_paint.png", "Char_Faceparts.txt"})
        EXPECT_TRUE(fs::exists(folder / file)) << file;
    // The sticker images follow at the end of the frame; the body was not saved.
    EXPECT_FALSE(fs::exists(folder / "Head_stamps.png"));
    Frames(1);
    CharacterFiles::FinishWrites();
    for (const char* file : {"Head_stamps.png", "LegL_stamps.png", "LegR_stamps.png"})
        EXPECT_TRUE(fs::exists(folder / file)) << file;
    EXPECT_FALSE(fs::exists(folder / "Body_paint.png"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("dolbo_num_faceparts"), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetString("dolbo_facepart0_pos"), "AAAAAADNzMw+zczMvQ==");
    engine::PlayerPrefs::Save();

    DestroyCharacter();
    BuildCharacter();
    EXPECT_NE(PaintLayerOf(*Part("Head"))->GetPixels32(), headPaint);
    auto loader = engine::GameObject::Create("Loader")->AddComponent<LoadCharacter>();
    Frames(3);
    WaitForImages(*loader, [this] { Frames(1); });
    EXPECT_EQ(loader->loadedFaceParts, 3);
    EXPECT_EQ(PaintLayerOf(*Part("Head"))->GetPixels32(), headPaint);
    EXPECT_EQ(StampTexels("Head"), headStamps);
    EXPECT_EQ(StampTexels("LegR"), legStamps);
    // The body kept its authored paint.
    EXPECT_EQ(PaintLayerOf(*Part("Body"))->GetPixel(0, 0).r, 128.0f / 255.0f);
    const auto& list = FaceStamps::faceStamps();
    ASSERT_EQ(list.size(), 3u);
    const char* order[] = {"Eye_7", "Mouth_2", "Nose_1"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list[i]->name(), order[i]);
    // Placed from the joint (at the origin here); with no head collider behind it the part hangs
    // where it was put.
    EXPECT_EQ(list[1]->transform()->position(), Vec3(0.02f, 0.33f, -0.12f));
    EXPECT_TRUE(list[1]->GetComponent<FaceStampPaint>()->flipX);
    EXPECT_EQ(list[0]->tag(), "Eye");
}

// Saves as the editor's controller makes them when the app quits: it saves the zoomed part from
// its own quit hook.
class SavesOnQuit : public engine::Component {
public:
    void OnApplicationQuit() override { GetComponent<SaveCharacter>()->Save("Head"); }
};

TEST_F(SaveLoadTests, AQuitOrPauseRightAfterLeavingAPartStillLeavesItsImages) {
    enum class Then { QuitAtOnce, QuitNextFrame, PauseAtOnce, SavedByTheQuit };
    const struct {
        const char* what;
        Then then;
    } cases[] = {{"quit in the frame the part was left", Then::QuitAtOnce},
                 {"quit the frame after, the images still being written", Then::QuitNextFrame},
                 {"pause in the frame the part was left", Then::PauseAtOnce},
                 {"saved by the quit itself", Then::SavedByTheQuit}};
    std::uint8_t shade = 30;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BuildCharacter();
        Edit("Head", shade += 40);
        const auto paint = PaintLayerOf(*Part("Head"))->GetPixels32();
        const auto stamps = StampTexels("Head");
        auto character = engine::GameObject::Create("Character");
        auto save = character->AddComponent<SaveCharacter>();
        if (c.then == Then::SavedByTheQuit) character->AddComponent<SavesOnQuit>();
        else save->Save("Head");
        if (c.then == Then::QuitNextFrame) Frames(1);
        if (c.then == Then::PauseAtOnce) engine::Engine::Pause(true);
        else engine::Engine::Quit();
        // Nothing more runs: what the quit or pause waited for is all there is.
        const fs::path folder = CharacterFiles::Folder();
        auto paintImage = CharacterFiles::ReadImage(folder / "Head_paint.png");
        auto stampsImage = CharacterFiles::ReadImage(folder / "Head_stamps.png");
        ASSERT_TRUE(paintImage && stampsImage);
        EXPECT_EQ(paintImage->GetPixels32(), paint);
        EXPECT_EQ(stampsImage->GetPixels32(), stamps);
        // The next case starts afresh: the app running, no character, no images.
        if (c.then == Then::PauseAtOnce) {
            engine::Engine::Pause(false);
            engine::Object::DestroyImmediate(character);
            DestroyCharacter();
        }
        engine::Application::ResetForTesting();
        fs::remove(folder / "Head_paint.png");
        fs::remove(folder / "Head_stamps.png");
    }
}

TEST_F(SaveLoadTests, AStickerImageReadBackOverTheNextFramesIsTheFileAReadAtOnceWrote) {
    // The layer drawn over, or freed by the way home, in the frames the read takes: the file is
    // still the picture the part was left with, byte for byte.
    enum class Then { Nothing, DrawnOver, Freed };
    const struct {
        const char* what;
        Then then;
    } cases[] = {{"left alone", Then::Nothing}, {"drawn over", Then::DrawnOver}, {"freed", Then::Freed}};
    const fs::path file = CharacterFiles::Folder() / "Head_stamps.png";
    std::uint8_t shade = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BuildCharacter();
        Edit("Head", shade += 70);
        auto layer = StampLayerOf(*Part("Head"));
        engine::RenderTexture::SetActive(layer);
        engine::Texture2D now(kStampSize, kStampSize, engine::TextureFormat::ARGB32, false);
        now.ReadPixels(engine::Rect(0, 0, kStampSize, kStampSize), 0, 0, false);
        engine::RenderTexture::SetActive(nullptr);
        const auto expected =
            engine::EncodePngPixels(now.GetRawTextureData(), kStampSize, kStampSize, engine::TextureFormat::ARGB32);
        ASSERT_FALSE(expected.empty());

        auto character = engine::GameObject::Create("Character");
        character->AddComponent<SaveCharacter>()->Save("Head");
        Frames(1); // the read is asked for at the frame's end
        EXPECT_GE(CharacterFiles::PendingWrites(), 1);
        if (c.then == Then::DrawnOver) engine::Graphics::Blit(engine::Texture2D::whiteTexture(), layer);
        if (c.then == Then::Freed) layer->Release();
        engine::RenderTexture::SetActive(nullptr);
        // The frames bring the pixels to the writer by themselves; no wait is asked for.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (CharacterFiles::PendingWrites() > 0 && std::chrono::steady_clock::now() < until) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(CharacterFiles::PendingWrites(), 0);
        std::string written;
        ASSERT_TRUE(engine::AtomicFile::Read(file, written).ok());
        EXPECT_TRUE(written == std::string(expected.begin(), expected.end()));
        engine::Object::DestroyImmediate(character);
        DestroyCharacter();
        fs::remove(file);
    }
}

TEST_F(SaveLoadTests, DamagedOrForeignFilesLeaveTheAuthoredPaintAndAClearLayer) {
    BuildCharacter();
    const fs::path folder = CharacterFiles::Folder();
    // A PNG header claiming 5000 x 5000, and plain text.
    std::vector<std::uint8_t> huge = engine::Texture2D(4, 4).EncodeToPNG();
    huge[18] = 0x13, huge[19] = 0x88, huge[22] = 0x13, huge[23] = 0x88;
    ASSERT_TRUE(engine::AtomicFile::Write(folder / "Head_paint.png", std::string(huge.begin(), huge.end())).ok());
    ASSERT_TRUE(engine::AtomicFile::Write(folder / "Head_stamps.png", "not an image").ok());
    // A sticker image smaller than the layer: scaled into it.
    auto small = engine::MakeRef<engine::Texture2D>(8, 8, engine::TextureFormat::RGBA32, false);
    small->SetPixels32(std::vector<engine::Color32>(64, {10, 200, 30, 255}));
    ASSERT_TRUE(CharacterFiles::WriteImage(folder / "Body_stamps.png", *small));
    engine::PlayerPrefs::SetInt("dolbo_num_faceparts", 3);
    engine::PlayerPrefs::SetString("dolbo_facepart0_name", "Missing_4");
    engine::PlayerPrefs::SetString("dolbo_facepart1_name", "Eye_2");
    engine::PlayerPrefs::SetString("dolbo_facepart1_pos", "@@@@");
    engine::PlayerPrefs::SetString("dolbo_facepart2_name", "../Eye");

    auto loader = engine::GameObject::Create("Loader")->AddComponent<LoadCharacter>();
    Frames(3);
    WaitForImages(*loader, [this] { Frames(1); });
    EXPECT_EQ(loader->loadedFaceParts, 1);
    ASSERT_EQ(FaceStamps::faceStamps().size(), 1u);
    EXPECT_EQ(FaceStamps::faceStamps()[0]->transform()->localPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(PaintLayerOf(*Part("Head"))->GetPixel(3, 3).r, 128.0f / 255.0f);
    for (const auto& texel : StampTexels("Head")) ASSERT_EQ(texel.a, 0);
    const auto body = StampTexels("Body");
    EXPECT_EQ(body.size(), static_cast<std::size_t>(kStampSize * kStampSize));
    for (const auto& texel : body) ASSERT_EQ(texel.g, 200);
    EXPECT_GE(CountLogs(engine::LogType::Warning, "too large"), 1);
    EXPECT_GE(CountLogs(engine::LogType::Warning, "no face part \"Missing_4\""), 1);
}

TEST_F(SaveLoadTests, AClearWipesPaintStickersAndFacePartsButLeavesTheFiles) {
    BuildCharacter();
    Edit("Head", 250);
    Edit("ArmL", 30);
    AddFacePart("Eye_1", {0, 0.4f, -0.1f}, false);
    AddFacePart("Eyebrow_5", {0, 0.44f, -0.1f}, false);
    auto save = engine::GameObject::Create("Character")->AddComponent<SaveCharacter>();
    save->Save("Head");
    Frames(1);
    auto clear = engine::GameObject::Create("UI")->AddComponent<ClearCharacter>();
    Frames(1);
    clear->DoTheDeed();
    for (const BodyPart& part : kBodyParts) {
        for (const auto& texel : PaintLayerOf(*Part(part.objectName))->GetPixels32())
            ASSERT_EQ(texel, engine::Color32(255, 255, 255, 255)) << part.objectName;
        for (const auto& texel : StampTexels(part.objectName)) ASSERT_EQ(texel, engine::Color32(0, 0, 0, 0));
    }
    EXPECT_TRUE(FaceStamps::faceStamps().empty());
    EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag("Eye").empty());
    EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag("Eyebrow").empty());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("dolbo_num_faceparts", -1), 0);
    CharacterFiles::FinishWrites(); // the save's images are written off the main thread
    EXPECT_TRUE(fs::exists(CharacterFiles::Folder() / "Head_paint.png"));
    EXPECT_TRUE(fs::exists(CharacterFiles::Folder() / "Head_stamps.png"));
}

} // namespace
} // namespace Dolbo
