// The periodic table's cells on their own: where an element's picture lies in the two atlases (the
// tile's remapped coordinates and the booth's cell agree, elements 64 and 65 at the seam), which
// corners of an evolved cell are square beside evolved neighbours, how the symbol, number and
// badge labels are laid out (missing glyphs leave no gap), and how a tool icon flies in, stays
// 1.2 s on an evolved cell and fades out in 0.5 s, blinking while it leads to its tool; the table
// camera's closest zoom by the device filter.
#include "games/elements_lab/progress/ElementDescription.h"
#include "games/elements_lab/table/EvolutionIcon.h"
#include "games/elements_lab/table/GridComponentBorder.h"
#include "games/elements_lab/table/GridComponentElement.h"
#include "games/elements_lab/table/GridComponentsHandler.h"
#include "games/elements_lab/table/PeriodicTableCamera.h"
#include "games/elements_lab/table/PeriodicTableData.h"
#include "games/elements_lab/table/PhotoBooth.h"
#include "games/elements_lab/table/VisualAtomicNumber.h"
#include "games/elements_lab/table/VisualAttribute.h"
#include "games/elements_lab/table/VisualSymbol.h"

#include "engine/core/AwakeBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Zintra {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// Rows must be sorted by atomic number without a gap, since row i has to hold number i + 1. The x
// range allows 18 columns, 0 to 17.
TEST(PeriodicTableData, HoldsEveryElementOnceInItsOwnPlace) {
    const auto rows = PeriodicTableData::Rows();
    ASSERT_EQ(rows.size(), 118u);
    std::set<std::pair<int, int>> places;
    std::set<std::string> symbols;
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].atomicNumber, static_cast<int>(i) + 1);
        // A set's insert reports false in second when the value is already there, so two elements
        // on one grid place, or two equal symbols, fail here with the symbol named.
        EXPECT_TRUE(places.insert({rows[i].x, rows[i].y}).second) << rows[i].symbol << " shares its place";
        EXPECT_TRUE(symbols.insert(rows[i].symbol).second) << rows[i].symbol;
        EXPECT_GE(rows[i].x, 0);
        EXPECT_LT(rows[i].x, 18);
    }
    // Spot checks for places that uniqueness alone would not catch, such as two elements swapped.
    // La at row 8 shows that rows run on below Og's row 6.
    const struct {
        const char* symbol;
        int x, y;
    } known[] = {{"H", 0, 0}, {"He", 17, 0}, {"B", 12, 1}, {"Fe", 7, 3}, {"Hf", 3, 5}, {"La", 2, 8}, {"Og", 17, 6}};
    for (const auto& k : known) {
        auto row = PeriodicTableData::FindSymbol(k.symbol);
        ASSERT_TRUE(row) << k.symbol;
        EXPECT_EQ(row->x, k.x) << k.symbol;
        EXPECT_EQ(row->y, k.y) << k.symbol;
    }
    // The numbers just outside both ends must give null rather than the nearest row.
    EXPECT_EQ(PeriodicTableData::Find(0), nullptr);
    EXPECT_EQ(PeriodicTableData::Find(119), nullptr);
}

