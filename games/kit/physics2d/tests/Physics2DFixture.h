// A clean process for the 2-D physics tests, with helpers that build worlds, bodies and shapes the
// way the scenes do, and step them one fixed step at a time.
#pragma once

#include "games/kit/physics2d/B2DBody.h"
#include "games/kit/physics2d/B2DWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <string>

namespace GamesKit::testing {

class Physics2DFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Box2DApi::ResetFaultLog();
    }

    engine::Ref<B2DWorld> MakeWorld(bool collisionManager = false, int fps = 60) {
        auto go = engine::GameObject::Create("world");
        go->SetActive(false);
        auto w = go->AddComponent<B2DWorld>();
        w->CollisionManager = collisionManager;
        w->FPS = fps;
        go->SetActive(true);
        return w;
    }

    // A body object at (x, y) with a box of half size `half` (none when half is 0), started.
    engine::Ref<B2DBody> MakeBody(const std::string& name, float x, float y, B2BodyType type, int userData = 0,
                                  float half = 0.5f) {
        auto go = engine::GameObject::Create(name);
        go->transform()->SetPosition({x, y, 0.0f});
        go->SetActive(false);
        auto b = go->AddComponent<B2DBody>();
        b->type = type;
        b->UserData = userData;
        if (half > 0.0f) {
            auto box = go->AddComponent<B2DBoxShape>();
            box->width = half;
            box->height = half;
        }
        go->SetActive(true);
        b->Start();
        for (auto& s : go->GetComponents<B2DShape>()) s->Start();
        return b;
    }

    // One fixed step: the world advances, then every body copies its pose.
    void Step(const engine::Ref<B2DWorld>& world, int n = 1) {
        for (int i = 0; i < n; ++i) {
            world->FixedUpdate();
            for (auto& b : bodies) b->FixedUpdate();
        }
    }

    std::vector<engine::Ref<B2DBody>> bodies;
};

} // namespace GamesKit::testing
