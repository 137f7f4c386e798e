// The animals' template objects, one per kind, built from the kind's asset ("Animals/<Kind>.asset",
// JSON) and copied by the registry for each animal. A template's root is named after the kind and
// carries AnimalGameObject, the kind's behaviour, Movement and AnimalFade; below it "ZoomModel"
// (the close-up model) and "OverviewModel" (the overview model), each the model's object tree with
// its clip player (every clip of the model by name), its skinned renderer, Bones and
// AnimationSoundFx. Each component reads its own section of the asset; a missing section or key
// keeps the default, a bad one is logged and keeps the default, a missing model leaves that view
// without a model (logged). Templates are made once per visit and dropped with the game's statics.
#pragma once

#include "games/nature/Export.h"

#include "engine/core/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Material;
class SkinnedModel;
class Texture;
} // namespace engine

namespace GamesKit::Zuduze {
class AnimalAudioHub;
}

namespace Feldra::Runtime::Nature {

// Where a template's parts come from: by the asset's paths ("Models/hare", "Textures/hare_polar",
// "Audio/Animals/Hare"). Each answers null for what it cannot find.
struct GAMES_NATURE_API AnimalTemplateSources {
    std::function<engine::Ref<engine::SkinnedModel>(const std::string& path)> Model;
    std::function<engine::Ref<engine::Texture>(const std::string& path)> Texture;
    std::function<engine::Ref<GamesKit::Zuduze::AnimalAudioHub>(const std::string& path)> AudioHub;
    // The material every model of the template is drawn with (a copy per model); null: the
    // animals' normal shader.
    engine::Ref<engine::Material> Material;

    // The game's content through its asset scope (the models' ".mesh", the textures, the sound sets).
    static AnimalTemplateSources GameContent();
};

// The types a template carries, by name (the look, the fade, the bones, the clip sounds), the animals'
// shaders and the clips' event names (the front door calls it; idempotent).
GAMES_NATURE_API void RegisterAnimalTemplateTypes();

class GAMES_NATURE_API AnimalTemplates {
public:
    // The behaviours a template may name.
    static constexpr const char* kBehaviourNames[] = {"Terrestrial", "Wolf", "Beaver", "Flyer"};

    // Builds a template from an asset's JSON; problems gets one line per fault. Null only for
    // JSON that is not an object (the caller logs the problems).
    static engine::Ref<engine::GameObject> Build(const nlohmann::json& asset, const AnimalTemplateSources& sources,
                                                 std::vector<std::string>& problems);
    // The same from the asset's text (text that is not JSON: null and one problem).
    static engine::Ref<engine::GameObject> BuildText(const std::string& text, const AnimalTemplateSources& sources,
                                                     std::vector<std::string>& problems);

    // The template of a name as the populations give it ("Animals/Hare"), made from the game's
    // content on first use this visit; null (logged) when the asset is missing or unusable.
    static engine::Ref<engine::GameObject> Get(const std::string& name);
    // Forgets the templates made this visit (the game's statics reset runs it), releasing each.
    static void Unload();
    // Frees a template that is no longer wanted: a template never wakes, so its parts never get
    // OnDestroy and would keep each other through their links; this drops those links and
    // destroys the template. Copies made from it are not touched.
    static void Release(const engine::Ref<engine::GameObject>& animalTemplate);
};

} // namespace Feldra::Runtime::Nature
