// Small props of the main scene: a spinner, and a test floor that removes itself when the scene
// starts.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"

namespace Tinkra::Scripts {

// Turns its object about its own y axis by 40 degrees a second.
class GAMES_INVENTIONS_API RotateObject : public engine::Component {
public:
    void Update() override;
};

// Destroys its own object when it starts (a floor that exists only while the scene is edited).
class GAMES_INVENTIONS_API DeleteTestGround : public engine::Component {
public:
    void Start() override;
};

} // namespace Tinkra::Scripts
