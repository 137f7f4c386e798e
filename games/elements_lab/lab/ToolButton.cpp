// The tool button: its sound, and the creature kept from widening its reach near the tool.
#include "games/elements_lab/lab/ToolButton.h"

#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/creature/BlobDrag.h"
#include "games/elements_lab/kit/AudioManager.h"

#include "engine/core/Transform.h"

#include <cmath>

namespace Zintra {

void ToolButton::Awake() { AudioManager::PreLoad(kSelectSound); }

void ToolButton::Start() {
    trans = transform();
    if (auto blob = BlobController::Instance()) bct = blob->transform();
}

void ToolButton::Update() {
    if (!bct) {
        if (auto blob = BlobController::Instance()) bct = blob->transform();
        if (!bct) return;
    }
    const engine::Vector3 a = bct->position(), b = trans->position();
    if (std::hypot(a.x - b.x, a.y - b.y) >= DELTA_LIMIT) return;
    if (auto drag = BlobDrag::Instance()) drag->DontExpandArea = true;
}

void ToolButton::Select() { AudioManager::Play(kSelectSound, false); }

} // namespace Zintra
