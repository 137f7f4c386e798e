// HUDModuleBase: the base of the on-screen controls that drive the selected character. The tool
// controller creates a control from its template, sets its target character and camera, and routes
// to it the fingers its acceptTouch(fingerPos) takes. The base shows, hides and removes the control
// with its enter and exit clips ("ShowHUD", "HideHUD", "HideAndDie" reach it by message name) and
// gives the controls their hit test and finger point; every write into the character goes through
// targetCharacter. While hidden (isDisabled) a control no longer drives the character.
#pragma once

#include "games/inventions/Export.h"

#include "games/inventions/controls/TouchReceiver.h"

#include "engine/core/Routine.h"

#include <optional>
#include <string>

namespace engine {
class Animation;
class GameObject;
} // namespace engine

namespace Tinkra::Scripts::Characters {
class Character;
}

namespace Tinkra::Scripts::HUDModules {

class GAMES_INVENTIONS_API HUDModuleBase : public TouchControl::TouchReceiver {
public:
    using TouchReceiver::acceptTouch;

    // Usage credit: presses and turns add to it; the tutorial waits for 3 on every control.
    float timeOfUsage = 0.0f;
    // Holder of the enter and exit clips; may be absent.
    engine::Ref<engine::GameObject> animationNode;
    std::string enterAnimationName;
    std::string exitAnimationName;
    bool isDying = false;
    bool isShowing = true;
    bool isDisabled = false;

    const engine::Ref<Characters::Character>& targetCharacter() const { return _targetCharacter; }
    // Stores the character, then UpdateTargetCharacter().
    void SetTargetCharacter(const engine::Ref<Characters::Character>& character);

    virtual void UpdateTargetCharacter() {}
    // The one the touch layer asks: whether this control takes a finger landing there.
    virtual bool acceptTouch(const engine::Vector2& fingerPos);
    // Runs first when the control hides (buttons let go of the character here).
    virtual void DisableHud() {}

    void ShowHUD();
    void HideHUD();
    void HideAndDie();

    // "ShowHUD", "HideHUD" and "HideAndDie" by message name (the game's front door calls it).
    static void RegisterMessages();

    // A copy of a control template points at its own model, not the template's.
    void OnAfterInstantiate(const engine::CloneMap& map) override;

protected:
    // The ray from activeCamera through the point meets this control's own collider within 100
    // units (or `object`'s, for a control that hit-tests a part of itself).
    bool HitsOwnCollider(const engine::Vector2& fingerPos) const;
    bool HitsCollider(const engine::Ref<engine::GameObject>& object, const engine::Vector2& fingerPos) const;
    // The point on that ray at the camera's distance from the control.
    std::optional<engine::Vector3> FingerPoint(const engine::Vector2& fingerPos) const;
    // The angle in degrees of (finger point - control position) in the x-y plane.
    std::optional<float> FingerAngle(const engine::Vector2& fingerPos) const;
    // A one-shot effect of the game's audio manager.
    static void PlaySound(const std::string& clipName, float pitch = 1.0f);
    // The legacy clip player on `holder`, null without one.
    static engine::Animation* ClipsOn(const engine::Ref<engine::GameObject>& holder);
    static void PlayClip(const engine::Ref<engine::GameObject>& holder, const std::string& clip);

    engine::Ref<Characters::Character> _targetCharacter;

private:
    engine::Routine DestroyWhenExitEnds();
};

} // namespace Tinkra::Scripts::HUDModules
