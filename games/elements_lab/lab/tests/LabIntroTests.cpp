// The first-start introduction's tool hinting and shakes on real objects: once hinting runs, a tool
// on the side the camera looks at shakes every 4 s (left: one of the three there, right: the two
// right-most, never the toy box's place), none while the camera looks at the middle; and the
// three-tool shake needs every one of the six tools' shakers and pitches.
#include "games/elements_lab/audio_and_effects/BlobShake.h"
#include "games/elements_lab/kit/LabCamera.h"
#include "games/elements_lab/lab/LabIntro.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace Zintra {
namespace {

using engine::GameObject;

class LabIntroHints : public engine::testing::EngineFixture {
protected:
    engine::Ref<LabIntro> MakeIntro(size_t tools, size_t pitches) {
        auto camera = GameObject::Create("Main Camera");
        labCam = camera->AddComponent<LabCamera>();
        auto go = GameObject::Create("LabIntro");
        go->SetActive(false);
        auto intro = go->AddComponent<LabIntro>();
        intro->labCam = labCam;
        for (size_t i = 0; i < tools; ++i) {
            auto tool = GameObject::Create("Tool" + std::to_string(i));
            GameObject::Create("Piece")->transform()->SetParent(tool->transform());
            tool->transform()->Find("Piece")->gameObject()->AddComponent<BlobShake>();
            intro->ShakeObjects.push_back(tool);
        }
        intro->shakePitches.assign(pitches, 1.0f);
        go->SetActive(true);
        Frames(1);
        return intro;
    }
    // Which tools shake over `seconds` with the camera at x.
    std::set<int> ShakenWithTheCameraAt(const engine::Ref<LabIntro>& intro, float x, float seconds) {
        labCam->transform()->SetPosition({x, 0.0f, -10.0f});
        std::set<int> shaken;
        for (int f = 0; f < static_cast<int>(seconds * 60.0f); ++f) {
            Frames(1);
            for (size_t i = 0; i < intro->shakeComponents.size(); ++i)
                for (const auto& s : intro->shakeComponents[i])
                    if (s->IsShaking()) shaken.insert(static_cast<int>(i));
        }
        return shaken;
    }
    engine::Ref<LabCamera> labCam;
};

TEST_F(LabIntroHints, AToolOnTheSideTheCameraLooksAtShakesEveryFourSeconds) {
    auto intro = MakeIntro(6, 6);
    ASSERT_EQ(intro->shakeComponents.size(), 6u);
    for (const auto& tool : intro->shakeComponents) EXPECT_EQ(tool.size(), 1u) << "its child's shaker";
    // (the introduction itself first: its sweep shakes the tools too)
    for (int f = 0; f < 1200 && intro->Running(); ++f) Frames(1);
    ASSERT_FALSE(intro->Running());
    Frames(60);
    // (the camera's x, the tools that may be hinted)
    const struct {
        float x;
        std::set<int> allowed;
    } sides[] = {{0.0f, {}}, {-8.0f, {0, 1, 2}}, {8.0f, {4, 5}}, {6.5f, {}}};
    for (int round = 0; round < 8; ++round)
        for (const auto& side : sides) {
            SCOPED_TRACE(side.x);
            // Back to the middle first, so the hint is chosen anew for the side.
            ShakenWithTheCameraAt(intro, 0.0f, 0.1f);
            intro->hintTools = true;
            intro->hintingTimer = 0.0f;
            const auto shaken = ShakenWithTheCameraAt(intro, side.x, 4.5f);
            if (side.allowed.empty()) {
                EXPECT_TRUE(shaken.empty());
                EXPECT_EQ(intro->toolToHint, -1);
                continue;
            }
            ASSERT_EQ(shaken.size(), 1u) << "one tool, once";
            EXPECT_TRUE(side.allowed.count(*shaken.begin())) << *shaken.begin();
            EXPECT_EQ(intro->toolToHint, *shaken.begin());
        }
}

TEST_F(LabIntroHints, TheThreeToolShakeNeedsAllSixToolsAndPitches) {
    // (tools, pitches, whether the first three shake during the introduction's left stop)
    const struct {
        size_t tools, pitches;
        bool shakes;
    } cases[] = {{6, 6, true}, {5, 6, false}, {6, 5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tools << " tools, " << c.pitches << " pitches");
        auto intro = MakeIntro(c.tools, c.pitches);
        ASSERT_TRUE(intro->Running());
        // The left stop's shake starts 1.8 + 0.5 + 0.5 + 0.6 s in and runs 1.3 s.
        const auto shaken = ShakenWithTheCameraAt(intro, 0.0f, 4.8f);
        EXPECT_EQ(shaken == std::set<int>({0, 1, 2}), c.shakes);
        if (!c.shakes) {
            EXPECT_TRUE(shaken.empty());
        }
        engine::Object::Destroy(intro->gameObject());
        Frames(1);
    }
}

} // namespace
} // namespace Zintra
