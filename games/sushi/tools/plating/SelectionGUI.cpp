// The selection ring (see the header).
#include "games/sushi/tools/plating/SelectionGUI.h"

#include "games/sushi/kit/CircularMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace Maroki {

// Grows and shrinks a ring by scale while sweeping its circle open and shut, all from Tick. Init
// finds the ring, reads its rest scale and switches it off, so it has to run before the first
// Appear. Appear and Disappear only choose the state, and Appear sets up a ring that was off; Tick
// moves the timers and calls Disable once the closing sweep has run past zero.
const char* ToString(SelectionGUI::SelectionGuiState state) {
    switch (state) {
    case SelectionGUI::SelectionGuiState::None: return "None";
    case SelectionGUI::SelectionGuiState::Appear: return "Appear";
    case SelectionGUI::SelectionGuiState::Disappear: return "Disappear";
    }
    return "?";
}

void SelectionGUI::Init() {
    MasterBehaviour::Init();
    // A copy in the pool draws with its own ring, not its template's.
    if (!circularMesh || circularMesh->gameObject() != gameObject())
        circularMesh = gameObject()->GetComponent<CircularMesh>();
    if (circularMesh && !circularMesh->ccMeshRenderer)
        circularMesh->ccMeshRenderer = gameObject()->GetComponent<engine::MeshRenderer>();
    // Read before Appear sets the scale to zero, as Tick multiplies this value by the curve.
    _endScale = transform()->localScale();
    Disable();
}

void SelectionGUI::Disable() {
    _guiState = SelectionGuiState::None;
    if (circularMesh && circularMesh->ccMeshRenderer) circularMesh->ccMeshRenderer->SetEnabled(false);
    // The sweep is zeroed here and not in Appear, which counts on it to start the next showing
    // from nothing.
    _disappearT = _circleAmountT = _appearT = 0.0f;
    _enabled = false;
}

void SelectionGUI::Appear() {
    _guiState = SelectionGuiState::Appear;
    _lastTimeInteracted = FrameTimes::Current().time;
    // A ring already on keeps its timers: the call renews the time of last use and, if it was
    // shrinking, lets it grow again from where it stands.
    if (_enabled) return;
    transform()->SetLocalScale(engine::Vector3(0.0f));
    if (circularMesh && circularMesh->ccMeshRenderer) circularMesh->ccMeshRenderer->SetEnabled(true);
    _appearT = _disappearT = 0.0f;
    _enabled = true;
}

void SelectionGUI::Disappear() { _guiState = SelectionGuiState::Disappear; }

void SelectionGUI::SetPosition(const engine::Vector3& position) { transform()->SetPosition(position); }

void SelectionGUI::Tick() {
    MasterBehaviour::Tick();
    const float dt = FrameTimes::Current().deltaTime;
    float k = 0.0f;
    switch (_guiState) {
    case SelectionGuiState::None:
        if (_enabled) Disable();
        return;
    case SelectionGuiState::Appear:
        _circleAmountT = std::min(1.0f, _circleAmountT + dt / ringAppearTime);
        _appearT = std::clamp(_appearT + dt / appearTime, 0.0f, 1.0f);
        _disappearT = std::max(0.0f, _disappearT - dt / disappearTime);
        k = _appearT > 0.0f ? appearCurve.Evaluate(_appearT) : 0.0f;
        break;
    case SelectionGuiState::Disappear:
        if (_circleAmountT > 0.0f) {
            _circleAmountT -= dt / ringAppearTime;
            if (_circleAmountT < 0.0f) {
                Disable();
                return;
            }
        }
        _disappearT = std::clamp(_disappearT + dt / disappearTime, 0.0f, 1.0f);
        // Runs down at the pace of the growth, so 0.1 seconds of shrinking with an appearTime of
        // 0.5 takes 0.2 off a later return.
        _appearT = std::max(0.0f, _appearT - dt / appearTime);
        k = disappearCurve.Evaluate(_disappearT);
        break;
    }
    if (circularMesh) circularMesh->circleAmount = _circleAmountT;
    transform()->SetLocalScale(_endScale * k);
    // Wrapped to stay below 1: 0.99 plus 0.02 becomes 0.01. The number stays small however long
    // the ring is shown.
    _uvOffset = std::fmod(_uvOffset + dt / uvOffsetTime, 1.0f);
    if (circularMesh && circularMesh->ccMeshRenderer)
        if (auto material = circularMesh->ccMeshRenderer->material())
            material->SetTextureOffset("_MainTex", {-_uvOffset, 0.0f});
}

} // namespace Maroki
