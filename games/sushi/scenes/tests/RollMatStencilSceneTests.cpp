// The roll mat and its sheets mark the stencil on the built restaurant's mat, drawn by real GL: a
// sheet lying on the mat shows in its own colour, and the mat never draws over a sheet, even one
// sunk right into the mat's model, while a mat whose stencil test is opened covers the sunk sheet.
#include "games/sushi/scenes/tests/RollMatRollFixture.h"
#include "games/sushi/stations/FadeQuad.h"
#include "games/sushi/tools/rolling/RollMatMaterials.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Maroki {
namespace {

using engine::Vector3;

class RollMatStencilSceneTest : public sushi_testing::RollMatRollTest {
protected:
    // The view at rest at the mat, no cover over it.
    void ViewAtRest() {
        ASSERT_TRUE(FramesUntil([] { return !FadeQuad::Instance()->IsDrawing(); }, 5.0)) << "the arrival's cover";
    }
    // The screen's colours at points given as fractions of the screen, two frames on.
    std::vector<engine::Color> ColoursAt(const std::vector<engine::Vector2>& fractions) {
        Frames(2);
        std::vector<engine::Color> out;
        auto shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
        if (!shot) return out;
        for (const engine::Vector2& f : fractions)
            out.push_back(shot->GetPixel(static_cast<int>(f.x * static_cast<float>(shot->width() - 1)),
                                         static_cast<int>(f.y * static_cast<float>(shot->height() - 1))));
        return out;
    }
    // The screen's colour at a world point, two frames on.
    engine::Color ColourAt(const Vector3& world) {
        const Vector3 s = camera->WorldToScreenPoint(world);
        const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
        const std::vector<engine::Color> c = ColoursAt({{s.x / w, s.y / h}});
        return c.empty() ? engine::Color() : c.front();
    }
    static bool Near(const engine::Color& a, const engine::Color& b) {
        return std::fabs(a.r - b.r) < 0.04f && std::fabs(a.g - b.g) < 0.04f && std::fabs(a.b - b.b) < 0.04f;
    }
};

TEST_F(RollMatStencilSceneTest, TheMatAndItsSheetsCarryTheirStencilNumbers) {
    ASSERT_TRUE(area->rollRenderer) << "the mat's model is the mat's renderer";
    const auto mat = area->rollRenderer->material();
    ASSERT_TRUE(mat && mat->shader());
    EXPECT_EQ(mat->shader()->name(), RollMatMaterials::kMatShaderName);
    EXPECT_EQ(mat->GetFloat("_StencilID"), 1.0f);
    EXPECT_EQ(mat->GetFloat("_StencilOp"), 5.0f);
    EXPECT_EQ(mat->GetFloat("_StencilPassOp"), 2.0f);
    EXPECT_EQ(mat->renderQueue(), 1997);
    area->AddRollLayer(tool->sheetDispenser->rollLayerBlueprints[0], false);
    ASSERT_EQ(area->layers().size(), 1u);
    const auto sheet = area->layers().front()->layerRenderer->sharedMaterial();
    ASSERT_TRUE(sheet && sheet->shader());
    EXPECT_EQ(sheet->shader()->name(), RollMatMaterials::kSheetShaderName);
    EXPECT_EQ(sheet->GetFloat("_StencilID"), 2.0f);
    EXPECT_EQ(sheet->GetFloat("_StencilOp"), 8.0f);
    EXPECT_EQ(sheet->GetFloat("_StencilPassOp"), 2.0f);
    EXPECT_EQ(sheet->renderQueue(), 1997);
    EXPECT_LT(sheet->GetInstanceID(), mat->GetInstanceID()) << "of one queue, the sheets draw before the mat";
}

TEST_F(RollMatStencilSceneTest, TheMatNeverDrawsOverASheetButAnOpenedMatCoversOneSunkIntoIt) {
    area->AddRollLayer(tool->sheetDispenser->rollLayerBlueprints[0], false);
    ASSERT_EQ(area->layers().size(), 1u);
    ASSERT_NO_FATAL_FAILURE(ViewAtRest());
    const auto layer = area->layers().front();
    const engine::Color nori = layer->layerRenderer->sharedMaterial()->GetColor("_Color");
    const auto mat = area->rollRenderer ? area->rollRenderer->material() : nullptr;
    ASSERT_TRUE(mat);
    // A point of the sheet's top, off the mat's middle (where the hiding quad and the roll work).
    const Vector3 onSheet = root->TransformPoint({0.6f, 0.0f, 0.35f});
    const Vector3 restAt = layer->transform()->position();
    struct Case {
        const char* what;
        float sunk;      // how far below the mat's top the sheet lies
        float matTest;   // the mat's stencil test
        bool sheetShows; // the sheet's colour where it lies
    } cases[] = {
        {"lying on the mat", 0.0f, 5.0f, true},
        {"sunk into the mat's model", 0.3f, 5.0f, true},
        {"sunk, the mat's stencil test opened", 0.3f, 8.0f, false},
        {"lying on the mat, the mat's stencil test opened", 0.0f, 8.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mat->SetFloat("_StencilOp", c.matTest);
        layer->transform()->SetPosition(restAt - root->up() * c.sunk);
        const engine::Color seen = ColourAt(onSheet - root->up() * c.sunk);
        EXPECT_EQ(Near(seen, nori), c.sheetShows) << "seen " << seen.r << " " << seen.g << " " << seen.b
                                                  << ", the sheet is " << nori.r << " " << nori.g << " " << nori.b;
    }
}

// The mat's model is the whole station in one mesh: testing the stencil, its own pieces still draw
// over one another by depth (its counter's doors, its slats), the picture off the sheets the same
// as with the test opened.
TEST_F(RollMatStencilSceneTest, OffTheSheetsTheMatsModelLooksTheSameWithItsStencilTestOrWithout) {
    area->AddRollLayer(tool->sheetDispenser->rollLayerBlueprints[0], false);
    ASSERT_NO_FATAL_FAILURE(ViewAtRest());
    const auto mat = area->rollRenderer ? area->rollRenderer->material() : nullptr;
    ASSERT_TRUE(mat);
    // The counter's front under the mat, from the screen's lower left.
    std::vector<engine::Vector2> front;
    for (float x : {0.3f, 0.4f, 0.5f, 0.6f, 0.7f})
        for (float y : {0.15f, 0.25f, 0.35f}) front.push_back({x, y});
    const std::vector<engine::Color> tested = ColoursAt(front);
    mat->SetFloat("_StencilOp", 8.0f);
    const std::vector<engine::Color> open = ColoursAt(front);
    mat->SetFloat("_StencilOp", 5.0f);
    ASSERT_EQ(tested.size(), front.size());
    ASSERT_EQ(open.size(), front.size());
    for (size_t i = 0; i < front.size(); ++i)
        EXPECT_TRUE(Near(tested[i], open[i]))
            << "at " << front[i].x << " " << front[i].y << ": " << tested[i].r << " " << tested[i].g << " "
            << tested[i].b << " against " << open[i].r << " " << open[i].g << " " << open[i].b;
}

} // namespace
} // namespace Maroki