// The tile's texture coordinates and the booth's cells describe the same place of each element.
TEST(PeriodicTableAtlas, ElementsSixtyFourAndSixtyFiveMeetAtTheSeamOfTheTwoAtlases) {
    // One atlas is 8 by 8 cells, so a cell is s = 0.125 wide and the inset p is 0.015625. The
    // expected values move 0.25 up and 0.75 down by the whole p; a plain linear squeeze between
    // the inset corners would move them by only half of p. Element 9, for example, lands at u
    // 0.046875 and v 0.203125.
    const float s = 1.0f / 8.0f, p = s / 8.0f;
    const struct {
        int n;
        const char* atlas;
        int column, row; // the booth's cell, rows from the bottom
        float u0, v0;    // where the tile's (0.25, 0.75) lands
    } cases[] = {
        {1, GridComponentElement::kAtlas0, 0, 0, 0.25f * s + p, 0.75f * s - p},
        {8, GridComponentElement::kAtlas0, 7, 0, 0.25f * s + 7 * s + p, 0.75f * s - p},
        {9, GridComponentElement::kAtlas0, 0, 1, 0.25f * s + p, 0.75f * s + s - p},
        {64, GridComponentElement::kAtlas0, 7, 7, 0.25f * s + 7 * s + p, 0.75f * s + 7 * s - p},
        // (the second atlas wraps: its rows read on past 1)
        {65, GridComponentElement::kAtlas1, 0, 0, 0.25f * s + p, 0.75f * s + 8 * s - p},
        {118, GridComponentElement::kAtlas1, 5, 6, 0.25f * s + 5 * s + p, 0.75f * s + 14 * s - p},
    };
    // Number 118 shows how the two sides count: 117 is 14 rows of 8 and 5 over, so the tile reads
    // column 5, row 14, while the booth starts again at 65 and gives row 14 - 8 = 6. Both mean the
    // same cell once the texture repeats.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_STREQ(GridComponentElement::AtlasOf(c.n), c.atlas);
        const auto booth = PhotoBooth::GetAtlasPosition(c.n, 1024, 8);
        EXPECT_EQ(booth.x, c.column);
        EXPECT_EQ(booth.y, c.row);
        const auto uv = GridComponentElement::GetAtlasUV({0.25f, 0.75f}, c.n, 8, s, p);
        EXPECT_FLOAT_EQ(uv.x, c.u0);
        EXPECT_FLOAT_EQ(uv.y, c.v0);
        // The corners stay an eighth of a cell inside the element's own cell.
        const auto low = GridComponentElement::GetAtlasUV({0.0f, 0.0f}, c.n, 8, s, p);
        // The far corner is compared with the near one by difference, so the check holds for the
        // second atlas too, where v lies past 1. The span must be s - 2p, here 0.09375.
        const auto high = GridComponentElement::GetAtlasUV({1.0f, 1.0f}, c.n, 8, s, p);
        EXPECT_FLOAT_EQ(std::fmod(low.x, 1.0f), c.column * s + p);
        EXPECT_FLOAT_EQ(high.x - low.x, s - 2 * p);
        EXPECT_FLOAT_EQ(high.y - low.y, s - 2 * p);
    }
}

// The labels reach their glyphs through GridComponentsHandler::Instance(), so the table made in
// SetUp has to exist before a label's Create runs.
class TableCells : public engine::testing::EngineFixture {
protected:
    // A table with no cells of its own: the labels' glyph lists.
    Ref<GridComponentsHandler> table;
    void SetUp() override {
        EngineFixture::SetUp();
        auto go = GameObject::Create("Table");
        table = go->AddComponent<GridComponentsHandler>();
        for (const char* letter : {"H", "e", "F", "C", "l"}) table->LetterPrefabs.push_back(Glyph(letter));
        // Digits are found by index, so the missing 7 is kept as a null entry; leaving it out
        // would shift 8 and 9 by one. Letters are found by name, so a missing one is simply absent
        // from its list.
        for (int d = 0; d < 10; ++d) table->NumberPrefabs.push_back(d == 7 ? nullptr : Glyph(std::to_string(d)));
        for (const char* badge : {"Corrosive", "Magnetic", "Radioactive"})
            table->AttributePrefabs.push_back(Glyph(badge));
    }
    // The child with a renderer and a material is needed because the labels colour a glyph through
    // its first child's "_Color".
    static Ref<GameObject> Glyph(const std::string& name) {
        engine::TemplateScope scope;
        auto glyph = GameObject::Create(name);
        auto child = engine::GameObject::Create("Shape");
        child->transform()->SetParent(glyph->transform(), false);
        child->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
            engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Color")));
        return glyph;
    }
    template <class T>
    static Ref<T> Label(Vector3 at) {
        // The position is set before the component is added, as the label's Create lays its glyphs
        // out from wherever the label stands at that moment.
        auto go = GameObject::Create("Label");
        go->transform()->SetPosition(at);
        return go->AddComponent<T>();
    }
};

