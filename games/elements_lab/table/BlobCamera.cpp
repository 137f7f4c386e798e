// The creature's camera in the table scene (BlobCamera.h).
#include "games/elements_lab/table/BlobCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Zintra {

// Eases the camera towards a target that EnterScene and LeaveScene change in height only; Update
// does all the moving.
void BlobCamera::Awake() { startPosition = targetPosition = transform()->position(); }

void BlobCamera::Update() {
    auto t = transform();
    // At speed 5 a 0.02 s frame covers 0.1 of the remaining way; the limit of 1 stops a long frame
    // overshooting.
    const float k = std::clamp(speed * engine::Time::deltaTime(), 0.0f, 1.0f);
    t->SetPosition(t->position() + (targetPosition - t->position()) * k);
}

void BlobCamera::EnterScene() { targetPosition.y = canSeeBlobYPos; }

void BlobCamera::LeaveScene() { targetPosition.y = startPosition.y + 5.0f; }

} // namespace Zintra
