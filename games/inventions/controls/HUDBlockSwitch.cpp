// The lever switch: a flip turns the lever half a turn over several frames and tells the
// character the new state; the next flip waits for the lever to arrive.
#include "games/inventions/controls/HUDBlockSwitch.h"

#include "games/inventions/characters/Character.h"
#include "games/inventions/controls/internal/ControlMath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Tinkra::Scripts::HUDModules {

namespace {
// An active lever stands at 0 degrees, an inactive one at 180.
engine::Quaternion LeverAt(float degrees) { return engine::Quat::Euler(degrees, 0.0f, 0.0f); }
} // namespace

void HUDBlockSwitch::Start() {
    // The lever takes up the character's present state at once, with no turn, sound or
    // ToggleSwitch call.
    if (_targetCharacter) isActive = _targetCharacter->SwitchValue();
    if (switchRotate) switchRotate->transform()->SetLocalRotation(LeverAt(isActive ? 0.0f : 180.0f));
}

void HUDBlockSwitch::FingerDown(int, const engine::Vector2&) {
    if (canSwitch) PlayClip(button, fingerDownAnimation);
}

void HUDBlockSwitch::FingerUp(int, const engine::Vector2&, float) {
    if (!canSwitch) return;
    PlayClip(button, fingerUpAnimation);
    // The order matters: a hidden switch must not turn, and Flip has already changed isActive when
    // the character is told. A refused flip tells it nothing.
    if (!isDisabled && Flip() && _targetCharacter) _targetCharacter->ToggleSwitch(isActive);
}

bool HUDBlockSwitch::Flip() {
    if (!canSwitch) return false;
    // Cleared before the routine starts, because without a lever model TurnLever reaches its end
    // without waiting and sets it again.
    canSwitch = false;
    bool wasOn = isActive;
    isActive = !isActive;
    StartCoroutine(TurnLever(wasOn ? 180.0f : 0.0f));
    PlaySound("switchToggle");
    return true;
}

engine::Routine HUDBlockSwitch::TurnLever(float angle) {
    targetRotation = LeverAt(angle);
    // Marks targetRotation as a real goal. Until the first flip it is the identity, which
    // OnDisable would otherwise put on a lever that started inactive.
    m_Turned = true;
    if (switchRotate) {
        engine::Transform& lever = *switchRotate->transform();
        // Half a turn at 600 degrees a second takes about 0.3 s; the last degree is closed by
        // setting the target exactly, so no error adds up over many flips.
        while (engine::Quat::Angle(lever.localRotation(), targetRotation) > 1.0f) {
            lever.SetLocalRotation(internal::TurnTowards(lever.localRotation(), targetRotation,
                                                         kTurnDegreesPerSecond * engine::Time::deltaTime()));
            co_await engine::WaitForEndOfFrame{};
        }
        lever.SetLocalRotation(targetRotation);
    }
    canSwitch = true;
}

void HUDBlockSwitch::OnDisable() {
    // A routine stopped halfway can neither finish the turn nor set canSwitch, so both are done
    // here; otherwise the switch would take no more flips.
    StopAllCoroutines();
    if (switchRotate && m_Turned) switchRotate->transform()->SetLocalRotation(targetRotation);
    PlayClip(button, fingerUpAnimation);
    canSwitch = true;
}

} // namespace Tinkra::Scripts::HUDModules
