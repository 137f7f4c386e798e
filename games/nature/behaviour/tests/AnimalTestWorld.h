// What the steering's and behaviours' tests share: the world root over the real terrain library
// (a fresh map each case), the real tree controller on it without first forests, and animals made
// as the registry makes them: an object with its look, steering and behaviour, and its record with
// a circle in the library's collision index; or the game's own animals from the content.
#pragma once

#include "games/nature/behaviour/AnimalTemplates.h"
#include "games/nature/behaviour/Movement.h"
#include "games/nature/ecosystem/AnimalController.h"
#include "games/nature/ecosystem/AnimalGameObject.h"
#include "games/nature/ecosystem/AnimalObjectInstance.h"
#include "games/nature/kit/CollisionMask.h"
#include "games/nature/kit/NatureLib.h"
#include "games/nature/world/NatureController.h"
#include "games/nature/world/TreeController.h"
#include "games/nature/world/tests/FeldraBundleFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Feldra::Runtime::Nature::BehaviourTesting {

class AnimalWorld : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = engine::GameObject::Create("NatureController")->AddComponent<NatureController>();
        root->WaterLevel = 0;
        root->MountainLevel = 6;
        Frames(2);
        ASSERT_TRUE(root->HasMap());
        trees = engine::GameObject::Create("TreeController")->AddComponent<TreeController>();
        trees->SetWorld(root->vegetationWorld());
        trees->InitialForests = 0;
        land = Land({50, 50});
    }

    // The nearest point to `near` (on rings one unit apart) whose ground stands 1.5 above the
    // water, at least 10 inside the map: the noise map differs from visit to visit.
    engine::Vector2 Land(engine::Vector2 near) const {
        for (int ring = 0; ring < 40; ++ring) {
            const int steps = ring == 0 ? 1 : 8 * ring;
            for (int i = 0; i < steps; ++i) {
                const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(steps);
                const engine::Vector2 p = near + static_cast<float>(ring) * engine::Vector2(std::sin(a), std::cos(a));
                if (p.x < 10 || p.y < 10 || p.x > root->Size - 10 || p.y > root->Size - 10) continue;
                bool dry = true;
                for (engine::Vector2 d : {engine::Vector2(0, 0), engine::Vector2(3, 0), engine::Vector2(-3, 0),
                                          engine::Vector2(0, 3), engine::Vector2(0, -3)}) {
                    dry = dry && NatureLib::GetDepth(p.x + d.x, p.y + d.y) > root->WaterLevel + 1.5f;
                }
                if (dry) return p;
            }
        }
        return near;
    }
    void TearDown() override {
        for (auto& r : records) r->Forget();
        records.clear();
        NatureLib::DestroyCurrentMap();
        EngineFixture::TearDown();
    }

    // An animal of a kind at (x, z) on the ground, with the behaviour B; started by the next frame.
    template <class B>
    engine::Ref<B> MakeAnimal(const std::string& name, engine::Vector2 at, AnimalCategory category, float yaw = 0) {
        auto object = engine::GameObject::Create(name);
        object->transform()->SetPosition({at.x, NatureLib::GetDepth(at.x, at.y), at.y});
        object->transform()->SetEulerAngles({0, yaw, 0});
        auto look = object->AddComponent<AnimalGameObject>();
        look->AnimalCategory = category;
        object->AddComponent<Movement>();
        auto behaviour = object->AddComponent<B>();
        NatureLib::Handle handle = 0;
        NatureLib::CollisionConfig config{CollisionMask::Animal};
        NatureLib::PlaceCollision(at, AnimalObjectInstance::kAnimalSpawnRadius, handle, config);
        records.push_back(std::make_unique<AnimalObjectInstance>(root->vegetationWorld(), look, nullptr, nullptr,
                                                                 static_cast<CollisionKey>(handle), at));
        return behaviour;
    }

    engine::Ref<NatureController> root;
    engine::Ref<TreeController> trees;
    // Dry ground near the map's middle.
    engine::Vector2 land{50, 50};
    std::vector<std::unique_ptr<AnimalObjectInstance>> records;
};

// The game's own animals: templates built from the content's assets and models, spawned by the
// registry onto a flat map (height 1 everywhere, the water level 0) with the real tree controller.
class ContentIsland : public Feldra::testing::FeldraBundleFixture {
protected:
    void SetUp() override {
        FeldraBundleFixture::SetUp();
        engine::Random::InitState(63);
        auto rootObject = engine::GameObject::Create("NatureController");
        rootObject->SetActive(false);
        root = rootObject->AddComponent<NatureController>();
        root->MaxY = root->MinY = 1;
        rootObject->SetActive(true);
        trees = engine::GameObject::Create("TreeController")->AddComponent<TreeController>();
        trees->InitialForests = 0;
        registry = engine::GameObject::Create("AnimalController")->AddComponent<AnimalController>();
        Frames(2);
        ASSERT_TRUE(root->HasMap());
        trees->SetWorld(root->vegetationWorld());
    }
    void TearDown() override {
        AnimalTemplates::Unload();
        NatureLib::DestroyCurrentMap();
        FeldraBundleFixture::TearDown();
    }
    engine::Ref<NatureController> root;
    engine::Ref<TreeController> trees;
    engine::Ref<AnimalController> registry;
};

inline float Flat(engine::Vector3 a, engine::Vector3 b) { return glm::length(engine::Vector2(a.x - b.x, a.z - b.z)); }

} // namespace Feldra::Runtime::Nature::BehaviourTesting
