// The foot shadows following their legs.
#include "games/inventions/kit/SpiderLegShadows.h"

#include "engine/core/Transform.h"

namespace Tinkra::Scripts {

void SpiderLegShadows::LateUpdate() {
    for (size_t k = 0; k < shadows.size(); ++k) {
        if (!shadows[k] || !legs[k]) continue;
        const engine::Vector3 leg = legs[k]->position();
        shadows[k]->SetPosition({leg.x, kShadowHeight, leg.z});
    }
}

} // namespace Tinkra::Scripts
