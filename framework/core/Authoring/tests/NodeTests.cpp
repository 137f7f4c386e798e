// Node: finding and creating menu entries by path.
#include "framework/core/Authoring/Node.h"

#include <gtest/gtest.h>

using VumoCore::Menu::Node;

// Builds a small tree from slash-separated paths and checks that a repeated path returns the same
// node, while a failed lookup gives null.
TEST(Node, FindOrCreateBuildsEachPathOnceAndFindDoesNotCreate) {
    Node top;
    Node* b = Node::FindOrCreate(&top, "A/B");
    EXPECT_EQ(Node::FindOrCreate(&top, "A/B"), b);
    ASSERT_EQ(top.Children().size(), 1u);
    EXPECT_EQ(top.Children()[0]->Children().size(), 1u);
    EXPECT_EQ(b->Path(), "A/B");
    EXPECT_EQ(Node::Find(&top, "A/C"), nullptr);
    EXPECT_EQ(Node::Find(&top, ""), &top);
    EXPECT_EQ(top.Path(), "");
    b->SetHotKey("%#k");
    EXPECT_EQ(b->PathWithHotKey(), "A/B %#k");

    // The empty part between the two slashes becomes a node of its own, with an empty name.
    Node* empty = Node::FindOrCreate(&top, "A//D");
    EXPECT_EQ(empty->Parent()->Name(), "");
    EXPECT_EQ(empty->Path(), "A//D");
}
