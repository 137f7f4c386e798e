// The creature's smoke trail: coloured by the element, out after a set distance.
#include "games/elements_lab/creature/BlobSmoke.h"

#include "games/elements_lab/creature/BlobController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/render/ParticleSystem.h"

#include <glm/geometric.hpp>

namespace Zintra {

// Hangs the smoke on the creature and spends its life by distance travelled, not by time. Start
// adds the creature's position to the object's own, so the authored position serves as an offset,
// and then parents it. Update colours new particles and counts life down until FadeOut ends the
// trail; without a creature from Start it does nothing.
void BlobSmoke::Start() {
    bc = BlobController::Instance();
    bct = bc ? bc->transform() : nullptr;
    auto self = transform();
    if (bct) {
        self->SetPosition(self->position() + bct->position());
        self->SetParent(bct, true);
    } else {
        self->SetParent(engine::Ref<engine::Transform>(nullptr), true);
    }
    ps = GetComponent<engine::ParticleSystem>();
    life = DistanceLife;
    if (bct) blobLastPos = bct->position();
}

void BlobSmoke::Update() {
    if (dead || !bct) return;
    const engine::Vector3 now = bct->position();
    // Path length counts, not displacement: 3 units out and 3 back take 6 from life.
    life -= glm::length(now - blobLastPos);
    blobLastPos = now;
    if (ps && bc) {
        const bool gas = GasSmoke && bc->MainDescription;
        ps->main().startColor = gas ? bc->MainDescription->GasColor : bc->SmokeColor;
    }
    if (life <= 0.0f) StartCoroutine(FadeOut());
}

engine::Routine BlobSmoke::FadeOut() {
    if (ps) ps->emission().rateOverTime = 0.0f;
    // Set before the wait, so that Update returns early and starts no second fade while the last
    // particles run out.
    dead = true;
    const float wait = ps ? ps->main().startLifetime.constantMax : 0.0f;
    co_await engine::WaitForSeconds(wait);
    gameObject()->SetActive(false);
}

void RegisterBlobSmoke() { engine::TypeRegistry::Register<BlobSmoke>(); }

} // namespace Zintra
