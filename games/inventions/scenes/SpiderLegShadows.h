// Small props: a character's four leg shadows kept on the ground under its legs, a spinner, and a
// test floor that removes itself when the scene starts.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"

#include <array>

namespace Tinkra::Scripts {

class GAMES_INVENTIONS_API SpiderLegShadows : public engine::Component {
public:
    std::array<engine::Transform*, 4> shadows{};
    std::array<engine::Transform*, 4> legs{};
    // Shadow k goes to (x of leg k, 0.5, z of leg k).
    void Update() override;
};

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
