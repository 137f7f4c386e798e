// The table layout: cells sized by their widgets' boxes, columns and rows, padding, and inactive
// children left out.
#include "UIFixture.h"

#include "games/kit/sprite_ui/UITable.h"

namespace GamesKit::testing {
namespace {

class UITableTest : public UIFixture {};

TEST_F(UITableTest, ChildrenFillRowsOfColumnsSizedByTheirWidgets) {
    auto atlas = MakeAtlas("Atlas", {{"Cell", engine::Color32(255, 0, 0)}});
    auto panel = MakePanel("Table");
    auto table = panel->gameObject()->AddComponent<UITable>();
    // Four boxes, each a child holding one centred widget of the size given; the third is 40 wide,
    // the second 30 tall; the fifth is inactive.
    const engine::Vector2 sizes[] = {{20, 20}, {20, 30}, {40, 20}, {20, 20}, {20, 20}};
    std::vector<engine::Ref<engine::Transform>> boxes;
    for (int i = 0; i < 5; ++i) {
        auto box = engine::GameObject::Create("Child " + std::to_string(i));
        box->transform()->SetParent(panel->transform(), false);
        box->transform()->SetLocalPosition({static_cast<float>(i), 0, 0});
        auto w = MakeSprite(panel, atlas, "Cell", {0, 0, 0}, sizes[i]);
        w->transform()->SetParent(box->transform(), false);
        boxes.push_back(box->transform());
    }
    boxes[4]->gameObject()->SetActive(false);
    struct Case {
        const char* name;
        int columns;
        engine::Vector2 padding;
        engine::Vector3 at[4]; // the boxes' places afterwards
    };
    const Case cases[] = {
        {"one row", 0, {0, 0}, {{10, -10, 0}, {30, -15, 0}, {60, -10, 0}, {90, -10, 0}}},
        {"two columns: the first column as wide as the third box, rows as tall as their tallest",
         2,
         {0, 0},
         {{10, -10, 0}, {50, -15, 0}, {20, -40, 0}, {50, -40, 0}}},
        {"two columns with padding 2, 1", 2, {2, 1}, {{12, -11, 0}, {56, -16, 0}, {22, -43, 0}, {56, -43, 0}}},
    };
    for (const auto& c : cases) {
        table->columns = c.columns;
        table->padding = c.padding;
        table->Reposition();
        for (int i = 0; i < 4; ++i) EXPECT_EQ(boxes[i]->localPosition(), c.at[i]) << c.name << ", box " << i;
        EXPECT_EQ(boxes[4]->localPosition(), engine::Vector3(4, 0, 0)) << c.name << ": inactive stays";
    }
}

} // namespace
} // namespace GamesKit::testing
