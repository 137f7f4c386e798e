// The radio on the restaurant's bench with its own model, while its clips play: a tap round the
// stations turns the frequency knob about its own x axis and the volume knob about its own z (each
// the knob's spin axis, out of the radio's front) to the station's angles, the volume knob down at
// the silent station, and they stay there under the idle clip; a beat of the playing track swells
// the speaker to its beat size and lets it back to rest.
#include "games/sushi/interface/Radio.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/RestaurantScenes.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/FadeQuad.h"
#include "games/sushi/stations/StationManager.h"

#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/presentation/tests/RenderTestSupport.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace Maroki {
namespace {

class RadioKnobsTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        PrepareRestaurant();
        ASSERT_NO_FATAL_FAILURE(OpenContent());
        ASSERT_NO_FATAL_FAILURE(OpenAt(StationType::FoodPreparation));
        for (const auto& m : Root::MasterBehaviours())
            if (auto* r = dynamic_cast<RadioGUI*>(m.get())) radio = r;
        ASSERT_TRUE(radio && radio->touchCollider && radio->wheelSideTransform && radio->wheelFrontTransform &&
                    radio->speakerTransform && radio->animationRef);
    }
    void TapRadio() { Tap(ScreenOf(*engine::Camera::main(), radio->touchCollider->bounds().center)); }
    // Degrees between two rotations.
    static float Apart(const engine::Quaternion& a, const engine::Quaternion& b) { return engine::Quat::Angle(a, b); }

    RadioGUI* radio = nullptr;
};

TEST_F(RadioKnobsTest, AStationChangeTurnsTheKnobsToTheStationsAnglesOverTheClips) {
    engine::Transform& freq = *radio->wheelSideTransform;
    engine::Transform& volume = *radio->wheelFrontTransform;
    const engine::Vector3 front{0.0f, 0.0f, 1.0f}; // the radio's front faces along its own z
    auto arrived = [&] {
        return std::abs(radio->FrequencyKnobAngle() - radio->Target().knobAngle) < 1e-3f &&
               std::abs(radio->channelTransform->localPosition().x - radio->Target().markerX) < 1e-3f;
    };
    ASSERT_TRUE(FramesUntil(arrived, 3.0));
    ASSERT_EQ(radio->CurrentStation(), 0) << "the radio starts at the list's first station";
    // At the first station both knobs sit at their rest angles (0, and the volume up), so the rest
    // pose is read back from there; each knob's own spin axis points out of the radio's front.
    const engine::Quaternion freqRest =
        freq.localRotation() * engine::Quat::AngleAxis(-radio->FrequencyKnobAngle(), engine::Vec3::right);
    const engine::Quaternion volumeRest =
        volume.localRotation() * engine::Quat::AngleAxis(-radio->VolumeKnobAngle(), engine::Vec3::forward);
    EXPECT_NEAR(radio->FrequencyKnobAngle(), 0.0f, 1e-3f);
    EXPECT_NEAR(radio->VolumeKnobAngle(), radio->volumeMinMax.y, 1e-3f);
    const engine::Vector3 freqAxis = freqRest * engine::Vec3::right, volumeAxis = volumeRest * engine::Vec3::forward;
    EXPECT_GT(std::abs(glm::dot(freqAxis, front)), 0.999f) << "the frequency knob's own x is its spin axis";
    EXPECT_GT(std::abs(glm::dot(volumeAxis, front)), 0.999f) << "the volume knob's own z is its spin axis";

    struct Case {
        int station;
        float freqAngle;
        bool silent;
    };
    // Four stations: a third of the knob's turn back each; the last, silent, turns the volume down.
    const Case cases[] = {{1, -120.0f, false}, {2, -240.0f, false}, {3, -360.0f, true}, {0, 0.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("station " + std::to_string(c.station));
        ASSERT_TRUE(FramesUntil(
            [&] {
                TapRadio();
                return radio->CurrentStation() == c.station;
            },
            20.0))
            << "a tap switched the station";
        // Halfway the knob is on its way, not yet at the angle.
        Frames(3);
        const float midway =
            Apart(freq.localRotation(), freqRest * engine::Quat::AngleAxis(c.freqAngle, engine::Vec3::right));
        ASSERT_TRUE(FramesUntil(arrived, 3.0));
        Frames(30); // the idle clip plays on, keying every joint each frame
        EXPECT_TRUE(radio->animationRef->isPlaying()) << "the radio's clips play";
        const float volumeAngle = c.silent ? radio->volumeMinMax.x : radio->volumeMinMax.y;
        EXPECT_NEAR(radio->Target().knobAngle, c.freqAngle, 1e-3f);
        EXPECT_LT(Apart(freq.localRotation(), freqRest * engine::Quat::AngleAxis(c.freqAngle, engine::Vec3::right)),
                  0.5f)
            << "the frequency knob is turned to the station's angle about its own x";
        EXPECT_LT(
            Apart(volume.localRotation(), volumeRest * engine::Quat::AngleAxis(volumeAngle, engine::Vec3::forward)),
            0.5f)
            << "the volume knob is turned to " << volumeAngle << " about its own z";
        EXPECT_GT(glm::dot(freq.localRotation() * engine::Vec3::right, freqAxis), 0.999f) << "it turns in place";
        if (c.station != 0) {
            EXPECT_GT(midway, 1.0f) << "the knob turns over frames, not in one jump";
        }
    }
}

TEST_F(RadioKnobsTest, TheSpeakerSwellsOnABeatAndComesBackToRest) {
    engine::Transform& speaker = *radio->speakerTransform;
    ASSERT_FALSE(radio->onBeatCurves.empty()) << "the built beat pulses";
    Frames(10);
    const engine::Vector3 rest = speaker.localScale();
    ASSERT_GE(radio->OnBeatT(), radio->OnBeatDuration()) << "no pulse before a beat";
    // Three beats take the three pulse curves in turn; each swells the speaker towards its beat size
    // and back, over the idle clip's own pose of it.
    for (int beat = 0; beat < 3; ++beat) {
        SCOPED_TRACE("beat " + std::to_string(beat + 1));
        const int curve = radio->CurrentOnBeatCurveIndex();
        radio->OnMusicBeat();
        float widest = rest.x;
        bool followed = true;
        ASSERT_TRUE(FramesUntil(
            [&] {
                widest = std::max(widest, speaker.localScale().x);
                followed = followed && std::abs(speaker.localScale().x - radio->SpeakerPulseScale().x) < 1e-5f;
                return radio->OnBeatT() >= radio->OnBeatDuration() && radio->CurrentOnBeatCurveIndex() != curve;
            },
            2.0));
        const float peak = radio->onBeatCurves[static_cast<size_t>(curve)].Evaluate(
            radio->onBeatCurves[static_cast<size_t>(curve)].keys()[1].time);
        EXPECT_TRUE(followed) << "the speaker takes the pulse's scale every frame";
        EXPECT_GT(widest, rest.x + 0.5f * peak * (radio->speakerOnBeatScale.x - rest.x)) << "it swelled";
        EXPECT_LE(widest, radio->speakerOnBeatScale.x + 1e-4f) << "never past its beat size";
        Frames(5);
        EXPECT_NEAR(speaker.localScale().x, rest.x, 1e-4f) << "back at rest until the next beat";
    }
}

} // namespace
} // namespace Maroki
