// InteractiveObject: an authored object the child can tint: setting its colour tints the coloured
// model's own material.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Tinkra::Scripts::Items {

class GAMES_INVENTIONS_API InteractiveObject : public engine::Component {
public:
    engine::Ref<engine::GameObject> coloredModel;

    const engine::Color& color() const { return _color; }
    void SetColor(const engine::Color& value);
    // A copy's references point into the copy.
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    engine::Color _color = engine::Color::white();
};

} // namespace Tinkra::Scripts::Items
