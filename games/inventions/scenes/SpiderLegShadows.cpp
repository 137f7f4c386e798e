// Leg shadows on the ground, the spinner and the self-removing test floor.
#include "games/inventions/scenes/SpiderLegShadows.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Tinkra::Scripts {

void SpiderLegShadows::Update() {
    for (size_t k = 0; k < shadows.size(); ++k) {
        if (!shadows[k] || !legs[k]) continue;
        const engine::Vector3 leg = legs[k]->position();
        shadows[k]->SetPosition({leg.x, 0.5f, leg.z});
    }
}

void RotateObject::Update() { transform()->Rotate({0.0f, 40.0f * engine::Time::deltaTime(), 0.0f}); }

void DeleteTestGround::Start() { engine::Object::Destroy(gameObject()); }

} // namespace Tinkra::Scripts
