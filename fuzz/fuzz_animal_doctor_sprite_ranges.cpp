// Fuzz target: the animal doctor's sprite range tables (ReadFrameRanges), then the ranges played on
// a figure of 8 numbered frames. Properties checked: a refused table gives a reason and leaves no
// ranges; an accepted one holds no frame below 0; playing, stepping, scrubbing and running the clock
// over every range keeps the current frame between its range's ends (or where Play was told to
// start), and every length is a finite number.
#include "FuzzSupport.h"

#include "games/animal_doctor/kit/SpriteAnimsHelper.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    engine::Clock::SetManual(true);
    return 0;
}

namespace {

using Range = Pawlo::SpriteAnimsHelper::AnimationFrameRange;

bool Between(int frame, int a, int b) { return frame >= std::min(a, b) && frame <= std::max(a, b); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<Range> ranges;
    std::string error;
    if (!Pawlo::ReadFrameRanges(pipkin::fuzz::Bytes(data, size), ranges, error)) {
        if (error.empty()) pipkin::fuzz::Fail("a refused table gives no reason");
        if (!ranges.empty()) pipkin::fuzz::Fail("a refused table leaves ranges");
        return 0;
    }
    for (const Range& r : ranges) {
        if (r.AnimStartFrame < 0 || r.AnimEndFrame < 0) pipkin::fuzz::Fail("a frame below 0 was accepted");
        for (const auto& e : r.AudioEvents)
            if (e.TriggerFrame < 0) pipkin::fuzz::Fail("a sound on a frame below 0 was accepted");
    }
    if (ranges.size() > 64) ranges.resize(64);

    static const auto texture = engine::MakeRef<engine::Texture2D>(32, 4);
    auto figure = engine::GameObject::Create("Figure");
    figure->SetActive(false);
    auto frames = figure->AddComponent<Pawlo::AtlasSpriteAnimation>();
    std::vector<engine::Ref<engine::Sprite>> sprites;
    for (int i = 0; i < 8; ++i)
        sprites.push_back(
            engine::Sprite::Create(texture, engine::Rect(static_cast<float>(i * 4), 0, 4, 4), {0.5f, 0.5f}));
    frames->SetFrames(sprites);
    auto helper = figure->AddComponent<Pawlo::SpriteAnimsHelper>();
    helper->AtlasAnimations = ranges;
    helper->makePixelPerfect = false;
    figure->SetActive(true);

    for (const Range& r : ranges) {
        const bool played = helper->Play(r.AnimationName, -1, (r.AnimStartFrame & 1) != 0);
        const Range& chosen = helper->AtlasAnimations[static_cast<size_t>(helper->currentAnimIndex)];
        if (played && !(chosen.AnimFPS > 0)) pipkin::fuzz::Fail("a range without a rate plays");
        if (!std::isfinite(helper->GetLengthSeconds()) || !std::isfinite(helper->GetLengthSeconds(r.AnimationName)))
            pipkin::fuzz::Fail("a length that is not a number");
        helper->AdvanceAnimation(3);
        if (!Between(helper->GetCurrentFrame(), chosen.AnimStartFrame, chosen.AnimEndFrame))
            pipkin::fuzz::Fail("a step leaves its range");
        helper->ShowFramePercent(0.37f, (r.AnimEndFrame & 1) != 0);
        if (!Between(helper->GetCurrentFrame(), chosen.AnimStartFrame, chosen.AnimEndFrame))
            pipkin::fuzz::Fail("a scrub leaves its range");
        if (helper->Play(r.AnimationName, 5, false)) {
            for (int i = 0; i < 4; ++i) {
                engine::Clock::Advance(0.2);
                engine::Engine::Frame(0.2);
            }
            if (!Between(helper->GetCurrentFrame(), chosen.AnimStartFrame, chosen.AnimEndFrame) &&
                !Between(helper->GetCurrentFrame(), 5, chosen.AnimEndFrame))
                pipkin::fuzz::Fail("the clock leaves its range");
        }
    }
    engine::Object::DestroyImmediate(figure);
    pipkin::fuzz::EndFrame();
    return 0;
}
