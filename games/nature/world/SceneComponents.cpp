// The shadow switch and the scatterer.
#include "games/nature/world/SceneComponents.h"

#include "games/nature/world/TreeController.h"
#include "games/nature/world/VegetationWorld.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"

namespace Feldra {

void ShadowFilter::Start() {
    if (!ShadowDeviceLockFilter || ShadowDeviceLockFilter->Passed()) return;
    if (auto light = GetComponent<engine::Light>()) light->SetShadows(engine::LightShadows::None);
}

void Spawner::Start() { Spawn(); }

void Spawner::Spawn() {
    if (Copies < 1) return;
    if (!World)
        if (auto* trees = Runtime::Nature::TreeController::Instance()) World = trees->World();
    if (!Template || !World) {
        engine::Debug::LogWarning("Spawner " + gameObject()->name() + ": no template or no island, nothing spawned");
        return;
    }
    const engine::Vector3 origin = transform()->position();
    for (int i = 0; i < Copies; ++i) {
        engine::Vector2 p{origin.x + engine::Random::Range(-Size.x, Size.x),
                          origin.z + engine::Random::Range(-Size.z, Size.z)};
        p = World->PosSafe2DWithScatter(p, 0.0f);
        const float height = World->GetDepth(p.x, p.y);
        const auto turn = engine::Quat::Euler(0.0f, static_cast<float>(engine::Random::Range(0, 359)), 0.0f);
        auto copy = engine::Object::Instantiate(Template, engine::Vector3(p.x, height, p.y), turn);
        copy->transform()->SetParent(transform(), true);
    }
}

} // namespace Feldra
