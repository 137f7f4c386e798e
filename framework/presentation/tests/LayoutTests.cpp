// Layout and screen metrics: the artboard's camera and visible box by orientation flags, Align
// against the safe area, Anchor margins by device class, the per-device Scale, SizeInPoints'
// first measurement, the overlay switch, points and device type, and the developer setting that
// simulates a phone's safe area.
#include "framework/presentation/Layout/Align.h"
#include "framework/presentation/Layout/Anchor.h"
#include "framework/presentation/Layout/Artboard.h"
#include "framework/presentation/Layout/DeviceTypeDetection.h"
#include "framework/presentation/Layout/Overlay.h"
#include "framework/presentation/Layout/OverlayElement.h"
#include "framework/presentation/Layout/PhoneSafeAreaSetting.h"
#include "framework/presentation/Layout/Scale.h"
#include "framework/presentation/Layout/ScreenUtility.h"
#include "framework/presentation/Layout/SizeInPoints.h"

#include "framework/core/Exceptions.h"

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace engine;
using namespace VumoLayout;

namespace {

// Detection platform and Kindle override are static, so both are reset before and after each test
// to keep one test's choice out of the next. The factories share one coordinate system: the origin
// is the artboard's top left corner and y runs down as negative numbers, which puts the centre of
// the 1136 x 640 design at (568, -320).
class LayoutTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A null platform drops the current choice, so the next query picks a rule by the density
        // of that moment.
        DeviceTypeDetection::SetPlatform(nullptr);
        ScreenUtility::SetKindleOverride(std::nullopt);
    }
    void TearDown() override {
        ScreenUtility::SetKindleOverride(std::nullopt);
        DeviceTypeDetection::SetPlatform(nullptr);
        EngineFixture::TearDown();
    }
    // The two landscape directions are switched as a pair, and so are the two portrait ones.
    // Passing false twice leaves no direction allowed, which is the invalid setting.
    static void AllowOnly(bool landscape, bool portrait) {
        Screen::SetAutorotateToLandscapeLeft(landscape);
        Screen::SetAutorotateToLandscapeRight(landscape);
        Screen::SetAutorotateToPortrait(portrait);
        Screen::SetAutorotateToPortraitUpsideDown(portrait);
    }
    // An artboard at the origin with the authoring defaults, applied.
    Ref<Artboard> MakeArtboard() {
        auto artboard = GameObject::Create("Artboard")->AddComponent<Artboard>();
        // Reset comes before Apply because a component added in code starts blank, with a
        // transparent background and no layer lock.
        artboard->Reset();
        artboard->Apply();
        return artboard;
    }
    // An element of half size (50, 25) under the artboard, at the artboard's centre.
    template <class T>
    Ref<T> MakeElement(const Ref<Artboard>& artboard) {
        auto go = GameObject::Create("Element");
        go->transform()->SetParent(artboard->transform(), false);
        go->transform()->SetPosition({568, -320, 0});
        auto e = go->template AddComponent<T>();
        // The element is returned unapplied, so a test can still set its mode, margins or extents
        // before calling Apply.
        e->Extents = {50, 25};
        return e;
    }
};

// [Artboard] ---------------------------------------------------------------------------------

TEST_F(LayoutTest, ArtboardPutsItsCameraOnTheDesignCentreAndSeesAsWideAsTheScreen) {
    Screen::SetSize(1280, 640); // 2:1 landscape
    auto artboard = MakeArtboard();
    auto camera = artboard->Camera();
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->gameObject()->name(), "Camera");
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 320.0f);
    EXPECT_TRUE(camera->orthographic());
    EXPECT_EQ(camera->clearFlags(), CameraClearFlags::SolidColor);
    EXPECT_FLOAT_EQ(camera->nearClipPlane(), 1.0f);
    Vector3 p = camera->transform()->position();
    EXPECT_FLOAT_EQ(p.x, 568.0f);
    EXPECT_FLOAT_EQ(p.y, -320.0f);
    EXPECT_FLOAT_EQ(p.z, -10.0f);
    Bounds visible = artboard->CalculateBounds(true);
    // Half the design height times the screen's aspect: 320 * 2 = 640, wider than the design's own
    // half width of 568.
    EXPECT_FLOAT_EQ(visible.extents.x, 640.0f);
    EXPECT_FLOAT_EQ(visible.extents.y, 320.0f);
    Bounds design = artboard->CalculateBounds(false);
    EXPECT_FLOAT_EQ(design.extents.x, 568.0f);
}

