// BackButton: the animated back button in a corner of every scene the child can leave (in the lab
// the way home). It animates in, then waits idle for a press: the finger tilts it back, a release
// on it raises OnBackButton once, plays its outro and "backButton", and it takes no more presses
// until it is activated again. Once the creature has evolved in the scene it wears its flipped
// face. After 20 idle seconds it wiggles as a hint while the scene's kind of evolution has not
// happened for the current element. The lab's home button comes in without its intro and is
// usable 1 s after activation; the others once their intro is 99 % done.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/creature/BlobEvo.h"
#include "games/elements_lab/kit/SingleBehaviour.h"

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

#include <string>

namespace engine {
class Animation;
class Transform;
} // namespace engine

namespace Zintra {

class BlobController;
class BlobDescription;
class STColliderButton;

class GAMES_ELEMENTS_LAB_API BackButton : public SingleBehaviour<BackButton> {
public:
    static constexpr const char* kIntro = "BackButtonIntro";
    static constexpr const char* kFlipIntro = "BackButtonFlipIntro";
    static constexpr const char* kOutro = "BackButtonOutro";
    static constexpr const char* kFlipOutro = "BackButtonFlipOutro";
    static constexpr const char* kHint = "BackButtonHint";
    static constexpr const char* kFlipHint = "BackButtonFlipHint";
    static constexpr const char* kDeactivate = "BackButtonDeactivate";
    static constexpr const char* kFlippedDeactivate = "BackButtonFlippedDeactivate";
    static constexpr const char* kFlip = "BackButtonFlip";
    static constexpr const char* kSound = "backButton";
    static constexpr float kPushedBack = -25.0f;
    static constexpr float kPushFollow = 0.4f;
    static constexpr float kReturnFollow = 0.05f;
    static constexpr float kIntroDone = 0.99f;

    engine::Event<> OnBackButton;
    engine::Ref<STColliderButton> btn;
    engine::Ref<engine::Animation> anim;
    bool pressed = false;
    float pushBack = 0.0f;
    engine::Ref<engine::Transform> trans;
    bool fliped = false;
    BlobEvoCondition BlobEvoHintCondition = BlobEvoCondition::OFF;
    bool IsHomeButton = false;
    bool showHint = false;
    float HINT_LIMIT = 20.0f;
    bool hinting = false;
    float hintTimer = 0.0f;
    bool idle = false;

    // Switches the button on (its intro) or off (its deactivation clip); nothing when it already is.
    void SetActive(bool active);
    void Activate();
    void Deactivate();
    void OnBlobEvo(const engine::Ref<BlobDescription>& description);
    void OnPress();
    void OnCancel();
    void OnRelease();

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    void OnButtonPress(STColliderButton&) { OnPress(); }
    void OnButtonCancel(STColliderButton&) { OnCancel(); }
    void OnButtonRelease(STColliderButton&) { OnRelease(); }
    bool ShowHintFor(const BlobController* blob) const;
    bool ClipRunning(const char* clip) const;
    void PlayClip(const char* clip);
    engine::Routine ActivateAfterTime(float seconds);
    engine::Routine ActivateAfterIntro(std::string clip);
    engine::Routine CheckForFlippingAfterActivation();
    engine::Ref<BlobController> m_Blob;
    // The local angles the animation left, to tilt from (the tilt never adds up over frames).
    engine::Vector3 m_PosedAngles{0.0f};
    engine::Quaternion m_Written{1.0f, 0.0f, 0.0f, 0.0f};
    bool m_HasWritten = false;
};

} // namespace Zintra
