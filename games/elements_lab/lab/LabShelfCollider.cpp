// The shelf that moves out of the creature's way, through its native body's velocity.
#include "games/elements_lab/lab/LabShelfCollider.h"

#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/physics/Physics.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Zintra {

void LabShelfCollider::Start() {
    if (auto blob = BlobController::Instance()) bct = blob->transform();
    trans = transform();
    orgPos = trans->position();
    upPos = orgPos + engine::Vector3(0.0f, kTravel, 0.0f);
    downPos = orgPos - engine::Vector3(0.0f, kTravel, 0.0f);
    // The shape first, so the body exists before its handle is read.
    if (auto shape = GetComponent<B2DShape>()) shape->Start();
    if (auto b = GetComponent<B2DBody>()) {
        b->Start();
        body = b->body;
    }
    if (!body) engine::Debug::LogWarning("[Lab] A shelf without a physics body stays where it is");
}

void LabShelfCollider::Update() {
    if (!body || !trans) return;
    if (!bct) {
        if (auto blob = BlobController::Instance()) bct = blob->transform();
        if (!bct) return;
    }
    const float goal = bct->position().y < orgPos.y ? upPos.y : downPos.y;
    API::SetLinearVelocity(body, B2Vec2{0.0f, (goal - trans->position().y) * kSpeed});
}

} // namespace Zintra
