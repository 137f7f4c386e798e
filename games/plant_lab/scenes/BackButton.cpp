// The back button's picture (see the header).
#include "games/plant_lab/scenes/BackButton.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace Gruvio {

void BackButton::OnEnable() {
    // Exactly one of the two pictures shows (the one there is, when only one was made).
    if (homeButton && goBackButton && homeButton != goBackButton) {
        homeButton->SetEnabled(inLab);
        goBackButton->SetEnabled(!inLab);
    }
}

void BackButton::Flip() {
    engine::Ref<engine::Animation> animation;
    if (goBackButton) animation = goBackButton->GetComponent<engine::Animation>();
    if (!animation) {
        engine::Debug::LogWarning("Couldn't find an animation");
        return;
    }
    animation->Play(kFlipClip);
}

engine::Ref<engine::AnimationClip> BackButton::MakeFlipClip() {
    auto clip = engine::MakeRef<engine::AnimationClip>();
    clip->SetName(kFlipClip);
    engine::AnimationCurve width({{0.0f, 1.0f}, {0.5f * kFlipTime, -1.0f}, {kFlipTime, 1.0f}},
                                 engine::CurveInterpolation::Smooth);
    clip->SetCurve("", "localScale.x", width);
    clip->SetLength(kFlipTime);
    clip->SetWrapMode(engine::WrapMode::ClampForever);
    return clip;
}

} // namespace Gruvio
