// JiggleRotationBehaviour: one swing per trigger, Stop restoring the start angle, and angles
// written wrapped.
#include "framework/core/Utils/Motion/JiggleRotationBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Records the angles a jiggle writes, so that the tests can judge the whole swing and not only its
// end. RecordingJiggle overrides SetRotation, keeps the value and passes it on to the base class,
// so the object still turns. The tests trigger it, step frames and read either the list or the
// current angle.
class RecordingJiggle : public VumoUtils::JiggleRotationBehaviour {
public:
    std::vector<float> written;
    void SetRotation(float degrees) override {
        written.push_back(degrees);
        JiggleRotationBehaviour::SetRotation(degrees);
    }
};

class JiggleTest : public engine::testing::EngineFixture {};

TEST_F(JiggleTest, ASecondTriggerDuringAJiggleSwingsOnceAndTheEndRestoresTheStart) {
    auto go = GameObject::Create("Leaf");
    go->transform()->SetLocalEulerAngles(Vector3(0, 0, 30));
    auto j = go->AddComponent<RecordingJiggle>();
    j->Trigger();
    Frames(10);
    // Comes 10 frames into a jiggle of 45 (0.75 s at 60 a second). A restart here would last until
    // frame 55, so being still at frame 50 shows that the second trigger did not begin a new
    // swing.
    j->Trigger();
    EXPECT_TRUE(j->IsJiggling());
    Frames(40);
    EXPECT_FALSE(j->IsJiggling()) << "0.75 s at 60 frames a second";
    EXPECT_NEAR(j->Rotation(), 30.0f, 1e-3f);
    float most = 0;
    for (float w : j->written) most = std::max(most, std::fabs(w - 30.0f));
    // The largest departure from the start angle of 30 stays near 5 degrees; two swings added
    // together would go beyond it.
    EXPECT_NEAR(most, 5.0f, 0.2f);
}

TEST_F(JiggleTest, StopInTheMiddleRestoresTheStartAngleAtOnce) {
    auto go = GameObject::Create("Leaf");
    auto j = go->AddComponent<RecordingJiggle>();
    j->Trigger();
    Frames(5);
    // Makes sure the leaf has really left its start angle, otherwise the check after Stop would
    // pass without proving anything.
    EXPECT_GT(std::fabs(j->Rotation()), 0.5f);
    j->Stop();
    EXPECT_FALSE(j->IsJiggling());
    EXPECT_NEAR(j->Rotation(), 0.0f, 1e-3f);
}

TEST_F(JiggleTest, AnglesAreWrittenWrapped) {
    auto go = GameObject::Create("Leaf");
    // Starting at 178, a swing of up to 5 degrees passes 180: 183 has to be written as -177.
    go->transform()->SetLocalEulerAngles(Vector3(0, 0, 178));
    auto j = go->AddComponent<RecordingJiggle>();
    j->Trigger();
    Frames(50);
    bool crossed = false;
    for (float w : j->written) {
        EXPECT_GT(w, -180.0f);
        EXPECT_LE(w, 180.0f);
        crossed = crossed || w < 0.0f;
    }
    EXPECT_TRUE(crossed) << "swings past 180 come out negative";
}

} // namespace
