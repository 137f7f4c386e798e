// The scene's side of the device filters on real objects: the visit's filter object made from the
// game's built template (and from the built-in filters when there is none or its fields are
// damaged), objects switched by filter, the proxy pictures over the game's filters, and the
// restaurant's field-of-view curve at 4:3, 16:9 and 19.5:9.
#include "games/sushi/kit/DeviceFilterObjects.h"
#include "games/sushi/kit/ScreenAdaptation.h"

#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/core/AwakeBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/input/SystemInfo.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

namespace Maroki {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// Filter manager, quality settings and loaded content outlast a single call, so the fixture undoes
// them after each test; otherwise one test's device choices would show up in the next.
class FilterObjectsTest : public engine::testing::EngineFixture {
protected:
    // The game's own state goes first, while the engine is still up; the base fixture's TearDown
    // comes last.
    void TearDown() override {
        DeviceLockFilterManager::CleanVariables();
        LeaveRestaurantQuality();
        bundle.reset();
        EngineFixture::TearDown();
    }
    // Loading runs over several frames, so the helper steps the engine until the request stops
    // waiting. It returns void because ASSERT_TRUE can only be used in such a function.
    void LoadGameContent() {
        VumoScopedAssetMaps::ScopedAssetMap::LoadAssetScope("Maroki");
        bundle = VumoCore::AssetBundles::AssetBundleLoader::LoadAsync("maroki");
        ASSERT_TRUE(FramesUntil([&] { return !bundle->keepWaiting(); }));
    }
    // Held as a member so that the request lives for the whole test and is let go in TearDown. It
    // stays null in tests that load no content.
    std::shared_ptr<VumoCore::AssetBundles::AssetBundleLoaderRequest> bundle;
};

// Works only if the calling test has set the system memory to 1000 beforehand; the filter itself
// knows nothing of that number.
Ref<DeviceLockFilter> FilterObjectsMemoryFilter(bool passes) {
    // The device has 1,000 MB: a limit above it puts the device in the group.
    auto f = engine::ScriptableObject::CreateInstance<DeviceLockFilter>();
    // 1000 is not over 2048, so the device stays in the group and the filter passes; it is over
    // 512, so there the filter fails.
    f->excludeDevicesOverRAM = passes ? 2048 : 512;
    return f;
}

TEST_F(FilterObjectsTest, TheVisitsFilterObjectIsMadeFromTheBuiltTemplateOnceAndGoesOnTheWayOut) {
    LoadGameContent();
    // The name contains "llvmpipe", the text the template's physics filter looks for, as checked
    // further down.
    engine::SystemInfo::SetGraphicsDeviceName("llvmpipe (LLVM 15.0.7, 256 bits)");
    engine::SystemInfo::SetSystemMemorySize(16000);
    // These starting values differ from the ones the filters set, 0 and 1/30, so a change by Init
    // can be seen. They are set once, before the loop: the second visit starts from what the first
    // one put back.
    engine::QualitySettings::SetAntiAliasing(2);
    engine::Time::SetFixedDeltaTime(0.02f);
    ExitHandlers onExit;
    // The second round shows that leaving clears everything Init looks at, so that a new visit
    // makes a new object.
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        // The counter keeps running across visits, so the check below compares with this reading
        // and not with a fixed number.
        const int before = DeviceLockFilterManager::created;
        DeviceLockFilterManager::Init(onExit);
        // In force as soon as Init returns: the content's software-GL row of every filter.
        EXPECT_EQ(engine::QualitySettings::antiAliasing(), 0);
        EXPECT_EQ(engine::QualitySettings::vSyncCount(), 0);
        EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 1.0f / 30.0f);
        EXPECT_EQ(engine::Physics2D::settings().velocityIterations, 4);
        auto go = DeviceLockFilterManager::deviceLockFilter();
        ASSERT_TRUE(go);
        EXPECT_EQ(go->scene(), engine::SceneManager::DontDestroyOnLoadScene()) << "it outlives scene changes";
        auto manager = DeviceLockFilterManager::Instance();
        ASSERT_TRUE(manager);
        EXPECT_EQ(manager->gameObject().get(), go.get());
        EXPECT_TRUE(manager->fromContent) << "the built template, not the built-in set";
        ASSERT_TRUE(manager->lowQualityPhysicsFilter && manager->lowQualityParticleFilter);
        EXPECT_TRUE(manager->lowQualityParticleFilter->HasEvaluated()) << "decided as the object is made";
        EXPECT_TRUE(manager->lowQualityParticleFilter->Passed());
        EXPECT_EQ(manager->lowQualityPhysicsFilter->graphicsDeviceFilter->graphicsDeviceNameToMatch, "llvmpipe");
        ASSERT_TRUE(manager->disablePhotoDropShadowFilter);
        // A filter that fails on the same device shows that the passes above are real decisions
        // and not a default.
        EXPECT_FALSE(manager->disablePhotoDropShadowFilter->Passed());

