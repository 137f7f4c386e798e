// AnimalPopulation: the authored presence of one animal kind in the world: the habitat it needs (the
// thresholds of HabitatSO), the templates its members are drawn from and the limits that space out
// its spawns. Read from "Populations/<Kind>.json" (every field by its name here; "Animals" names
// the templates, "Animals/Hare"); the scene resolves the names into template objects.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/world/HabitatSO.h"

#include "engine/core/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
} // namespace engine

namespace Feldra::Runtime::Nature {

struct GAMES_NATURE_API AnimalPopulation : HabitatSO {
    std::string Name;
    // The templates by name, and the template objects the scene resolves from them (each root
    // carries an AnimalGameObject); a name without a template is left out there.
    std::vector<std::string> AnimalNames;
    std::vector<engine::Ref<engine::GameObject>> Animals;
    // Most living members.
    int MaxPopulation = 10;
    // Most members, and most animals of any population, inside one sphere for a spawn there.
    int MaxSelfPopulationDensity = 10;
    int MaxPopulationDensity = 10;
    // Least seconds between two spawns.
    float MinimumSpawnDelay = 1;
    // Work events a spawn needs: TreeDelayBase, and TreeDelayMultiplier more per living member.
    int TreeDelayBase = 1;
    int TreeDelayMultiplier = 1;
    // Members born on mountain ground take the polar look; others may take the variant look.
    bool CanBePolar = false;
    bool UsesVariant = false;
    float VariantChance = 0;

    // A template drawn uniformly from Animals; null when there is none.
    engine::Ref<engine::GameObject> GetRandomAnimal() const;

    // Reads a population from its JSON; null only for JSON that is not an object. Each bad field
    // keeps its default and is appended to problems.
    static std::shared_ptr<AnimalPopulation> Read(const nlohmann::json& json, std::vector<std::string>& problems);
    // The same from text (not well-formed JSON: null and one problem).
    static std::shared_ptr<AnimalPopulation> ReadText(const std::string& text, std::vector<std::string>& problems);
    // The game's populations by name ("Populations/<name>.json"), in the order asked; a missing
    // or unreadable one is logged and left out. Templates are not resolved here.
    static std::vector<std::shared_ptr<AnimalPopulation>> LoadAll(const std::vector<std::string>& names);
    // The names of the game's seven populations, in the order the grid keeps them.
    static const std::vector<std::string>& GameNames();
};

} // namespace Feldra::Runtime::Nature