TEST_F(LayoutTest, OrientationFlagsDecideWhichAspectTheVisibleBoxTakes) {
    Screen::SetSize(1280, 640);
    auto artboard = MakeArtboard();
    AllowOnly(false, true); // portrait only: the smaller of aspect and inverse
    // The aspect is 2 and its inverse 0.5, so the half width is 320 * 0.5 = 160 although the
    // screen is still landscape.
    EXPECT_FLOAT_EQ(artboard->CalculateBounds(true).extents.x, 160.0f);
    AllowOnly(false, false);
    // With no direction allowed the screen's own aspect is used, 320 * 2 = 640, and a warning is
    // logged.
    EXPECT_FLOAT_EQ(artboard->CalculateBounds(true).extents.x, 640.0f);
    EXPECT_EQ(CountLogs(LogType::Warning, "Invalid auto rotation setting, camera aspect may not be correct."), 1);
}

TEST_F(LayoutTest, AnArtboardMadeInCodeIsBlankUntilResetGivesTheAuthoringDefaults) {
    auto artboard = GameObject::Create("Artboard")->AddComponent<Artboard>();
    EXPECT_EQ(artboard->BackgroundColor, Color32(0, 0, 0, 0));
    EXPECT_FALSE(artboard->BackgroundOpaque);
    EXPECT_FALSE(artboard->LockToLayer);
    EXPECT_EQ(artboard->CameraDepth, 0);
    artboard->Reset();
    EXPECT_EQ(artboard->BackgroundColor, Color32(255, 255, 255, 255));
    EXPECT_TRUE(artboard->BackgroundOpaque);
    EXPECT_TRUE(artboard->LockToLayer);
    EXPECT_EQ(artboard->CameraDepth, -1);
    EXPECT_EQ(artboard->Size, Vector2(1136, 640));
}

TEST_F(LayoutTest, LockToLayerPutsTheTreeOnTheLayerAndTheCameraSeesOnlyIt) {
    auto go = GameObject::Create("Artboard");
    auto child = GameObject::Create("Child");
    child->transform()->SetParent(go->transform(), false);
    auto artboard = go->AddComponent<Artboard>();
    artboard->Reset();
    artboard->Layer = 9;
    // Layer has to be set before this call, since Apply is the step that writes it to the children
    // and to the camera's mask.
    artboard->Apply();
    EXPECT_EQ(child->layer(), 9);
    EXPECT_EQ(artboard->Camera()->cullingMask(), 1 << 9);
}

TEST_F(LayoutTest, AnElementOutsideAnArtboardFailsWithItsName) {
    auto stray = GameObject::Create("Stray")->AddComponent<Align>(AlignMode::TopLeft);
    // The exception is caught by hand because its text matters too: it names the object first and
    // then the component type in brackets.
    try {
        stray->Apply();
        FAIL() << "no artboard above";
    } catch (const VumoCore::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Stray (Align) must be a child of Artboard component");
    }
}

// [Align and Anchor] ---------------------------------------------------------------------------

