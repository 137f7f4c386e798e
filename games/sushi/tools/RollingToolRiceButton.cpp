// The roll mat's rice button (see the header).
#include "games/sushi/tools/RollingToolRiceButton.h"

#include "games/sushi/tools/KitchenTools.h"
#include "games/sushi/tools/RollingArea.h"
#include "games/sushi/tools/RollingAudioController.h"
#include "games/sushi/tools/RollingToolRiceSplash.h"
#include "games/sushi/tools/ShapeMachineHose.h"
#include "games/sushi/tools/rolling/RollLayerBlueprint.h"

#include "engine/core/Transform.h"

namespace Maroki {

void RollingToolRiceButton::Init() {
    ShapePanelControlButton::Init();
    InitSubComponent(buttonTiltRattle);
    InitSubComponent(buttonFallRattle);
    InitSubComponent(buttonHintRattle);
}

void RollingToolRiceButton::Setup() { ShapePanelControlButton::Setup(); }

// The splash counts as use because its layer joins the stack only when it ends. A missing hose or
// splash counts as idle, and a press time of exactly 0 is at rest.
bool RollingToolRiceButton::IsUsing() const {
    return (hose && hose->IsUsedByRollingTool()) || (riceSplash && riceSplash->IsUsing()) || _animationTime > 0.0f;
}

void RollingToolRiceButton::HintRattle() {
    if (buttonHintRattle) buttonHintRattle->Rattle();
}

void RollingToolRiceButton::OnTouchStart(STTouch& t) {
    ShapePanelControlButton::OnTouchStart(t);
    if (rollingTool) {
        rollingTool->TriggerRollback(false);
        rollingTool->TriggerFinnishedRollJumpDown();
    }
    // The callback holds a plain pointer to this button, so the button must outlive a hose that
    // keeps it. OnTouchUpdate passes the same one, so both routes deliver through OnHoseSpawnRice.
    if (hose) hose->SpawnRiceStart([this] { OnHoseSpawnRice(); });
}

void RollingToolRiceButton::OnTouchUpdate(STTouch& t) {
    ShapePanelControlButton::OnTouchUpdate(t);
    if (hose) hose->SpawnRiceUpdate([this] { OnHoseSpawnRice(); });
}

void RollingToolRiceButton::OnTouchEnd(STTouch& t) {
    ShapePanelControlButton::OnTouchEnd(t);
    if (buttonTiltRattle) buttonTiltRattle->Rattle();
}

// The mat is told of the coming layer now, while the layer itself waits for OnSplatDone. A
// delivery during a running splash restarts it and replaces its callback, so the two counters need
// not match.
void RollingToolRiceButton::OnHoseSpawnRice() {
    ++_riceDeliveries;
    if (riceSplash) riceSplash->DoRiceSplash([this] { OnSplatDone(); });
    if (rollingArea) rollingArea->GoingToAddLayer(riceBlueprint);
    if (audioController) audioController->RiceSplash();
}

void RollingToolRiceButton::OnSplatDone() {
    if (!rollingArea) return;
    rollingArea->AddRollLayer(riceBlueprint, false);
    // The layer is already on the stack here, so no coming blueprint is passed; the sheet
    // dispenser makes this call before its layer lands and passes one.
    rollingArea->TriggerPhysicsPlaneShift(nullptr);
    ++_riceLayersAdded;
}

void RollingToolRiceButton::Tick() {
    ShapePanelControlButton::Tick();
    if (buttonBoxRotationPivot)
        buttonBoxRotationPivot->SetLocalRotation(
            _startRotation * engine::Quat::AngleAxis(buttonBoxTiltCurve.Evaluate(_animationTime), engine::Vec3::right));
    if (buttonBoxShadowRotationPivot)
        buttonBoxShadowRotationPivot->SetLocalScale(
            engine::Vector3(buttonBoxTiltShadowScaleCurve.Evaluate(_animationTime)));
}

} // namespace Maroki
