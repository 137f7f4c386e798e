// The controls' common part: showing, hiding and removal with the enter and exit clips on the
// animation node, the hit test and finger point through the control's camera (FingerUtils), and
// the effect sounds through the game's audio manager.
#include "games/inventions/controls/HUDModuleBase.h"

#include "games/inventions/characters/Character.h"
#include "games/inventions/kit/AudioManager.h"
#include "games/inventions/kit/FingerUtils.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Tinkra::Scripts::HUDModules {

using Utilities::FingerUtils;

// Stores the character before the hook runs, so an override of UpdateTargetCharacter already reads
// the new one. The tool controller sets activeCamera only after this call, so the hook cannot
// count on a camera.
void HUDModuleBase::SetTargetCharacter(const engine::Ref<Characters::Character>& character) {
    _targetCharacter = character;
    UpdateTargetCharacter();
}

bool HUDModuleBase::acceptTouch(const engine::Vector2&) { return false; }

// Does nothing on a control that is already showing. As isShowing starts out true, a fresh control
// plays its enter clip only after a HideHUD.
void HUDModuleBase::ShowHUD() {
    if (isDying || isShowing) return;
    isShowing = true;
    isDisabled = false;
    PlayClip(animationNode, enterAnimationName);
}

void HUDModuleBase::HideHUD() {
    if (isDying || !isShowing) return;
    // Runs before the flags change, so an override still finds the control showing and enabled.
    DisableHud();
    isShowing = false;
    isDisabled = true;
    if (engine::Animation* clips = ClipsOn(animationNode)) {
        // A control still coming on leaves at once rather than after its whole entry.
        if (clips->IsPlaying(enterAnimationName))
            if (engine::AnimationState* exit = clips->GetState(exitAnimationName)) exit->SetTime(1.0f);
        clips->Play(exitAnimationName);
    }
}

// Once isDying is set, ShowHUD and HideHUD return at once, and a second call here cannot start a
// second coroutine.
void HUDModuleBase::HideAndDie() {
    if (isDying) return;
    isDying = true;
    engine::Animation* clips = ClipsOn(animationNode);
    engine::AnimationState* exit = clips ? clips->GetState(exitAnimationName) : nullptr;
    // A hidden control, or one without an exit clip, has nothing to play and goes immediately.
    if (!exit || !isShowing) {
        engine::Object::Destroy(gameObject());
        return;
    }
    // An earlier HideHUD may have moved this state's time forward; rewinding lets the exit play
    // from its start.
    exit->SetNormalizedTime(0.0f);
    clips->Play(exitAnimationName);
    StartCoroutine(DestroyWhenExitEnds());
}

// Waits before the first check, then asks once per frame whether the exit clip still plays. The
// clip player is fetched anew after each wait, because the raw pointer from ClipsOn must not be
// kept across frames; a player that has gone also ends the wait.
engine::Routine HUDModuleBase::DestroyWhenExitEnds() {
    for (;;) {
        co_await engine::WaitForEndOfFrame{};
        engine::Animation* clips = ClipsOn(animationNode);
        if (!clips || !clips->IsPlaying(exitAnimationName)) break;
    }
    engine::Object::Destroy(gameObject());
}

void HUDModuleBase::OnAfterInstantiate(const engine::CloneMap& map) { map.Remap(animationNode); }

void HUDModuleBase::RegisterMessages() {
    engine::MessageTable::Register("ShowHUD", &HUDModuleBase::ShowHUD);
    engine::MessageTable::Register("HideHUD", &HUDModuleBase::HideHUD);
    engine::MessageTable::Register("HideAndDie", &HUDModuleBase::HideAndDie);
}

bool HUDModuleBase::HitsOwnCollider(const engine::Vector2& fingerPos) const {
    return HitsCollider(gameObject(), fingerPos);
}

// Without a camera or an object the answer is false, so a control takes no finger until
// activeCamera is set.
bool HUDModuleBase::HitsCollider(const engine::Ref<engine::GameObject>& object,
                                 const engine::Vector2& fingerPos) const {
    return activeCamera && object && FingerUtils::tryPickObjectWithCamera(object, fingerPos, activeCamera);
}

std::optional<engine::Vector3> HUDModuleBase::FingerPoint(const engine::Vector2& fingerPos) const {
    if (!activeCamera) return std::nullopt;
    return FingerUtils::GetWorldPosWithCamera(fingerPos, activeCamera, gameObject());
}

// Measured from the x axis towards y, between -180 and 180: a finger point one unit right of and
// one above the control gives 45. Empty when FingerPoint is, and callers then skip that finger.
std::optional<float> HUDModuleBase::FingerAngle(const engine::Vector2& fingerPos) const {
    std::optional<engine::Vector3> point = FingerPoint(fingerPos);
    if (!point) return std::nullopt;
    engine::Vector3 d = *point - transform()->position();
    return std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg;
}

void HUDModuleBase::PlaySound(const std::string& clipName, float pitch) { AudioManager::Play(clipName, pitch); }

engine::Animation* HUDModuleBase::ClipsOn(const engine::Ref<engine::GameObject>& holder) {
    if (!holder) return nullptr;
    return holder->GetComponent<engine::Animation>().get();
}

// A missing holder, player or clip is passed over silently, so ShowHUD's flags change even where
// nothing can be animated.
void HUDModuleBase::PlayClip(const engine::Ref<engine::GameObject>& holder, const std::string& clip) {
    if (engine::Animation* clips = ClipsOn(holder); clips && clips->HasClip(clip)) clips->Play(clip);
}

} // namespace Tinkra::Scripts::HUDModules
