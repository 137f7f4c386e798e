// EvolutionIcon: the sign of one tool (burner, freezer, mixer, spinner, oscillator) or of a secret
// evolution that flies from the current cell onto a cell its element can evolve into. Each frame
// it closes in on the middle of its cell, in front of it, blinks while it leads to its tool, and
// fades in; on a cell already evolved it stays fully seen fadeOutAfterTime seconds after arriving,
// then fades out. A tap shakes it and plays its tool's sound (a leading icon plays "selectTool"
// the first time instead).
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/creature/BlobEvo.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace engine {
class Renderer;
class Transform;
} // namespace engine

namespace Zintra {

class GAMES_ELEMENTS_LAB_API EvolutionIcon : public engine::Component {
public:
    // Where an icon flies to in its cell, how fast, and how far in front it is drawn.
    static constexpr engine::Vector3 kTarget{0.0f, 0.0f, -1.0f};
    static constexpr float kFlySpeed = 40.0f;
    static constexpr float kFrontZ = -3.0f;
    static constexpr float kArrived = 0.01f;
    static constexpr float kFadeInRate = 5.0f;
    static constexpr float kSoundPause = 1.5f;

    Zintra::BlobEvoCondition BlobEvoCondition = Zintra::BlobEvoCondition::HEAT;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    engine::Ref<engine::Transform> originalParentTransform;
    engine::Quaternion originalRotation = engine::Quat::identity;
    float clickableIndicationTimer = 0.0f;
    float transparencyTimer = 0.0f;
    bool isClickable = false;
    bool isAtTargetPosition = false;
    float fadeOutAfterTime = 1.2f;
    float fadeOutSpeed = 2.0f;
    bool willFadeOut = false;
    std::string sound = "evoIconBurner";
    float lastPlayedSoundTime = -1.5f;
    bool clickableHasBeenClicked = false;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Shows it; under a new parent it starts again from `moveFrom`'s place.
    void Activate(const engine::Ref<engine::Transform>& parentTransform, const engine::Ref<engine::Transform>& moveFrom,
                  bool isNew);
    // Hides it and puts it back under its first parent.
    void DeActivate();
    void EnableRenderers(bool enable);
    void Clicked();
    // The renderers' "_TintColor" opacity.
    void SetTransparency(float alpha);
    void SetTint(engine::Color colour);
    void UpdateClickIndication();
    // Whether its renderers are on.
    bool Shown() const { return shown; }
    // The tint it last set (tests read it).
    engine::Color Tint() const { return tint; }

private:
    engine::Routine Shaking();
    bool shown = false;
    engine::Color tint{1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace Zintra