        // A second Init within the visit must neither make another object nor add another exit
        // handler; two handlers would clean up twice.
        DeviceLockFilterManager::Init(onExit);
        EXPECT_EQ(DeviceLockFilterManager::created, before + 1) << "once a visit";
        EXPECT_EQ(onExit.Count(), 1);

        // The weak reference watches the object without owning it. Both strong references have to
        // be dropped before the exit, since either could keep the object alive and make the last
        // check fail.
        engine::WeakRef<GameObject> watch(go);
        go = nullptr;
        manager = nullptr;
        // Raise returns how many handlers it ran, here the one that Init added.
        EXPECT_EQ(onExit.Raise(), 1);
        // The destruction is checked after a frame has run, not straight after Raise.
        Frames(1);
        EXPECT_FALSE(watch.Lock()) << "the way out destroys it";
        EXPECT_FALSE(DeviceLockFilterManager::IsInit());
        EXPECT_FALSE(DeviceLockFilterManager::Instance());
        // Giving back the quality settings is a step of its own after the exit handlers; the
        // antialiasing goes from 0 back to the 2 set at the top.
        LeaveRestaurantQuality();
        EXPECT_EQ(engine::QualitySettings::antiAliasing(), 2) << "the shell's settings back";
    }
}

TEST_F(FilterObjectsTest, WithoutTheTemplateOrWithDamagedFieldsTheBuiltInFiltersStandAndTheLogSaysSo) {
    // The choices expected below belong to this chip, memory and screen together; changing one of
    // them can change which filters pass.
    engine::SystemInfo::SetGraphicsDeviceName("Adreno (TM) 250");
    engine::SystemInfo::SetSystemMemorySize(4096);
    engine::Screen::SetSize(1280, 720);
    // No content: the object is made with the built-in set, which puts an Adreno 2xx low.
    ExitHandlers onExit;
    DeviceLockFilterManager::Init(onExit);
    auto manager = DeviceLockFilterManager::Instance();
    ASSERT_TRUE(manager);
    EXPECT_FALSE(manager->fromContent);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "built-in filters are used"), 1);
    auto inUse = manager->Filters();
    // The second of the four choices is the frame rate lock: the damaged limit in the table below
    // turns off that one alone.
    EXPECT_EQ(QualityChoices::From(inUse), QualityChoices::From(true, true, true, false));
    EXPECT_EQ(engine::QualitySettings::antiAliasing(), 0);
    EXPECT_EQ(onExit.Count(), 1);

    // A template whose fields are damaged, each logged: a filter that is not an object keeps the
    // built-in one, a field of the wrong kind its own default, and a damaged excluded size the
    // built-in size (a size of nothing would halve every screen).
    const QualityChoices lowFullSize = QualityChoices::From(true, true, true, false);
    // Each text names a single filter, and those it leaves out stay built-in. With the limit as
    // text, lockFramerate is still taken from the template, but with its default limit, and no
    // longer passes here; hence the false in second place. A missing size is not damage and logs
    // nothing.
    const struct {
        const char* name;
        const char* text;
        int warnings;
        QualityChoices choices;
    } cases[] = {
        {"a filter that is a list", R"({"antialiasingFilter": [1, 2]})", 1, lowFullSize},
        {"a limit that is text", R"({"lockFramerate": {"excludeDevicesOverRAM": "lots"}})", 1,
         QualityChoices::From(true, false, true, false)},
        {"a resolution of three numbers", R"({"screenResolutionCheck": {"excludeResolution": [1, 2, 3]}})", 1,
         lowFullSize},
        {"a resolution filter without its size", R"({"screenResolutionCheck": {}})", 0, lowFullSize},
        {"a chip name that is a number", R"({"lowQualityPhysicsFilter": {"graphicsDeviceFilter":
            {"graphicsDeviceNameToMatch": 7}}})",
         1, lowFullSize},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log keeps growing from case to case, so each case counts only the warnings added
        // since this point.
        const int warned = CountLogs(engine::LogType::Warning, "device filters");
        // Declared outside the inner block because the object is built while the template scope is
        // open and examined after it has closed.
        Ref<GameObject> templateObject;
        {
            engine::TemplateScope scope;
            templateObject = DeviceLockFilterManager::BuildTemplate(nlohmann::json::parse(c.text), "test");
        }
        auto built = templateObject->GetComponent<DeviceLockFilterManager>();
        ASSERT_TRUE(built);
        auto set = built->Filters();
        // Whatever the damage, these five filters must exist before the choices are worked out
        // from them.
        ASSERT_TRUE(set.antialiasingFilter && set.lockFramerate && set.lowQualityPhysicsFilter &&
                    set.lowQualityParticleFilter && set.screenResolutionCheck);
        EXPECT_EQ(QualityChoices::From(set), c.choices);
        EXPECT_EQ(CountLogs(engine::LogType::Warning, "device filters") - warned, c.warnings);
    }
}

