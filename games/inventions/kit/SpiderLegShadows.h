// A many-legged machine's foot shadows: each kept on the ground under its leg.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <array>

namespace Tinkra::Scripts {

class GAMES_INVENTIONS_API SpiderLegShadows : public engine::Component {
public:
    // After the legs' limb solvers (order 0) have placed the feet for the frame.
    static constexpr int kExecutionOrder = 100;
    // The height the shadows are held at.
    static constexpr float kShadowHeight = 0.5f;
    std::array<engine::Ref<engine::Transform>, 4> shadows{};
    std::array<engine::Ref<engine::Transform>, 4> legs{};
    // Each frame, once the feet stand: shadow k goes to (x of leg k, 0.5, z of leg k).
    void LateUpdate() override;
};

} // namespace Tinkra::Scripts
