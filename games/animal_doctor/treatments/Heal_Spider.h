// The spider's tired eyes. The spider's head ("SpiderHead") fills the screen; its eyes are half
// closed, blink wearily and are tinted. While the child holds the eye-drop flask every eye not yet
// healed opens wide and all irises follow the flask (never farther than parallaxMaxDist from their
// rest place); put down, they grow tired again. A drop on an eye heals it: it opens for good, its
// tint fades to black in about 0.67 s, and the spider reacts. When every eye is healed and the
// flask has been put down, the flask leaves, the eyes close and open once, and the game goes on
// to the feeding scene with the stars.
//
// Each eye tints a copy of its iris mesh of its own, so that healing one eye never clears the
// tint of another whose iris was drawn from the same mesh.
#pragma once

#include "games/animal_doctor/Export.h"

#include "games/animal_doctor/tools/DropTargets.h"
#include "games/animal_doctor/tools/FlaskNew.h"

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

#include <functional>
#include <vector>

namespace Pawlo {

class GAMES_ANIMAL_DOCTOR_API Eye : public DropTarget {
public:
    using Correct = std::function<bool()>;
    static constexpr float kHealSpeed = 1.5f;

    float parallaxSpeed = 7.0f;
    float parallaxMultiplier = 0.01f;
    float parallaxMaxDist = 1.0f;
    engine::Color NotHealedColor{1.0f, 0.3f, 0.3f, 1.0f};
    engine::Ref<engine::Animation> MyAnim;
    bool isHealed = false;
    bool isGrabbed = false;
    bool busy = false;
    engine::Ref<engine::Transform> IrisTransform;
    engine::Vector3 targPos{0.0f}, savePos{0.0f};
    float pmdSqr = 1.0f;
    // The eye's own copy of its iris mesh, whose vertex colours carry the tint.
    engine::Ref<engine::Mesh> MyMesh;
    engine::Ref<engine::Transform> FlaskTransform;
    std::vector<Correct> CorrectCallback;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // A drop landed on the eye: heals it; true when it was the scene's last eye.
    bool HitMe() override;
    void HoldingFlask(bool newGrabbed);
    void Finish(float waitTime);
    // The five lid moods' names, stopped together whenever the eye changes mood.
    static constexpr const char* kMoods[] = {"GoToTired", "TiredBlink", "GoToOpen", "OpenBlink", "OpenToOpen"};

private:
    void StopMoods();
    void Mood(const char* name);
    void SetTint(const engine::Color& color);
    void PlayLid(const char* clip);
    float DefaultLength() const;
    engine::Routine GoTo(const char* clip, const char* then);
    engine::Routine Blink(bool tired);
    engine::Routine HealEyeColor();
    engine::Routine OpenAfter(float waitTime);
};

class GAMES_ANIMAL_DOCTOR_API Heal_Spider : public DropScene {
public:
    static constexpr const char* kAnimalName = "SpiderHead";

    engine::Ref<FlaskNew> MyFlask;
    std::vector<engine::Ref<Eye>> eyes;
    int eyesAmount = 0;
    engine::Ref<engine::GameObject> animal;

    void Start() override;
    void OnDestroy() override;

    bool EyesCorrect();
    void GrabbedFlask(bool isGrabbed);
    int spotsLeft() const override { return eyesAmount; }
    void Finish(float waitTime) override;
    bool finishing() const { return m_Finishing; }

private:
    engine::Routine FinishSequence(float waitTime);
    bool m_Finishing = false;
};

} // namespace Pawlo
