// The tintable object's colour.
#include "games/inventions/items/InteractiveObject.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Tinkra::Scripts::Items {

// Keeps the colour and hands it to the model's material; with no model, renderer or material the
// value is still stored and color() returns it.
void InteractiveObject::SetColor(const engine::Color& value) {
    _color = value;
    if (!coloredModel) return;
    if (auto renderer = coloredModel->GetComponent<engine::Renderer>())
        if (auto material = renderer->material()) material->SetColor(value);
}

void InteractiveObject::OnAfterInstantiate(const engine::CloneMap& map) { map.Remap(coloredModel); }

} // namespace Tinkra::Scripts::Items
