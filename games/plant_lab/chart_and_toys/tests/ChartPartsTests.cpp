// The chart's parts on their own: the tint record (a negative start goes on from where it is, the
// first curve's length is kept), the names' fitting with a real text mesh (a long name shrinks to
// 0.1 and no further, a short one keeps 0.3), the care icons' choice and layout (with only water
// and cross-breeding shown the water icon starts at -3.05), a line laid along a path (11 samples,
// its arrow at progress 0 pointing from the second back to the first).
#include "games/plant_lab/catalogue/PlantBlueprint.h"
#include "games/plant_lab/chart_and_toys/ChartParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/text/Font.h"

#include <gtest/gtest.h>

namespace Gruvio {
namespace {

TEST(ChartTint, ANegativeStartGoesOnFromTheCurrentAmountAndTheFirstDurationStays) {
    TintAnimationInfo tint;
    const auto half = engine::AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 1.0f);
    tint.StartTintTo(0.0f, 1.0f, &half, 0.0f);
    tint.Update(0.25f);
    EXPECT_NEAR(tint.tintAmount, 0.5f, 1e-4f);
    tint.StartTintTo(1.0f, -1.0f, &half, 0.25f);
    EXPECT_NEAR(tint.tintAmount, 0.5f, 1e-4f) << "no jump";
    const auto longer = engine::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 1.0f);
    tint.StartTintTo(0.0f, -1.0f, &longer, 1.0f);
    EXPECT_FLOAT_EQ(tint.GetTintDuration(), 0.5f) << "measured once";
    tint.Update(1.6f);
    EXPECT_FALSE(tint.isActive) << "ends after the first duration";
}

TEST(ChartInfoBoxText, ALongNameShrinksToTheSmallestSizeAndAShortOneKeepsTheLargest) {
    auto go = engine::GameObject::Create("Name");
    // As the chart's box holds its names: drawn at 64 px, a quarter of that across.
    go->transform()->SetLocalScale(engine::Vector3(0.25f));
    auto mesh = go->AddComponent<engine::TextMesh>();
    mesh->SetFont(engine::Font::CreateDynamicFontFromOSFont(std::vector<std::string>{"DejaVu Sans"}, 64));
    mesh->SetFontSize(64);
    auto boxGo = engine::GameObject::Create("Box");
    auto box = boxGo->AddComponent<ChartInfoBox>();
    ChartInfoBox::TextBox text;
    text.textMesh = mesh;
    struct Case {
        const char* name;
        std::string text;
        float size;
    } cases[] = {
        {"short", "Lily", 0.3f},
        {"very long", "Chlamydomonas nivalis var. rubra of the high snow fields far away", 0.1f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        box->SetTextInTextBox(c.text, text);
        EXPECT_FLOAT_EQ(mesh->characterSize(), c.size);
        EXPECT_EQ(mesh->text(), c.text);
    }
    // Between the two: shrunk to fit the box's width.
    EXPECT_NEAR(ChartInfoBox::FittedCharacterSize(text, 4.0f), 0.15f, 1e-6f);
    engine::Object::DestroyImmediate(go);
    engine::Object::DestroyImmediate(boxGo);
}

TEST(ChartInfoBoxIcons, IconsFollowTheBlueprintAndLayOutFromTheLeftSkippingHiddenOnes) {
    PlantBlueprint plant;
    plant.likesWater = true;
    plant.likedNutrients = {NutrientType::Manure};
    EXPECT_TRUE(ChartInfoBox::ShowsIcon(PlantCareIconType::Water, plant));
    EXPECT_FALSE(ChartInfoBox::ShowsIcon(PlantCareIconType::Light, plant));
    EXPECT_FALSE(ChartInfoBox::ShowsIcon(PlantCareIconType::Nutrition, plant)) << "one liked food is not enough";
    plant.likedNutrients.push_back(NutrientType::Chemical);
    EXPECT_TRUE(ChartInfoBox::ShowsIcon(PlantCareIconType::Nutrition, plant));

    auto root = engine::GameObject::Create("InfoBox");
    auto box = root->AddComponent<ChartInfoBox>();
    const PlantCareIconType types[] = {PlantCareIconType::Nutrition, PlantCareIconType::Water, PlantCareIconType::Light,
                                       PlantCareIconType::CrossBreed};
    const float widths[] = {0.8f, 0.9f, 1.0f, 1.1f};
    for (int i = 0; i < 4; ++i) {
        auto go = engine::GameObject::Create("Icon");
        go->transform()->SetParent(root->transform(), false);
        go->transform()->SetLocalPosition({0.0f, -0.75f, 0.0f});
        auto icon = go->AddComponent<ChartCareIcon>();
        icon->iconType = types[i];
        icon->width = widths[i];
        go->SetActive(types[i] == PlantCareIconType::Water || types[i] == PlantCareIconType::CrossBreed);
        box->careIcons.push_back(icon);
    }
    box->LayOutIcons();
    const float waterLeft = box->careIcons[1]->transform()->localPosition().x - 0.45f;
    EXPECT_NEAR(waterLeft, -3.05f, 1e-5f);
    EXPECT_NEAR(box->careIcons[3]->transform()->localPosition().x, -3.05f + 0.9f - 0.1f + 0.55f, 1e-5f)
        << "after the water icon's width and its slot's gap";
    EXPECT_FLOAT_EQ(box->careIcons[3]->transform()->localPosition().y, -0.75f);
    engine::Object::DestroyImmediate(root);
}

TEST(ChartLines, ALineSamplesItsPathElevenTimesAndItsArrowStartsPointingBack) {
    auto go = engine::GameObject::Create("Line");
    go->AddComponent<engine::LineRenderer>();
    auto arrow = engine::GameObject::Create("Arrow");
    auto line = go->AddComponent<ChartLine>();
    line->arrow = arrow->transform();
    line->Setup();
    const ChartPath path{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, PlantTypeID::None};
    line->SetPositionsFromSpline(path, 0.0f);
    ASSERT_EQ(line->points().size(), 11u);
    EXPECT_NEAR(line->points().back().x, path.GetPoint(0.99f).x, 1e-5f);
    EXPECT_NEAR(line->totalDistance(), path.GetPoint(0.99f).x, 1e-4f);
    EXPECT_NEAR(line->PositionAtProgress(1.0f).x, line->points().back().x, 1e-5f);
    // At progress 0 the arrow stands at the start, one unit towards the camera, looking back along -x.
    EXPECT_NEAR(arrow->transform()->position().z, -1.0f, 1e-5f);
    const auto forward =
        arrow->transform()->rotation() * engine::Quat::AngleAxis(45.0f, engine::Vec3::forward) * engine::Vec3::forward;
    EXPECT_LT(forward.x, -0.99f);
    engine::Object::DestroyImmediate(go);
    engine::Object::DestroyImmediate(arrow);
}

} // namespace
} // namespace Gruvio
