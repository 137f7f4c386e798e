// The animals' template objects.
#include "games/nature/behaviour/AnimalTemplates.h"

#include "engine/core/GameObject.h"

namespace Feldra::Runtime::Nature {

AnimalTemplateSources AnimalTemplateSources::GameContent() { return {}; }
engine::Ref<engine::GameObject> AnimalTemplates::Build(const nlohmann::json&, const AnimalTemplateSources&,
                                                       std::vector<std::string>&) {
    return nullptr;
}
engine::Ref<engine::GameObject> AnimalTemplates::BuildText(const std::string&, const AnimalTemplateSources&,
                                                           std::vector<std::string>&) {
    return nullptr;
}
engine::Ref<engine::GameObject> AnimalTemplates::Get(const std::string&) { return nullptr; }
void AnimalTemplates::Unload() {}

} // namespace Feldra::Runtime::Nature