TEST_F(LayoutTest, AlignKeepsClearOfTheSafeAreaButBottomCornersIgnoreTheBottomInset) {
    // The screen matches the design size, so one pixel is one artboard unit and insets can be
    // added to positions directly.
    Screen::SetSize(1136, 640);
    Screen::SetSafeArea(Rect(40, 20, 1056, 600)); // 40 px at both sides, 20 px at the bottom
    auto artboard = MakeArtboard();
    struct Case {
        AlignMode mode;
        bool ignoreInsets;
        Vector2 centre;
    };
    // Each centre is the edge moved in by the half size and then by the inset. BottomLeft gives x
    // = 0 + 50 + 40 = 90 and y = -640 + 25 = -615, without the 20 px at the bottom; BottomCenter
    // adds them and ends at y = -595. The last two rows ignore the insets and touch the raw edges.
    const Case cases[] = {
        {AlignMode::BottomLeft, false, {0 + 50 + 40, -640 + 25}},
        {AlignMode::BottomCenter, false, {568, -640 + 25 + 20}},
        {AlignMode::BottomRight, false, {1136 - 50 - 40, -640 + 25}},
        {AlignMode::TopLeft, true, {50, -25}},
        {AlignMode::MiddleRight, true, {1136 - 50, -320}},
    };
    for (const Case& c : cases) {
        auto go = GameObject::Create("Element");
        go->transform()->SetParent(artboard->transform(), false);
        go->transform()->SetPosition({568, -320, 0});
        auto align = go->AddComponent<Align>(c.mode, Vector2(0), c.ignoreInsets);
        align->Extents = {50, 25};
        align->Apply();
        Vector3 p = align->transform()->position();
        EXPECT_NEAR(p.x, c.centre.x, 1e-3) << static_cast<int>(c.mode);
        EXPECT_NEAR(p.y, c.centre.y, 1e-3) << static_cast<int>(c.mode);
    }
}

TEST_F(LayoutTest, AnchorUsesTheMarginOfTheDeviceClass) {
    Screen::SetSize(1136, 640); // dpi 0: points are pixels, 640 points high
    auto artboard = MakeArtboard();
    auto anchor = MakeElement<Anchor>(artboard);
    anchor->Alignment = Anchor::Alignments::TopRight;
    anchor->IsDeviceSpecific = true;
    anchor->MarginInPointsPhone = {10, 10};
    anchor->MarginInPointsPad = {20, 20};
    anchor->MarginInPointsKindle = {30, 40};
    anchor->Apply(); // 16:9 without a density: a phone
    Vector3 p = anchor->transform()->position();
    EXPECT_NEAR(p.x, 1136 - 10 - 50, 1e-3);
    EXPECT_NEAR(p.y, -10 - 25, 1e-3);
    // The override outranks the shape of the screen, which still looks like a phone. The second
    // Apply measures from the corner again and not from the current position, so the margins do
    // not add up: x goes from 1076 to 1056 and y from -35 to -65.
    ScreenUtility::SetKindleOverride(true); // every Android device is Kindle-class
    anchor->Apply();
    p = anchor->transform()->position();
    EXPECT_NEAR(p.x, 1136 - 30 - 50, 1e-3);
    EXPECT_NEAR(p.y, -40 - 25, 1e-3);
}

// [Scale and SizeInPoints] ---------------------------------------------------------------------

TEST_F(LayoutTest, ScaleTakesThePhoneOrTabletFactorByTheShorterSideInInches) {
    struct Case {
        int width, height;
        float dpi;
        float scale;
    };
    // 2.5 and 6 inches on the shorter side; without a density the fallback of 160 dpi holds.
    const Case cases[] = {{1000, 500, 200, 0.8f}, {2400, 1200, 200, 1.2f}, {1136, 400, 0, 0.8f}};
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        Screen::SetDpi(c.dpi);
        // The second value is the phone factor, the third the tablet factor. The shorter sides are
        // 500 / 200 = 2.5, 1200 / 200 = 6 and 400 / 160 = 2.5 inches, so the middle row alone
        // takes 1.2.
        auto scale = GameObject::Create("Scaled")->AddComponent<Scale>(std::vector<float>{1.0f, 0.8f, 1.2f});
        scale->Apply();
        EXPECT_FLOAT_EQ(scale->transform()->localScale().x, c.scale) << c.width << "x" << c.height << "@" << c.dpi;
    }
    // Turned to portrait, the shorter side is again 2.5 inches, a phone. The extra true argument
    // halves the factor here: 0.8 / 2 = 0.4.
    Screen::SetSize(500, 1000);
    Screen::SetDpi(200);
    Screen::SetOrientation(ScreenOrientation::Portrait);
    auto half = GameObject::Create("Half")->AddComponent<Scale>(std::vector<float>{1.0f, 0.8f, 1.2f}, true);
    half->Apply();
    EXPECT_FLOAT_EQ(half->transform()->localScale().x, 0.4f);
    // A list of two values instead of three is not used and the factor falls back to 1. Both
    // values are 2, so the 1 cannot have come from the list.
    auto wrong = GameObject::Create("Wrong")->AddComponent<Scale>(std::vector<float>{2.0f, 2.0f});
    EXPECT_FLOAT_EQ(wrong->Factor(), 1.0f);
}