TEST_F(FilterObjectsTest, ObjectsAreSwitchedByTheirFilters) {
    // FilterObjectsMemoryFilter depends on this amount.
    engine::SystemInfo::SetSystemMemorySize(1000);
    // DeviceLock: a passing filter keeps the object, a failing one switches it off, none keeps it.
    const struct {
        const char* name;
        int filter; // -1 none, 0 fails, 1 passes
        bool stays;
    } locks[] = {{"passes", 1, true}, {"fails", 0, false}, {"no filter", -1, true}};
    for (const auto& c : locks) {
        SCOPED_TRACE(c.name);
        auto go = GameObject::Create("Locked");
        // The lock decides when its object is switched on, so the object stays off until the
        // filter is in place. The same order is used for the holder below.
        go->SetActive(false);
        auto lock = go->AddComponent<DeviceLock>();
        // With -1 the field is left unset, which is the "no filter" case.
        if (c.filter >= 0) lock->LockFilter = FilterObjectsMemoryFilter(c.filter == 1);
        go->SetActive(true);
        EXPECT_EQ(go->activeSelf(), c.stays);
    }

    // DeviceLockFilterSwitchObjects: the first passing entry takes the base's place and name.
    const struct {
        const char* name;
        bool first, second;
        int winner; // -1: none
    } switches[] = {{"none passes", false, false, -1},
                    {"the second passes", false, true, 1},
                    {"both pass: the first wins", true, true, 0}};
    for (const auto& c : switches) {
        SCOPED_TRACE(c.name);
        auto holder = GameObject::Create("Holder");
        holder->SetActive(false);
        auto base = GameObject::Create("Counter");
        auto a = GameObject::Create("CounterLight");
        auto b = GameObject::Create("CounterLighter");
        // All three hang under the holder, so switching it on brings them up together and the
        // lookup by name at the end can find the winner.
        for (auto& go : {base, a, b}) go->transform()->SetParent(holder->transform());
        auto sw = holder->AddComponent<DeviceLockFilterSwitchObjects>();
        sw->baseTransform = base->transform();
        // The order of the list is the priority: when both pass, the first entry is taken.
        sw->lockFilters = {{a->transform(), FilterObjectsMemoryFilter(c.first)},
                           {b->transform(), FilterObjectsMemoryFilter(c.second)}};
        holder->SetActive(true);
        const Ref<GameObject> entries[] = {a, b};
        // With no winner, -1 equals neither index, so both entries are expected to be off.
        for (int i = 0; i < 2; ++i) EXPECT_EQ(entries[i]->activeSelf(), i == c.winner) << "entry " << i;
        if (c.winner < 0) {
            EXPECT_TRUE(base->activeSelf());
            EXPECT_EQ(base->name(), "Counter");
        } else {
            EXPECT_FALSE(base->activeSelf());
            // The base gives up its name; if it kept it, a lookup of "Counter" could find the
            // switched-off base instead of the winner.
            EXPECT_EQ(base->name(), "");
            EXPECT_EQ(entries[c.winner]->name(), "Counter");
            // The loser keeps its own name. If entry 0 wins, the other is entry 1,
            // "CounterLighter".
            EXPECT_EQ(entries[1 - c.winner]->name(), c.winner == 0 ? "CounterLighter" : "CounterLight");
            EXPECT_EQ(holder->transform()->Find("Counter").get(), entries[c.winner]->transform().get());
        }
    }
}