// The cases give x values before the right-aligned shift, and labelX gives the label's final x.
// Since each label starts at x 1, labelX - 1 is the shift that its letters must share: -2 for a
// right-aligned "He", whose letters then stand at -1 and 0.
TEST_F(TableCells, ASymbolIsLaidLeftToRightAndARightAlignedOneMovesLeftByItsLetters) {
    const struct {
        const char* symbol;
        bool right;
        std::vector<float> xs; // the letters' x before any shift
        float labelX;
    } cases[] = {
        {"He", false, {1.0f, 2.0f}, 1.0f},
        {"He", true, {1.0f, 2.0f}, -1.0f},
        {"Cl", false, {1.0f, 2.0f}, 1.0f},
        // (a letter with no glyph is logged and leaves no gap)
        {"Hx", false, {1.0f}, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.symbol) + (c.right ? " right" : ""));
        auto label = Label<VisualSymbol>({1.0f, 3.0f, 0.0f});
        label->symbolName = c.symbol;
        label->rightAligned = c.right;
        // Create is called directly, after the fields are set; a later Start finds the work done
        // and adds no second set of letters.
        label->Create();
        ASSERT_EQ(label->Letters().size(), c.xs.size());
        const float shift = c.labelX - 1.0f;
        for (size_t k = 0; k < c.xs.size(); ++k) {
            const Vector3 at = label->Letters()[k]->transform()->position();
            EXPECT_FLOAT_EQ(at.x, c.xs[k] + shift);
            EXPECT_FLOAT_EQ(at.y, 3.0f);
            EXPECT_FLOAT_EQ(at.z, 2.0f);
            EXPECT_FLOAT_EQ(label->Letters()[k]->transform()->localScale().x, 0.75f);
            // Being children of the label is what lets the letters follow it when a right-aligned
            // symbol moves.
            EXPECT_EQ(label->Letters()[k]->transform()->parent(), label->transform());
        }
        EXPECT_FLOAT_EQ(label->transform()->position().x, c.labelX);
    }
}

