// The ghost's tests share one small house: the main camera of the rooms, a room of a given name,
// the ghost as the game builds it, a stand-in victim (a tagged object with its "ScareArea"), a
// sofa the ghost can hide behind, and a log of the events the ghost and its neighbours raise.
#pragma once

#include "games/ghost_house/base/CBArea.h"
#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/ghost/Food.h"
#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/ghost/GhostEvents.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/house/Spawner.h"
#include "games/ghost_house/kit/DepthHandler.h"
#include "games/ghost_house/kit/DepthObject.h"
#include "games/ghost_house/kit/DeviceMemory.h"
#include "games/ghost_house/kit/MeshAssetLoader.h"
#include "games/ghost_house/kit/TouchInputParser.h"
#include "games/ghost_house/kit/VirtualTouch.h"
#include "games/ghost_house/scenes/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Wispen::testing {

class GhostHouseFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Messenger::Cleanup();
        engine::Screen::SetSize(1920, 1080);
        MeshAssetLoader::EnsureScope();
        engine::Random::InitState(5);
        RoomsHandler::Reset();
        RoomsHandler::activeRoom = nullptr;
        DeviceMemory::isLow = false;
        RoomsHandler::sessionEnding = false;
        RoomsHandler::startRoom = RoomsHandler::ATTIC;
        VirtualTouch::inputBusy = false;
        events.clear();
        GhostContainer::listenReady = true;
        GhostContainer::cameFrom.clear();
        FoodContainer::touchingFoods.clear();
        DepthHandler::screenTop = DepthHandler::screenBottom = 0;
        Container::screenBounds = engine::Vector3(0.0f);
        auto cam = engine::GameObject::Create("RoomCamera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.4f);
    }
    void TearDown() override {
        logSubs.clear();
        Messenger::Cleanup();
        MeshAssetLoader::ReleaseAll();
        Spawner::listenReady = nullptr;
        RoomsHandler::activeRoom = nullptr;
        VirtualTouch::inputBusy = false;
        FoodContainer::touchingFoods.clear();
        EngineFixture::TearDown();
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

    // A room of the name (the rooms handler's active room) and the ghost in it at (x, y).
    void House(const std::string& roomName, float x = 0, float y = -2) {
        auto roomObject = engine::GameObject::Create(roomName);
        room = roomObject->AddComponent<CRoom>().get();
        RoomsHandler::activeRoom = room;
        auto go = BuildGhost(nullptr);
        go->transform()->SetPosition({x, y, -1.5f});
        ghost = go->GetComponent<GhostContainer>().get();
        Frames(2);
    }
    // A stand-in victim: tagged "Victim", with its scare area around it; announced as spawned.
    engine::Ref<engine::GameObject> Victim(float x, float y = -2, float radius = 1.0f) {
        auto v = engine::GameObject::Create("oldman");
        v->SetTag("Victim");
        v->transform()->SetPosition({x, y, -1.4f});
        auto area = v->AddComponent<CBArea>();
        area->areaName = "ScareArea";
        area->SetCircle(0, 1, radius);
        Messenger::Broadcast<engine::GameObject*>(Events::Spawn, v.get());
        return v;
    }
    // A grounded sofa whose depth area is the box (x, y, w, h) in the world.
    DepthObjectContainer* Sofa(float x, float y, float w, float h, bool transparent = false) {
        auto s = engine::GameObject::Create("Sofa");
        s->transform()->SetPosition({x, y, -1.2f});
        auto area = s->AddComponent<CBArea>();
        area->areaName = "DepthArea";
        area->SetBox(0, 0, w, h);
        auto d = s->AddComponent<DepthObjectContainer>();
        d->transparent = transparent;
        // (its handler is built as it is enabled)
        d->SetEnabled(false);
        d->SetEnabled(true);
        Frames(1);
        return d.get();
    }
    // A finger held where the ghost floats at (x, y), handed to the ghost's drag.
    void DragTo(float x, float y) {
        auto t = std::make_shared<VirtualTouch::VTouch>();
        const engine::Vector3 p = camera->WorldToScreenPoint({x, y - ghost->GetTouchOffset(), 0});
        t->position = {p.x, p.y, 0};
        auto parser = ghost->GetComponent<TouchInputParser>();
        if (parser && parser->OnHold) parser->OnHold(t, true);
    }
    // Logs the named events (any of the signatures the ghost's neighbours use).
    void Log(std::initializer_list<const char*> names) {
        for (const char* n : names) {
            const std::string name = n;
            Subscription s = Messenger::AddListener<>(n, [this, name] { events.push_back(name); });
            if (s.active()) logSubs.push_back(std::move(s));
        }
    }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }
    engine::Ref<engine::Camera> camera;
    CRoom* room = nullptr;
    GhostContainer* ghost = nullptr;
    std::vector<std::string> events;
    std::vector<Subscription> logSubs;
};

} // namespace Wispen::testing