TEST_F(LayoutTest, SizeInPointsFirstAppliedOnATabletShrinksThenDerivesTheThreeHeights) {
    Screen::SetSize(1024, 768); // 4:3 without a density: a pad, 768 points high
    auto artboard = MakeArtboard();
    auto size = MakeElement<SizeInPoints>(artboard);
    size->IsDeviceSpecific = true;
    // 100 points after the shrink to 0.66: 100 * 640 / 768 artboard units.
    size->Extents = {10, 100.0f * 640.0f / 768.0f / 0.66f / 2.0f};
    // Extents are half sizes: about 63.13 * 2 = 126.26 units, shrunk by 0.66 to 83.33 units, which
    // at 768 / 640 points per unit makes 100 points.
    size->Apply();
    EXPECT_TRUE(size->Initialized());
    EXPECT_EQ(size->HeightInPointsPad, 100);
    EXPECT_EQ(size->HeightInPointsPhone, 63);
    EXPECT_EQ(size->HeightInPointsKindle, 135);
    EXPECT_NEAR(size->HeightInPoints(), 100.0f, 1e-3);
    size->SetHeightInPoints(0); // as 1
    EXPECT_NEAR(size->HeightInPoints(), 1.0f, 1e-3);

    // An element without height gives nothing to measure, so it stays uninitialised and its scale
    // is left at 1.
    auto flat = MakeElement<SizeInPoints>(artboard);
    flat->Extents = {10, 0};
    flat->Apply();
    EXPECT_FALSE(flat->Initialized());
    EXPECT_FLOAT_EQ(flat->transform()->localScale().x, 1.0f);
}

TEST_F(LayoutTest, OverlayShowsTheMatchingElementEvenWhenItWasHidden) {
    auto root = GameObject::Create("Overlay");
    auto left = GameObject::Create("Left");
    left->transform()->SetParent(root->transform(), false);
    left->AddComponent<OverlayElement>(OverlayType::iPhoneX_Notch_Left);
    // Hidden before the overlay runs: the search for elements has to include inactive children, or
    // this one could not be shown again.
    left->SetActive(false);
    auto right = GameObject::Create("Right");
    right->transform()->SetParent(root->transform(), false);
    right->AddComponent<OverlayElement>(OverlayType::iPhoneX_Notch_Right);
    root->AddComponent<Overlay>(OverlayType::iPhoneX_Notch_Left)->OnOverlayTypeChanged();
    EXPECT_TRUE(left->activeSelf());
    EXPECT_FALSE(right->activeSelf());
}

// [Screen metrics] -----------------------------------------------------------------------------

