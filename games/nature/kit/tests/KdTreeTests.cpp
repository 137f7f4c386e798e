// The k-d tree of map positions: splitting at the mean, joining on removal, nearest neighbour with
// a validator and its search order, and the two guards (coincident entries, Remove by data).
#include "games/nature/kit/KdTree.h"

#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace Feldra {
namespace {

using engine::Vector2;

// Feeds pointers to small items into k-d trees, mostly with two entries to a leaf, then checks the
// shape of the tree and the answers of its queries as entries come and go. The tree is given
// addresses, so the items must stay where they are while it holds them, and an entry is identified
// by pointer and position rather than by its id. Hand-traced trees pin down splitting, joining and
// search order, and a seeded random forest is then compared with a plain scan. The counter of
// visited nodes is shared by all queries and has to be cleared before each one measured.
struct KdItem {
    int id = 0;
    bool operator==(const KdItem&) const = default;
};
using KdItemTree = KdTree<const KdItem*>;

class NatureKdTree : public engine::testing::EngineFixture {};

TEST_F(NatureKdTree, AThirdEntrySplitsTheRootOnXAtTheMean) {
    KdItem a{1}, b{2}, c{3};
    KdItemTree tree(2);
    tree.Add({0, 0}, &a);
    tree.Add({2, 0}, &b);
    EXPECT_TRUE(tree.IsLeaf());
    // The mean of 0, 2 and 4 is 2. The entry lying exactly on the split value goes right, which is
    // why the left leaf ends with one entry and the right with two.
    tree.Add({4, 0}, &c);
    ASSERT_FALSE(tree.IsLeaf());
    EXPECT_EQ(tree.axis, 0);
    EXPECT_FLOAT_EQ(tree.splitValue, 2.0f);
    EXPECT_EQ(tree.Count(), 3);
    // Count covers the whole subtree, while nodeCount is what the node holds itself: none once its
    // entries have moved into the leaves.
    EXPECT_EQ(tree.nodeCount, 0);
    EXPECT_EQ(tree.left->Count(), 1);
    EXPECT_EQ(tree.right->Count(), 2);
    EXPECT_EQ(tree.left->axis, 1);
    EXPECT_EQ(tree.left->points[0]->data, &a);
}

TEST_F(NatureKdTree, RemovingFromASplitRootJoinsItBackAndAMissLeavesTheCounts) {
    KdItem a{1}, b{2}, c{3};
    struct Case {
        Vector2 position;
        const KdItem* data;
        const KdItem* removed;
        int count;
        bool leaf;
    };
    // The cases run in order on one tree. Both misses come first because the last case changes the
    // shape they are checked against.
    const Case cases[] = {
        {{9, 9}, &a, nullptr, 3, false}, // nothing there
        {{2, 0}, &a, nullptr, 3, false}, // another entry's position
        {{2, 0}, &b, &b, 2, true},       // three become two: joined
    };
    KdItemTree tree(2);
    tree.Add({0, 0}, &a);
    tree.Add({2, 0}, &b);
    tree.Add({4, 0}, &c);
    for (const Case& k : cases) {
        EXPECT_EQ(tree.Remove(k.position, k.data), k.removed);
        EXPECT_EQ(tree.Count(), k.count);
        EXPECT_EQ(tree.IsLeaf(), k.leaf);
    }
    // After the join the root holds the two remaining entries itself, where it held none while
    // split.
    EXPECT_EQ(tree.nodeCount, 2);
    EXPECT_EQ(tree.NearestNeighbor({5, 0}).data, &c);
}

TEST_F(NatureKdTree, RemoveTakesTheEntryWithTheDataAskedForAtASharedPosition) {
    KdItem a{1}, b{2}, stranger{3};
    KdItemTree tree(2);
    tree.Add({3, 3}, &a);
    tree.Add({3, 3}, &b);
    EXPECT_EQ(tree.Remove({3, 3}, &stranger), nullptr);
    EXPECT_EQ(tree.Count(), 2);
    EXPECT_EQ(tree.Remove({3, 3}, &b), &b);
    EXPECT_EQ(tree.Count(), 1);
    // The count alone would not tell which of the two went, so the position is read back to show
    // that a stayed.
    const KdItem* left = nullptr;
    EXPECT_TRUE(tree.Get({3, 3}, left, false));
    EXPECT_EQ(left, &a);
}

TEST_F(NatureKdTree, MoreCoincidentEntriesThanALeafHoldsStayInOneLeaf) {
    // Sized once before any Add: growing the vector later could move the items and leave the tree
    // with dangling pointers.
    std::vector<KdItem> items(7);
    KdItemTree tree(2);
    for (int i = 0; i < 7; ++i) {
        items[static_cast<size_t>(i)].id = i;
        tree.Add({5, 5}, &items[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(tree.Count(), 7);
    EXPECT_EQ(tree.NearestNeighbor({0, 0}).position, Vector2(5, 5));
    KdItem apart{99};
    // Seven entries at one point cannot be parted by any split value. With this one the mean of x
    // is 36 / 8 = 4.5, which has entries on both sides.
    tree.Add({1, 1}, &apart);
    EXPECT_EQ(tree.Count(), 8);
    EXPECT_EQ(tree.NearestNeighbor({0, 0}).data, &apart);
    for (int i = 6; i >= 0; --i) {
        // Removing item i leaves i coincident entries and the one apart, hence i + 1. Each removal
        // must pick its own item among equals in position.
        EXPECT_EQ(tree.Remove({5, 5}, &items[static_cast<size_t>(i)]), &items[static_cast<size_t>(i)]);
        EXPECT_EQ(tree.Count(), i + 1);
    }
    EXPECT_TRUE(tree.IsLeaf());
    EXPECT_EQ(tree.NearestNeighbor({5, 5}).data, &apart);
}

TEST_F(NatureKdTree, NothingAcceptedGivesThePlaceholderAndATreeIsNeverItsOwnNeighbour) {
    KdItem a{1}, b{2};
    // Strictly farther than 1: from (10, 10) entry a at distance 0 is passed over for b at 3, and
    // from (13.5, 10) entry b at 0.5 is passed over for a at 3.5.
    const auto farther = [](Vector2 q, const KdPosition<const KdItem*>& e) {
        return glm::length(e.position - q) > 1.0f;
    };
    const auto none = [](Vector2, const KdPosition<const KdItem*>&) { return false; };
    KdItemTree empty(2);
    KdItemTree tree(2);
    tree.Add({10, 10}, &a);
    tree.Add({13, 10}, &b);
    struct Case {
        const KdItemTree* tree;
        Vector2 query;
        KdNode<const KdItem*>::Validator validator;
        const KdItem* data;
    };
    const Case cases[] = {
        {&empty, {0, 0}, nullptr, nullptr}, {&tree, {10, 10}, none, nullptr},  {&tree, {10, 10}, nullptr, &a},
        {&tree, {10, 10}, farther, &b},     {&tree, {13.5f, 10}, farther, &a},
    };
    for (const Case& k : cases) {
        const auto found = k.tree->NearestNeighbor(k.query, k.validator);
        EXPECT_EQ(found.data, k.data);
        if (!k.data) {
            EXPECT_EQ(found.position, Vector2(1, 1));
        }
    }
}

TEST_F(NatureKdTree, TheFarSideIsSearchedWhenTheBestDistanceEqualsTheSplitDistance) {
    KdItem a{1}, b{2}, c{3};
    KdItemTree tree(2);
    tree.Add({0, 0}, &a);
    tree.Add({2, 0}, &b);
    tree.Add({4, 0}, &c);
    struct Case {
        Vector2 query;
        int nodes;
        const KdItem* data;
    };
    // Split at x = 2: from (1, 0) the best, 1, equals |t| = 1, so the right leaf is searched too,
    // and the tie keeps the first found; from (0.9, 0) the best 0.9 is below 1.1.
    const Case cases[] = {{{1, 0}, 3, &a}, {{0.9f, 0}, 2, &a}, {{3.5f, 0}, 2, &c}};
    for (const Case& k : cases) {
        // The counter runs on across queries. From (3.5, 0) the best distance 0.5 is below the
        // split distance 1.5, so only the root and the right leaf are counted.
        KdTreeTest::nodesCount = 0;
        EXPECT_EQ(tree.NearestNeighbor(k.query).data, k.data);
        EXPECT_EQ(KdTreeTest::nodesCount, k.nodes);
    }
}

TEST_F(NatureKdTree, NearestNeighbourAgreesWithAFullScanOverAScatteredForest) {
    std::mt19937 rng(44);
    std::uniform_real_distribution<float> coord(0, 100);
    std::vector<KdItem> items(300);
    std::vector<Vector2> positions;
    KdItemTree tree(KdItemTree::NODE_CAPACITY);
    for (size_t i = 0; i < items.size(); ++i) {
        items[i].id = static_cast<int>(i);
        positions.emplace_back(coord(rng), coord(rng));
        tree.Add(positions.back(), &items[i]);
    }
    // Indices 0, 3, ... 297 go, 100 of the 300, and the scan below skips the same ones by i % 3.
    for (size_t i = 0; i < items.size(); i += 3) ASSERT_EQ(tree.Remove(positions[i], &items[i]), &items[i]);
    EXPECT_EQ(tree.Count(), 200);
    for (int q = 0; q < 100; ++q) {
        const Vector2 query(coord(rng), coord(rng));
        float best = std::numeric_limits<float>::infinity();
        for (size_t i = 0; i < items.size(); ++i) {
            if (i % 3 == 0) continue;
            const float d = glm::length(positions[i] - query);
            if (d > 1.0f) best = std::min(best, d);
        }
        const auto found = tree.NearestNeighbor(
            query, [](Vector2 p, const KdPosition<const KdItem*>& e) { return glm::length(e.position - p) > 1.0f; });
        ASSERT_NE(found.data, nullptr);
        // Distances are compared, not entries, so two trees at equal distance could not make the
        // test depend on search order.
        EXPECT_FLOAT_EQ(glm::length(found.position - query), best);
    }
}

TEST_F(NatureKdTree, EntriesAreEqualByNearPositionAndDataAndHashByTheWholePartOfXPlusY) {
    KdItem a{1}, b{2};
    using Entry = KdPosition<const KdItem*>;
    struct Case {
        Entry first, second;
        bool equal;
    };
    const Case cases[] = {
        {{{1, 2}, &a}, {{1, 2}, &a}, true},
        {{{1, 2}, &a}, {{1.000001f, 2}, &a}, true},
        {{{1, 2}, &a}, {{1.001f, 2}, &a}, false},
        {{{1, 2}, &a}, {{1, 2}, &b}, false},
    };
    const KdPositionEquality<const KdItem*> equality;
    for (const Case& k : cases) EXPECT_EQ(equality(k.first, k.second), k.equal);
    // The sum is taken before the fraction is dropped: 2.7 + 3.6 = 6.3 gives 6, where dropping
    // each fraction first would give 2 + 3 = 5.
    EXPECT_EQ(equality(Entry{{2.7f, 3.6f}, &a}), 6u);
}

} // namespace
} // namespace Feldra
