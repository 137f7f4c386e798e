// The tests that play the real house share this: a headless screen, the game's scenes and
// loader, the game's shared state as a fresh start has it, and the helpers that step the game,
// start a first game, enter a room with its victim, hold the rooms' small movers still, touch the
// screen and take pictures.
#pragma once

#include "games/ghost_house/base/Messenger.h"
#include "games/ghost_house/ghost/Food.h"
#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/house/Doors.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/house/Spawner.h"
#include "games/ghost_house/house/VictimRoster.h"
#include "games/ghost_house/kit/EdgePosition.h"
#include "games/ghost_house/kit/FadeQuad.h"
#include "games/ghost_house/kit/MeshAssetLoader.h"
#include "games/ghost_house/kit/SmallBehaviours.h"
#include "games/ghost_house/kit/VirtualTouch.h"
#include "games/ghost_house/scenes/GameScenes.h"
#include "games/ghost_house/victims/Victim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/ImageCompare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace Wispen::testing {

class RealHouseFixture : public engine::testing::EngineFixture {
protected:
    // A headless screen of the size with the game's scenes registered; the ghost's idle
    // animations are picked at random, so the seed fixes them.
    void OpenHouse(int width, int height, uint32_t seed) {
        engine::Input::ResetForTesting();
        engine::WindowSettings settings;
        settings.width = width;
        settings.height = height;
        settings.headless = true;
        window = engine::Window::Create(settings);
        ASSERT_NE(window, nullptr) << "no headless GL context";
        window->SetSize(width, height);
        engine::RenderTexture::SetActive(nullptr);
        Messenger::Cleanup();
        RegisterGhostHouseScenes();
        MeshAssetLoader::EnsureScope(); // the shell loads it when it opens the game
        engine::Random::InitState(seed);
        RoomsHandler::Reset();
        FadeQuadContainer::isBlack = true;
        VirtualTouch::inputBusy = false;
        DoorContainer::switching = false;
        EdgePosition::ScaleValues = 0;
        FoodContainer::touchingFoods.clear();
    }
    // Base, past the tutorial, so that the game starts in a furnished room.
    void LoadBase(double seconds) {
        engine::PlayerPrefs::SetInt(RoomsHandler::TIMES_FINISHED_TUTORIAL, 3);
        engine::SceneManager::LoadScene(SceneNames::Base);
        Seconds(seconds);
    }
    // The rooms' small movers hold still, for pictures and counts of redraws: the clocks' hands at
    // ten past ten and the mice where they are.
    void HoldTheMoversStill() {
        for (auto& clock : engine::Object::FindObjectsOfType<ClockBehaviour>())
            clock->timeOfDay = [] { return 10 * 3600.0 + 10 * 60 + 30; };
        for (auto& walker : engine::Object::FindObjectsOfType<Walker>()) walker->SetEnabled(false);
    }
    // A first game: it starts in the dark attic, the ghost hidden there until the lamp is lit.
    void StartFirstGame() {
        engine::PlayerPrefs::SetInt(RoomsHandler::TIMES_FINISHED_TUTORIAL, 0);
        RoomsHandler::startRoom = RoomsHandler::ATTIC;
        engine::SceneManager::LoadScene(SceneNames::Base);
        ASSERT_TRUE(
            Until([] { return RoomsHandler::CurrentRoomName() == RoomsHandler::ATTIC && GhostContainer::instance; }));
        Seconds(1.5);
    }
    void TearDown() override {
        subscriptions.clear();
        engine::Time::SetTimeScale(1);
        engine::Display::SetPartialRedraws(true);
        VictimMetaData::currentVictim.clear();
        Spawner::loadVictimTemplate = nullptr;
        Spawner::walkIn = nullptr;
        MeshAssetLoader::ReleaseAll();
        Messenger::Cleanup();
        VirtualTouch::ClearDelegates();
        VirtualTouch::VTHandler = nullptr;
        VirtualTouch::inputBusy = false;
        EdgePosition::ScaleValues = 0;
        FoodContainer::touchingFoods.clear();
        engine::Input::ResetForTesting();
        engine::RenderTexture::SetActive(nullptr);
        EngineFixture::TearDown();
    }

    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
    // Game seconds at four times the pace.
    void GameSeconds(double s) {
        engine::Time::SetTimeScale(4);
        Frames(static_cast<int>(s * 60.0 / 4 + 0.5));
        engine::Time::SetTimeScale(1);
    }
    // Frames until the game gets there (the limit is wall time, generous for a loaded machine).
    template <class Pred>
    bool Until(Pred pred) {
        return FramesUntil(pred, 180.0);
    }
    engine::Vector2 Pixel(float x, float y) {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint({x, y, 0});
        return {p.x, p.y};
    }
    // A tap on the world point.
    void Tap(float x, float y) {
        engine::Input::InjectTouch(1, engine::TouchPhase::Began, Pixel(x, y));
        Frames(2);
        engine::Input::InjectTouch(1, engine::TouchPhase::Ended, Pixel(x, y));
    }
    // A finger put down at the window pixel, slid in a straight line to another over the frames,
    // held there half a second and lifted.
    void Slide(engine::Vector2 from, engine::Vector2 to, int frames) {
        engine::Input::InjectTouch(1, engine::TouchPhase::Began, from);
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            engine::Input::InjectTouch(1, engine::TouchPhase::Moved,
                                       from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
            Frames(1);
        }
        Seconds(0.5);
        engine::Input::InjectTouch(1, engine::TouchPhase::Ended, to);
        Frames(1);
    }
    // The next frame as drawn.
    engine::testing::Image Picture() {
        Frames(1);
        auto tex = engine::ScreenCapture::CaptureScreenshotAsTexture();
        if (!tex) return {};
        auto px = tex->GetPixels32();
        return engine::testing::Image::FromBottomUp(tex->width(), tex->height(),
                                                    reinterpret_cast<const uint8_t*>(px.data()));
    }
    // The room with this victim in it; the ghost stays out of it.
    void EnterRoom(const std::string& room, const std::string& victim) {
        RoomsHandler::victimPositionsInitialized = true;
        RoomsHandler::VictimsInRooms = {{room, victim}};
        if (CRoom* current = RoomsHandler::GetCurrentRoom()) engine::Object::Destroy(current->gameObject());
        RoomsHandler::ForceLoadRoom(room);
        ASSERT_TRUE(Until([&] { return RoomsHandler::CurrentRoomName() == room; }));
        if (GhostContainer::instance) GhostContainer::instance->gameObject()->SetActive(false);
    }
    VictimContainer* Victim() {
        auto all = engine::Object::FindObjectsOfType<VictimContainer>();
        return all.size() == 1 ? all.front().get() : nullptr;
    }
    int VictimCount() { return static_cast<int>(engine::Object::FindObjectsOfType<VictimContainer>().size()); }
    // With PIPKIN_SHOTS_DIR set, the frame as drawn, for a look at the scene.
    void Shot(const std::string& name) {
        const char* dir = std::getenv("PIPKIN_SHOTS_DIR");
        if (!dir) return;
        Frames(1);
        engine::ScreenCapture::CaptureScreenshot((std::filesystem::path(dir) / (name + ".png")).string());
        Frames(1);
    }

    // Records the broadcasts of the named argument-less events.
    void Record(std::initializer_list<const char*> names) {
        for (const char* n : names)
            subscriptions.push_back(Messenger::AddListener<>(n, [this, n] { events.push_back(n); }));
    }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }

    engine::Window* window = nullptr;
    std::vector<std::string> events;
    std::vector<Subscription> subscriptions;
};

} // namespace Wispen::testing
