// What the ecosystem's tests share: the real world root over the game's terrain library (a fresh
// noise map each case), the tree controller with brushes of the five kinds made here (models of
// crown radius 2, no initial forests), the undergrowth controller, the animal registry and the grid
// with the populations a case hands in, started as the scene starts them. Animal templates are
// plain objects with the animal's look only; a case adds what it needs.
#pragma once

#include "games/nature/ecosystem/AnimalController.h"
#include "games/nature/ecosystem/AnimalGameObject.h"
#include "games/nature/ecosystem/AnimalObjectInstance.h"
#include "games/nature/ecosystem/BioGrid.h"
#include "games/nature/ecosystem/FoodGameObject.h"
#include "games/nature/kit/NatureLib.h"
#include "games/nature/world/NatureController.h"
#include "games/nature/world/SubFoilageController.h"
#include "games/nature/world/TreeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace Feldra::Runtime::Nature::EcosystemTesting {

class EcosystemIsland : public engine::testing::EngineFixture {
protected:
    void TearDown() override {
        NatureLib::DestroyCurrentMap();
        EngineFixture::TearDown();
    }

    // Builds the island with these populations and habitats and runs its first frames.
    void Build(std::vector<std::shared_ptr<AnimalPopulation>> populations = {},
               std::vector<std::shared_ptr<SubFoilageHabitat>> habitats = {},
               std::vector<engine::Ref<FoodGameObject>> foodTemplates = {}) {
        // One stream of draws for every run: the map, the spheres' order and the spawn points.
        engine::Random::InitState(63);
        auto worldObject = engine::GameObject::Create("NatureController");
        trees = worldObject->AddComponent<TreeController>();
        trees->InitialForests = 0;
        undergrowth = worldObject->AddComponent<SubFoilageController>();
        undergrowth->FoodPrefabs = std::move(foodTemplates);
        root = worldObject->AddComponent<NatureController>();
        root->WaterLevel = 0.5f;
        animals = engine::GameObject::Create("AnimalController")->AddComponent<AnimalController>();
        grid = engine::GameObject::Create("BioGrid")->AddComponent<BioGrid>();
        grid->AnimalPopulations = std::move(populations);
        grid->SubFoilageHabitats = std::move(habitats);
        for (int kind = 0; kind < 5; ++kind) {
            auto brush = std::make_shared<TreeBrush>();
            brush->BrushId = static_cast<TreeCategory>(kind);
            auto model = std::make_shared<NatureObject>();
            model->Radius = 2;
            model->StemRadius = 0.3f;
            brush->Trees.push_back(model);
            brushes[static_cast<size_t>(kind)] = brush;
        }
        Frames(2);
        ASSERT_TRUE(root->HasMap());
    }

    // A tree of the kind at (x, z), placed wherever it is asked (crowns may overlap).
    TreeObjectInstance* Plant(TreeCategory kind, engine::Vector2 at) {
        const auto& brush = brushes[static_cast<size_t>(kind)];
        return trees->PlaceTree(at, brush.get(), brush->Trees.front(), true);
    }

    // A plain animal template of the kind: its root with the animal's look, kept inactive.
    engine::Ref<engine::GameObject> Template(AnimalCategory kind) {
        auto go = engine::GameObject::Create(ToString(kind));
        go->AddComponent<AnimalGameObject>()->AnimalCategory = kind;
        go->SetActive(false);
        return go;
    }

    // A population of the defaults with one plain template and no habitat minimum.
    std::shared_ptr<AnimalPopulation> Population(const char* name, AnimalCategory kind) {
        auto population = std::make_shared<AnimalPopulation>();
        population->Name = name;
        population->Animals.push_back(Template(kind));
        return population;
    }

    // Past the grid's first full pass, with its own schedule stopped: only a case's evaluations
    // run from here on.
    void StopTheGridsSchedule() {
        Frames(15); // 0.25 s: the first pass ran at 0.2 s
        grid->activeList.clear();
        grid->inactiveList.clear();
    }

    // An animal sphere whose ground lies above the water at its centre and 3 around it.
    BioSphere* LandSphere() const {
        for (BioSphere* s : grid->bioSpheres) {
            bool land = s->AnimalSphere;
            for (float dx : {-3.0f, 0.0f, 3.0f})
                for (float dz : {-3.0f, 0.0f, 3.0f})
                    land =
                        land && NatureLib::GetDepth(s->Position.x + dx, s->Position.y + dz) > root->WaterLevel + 0.2f;
            if (land) return s;
        }
        return nullptr;
    }

    // The sphere of the grid whose centre is nearest (x, z).
    BioSphere* SphereAt(engine::Vector2 at) const {
        BioSphere* best = nullptr;
        float nearest = 1e30f;
        for (BioSphere* sphere : grid->bioSpheres) {
            const float d = glm::distance(sphere->Position, at);
            if (d < nearest) {
                nearest = d;
                best = sphere;
            }
        }
        return best;
    }

    engine::Ref<NatureController> root;
    engine::Ref<TreeController> trees;
    engine::Ref<SubFoilageController> undergrowth;
    engine::Ref<AnimalController> animals;
    engine::Ref<BioGrid> grid;
    std::array<std::shared_ptr<TreeBrush>, 5> brushes;
};

} // namespace Feldra::Runtime::Nature::EcosystemTesting
