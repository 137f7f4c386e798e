// The start-up backdrop's mesh: the bootstrap and the intro, alive together for a moment, share
// one mesh; other colours get a mesh of their own, and a backdrop made after the last was let go a
// fresh one. Every mesh reaches beyond a portrait view.
#include "app/startup/internal/SoftBackdrop.h"

#include "framework/presentation/tests/RenderTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class SoftBackdropTest : public pipkin_test::RenderTest {};

TEST_F(SoftBackdropTest, BackdropsAliveTogetherShareAMeshOfTheSameColours) {
    Ref<Mesh> first = PipkinApp::SoftBackdropMesh();
    ASSERT_TRUE(first);
    EXPECT_EQ(PipkinApp::SoftBackdropMesh().get(), first.get());

    PipkinApp::SoftBackdropColours night;
    night.middle = {0x30, 0x40, 0x80, 0xFF};
    Ref<Mesh> other = PipkinApp::SoftBackdropMesh(night);
    EXPECT_NE(other.get(), first.get());
    EXPECT_EQ(PipkinApp::SoftBackdropMesh(night).get(), other.get());

    const Bounds bounds = first->bounds();
    EXPECT_LE(bounds.min().x, -14.0f);
    EXPECT_GE(bounds.max().x, 14.0f);
    EXPECT_LE(bounds.min().y, -18.0f);
    EXPECT_GE(bounds.max().y, 18.0f);

    // Once no backdrop holds it the mesh goes; the next backdrop builds a fresh one.
    first.reset();
    other.reset();
    Ref<Mesh> again = PipkinApp::SoftBackdropMesh();
    ASSERT_TRUE(again);
    EXPECT_GE(again->bounds().max().y, 18.0f);
}

} // namespace
