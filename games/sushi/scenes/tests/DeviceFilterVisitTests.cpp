// The device filter object and the view's field of view as the hosted restaurant meets them: each
// visit makes one filter object from the built template, which lives beside the scenes until home,
// and the main camera's field of view follows the window's shape through its aspect curve.
#include "games/sushi/kit/DeviceFilterObjects.h"
#include "games/sushi/kit/ScreenAdaptation.h"
#include "games/sushi/scenes/tests/SushiHostedFixture.h"

#include "engine/core/QualitySettings.h"
#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

namespace Maroki {
namespace {

using sushi_testing::SushiHosted;
using DeviceFilterVisit = SushiHosted;

TEST_F(DeviceFilterVisit, EachVisitMakesOneFilterObjectFromTheContentAndHomeTakesItAway) {
    for (int visit = 1; visit <= 3; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        const int before = DeviceLockFilterManager::created;
        Enter();
        EXPECT_EQ(DeviceLockFilterManager::created, before + 1) << "one a visit";
        auto go = DeviceLockFilterManager::deviceLockFilter();
        ASSERT_TRUE(go);
        EXPECT_EQ(go->scene(), engine::SceneManager::DontDestroyOnLoadScene());
        auto manager = DeviceLockFilterManager::Instance();
        ASSERT_TRUE(manager);
        EXPECT_TRUE(manager->fromContent) << "made from the built template";
        EXPECT_EQ(engine::QualitySettings::antiAliasing(), 0) << "software GL plays in the low group";
        EXPECT_EQ(CountLogs(engine::LogType::Warning, "built-in filters are used"), 0);

        // The view follows the screen's shape: this 16:10 window is squarer than 16:9, so the view
        // widens to show the row's 16:9 width.
        auto camera = engine::Camera::main();
        ASSERT_TRUE(camera);
        auto fov = camera->gameObject()->GetComponent<AspectRatioFOV>();
        ASSERT_TRUE(fov) << "the main camera follows the screen's shape";
        const float aspect = float(engine::Screen::width()) / float(engine::Screen::height());
        EXPECT_FLOAT_EQ(fov->aspect, aspect);
        EXPECT_FLOAT_EQ(camera->fieldOfView(), KeepWidthFieldOfViewCurve(45.0f).Evaluate(aspect));
        if (aspect < 16.0f / 9.0f) {
            EXPECT_GT(camera->fieldOfView(), 45.0f);
        }

        engine::WeakRef<engine::GameObject> watch(go);
        go = nullptr;
        manager = nullptr;
        fov = nullptr;
        camera = nullptr;
        Leave();
        EXPECT_FALSE(watch.Lock()) << "home takes the filter object away";
        EXPECT_FALSE(DeviceLockFilterManager::IsInit());
    }
}

} // namespace
} // namespace Maroki