TEST_F(FilterObjectsTest, ProxyPicturesFollowTheGamesFiltersAndAMissingOneIsTriedAgain) {
    engine::SystemInfo::SetSystemMemorySize(1000);
    const struct {
        const char* name;
        int high, medium; // -1 none, 0 fails, 1 passes
        const char* chosen;
    } cases[] = {{"high passes", 1, 1, "Textures/Wall_high"},
                 {"only medium passes", 0, 1, "Textures/Wall_medium"},
                 {"neither", 0, 0, "Textures/Wall"},
                 {"no filters", -1, -1, "Textures/Wall"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto proxy = engine::ScriptableObject::CreateInstance<ProxyTexture>();
        if (c.high >= 0) proxy->highResFilter = FilterObjectsMemoryFilter(c.high == 1);
        if (c.medium >= 0) proxy->mediumResFilter = FilterObjectsMemoryFilter(c.medium == 1);
        proxy->HighResTexture = "Textures/Wall_high";
        proxy->MediumResTexture = "Textures/Wall_medium";
        proxy->DefaultResTexture = "Textures/Wall";
        std::map<std::string, int> loads;
        // Stands in for real loading and counts the requests by name. It captures the local map by
        // reference, so the proxy must not load after this round of the loop.
        proxy->loader = [&](const std::string& name) {
            ++loads[name];
            return engine::MakeRef<engine::Texture2D>(4, 4);
        };
        EXPECT_EQ(proxy->ChosenName(), c.chosen);
        auto controller = GameObject::Create("Textures")->AddComponent<TextureController>();
        controller->Textures = {proxy};
        controller->Load();
        auto first = proxy->GetTexture();
        ASSERT_TRUE(first);
        EXPECT_EQ(proxy->GetTexture().get(), first.get()) << "kept";
        // One load in all, for Load and both GetTexture calls together, and none for the sizes
        // that were not chosen.
        EXPECT_EQ(loads, (std::map<std::string, int>{{c.chosen, 1}}));
    }

    // A picture that is not there yet: every GetTexture tries again, the log says it once.
    auto missing = engine::ScriptableObject::CreateInstance<ProxyTexture>();
    missing->DefaultResTexture = "Textures/NotThereYet";
    int tries = 0;
    missing->loader = [&](const std::string&) {
        ++tries;
        // The first two tries give null and the third a picture.
        return tries >= 3 ? engine::MakeRef<engine::Texture2D>(4, 4) : Ref<engine::Texture2D>();
    };
    EXPECT_FALSE(missing->GetTexture());
    EXPECT_FALSE(missing->GetTexture());
    EXPECT_TRUE(missing->GetTexture()) << "found on the third try";
    // The fourth call is answered from the picture already found, so the count of tries stays at
    // 3.
    EXPECT_TRUE(missing->GetTexture());
    EXPECT_EQ(tries, 3);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "Textures/NotThereYet"), 1);
}

