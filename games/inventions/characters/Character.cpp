// The character base: selection hooks, the start every character runs, and the grid directions.
#include "games/inventions/characters/Character.h"

#include "games/inventions/kit/MusicSync.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"

namespace Tinkra::Scripts::Characters {

using engine::Vector3;

bool Character::SwitchValue() { return false; }

// Clears the control state as well as the flag, because characters read these fields each frame
// and a drive left in them would go on acting after the controls are gone. An override should call
// this first, as CraneCharacter does.
void Character::willDeactivateCharacter() {
    wheelAngle = 0.0f;
    wheelDirection = 0;
    isActive = false;
    ballRotationSpeed = engine::Vector2(0.0f);
    if (characterIndicator) characterIndicator->SetActive(false);
}

void Character::didDeactivacteCharacter() {}

void Character::willBecomeActive() {
    isActive = true;
    MusicSync::ChangeTrack(musicTrack);
    if (characterIndicator) characterIndicator->SetActive(true);
}

engine::Ref<engine::GameObject> Character::followObject() { return gameObject(); }

void Character::Turn(bool) {}

bool Character::canTurn() { return true; }

void Character::ButtonPressed(bool) {}

void Character::SecondButtonPressed(bool, bool) {}

void Character::Action() {}

void Character::ToggleSwitch(bool) {}

float Character::HeadHeight() { return headHeight; }

// Needs characterModel and characterIndicator to be set already, or the animator stays null and
// the ring is not hidden. The bounds are a general default, so a character of another size sets
// its own after this call, as the crane does.
void Character::Initialize() {
    characterController = GetComponent<engine::CharacterController>();
    animator = characterModel ? characterModel->GetComponent<engine::Animator>() : nullptr;
    bounds.center = Vector3(0.0f, 1.5f, 0.0f);
    bounds.extents = Vector3(0.975f);
    if (characterIndicator) characterIndicator->SetActive(false);
}

// The way in for turn input: Turn itself does not ask canTurn, so calling it directly skips that
// check.
void Character::TryTurn(bool right) {
    if (canTurn()) Turn(right);
}

int Character::currentAnimationIndex() const {
    return animator ? animator->GetCurrentAnimatorStateInfo(0).fullPathHash : 0;
}

// Clockwise degrees seen from above, with forward falling to the default of 0.
float Character::angleForDirection(CharacterDirection d) {
    switch (d) {
    case CharacterDirection::right: return 90.0f;
    case CharacterDirection::back: return 180.0f;
    case CharacterDirection::left: return -90.0f;
    default: return 0.0f;
    }
}

// The facing comes from the model when there is one, since the root may keep another yaw. A model
// at yaw 90 asked for right gives 180 degrees, which is (0, 0, -1).
Vector3 Character::directionVector(CharacterDirection d) const {
    const auto model = characterModel ? characterModel->transform() : transform();
    float yaw = engine::Mathf::Repeat(model->eulerAngles().y, 360.0f) + angleForDirection(d);
    float r = yaw * engine::Mathf::Deg2Rad;
    return {std::sin(r), 0.0f, std::cos(r)};
}

Vector3 Character::gridPositionRelativeToCharacter(CharacterDirection d) const {
    const auto model = characterModel ? characterModel->transform() : transform();
    return model->position() + directionVector(d);
}

// The state is tested before the first wait, so an animator already there gets its boolean without
// losing a frame. The name is taken by value because the routine outlives the caller's string.
engine::Routine Character::SetBooleanWhenReachedState(int animationStateIndex, std::string name, bool value) {
    while (currentAnimationIndex() != animationStateIndex) co_await engine::NextFrame();
    if (animator) animator->SetBool(name, value);
}

// The old character lets go first, then the new one becomes active, and the old one's
// didDeactivacteCharacter runs last, when next's controls already exist. With no current character
// only next's half runs.
void Character::ReplaceSelection(Character* current, Character& next,
                                 const std::function<void(Character&)>& buildControls) {
    if (current == &next) return;
    if (current) current->willDeactivateCharacter();
    next.willBecomeActive();
    // Cleared before the controls are built, so that buildControls can set it again for a control
    // set that needs it.
    next.isIdling = false;
    if (buildControls) buildControls(next);
    if (current) current->didDeactivacteCharacter();
}

void Character::OnDestroy() {
    // The list holds every character, this one too: let the scene's characters go with the scene.
    allCharacters.clear();
}

} // namespace Tinkra::Scripts::Characters
