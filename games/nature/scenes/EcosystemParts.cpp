// The ecosystem's place on "Main": the grid (10 spheres a row, 2 wild food items a sphere, one
// sphere evaluated every 0.01 s) with the seven populations, their templates resolved through the
// animal template builder, and the undergrowth habitats with their food templates; the registry
// with its cap of 35, its ambient choice every 2 s of up to 5 + 1 animals, the growth durations and
// curves, the hunger time and the two animal shaders; the raise and dig tools' populations; the
// world root's view switch reaching the animals.
#include "games/nature/scenes/EcosystemParts.h"

#include "games/nature/scenes/SceneParts.h"

#include "games/nature/behaviour/AnimalTemplates.h"
#include "games/nature/ecosystem/AnimalController.h"
#include "games/nature/ecosystem/AnimalPopulation.h"
#include "games/nature/ecosystem/AnimalShaders.h"
#include "games/nature/ecosystem/BioGrid.h"
#include "games/nature/tools/DigTool.h"
#include "games/nature/tools/RaiseTool.h"
#include "games/nature/world/NatureController.h"
#include "games/nature/world/SubFoilageObject.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Shader.h"

#include <string>
#include <vector>

namespace Feldra::Scenes {

namespace Nat = Runtime::Nature;

namespace {

// The populations the raise and dig tools' work may attract: every ground animal.
const std::vector<std::string>& GroundPopulations() {
    static const std::vector<std::string> names = {"Hares", "Foxes", "Deer", "Bears", "Wolves", "Beavers"};
    return names;
}

void ResolveAnimals(Nat::AnimalPopulation& population) {
    population.Animals.clear();
    for (const std::string& name : population.AnimalNames) {
        if (auto animal = Nat::AnimalTemplates::Get(name)) population.Animals.push_back(animal);
        else engine::Debug::LogWarning("[Populations] " + population.Name + ": no animal template " + name);
    }
}

void GiveToolsTheirPopulations(const engine::Ref<engine::GameObject>& toolBar) {
    if (!toolBar) return;
    // The dig tool is a raise tool: both are found as raise tools.
    for (auto& tool : toolBar->GetComponents<Nat::RaiseTool>()) tool->AnimalPopulation = GroundPopulations();
}

} // namespace

void AddEcosystemParts(const engine::Ref<engine::GameObject>& root, Nat::NatureController& nature,
                       const engine::Ref<engine::GameObject>& toolBar) {
    auto animalsObject = AddPart(root, "AnimalController");
    auto animals = animalsObject->AddComponent<Nat::AnimalController>();
    animals->MaxGlobalAnimalPopulation = 35;
    animals->AmbientSoundPeriod = 2;
    animals->MaxAmbientLoops = 5;
    animals->AnimalAmbientSoundRadius = 20;
    animals->GrowDuration = 1.48f;
    animals->FullGrowDuration = 1.48f;
    // A growth step eases from the old proportions to the new; the grown-up pulse swells and
    // settles back.
    animals->GrowCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    animals->FullGrowCurve = engine::AnimationCurve({{0, 0}, {0.35f, 1}, {1, 0}}, engine::CurveInterpolation::Smooth);
    animals->HungerTime = 30;
    animals->AnimalShader = engine::Shader::Find(Nat::kAnimalShader);
    animals->FadeAnimalShader = engine::Shader::Find(Nat::kFadeAnimalShader);

    auto gridObject = AddPart(root, "BioGrid");
    auto grid = gridObject->AddComponent<Nat::BioGrid>();
    grid->SphereCount = 10;
    grid->MaxFoodPerSphere = 2;
    grid->evaluateInterval = 0.01f;
    grid->AnimalPopulations = Nat::AnimalPopulation::LoadAll(Nat::AnimalPopulation::GameNames());
    for (auto& population : grid->AnimalPopulations) ResolveAnimals(*population);
    // Their food templates are the food registry's, which the grid finds as it starts.
    grid->SubFoilageHabitats = Nat::SubFoilageHabitat::LoadAll();

    GiveToolsTheirPopulations(toolBar);

    Nat::AnimalController* registryOfAnimals = animals.get();
    auto& w = nature.hooks;
    w.ShowOverViewAnimals = [registryOfAnimals] { registryOfAnimals->ShowOverViewAnimals(); };
    w.ShowZoomViewAnimals = [registryOfAnimals] { registryOfAnimals->ShowZoomViewAnimals(); };
}

} // namespace Feldra::Scenes