// Positions are listed from the last digit back, in the order of Digits(). For 107 the 7 is
// skipped, so the 0 takes the label's x 5 and the 1 stands at 4. The tolerance of 0.01 also
// accepts the 4.999 given for 17.
TEST_F(TableCells, ANumberEndsAtItsLabelAndAMissingDigitLeavesNoGap) {
    const struct {
        int number;
        std::vector<float> xs; // last digit first
    } cases[] = {{1, {5.0f}}, {26, {5.0f, 4.0f}}, {118, {5.0f, 4.0f, 3.0f}}, {17, {4.999f}}, {107, {5.0f, 4.0f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        auto label = Label<VisualAtomicNumber>({5.0f, 0.0f, 0.0f});
        label->atomicNumber = c.number;
        label->Create();
        // (there is no 7: 17 shows its 1 alone, at the end; 107 its 0 and 1)
        const size_t expected = c.number == 17 ? 1 : c.xs.size();
        ASSERT_EQ(label->Digits().size(), expected);
        for (size_t k = 0; k < expected; ++k)
            EXPECT_NEAR(label->Digits()[k]->transform()->position().x, c.xs[k], 0.01f);
    }
}

// The z values tell the kinds apart: a corrosive badge stays at the label's z 0, the others stand
// at 2. On a cell the second badge goes to x -2.5, on the display to y 2.5, and only a display
// with more than one badge moves its label.
TEST_F(TableCells, BadgesComeCorrosiveMagneticRadioactiveEachInTheNextPlace) {
    const struct {
        bool corrosive, magnetic, radioactive, display;
        std::vector<int> kinds;
        std::vector<Vector3> places;
        float labelY;
    } cases[] = {
        {false, true, true, false, {1, 2}, {{0, 0, 2}, {-2.5f, 0, 2}}, 0.0f},
        {true, true, false, false, {0, 1}, {{0, 0, 0}, {-2.5f, 0, 2}}, 0.0f},
        {false, true, true, true, {1, 2}, {{0, 0, 2}, {0, 2.5f, 2}}, -1.25f},
        {false, false, true, true, {2}, {{0, 0, 2}}, 0.0f},
        {false, false, false, false, {}, {}, 0.0f},
    };
    for (const auto& c : cases) {
        auto description = GameObject::Create("Element")->AddComponent<ElementDescription>();
        description->isCorrosive = c.corrosive;
        description->IsMagnetic = c.magnetic;
        description->IsRadioactive = c.radioactive;
        auto label = Label<VisualAttribute>({0.0f, 0.0f, 0.0f});
        label->elementDescription = description;
        label->isDisplay = c.display;
        label->Create();
        // Checked before the loop, so that a missing badge stops the test instead of letting the
        // loop read past the end of the list.
        ASSERT_EQ(label->Badges().size(), c.kinds.size());
        for (size_t k = 0; k < c.kinds.size(); ++k) {
            EXPECT_EQ(label->Badges()[k].first, c.kinds[k]);
            // (the places are where each went before the display moved down)
            const Vector3 at = label->Badges()[k].second->transform()->position() - Vector3(0.0f, c.labelY, 0.0f);
            EXPECT_NEAR(at.x, c.places[k].x, 1e-4f);
            EXPECT_NEAR(at.y, c.places[k].y, 1e-4f);
            EXPECT_NEAR(at.z, c.places[k].z, 1e-4f);
            EXPECT_FLOAT_EQ(label->Badges()[k].second->transform()->localScale().x, 0.5f);
        }
        EXPECT_FLOAT_EQ(label->transform()->position().y, c.labelY);
    }
}

// One evolved neighbour squares the two corners on its side: up gives UL and UR, left gives UL and
// LL. Only the four direct neighbours are passed in, so a diagonal one has no say.
TEST_F(TableCells, AnEvolvedCellIsSquareBesideEvolvedNeighboursAndRoundWhereItStandsOpen) {
    const struct {
        bool up, down, left, right;
        std::array<bool, 4> square; // UL, UR, LL, LR
    } cases[] = {
        {false, false, false, false, {false, false, false, false}},
        {true, false, false, false, {true, true, false, false}},
        {false, true, false, false, {false, false, true, true}},
        {false, false, true, false, {true, false, true, false}},
        {false, false, false, true, {false, true, false, true}},
        {true, true, true, true, {true, true, true, true}},
    };
    for (const auto& c : cases) {
        auto go = GameObject::Create("Border");
        // The object stays off until its named pieces and the border component are attached, so
        // the border starts up with all of them in place.
        go->SetActive(false);
        for (const char* name : GridComponentBorder::kPieceNames) {
            auto piece = GameObject::Create(name);
            piece->transform()->SetParent(go->transform(), false);
            piece->AddComponent<engine::MeshRenderer>();
        }
        auto border = go->AddComponent<GridComponentBorder>();
        go->SetActive(true);
        border->InitBorders(c.up, c.down, c.left, c.right);
        const std::array<Ref<engine::Renderer>, 4> squarePicked = {border->PickedUL, border->PickedUR, border->PickedLL,
                                                                   border->PickedLR};
        const std::array<Ref<engine::Renderer>, 4> squareEvolved = {border->EvolvedUL, border->EvolvedUR,
                                                                    border->EvolvedLL, border->EvolvedLR};
        // Equality with the square renderer is compared with the expected flag, so one line serves
        // both ways: where the flag is false, the chosen corner must be some other piece. The
        // picked and evolved sets have to agree on the shape.
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(border->PickedCorners()[k] == squarePicked[k], c.square[k]);
            EXPECT_EQ(border->EvolvedCorners()[k] == squareEvolved[k], c.square[k]);
        }
        // Every piece starts off; the evolved set switches on the chosen four alone.
        for (auto* piece : border->Pieces()) EXPECT_FALSE((*piece)->enabled());
        border->EnableEvolvedRenderers(true);
        int on = 0;
        for (auto* piece : border->Pieces()) on += (*piece)->enabled() ? 1 : 0;
        EXPECT_EQ(on, 4);
    }
}

// The icon rests under home and flies to a cell at the origin from 8 units to its left. Home
// matters again at the end, when DeActivate must hang the icon back under it.
class TableIcons : public engine::testing::EngineFixture {
protected:
    Ref<EvolutionIcon> icon;
    Ref<GameObject> home, cell, from;
    void SetUp() override {
        EngineFixture::SetUp();
        home = GameObject::Create("Icons");
        auto go = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Quad);
        go->transform()->SetParent(home->transform(), false);
        icon = go->AddComponent<EvolutionIcon>();
        cell = GameObject::Create("Cell");
        from = GameObject::Create("From");
        from->transform()->SetPosition({-8.0f, 0.0f, 0.0f});
    }
};