TEST_F(LayoutTest, KindleClassScreensMeasurePointsAgainstEightHundred) {
    ScreenUtility::SetKindleOverride(true);
    struct Case {
        int width, height;
        float dpi;
        float ratio, heightInPoints, widthInPoints;
    };
    // Above the standard density the ratio is the shorter side over 800: 1600 / 800 = 2, so 2560 x
    // 1600 pixels become 1280 x 800 points. The portrait row keeps the ratio and swaps the
    // results. At 216 dpi, or with no density reported, the ratio is 1.
    const Case cases[] = {
        {2560, 1600, 320, 2.0f, 800.0f, 1280.0f},
        {1600, 2560, 320, 2.0f, 1280.0f, 800.0f},
        {2560, 1600, 216, 1.0f, 1600.0f, 2560.0f}, // at the standard density: points are pixels
        {2560, 1600, 0, 1.0f, 1600.0f, 2560.0f},
    };
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        Screen::SetDpi(c.dpi);
        EXPECT_FALSE(ScreenUtility::IsPhone());
        EXPECT_FLOAT_EQ(ScreenUtility::PointsToPixelsRatio(), c.ratio) << c.width << "x" << c.height << "@" << c.dpi;
        EXPECT_FLOAT_EQ(ScreenUtility::HeightInPoints(), c.heightInPoints);
        EXPECT_FLOAT_EQ(ScreenUtility::WidthInPoints(), c.widthInPoints);
    }
    Screen::SetDpi(217);
    EXPECT_TRUE(ScreenUtility::IsRetina());
}

TEST_F(LayoutTest, PhoneDetectionByDiagonalOrByShape) {
    // The inch rule divides pixels by this density, so it must be set first. The diagonal of 552 x
    // 414 is 690 pixels, or 6.9 inches at 100 dpi; 700 pixels make exactly 7 inches, which is no
    // longer a phone.
    Screen::SetDpi(100);
    AndroidDeviceTypeDetectionPlatform byInches;
    EXPECT_TRUE(byInches.IsPhoneSize({552, 414})); // 6.9 inches
    EXPECT_FALSE(byInches.IsPhoneSize({700, 0}));  // 7.0 inches exactly
    DefaultDeviceTypeDetectionPlatform byShape;
    // The shape rule must not depend on orientation: 16:9 is a phone and 4:3 is not, whichever
    // side is longer.
    for (bool landscape : {true, false}) {
        Screen::SetSize(landscape ? 1920 : 1080, landscape ? 1080 : 1920);
        Vector2 wide = landscape ? Vector2(1920, 1080) : Vector2(1080, 1920);
        Vector2 square = landscape ? Vector2(1024, 768) : Vector2(768, 1024);
        EXPECT_TRUE(byShape.IsPhoneSize(wide));
        EXPECT_FALSE(byShape.IsPhoneSize(square));
    }
    // The rule is chosen by whether the screen reports a density.
    Screen::SetDpi(0);
    // Clearing the platform after the density has changed makes the next call choose again. The
    // cast gives null if that choice is not the shape rule.
    DeviceTypeDetection::SetPlatform(nullptr);
    EXPECT_NE(dynamic_cast<const DefaultDeviceTypeDetectionPlatform*>(&DeviceTypeDetection::Platform()), nullptr);
}

TEST_F(LayoutTest, TheDeveloperSettingGivesTheWindowAPhonesSafeArea) {
    Screen::SetSize(1136, 640);
    EXPECT_FALSE(PhoneSafeAreaSetting::Apply(false));
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1136, 640));
    EXPECT_TRUE(PhoneSafeAreaSetting::Apply(true)); // the command-line flag
    Rect safe = Screen::safeArea();
    EXPECT_GT(safe.x, 0.0f);
    EXPECT_GT(safe.y, 0.0f);
    // The simulation is switched off by hand, so that the next check succeeds through the stored
    // preference and not through what the flag left on.
    Screen::SetSimulatePhoneSafeArea(false);
    PlayerPrefs::SetInt(PhoneSafeAreaSetting::kPreferenceKey, 1); // the stored preference
    EXPECT_TRUE(PhoneSafeAreaSetting::Apply(false));
    EXPECT_TRUE(Screen::simulatePhoneSafeArea());

    // Aligned elements keep clear of the simulated notch.
    auto artboard = MakeArtboard();
    auto align = MakeElement<Align>(artboard);
    align->SetMode(AlignMode::MiddleLeft);
    align->Apply();
    // Without an inset the centre would sit at the half width, x = 50. The extra unit keeps a
    // rounding difference from passing for a notch.
    EXPECT_GT(align->transform()->position().x, 50.0f + 1.0f);
}

} // namespace
