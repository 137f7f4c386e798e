// The magnetic toy's pull on the creature and the creature's on it.
#include "games/elements_lab/lab/ToyMagnetic.h"

#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/creature/BlobDescription.h"
#include "games/elements_lab/creature/BlobStatusData.h"

#include "games/kit/physics2d/B2DBody.h"
#include "games/kit/physics2d/Box2DApi.h"

#include "engine/core/Transform.h"

namespace Zintra {

engine::Vector2 ToyMagnetic::Pull(engine::Vector2 toy, engine::Vector2 creature) {
    const engine::Vector2 d = toy - creature;
    const float r = glm::length(d);
    const engine::Vector2 n = r > 0.00001f ? d / r : engine::Vector2(0.0f);
    const float k = r < kReach ? kPull : 0.0f;
    return k * n;
}

void ToyMagnetic::Start() {
    bc = BlobController::Instance();
    bct = bc ? bc->transform() : nullptr;
    trans = transform();
    if (auto b = GetComponent<GamesKit::B2DBody>()) {
        if (!b->Started()) b->Start();
        body = b->body;
    }
    if (body) {
        mass = GamesKit::Box2DApi::GetMass(body);
        GamesKit::Box2DApi::SetGravityScale(body, 1.0f);
    }
}

bool ToyMagnetic::Attracting() const {
    if (!bc || !bc->MainDescription) return false;
    if (bc->MainDescription->Magnetic) return true;
    return bc->StatusData && bc->StatusData->Voltage > 0.0f && bc->Form() != BlobShapeType::GAS;
}

void ToyMagnetic::Update() {
    if (!bc) {
        bc = BlobController::Instance();
        bct = bc ? bc->transform() : nullptr;
    }
    if (!bct || !trans || !Attracting()) return;
    // (a toy on its way back into the box has given its body up)
    auto b = GetComponent<GamesKit::B2DBody>();
    if (!b || !b->body || b->body != body) return;
    const float creatureMass = bc->GetMass();
    const float total = creatureMass + mass;
    // A side without a mass (the creature between bodies, a toy with no shape) is not pulled.
    if (creatureMass <= 0.0f || mass <= 0.0f || total <= 0.0f) return;
    const engine::Vector3 tp = trans->position(), cp = bct->position();
    const engine::Vector2 f = Pull({tp.x, tp.y}, {cp.x, cp.y});
    if (f == engine::Vector2(0.0f)) return;
    B2Vec2 v{};
    GamesKit::Box2DApi::GetLinearVelocity(body, &v);
    const engine::Vector2 toyGives = f * (creatureMass / total);
    GamesKit::Box2DApi::SetLinearVelocity(body, {v.x - toyGives.x, v.y - toyGives.y});
    bc->AddForce(f * (mass / total));
}

} // namespace Zintra