// Frame counts stand for time at 60 a second. Passing false marks the cell as already evolved,
// which is what sets willFadeOut.
TEST_F(TableIcons, OnAnEvolvedCellItArrivesStaysFullySeenFor1Point2SecondsAndFadesIn0Point5) {
    icon->Activate(cell->transform(), from->transform(), false);
    EXPECT_TRUE(icon->Shown());
    EXPECT_TRUE(icon->willFadeOut);
    // 8 units at 40 a second (the last of it slower, as it heads for its place in front): there
    // within half a second, fading in meanwhile.
    int frames = 0;
    // The limit of 60 frames ends the loop if the icon never arrives, and the check after it then
    // reports the failure.
    while (!icon->isAtTargetPosition && frames < 60) {
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(icon->isAtTargetPosition);
    // 8 units at 40 a second take 0.2 s, or 12 frames, the least possible at that speed; 30 frames
    // are the half second allowed.
    EXPECT_GE(frames, 12);
    EXPECT_LE(frames, 30);
    EXPECT_FLOAT_EQ(icon->transform()->localPosition().z, EvolutionIcon::kFrontZ);
    EXPECT_EQ(icon->transform()->parent(), cell->transform());
    // The start value is 3.4. The checks below fit a timer that falls by 2 a second with the alpha
    // limited to 0 to 1: after 1 s it is at 1.4, still full; after 1.3 s at 0.8; after 1.8 s below
    // 0, so the alpha is 0. It passes 1 at 1.2 s and 0 at 1.7 s.
    EXPECT_FLOAT_EQ(icon->transparencyTimer, 1.2f * 2.0f + 1.0f);
    Frames(60); // 1 s: still fully seen
    EXPECT_FLOAT_EQ(icon->Tint().a, 1.0f);
    Frames(18); // 1.3 s: fading
    EXPECT_GT(icon->Tint().a, 0.5f);
    EXPECT_LT(icon->Tint().a, 1.0f);
    Frames(30); // 1.8 s: gone
    EXPECT_FLOAT_EQ(icon->Tint().a, 0.0f);
    icon->DeActivate();
    EXPECT_FALSE(icon->Shown());
    EXPECT_EQ(icon->transform()->parent(), home->transform());
}

// isClickable is set before Activate, and the last argument, true, marks the cell as new, which
// keeps willFadeOut off.
TEST_F(TableIcons, OnANewCellItStaysAndBlinksWhileItLeadsToItsTool) {
    icon->isClickable = true;
    icon->Activate(cell->transform(), from->transform(), true);
    EXPECT_FALSE(icon->willFadeOut);
    // 120 frames are 2 s, longer than the 1.7 s after which a fading icon would be gone, so a full
    // alpha here shows that no fade is running.
    Frames(120);
    EXPECT_FLOAT_EQ(icon->Tint().a, 1.0f);
    // The tint alternates each half second between white and a light red.
    std::set<float> greens;
    // 60 frames cover one second, enough to meet both half-second colours wherever the blink
    // stands at the start. The set keeps each distinct green once, so a gradual change between the
    // two would add values and fail the comparison.
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        greens.insert(icon->Tint().g);
    }
    EXPECT_EQ(greens, (std::set<float>{0.9f, 1.0f}));
}

class TableCamera : public engine::testing::EngineFixture {};

TEST_F(TableCamera, TheClosestZoomIsTenOrEighteenWhereTheDeviceFilterDoesNotPass) {
    const struct {
        bool passes;
        float closest;
    } cases[] = {{true, 10.0f}, {false, 18.0f}};
    for (const auto& c : cases) {
        auto go = GameObject::Create("TableCamera");
        // Kept off while the camera's size and the filter are set, because the table camera takes
        // its zoom limits from them when it starts; switching it on and running one frame lets
        // that happen.
        go->SetActive(false);
        auto camera = go->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(20.0f);
        auto table = go->AddComponent<PeriodicTableCamera>();
        // The filter holds a reference to the loop's case. That is sound because the cases outlive
        // the loop and the object holding the filter is destroyed at the end of each pass.
        table->HighResDeviceLockFilter = [&c] { return c.passes; };
        go->SetActive(true);
        Frames(1);
        EXPECT_FLOAT_EQ(table->minZoom, c.closest);
        // The filter must change the closest zoom alone: the farthest, the start taken from the
        // camera's size of 20, and a ratio of 1 at that start are the same in both cases.
        EXPECT_FLOAT_EQ(table->maxZoom, 40.0f);
        EXPECT_FLOAT_EQ(table->startZoom, 20.0f);
        EXPECT_FLOAT_EQ(table->GetCameraZoomRatio(), 1.0f);
        // Destroyed at once, so the second case does not run beside the first one's camera.
        engine::Object::DestroyImmediate(go);
    }
}

} // namespace
} // namespace Zintra