TEST_F(FilterObjectsTest, TheRestaurantsFieldOfViewKeeps16x9AndTheRowsWidthOnSquarerScreens) {
    const float kAt16x9 = 45.0f;
    const auto curve = KeepWidthFieldOfViewCurve(kAt16x9);
    // The field of view is vertical, so fov x pi / 360 is half of it in radians. Its tangent times
    // the aspect is half the visible width at distance 1: tan(22.5 degrees) is 0.4142, times 16/9
    // gives 0.7364.
    const double halfWidth16x9 = std::tan(kAt16x9 * M_PI / 360.0) * 16.0 / 9.0;
    const struct {
        const char* name;
        int w, h;
        // True from 16:9 upwards, where the angle must stay at 45; on squarer screens it has to
        // open.
        bool exactly45;
    } cases[] = {
        {"16:9", 1280, 720, true},
        {"16:9 full HD", 1920, 1080, true},
        {"16:9 at half size", 640, 360, true},
        {"19.5:9", 2340, 1080, true},
        {"4:3", 1024, 768, false},
        {"4:3 at half size", 512, 384, false},
        {"5:4", 1280, 1024, false},
        {"3:2", 1440, 960, false},
        {"16:10", 1280, 800, false},
        {"narrower than 5:4", 1000, 900, false},
    };
    auto cameraObject = GameObject::Create("Main Camera");
    auto camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetFieldOfView(kAt16x9);
    auto fov = cameraObject->AddComponent<AspectRatioFOV>();
    fov->cam = camera;
    fov->aspectCurve = curve;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Screen::SetSize(c.w, c.h);
        fov->Apply();
        const double aspect = double(c.w) / double(c.h);
        const double halfWidth = std::tan(camera->fieldOfView() * M_PI / 360.0) * aspect;
        if (c.exactly45) {
            EXPECT_EQ(camera->fieldOfView(), kAt16x9) << "today's framing, to the bit";
        } else {
            EXPECT_GT(camera->fieldOfView(), kAt16x9) << "wider";
            // Below 5:4 the width is not held to the 16:9 one: 1000 x 900 has an aspect of 1.11
            // and is only required to be wider than 45 degrees.
            if (aspect >= 1.25) {
                // At least the width 16:9 shows (nothing cut), and hardly more.
                EXPECT_GE(halfWidth, halfWidth16x9 * (1.0 - 1e-5));
                // The lower bound leaves room for float rounding alone; the upper one lets the
                // curve show up to 1% more than needed.
                EXPECT_LE(halfWidth, halfWidth16x9 * 1.01);
            }
        }
    }
    // Worked out: 0.7364 / (4/3) = 0.5523, whose arctangent is 28.91 degrees, and twice that is
    // 57.82.
    EXPECT_NEAR(curve.Evaluate(4.0f / 3.0f), 57.82f, 0.01f);

    // What hangs along the view's bottom edge keeps its distance from it: a tray strip at depth 4,
    // 0.24 above the edge at 16:9, stays 0.24 above it on every screen, and at 16:9 and wider it
    // does not move at all.
    auto holder = GameObject::Create("ViewBottom");
    // Passing false keeps the local position, so the holder sits exactly at the camera's origin
    // and its local y is purely the shift that AspectRatioViewBottom gives it.
    holder->transform()->SetParent(cameraObject->transform(), false);
    auto tray = GameObject::Create("Tray");
    tray->transform()->SetParent(holder->transform(), false);
    // At depth 4 the 16:9 view ends at -4 x 0.4142 = -1.657, so -1.42 lies 0.237 above the edge.
    tray->transform()->SetLocalPosition({0.0f, -1.42f, 4.0f});
    auto bottom = holder->AddComponent<AspectRatioViewBottom>();
    bottom->cam = camera;
    bottom->fov = fov;
    bottom->referenceFieldOfView = kAt16x9;
    const double above16x9 = -1.42 + 4.0 * std::tan(kAt16x9 * M_PI / 360.0);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("bottom edge at ") + c.name);
        engine::Screen::SetSize(c.w, c.h);
        bottom->Apply(); // brings the camera's field of view up to date first
        // Measured in the camera's space, so the holder's shift counts. At 4:3 the edge drops to
        // -4 x 0.5523 = -2.209, and the holder has to move down by about 0.552 to keep the gap.
        const Vector3 local = cameraObject->transform()->InverseTransformPoint(tray->transform()->position());
        const double edge = -4.0 * std::tan(camera->fieldOfView() * M_PI / 360.0);
        EXPECT_NEAR(local.y - edge, above16x9, 1e-4);
        if (c.exactly45) {
            // Compared exactly: from 16:9 upwards the angle equals the reference, and even a tiny
            // shift would count as movement.
            EXPECT_EQ(holder->transform()->localPosition().y, 0.0f);
        }
    }
}

} // namespace
} // namespace Maroki
