// The menu scene's tests share this: a headless screen, saved levels written into the level folder
// as the main scene saves them (a document and its PNG thumbnail), the real menu scene built, and
// helpers that step it, tap its buttons through the interface camera and press the back key.
#pragma once

#include "games/inventions/base/GameState.h"
#include "games/inventions/base/Statics.h"
#include "games/inventions/kit/LevelFiles.h"
#include "games/inventions/kit/ObjectPool.h"
#include "games/inventions/scenes/GridButtons.h"
#include "games/inventions/scenes/GridManager.h"
#include "games/inventions/scenes/GridPage.h"
#include "games/inventions/scenes/GridPagination.h"
#include "games/inventions/scenes/MenuScene.h"
#include "games/inventions/scenes/MenuSceneMenu.h"
#include "games/inventions/scenes/ShellBridge.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/ImageCompare.h"
#include "engine/testing/SdlEvents.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Tinkra::testing {

namespace Menu = Scripts::GUI::MenuScene;
namespace Grid = Scripts::GUI::MenuScene::Grid;
using Scripts::Map::GameState;
using Scripts::Map::LevelFiles;

class MenuFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Input::ResetForTesting();
        engine::WindowSettings settings;
        settings.width = 1024;
        settings.height = 768;
        settings.headless = true;
        window = engine::Window::Create(settings);
        ASSERT_NE(window, nullptr) << "no headless GL context";
        window->SetSize(1024, 768);
        engine::RenderTexture::SetActive(nullptr);
        Menu::RegisterMenuScene();
        ShellBridge::BeginVisit();
        timesLeftBefore = ShellBridge::timesLeft;
    }
    void TearDown() override {
        Tinkra::ResetStatics();
        engine::Input::ResetForTesting();
        engine::RenderTexture::SetActive(nullptr);
        EngineFixture::TearDown();
        engine::Window::Destroy();
    }

    // A saved level n: id 1700000000 + n (so higher n is newer), with a flat-coloured thumbnail
    // when a colour is given. Returns the document's path.
    static std::filesystem::path SaveLevel(int n, const std::vector<uint8_t>& rgb = {}) {
        const auto folder = LevelFiles::Folder();
        std::filesystem::create_directories(folder);
        const auto path = folder / (std::to_string(1700000000 + n) + "-2024-2-3-9-5-7VERSION3.json");
        std::ofstream(path) << "{}";
        if (rgb.size() == 3) {
            std::vector<uint8_t> pixels;
            pixels.reserve(3u * LevelFiles::kThumbnailSize * LevelFiles::kThumbnailSize);
            for (int i = 0; i < LevelFiles::kThumbnailSize * LevelFiles::kThumbnailSize; ++i)
                pixels.insert(pixels.end(), rgb.begin(), rgb.end());
            std::ofstream(LevelFiles::ThumbnailPath(path), std::ios::binary) << LevelFiles::EncodeThumbnail(pixels);
        }
        return path;
    }
    static void SaveLevels(int count) {
        for (int n = 0; n < count; ++n) SaveLevel(n);
    }

    // Builds the menu scene (no frame run yet).
    void Build() {
        root = Menu::BuildMenuScene();
        grid = engine::GameObject::Find("LevelGrid")->GetComponent<Grid::GridManager>();
        menu = engine::GameObject::Find("Menu")->GetComponent<Menu::MenuSceneMenu>();
        uiCamera = engine::GameObject::Find("UI Camera")->GetComponent<engine::Camera>();
    }
    // Builds the menu scene and steps it until the grid's first page has come to rest.
    void OpenMenu() {
        Build();
        Frames(1);
        ASSERT_TRUE(FramesUntil([&] { return grid->currentPageObject && !grid->isScrolling; }));
    }
    void Rest() {
        ASSERT_TRUE(FramesUntil([&] { return !grid->isScrolling; }));
        Frames(3);
    }

    // The page's level tiles' paths, in slot order (the new-level tile as "new").
    std::vector<std::string> Tiles() const {
        std::vector<std::string> out;
        for (const auto& item : grid->currentPageObject->items) {
            auto button = item->GetComponent<Menu::LevelButton>();
            out.push_back(button->gridFileInfo
                              ? std::filesystem::path(button->gridFileInfo->fileName).filename().string()
                              : "new");
        }
        return out;
    }
    static std::string Name(int n) { return std::to_string(1700000000 + n) + "-2024-2-3-9-5-7VERSION3.json"; }

    // A finger tap on an object's middle, through the interface camera.
    void Tap(const engine::Ref<engine::GameObject>& target) {
        ASSERT_TRUE(target);
        const engine::Vector3 p = uiCamera->WorldToScreenPoint(target->transform()->position());
        engine::Input::InjectTouch(1, engine::TouchPhase::Began, {p.x, p.y});
        Frames(2);
        engine::Input::InjectTouch(1, engine::TouchPhase::Ended, {p.x, p.y});
        Frames(2);
    }
    void BackKey(bool down) {
        engine::Input::ProcessEvent(engine::testing::Key(down ? SDL_KEYDOWN : SDL_KEYUP, SDLK_ESCAPE));
        Frames(1);
    }

    engine::testing::Image ScreenImage() {
        auto tex = engine::ScreenCapture::CaptureScreenshotAsTexture();
        if (!tex) return {};
        auto px = tex->GetPixels32();
        return engine::testing::Image::FromBottomUp(tex->width(), tex->height(),
                                                    reinterpret_cast<const uint8_t*>(px.data()));
    }

    engine::Window* window = nullptr;
    engine::Ref<engine::GameObject> root;
    engine::Ref<Grid::GridManager> grid;
    engine::Ref<Menu::MenuSceneMenu> menu;
    engine::Ref<engine::Camera> uiCamera;
    // How often the game was left for the shell since the case began.
    int Leaves() const { return ShellBridge::timesLeft - timesLeftBefore; }
    int timesLeftBefore = 0;
};

} // namespace Tinkra::testing
