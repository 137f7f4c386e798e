// The buttons' six clips: eased scale keys on the three axes of the graphics, played once.
#include "games/plant_lab/kit/UiButtonClips.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/AnimationCurve.h"

#include <utility>

namespace Gruvio {

namespace {

struct ClipShape {
    const char* name;
    std::vector<engine::Keyframe> keys; // scale over time
};

// Appear grows from nothing with an overshoot; disappear shrinks away; press dips; release
// springs back past full size; release outside comes back without the spring; the hint swells
// twice to draw the eye.
const std::vector<ClipShape>& Shapes() {
    static const std::vector<ClipShape> shapes = {
        {UiButtonClips::kAppear, {{0.0f, 0.0f}, {0.2f, 1.12f}, {0.3f, 1.0f}}},
        {UiButtonClips::kDisappear, {{0.0f, 1.0f}, {0.08f, 1.08f}, {0.25f, 0.0f}}},
        {UiButtonClips::kPress, {{0.0f, 1.0f}, {0.1f, 0.85f}}},
        {UiButtonClips::kRelease, {{0.0f, 0.85f}, {0.12f, 1.1f}, {0.25f, 1.0f}}},
        {UiButtonClips::kReleaseOutside, {{0.0f, 0.85f}, {0.15f, 1.0f}}},
        {UiButtonClips::kHint, {{0.0f, 1.0f}, {0.15f, 1.15f}, {0.3f, 1.0f}, {0.45f, 1.15f}, {0.6f, 1.0f}}},
    };
    return shapes;
}

} // namespace

const std::vector<std::string>& UiButtonClips::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& s : Shapes()) out.emplace_back(s.name);
        return out;
    }();
    return names;
}

engine::Ref<engine::AnimationClip> UiButtonClips::Make(std::string_view name, const std::string& graphicsPath) {
    for (const auto& s : Shapes()) {
        if (name != s.name) continue;
        auto clip = engine::MakeRef<engine::AnimationClip>();
        clip->SetName(s.name);
        clip->SetWrapMode(engine::WrapMode::Once);
        for (const char* axis : {"localScale.x", "localScale.y", "localScale.z"}) {
            clip->SetCurve(graphicsPath, axis, engine::AnimationCurve(s.keys, engine::CurveInterpolation::Smooth));
        }
        return clip;
    }
    return nullptr;
}

void UiButtonClips::AddTo(engine::Animation& animation, const std::string& graphicsPath) {
    for (const auto& name : Names()) animation.AddClip(Make(name, graphicsPath), name);
}

} // namespace Gruvio
