// LayerNames over a shell of list lookups: names and their layers both ways, absent, empty and
// unnamed entries, layers outside the list, masks of absent and empty names, a list read afresh at
// each use, and what each policy answers without the shell's operations.
#include "games/kit/scene/LayerNames.h"

#include "engine/core/LayerMask.h"

#include <gtest/gtest.h>

namespace GamesKit {
namespace {

using Names = LayerNames::Names;

// The shell's lookups as the games' shell does them: a name's first position, the name at a
// position, and a mask of the positions of the names found. The names the mask is asked for are
// kept, to show what reaches the shell.
struct ListShell {
    Names list;
    std::vector<Names> maskAsks;

    LayerNames::Shell Operations() {
        return {
            [this] { return list; },
            [](const Names& map, const std::string& name) {
                for (size_t i = 0; i < map.size(); ++i)
                    if (map[i] == name) return static_cast<int>(i);
                return -1;
            },
            [](const Names& map, int layer) {
                return layer < 0 || layer >= static_cast<int>(map.size()) ? std::string()
                                                                          : map[static_cast<size_t>(layer)];
            },
            [this](const Names& map, const Names& names) {
                maskAsks.push_back(names);
                int mask = 0;
                for (const auto& name : names)
                    for (size_t i = 0; i < map.size() && i < 32; ++i)
                        if (map[i] == name) {
                            mask |= 1 << i;
                            break;
                        }
                return mask;
            },
        };
    }
};

TEST(LayerNames, NamesAndLayersGoThroughTheShellAndTheEmptyNameIsNeverALayer) {
    ListShell shell{{"Default", "", "Water", "", "Food", "Food"}, {}};
    LayerNames layers;
    layers.Install(shell.Operations());
    EXPECT_EQ(layers.Map(), shell.list);

    struct NameCase {
        const char* name;
        int layer;
    };
    for (const NameCase& c : {NameCase{"Default", 0}, NameCase{"Water", 2}, NameCase{"Food", 4},
                              NameCase{"Nowhere", -1}, NameCase{"", -1}, NameCase{"default", -1}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(layers.NameToLayer(c.name), c.layer);
    }

    struct LayerCase {
        int layer;
        const char* name;
    };
    for (const LayerCase& c : {LayerCase{0, "Default"}, LayerCase{1, ""}, LayerCase{4, "Food"}, LayerCase{5, "Food"},
                               LayerCase{6, ""}, LayerCase{-1, ""}, LayerCase{40, ""}}) {
        SCOPED_TRACE(c.layer);
        EXPECT_EQ(layers.LayerToName(c.layer), c.name);
    }

    struct MaskCase {
        Names names;
        int mask;
        Names asked;
    };
    const MaskCase masks[] = {
        {{"Default", "Food"}, 1 | 1 << 4, {"Default", "Food"}},
        {{"Nowhere", "", "Water"}, 1 << 2, {"Nowhere", "Water"}},
        {{"", ""}, 0, {}},
        {{}, 0, {}},
    };
    for (const MaskCase& c : masks) {
        SCOPED_TRACE(::testing::PrintToString(c.names));
        shell.maskAsks.clear();
        EXPECT_EQ(layers.GetMask(c.names), c.mask);
        ASSERT_EQ(shell.maskAsks.size(), 1u);
        EXPECT_EQ(shell.maskAsks[0], c.asked) << "empty names never reach the shell";
    }
}

TEST(LayerNames, TheListIsReadAtEachUseAndAnInstallReplacesTheShell) {
    ListShell first{{"Default", "Ghost"}, {}};
    LayerNames layers;
    layers.Install(first.Operations());
    EXPECT_EQ(layers.NameToLayer("Ghost"), 1);
    first.list = {"Default", "", "", "Ghost"};
    EXPECT_EQ(layers.NameToLayer("Ghost"), 3) << "the list changed under it";
    EXPECT_EQ(layers.GetMask({"Ghost"}), 1 << 3);

    ListShell second{{"Plant"}, {}};
    layers.Install(second.Operations());
    EXPECT_EQ(layers.NameToLayer("Ghost"), -1);
    EXPECT_EQ(layers.LayerToName(0), "Plant");
    EXPECT_TRUE(first.maskAsks.size() == 1u && second.maskAsks.empty());
}

// Without the shell's operations (none installed, or only the list's loader), each policy's answer.
TEST(LayerNames, WithoutTheShellEachPolicyAnswersItsOwnWay) {
    engine::LayerMask::ResetForTesting();
    const auto& engineNames = engine::LayerMask::layerNames();
    const Names engineList(engineNames.begin(), engineNames.end());
    const Names gameList = {"Walls", "Default"};
    using Without = LayerNames::WithoutShell;
    struct Case {
        const char* what;
        Without without;
        bool listOnly;
        Names map;
        int defaultLayer, uiLayer, emptyLayer;
        const char* layer5;
        int mask;
    };
    const Case cases[] = {
        {"nothing installed", Without::Nothing, false, {}, -1, -1, -1, "", 0},
        {"only the list", Without::Nothing, true, gameList, -1, -1, -1, "", 0},
        {"the engine's table", Without::EngineTable, false, engineList, 0, 5, -1, "UI", 1 | 1 << 5},
        {"only the list, else the engine's", Without::EngineTable, true, gameList, 0, 5, -1, "UI", 1 | 1 << 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LayerNames layers(c.without);
        if (c.listOnly) layers.Install({[&] { return gameList; }, {}, {}, {}});
        EXPECT_EQ(layers.Map(), c.map);
        EXPECT_EQ(layers.NameToLayer("Default"), c.defaultLayer);
        EXPECT_EQ(layers.NameToLayer("UI"), c.uiLayer);
        EXPECT_EQ(layers.NameToLayer(""), c.emptyLayer);
        EXPECT_EQ(layers.LayerToName(5), c.layer5);
        EXPECT_EQ(layers.LayerToName(40), "");
        EXPECT_EQ(layers.LayerToName(-1), "");
        EXPECT_EQ(layers.GetMask({"Default", "UI", "", "Nowhere"}), c.mask);
    }
}

} // namespace
} // namespace GamesKit
