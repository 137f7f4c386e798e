// A fixture for the treatment scenes: the touch layer's screen and camera (720 x 1280, 128 pixels
// a unit, world x within about ±2.8 and y within ±5), scene pieces built in code (points, sprite
// figures with named ranges, clips, sounds), scripted fingers, and the scene switch the end of a
// treatment asks for (without an interface controller it is refused with a log line naming the
// scene, which the tests count).
#pragma once

#include "games/animal_doctor/kit/AtlasSprites.h"
#include "games/animal_doctor/kit/SpriteAnimsHelper.h"
#include "games/animal_doctor/kit/tests/TouchTestSupport.h"

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace Pawlo::testing {

class TreatmentFixture : public DoctorTouchFixture {
protected:
    struct Range {
        const char* name;
        int start, end;
        bool loop = false;
    };

    engine::Ref<engine::Transform> Point(const char* name, float x, float y, float z = 0.0f) {
        auto go = engine::GameObject::Create(name);
        go->transform()->SetPosition({x, y, z});
        return go->transform();
    }
    // A figure of 32 numbered frames with these ranges (16 frames a second), active or not.
    engine::Ref<SpriteAnimsHelper> Figure(const char* name, std::initializer_list<Range> ranges, bool active = true) {
        auto go = engine::GameObject::Create(name);
        go->SetActive(false);
        go->AddComponent<AtlasSpriteAnimation>()->SetFrames(std::vector<engine::Ref<engine::Sprite>>(32));
        auto figure = go->AddComponent<SpriteAnimsHelper>();
        figure->makePixelPerfect = false;
        for (const Range& r : ranges) {
            SpriteAnimsHelper::AnimationFrameRange range;
            range.AnimationName = r.name;
            range.AnimStartFrame = r.start;
            range.AnimEndFrame = r.end;
            range.AnimLoop = r.loop;
            figure->AtlasAnimations.push_back(range);
        }
        go->SetActive(active);
        return figure;
    }
    static engine::Ref<engine::AnimationClip> Clip(const char* name, float seconds) {
        auto clip = engine::MakeRef<engine::AnimationClip>();
        clip->SetName(name);
        clip->SetLength(seconds);
        return clip;
    }
    static engine::Ref<engine::AudioClip> Sound(const std::string& name, float seconds = 0.1f) {
        std::vector<float> samples(static_cast<size_t>(44100 * seconds), 0.1f);
        return engine::AudioClip::Create(name, 1, 44100, samples);
    }
    // A finger's path between world points: down, moves, up, one frame each.
    void Drag(std::initializer_list<engine::Vector2> path, int finger = 1) {
        const engine::Vector2* last = nullptr;
        for (const auto& p : path) {
            Touch(finger, last ? engine::TouchPhase::Moved : engine::TouchPhase::Began, p.x, p.y);
            last = &p;
        }
        Touch(finger, engine::TouchPhase::Ended, last->x, last->y);
    }
    void Tap(float x, float y, int finger = 1) {
        Touch(finger, engine::TouchPhase::Began, x, y);
        Touch(finger, engine::TouchPhase::Ended, x, y);
    }
    // How often the scene asked to go on to the feeding scene.
    int feedingSwitches() const { return CountLogs(engine::LogType::Error, "_Feeding"); }
    // Frames until the scene asks for the feeding scene (at most `limit`); how many it took.
    int FramesUntilFeeding(int limit) {
        const int before = feedingSwitches();
        for (int n = 1; n <= limit; ++n) {
            Frames(1);
            if (feedingSwitches() > before) return n;
        }
        return -1;
    }
};

} // namespace Pawlo::testing
