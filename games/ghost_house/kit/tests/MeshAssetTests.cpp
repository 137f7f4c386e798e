// The mesh animation assets: frame crops and the animation's boxes, and the sounds' bindings
// with their editing and copy.
#include "games/ghost_house/kit/MeshAnimationAsset.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Mesh.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace Wispen {
namespace {

using Clips = std::vector<engine::Ref<engine::AudioClip>>;

// Builds frames, meshes and sound clips in memory and checks the figures the mesh animation assets
// derive from them. A frame's crop comes from its anchor and content size; the animation joins the
// crops or mesh boxes of its frames with the origin, and its interval is its duration shared among
// the frames in use. MeshAudioAsset is checked in two forms that must agree: the stored list of
// bindings and the index by frame number. Clips and meshes are compared by reference, so their
// contents matter only where a box is measured.
class GhostMeshAsset : public engine::testing::EngineFixture {
protected:
    static engine::Ref<MeshAsset> Frame(engine::Vector2 anchor, engine::Vector2 size,
                                        engine::Ref<engine::Mesh> mesh = nullptr) {
        auto frame = engine::ScriptableObject::CreateInstance<MeshAsset>();
        frame->SetAnchorPoint(anchor);
        frame->SetContentSize(size);
        frame->SetMesh(mesh);
        return frame;
    }
    // A triangle spanning the box from `mn` to `mx`.
    static engine::Ref<engine::Mesh> Spanning(engine::Vector3 mn, engine::Vector3 mx) {
        auto mesh = engine::MakeRef<engine::Mesh>();
        // Both corners are among the vertices, so the mesh's bounds are exactly the given box.
        mesh->SetVertices({mn, {mx.x, mn.y, mn.z}, mx});
        mesh->SetTriangles({0, 1, 2});
        return mesh;
    }
    static engine::Ref<engine::AudioClip> Clip(const char* name) {
        const float samples[4] = {0, 0.1f, 0, -0.1f};
        return engine::AudioClip::Create(name, 1, 8000, samples);
    }
    static void ExpectBox(const engine::Bounds& b, engine::Vector3 mn, engine::Vector3 mx) {
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_FLOAT_EQ(b.min()[axis], mn[axis]) << "axis " << axis;
            EXPECT_FLOAT_EQ(b.max()[axis], mx[axis]) << "axis " << axis;
        }
    }
};

// The box runs from -anchor * size to (1 - anchor) * size. For anchor 0.25, 0.75 and size 4, 8
// that is -1 to 3 across and -6 to 2 upwards. An empty content gives a point at the origin.
TEST_F(GhostMeshAsset, AFramesCropIsItsContentAboutTheAnchor) {
    struct Case {
        engine::Vector2 anchor, size;
        engine::Vector3 mn, mx;
    } cases[] = {
        {{0.5f, 0.0f}, {2, 4}, {-1, 0, 0}, {1, 4, 0}},
        {{0.25f, 0.75f}, {4, 8}, {-1, -6, 0}, {3, 2, 0}},
        {{0, 0}, {0, 0}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.anchor.x << "," << c.anchor.y);
        ExpectBox(Frame(c.anchor, c.size)->Crop(), c.mn, c.mx);
    }
}

TEST_F(GhostMeshAsset, TheAnimationsBoxesHoldTheOriginAndEveryFrameAssetPresent) {
    MeshAnimationAsset a;
    // Crops between x 2.5 and 5: the origin widens the box to 0 .. 5; a missing frame counts for nothing.
    a.meshAssets = {Frame({-1.5f, 0.0f}, {2, 1}), nullptr, Frame({-1.0f, -1.0f}, {2.5f, 1})};
    a.RecalculateCrop();
    // The height 2 comes from the third frame: its anchor y of -1 lifts a content 1 high to
    // between 1 and 2.
    ExpectBox(a.crop, {0, 0, 0}, {5, 2, 0});

    // The mesh boxes of the frame assets, not of the plain meshes, while there are frame assets.
    a.meshAssets = {Frame({}, {}, Spanning({1, 1, 0}, {2, 3, 0})), Frame({}, {}, Spanning({-4, 2, 0}, {-3, 2.5f, 1}))};
    // Far outside the others, so it would show in the box at once if it were counted.
    a.meshes = {Spanning({10, 10, 0}, {20, 20, 0})};
    a.RecalculateBounds();
    // x runs from the second frame's -4 to the first one's 2, and z up to the second one's 1. The
    // lower y of 0 is the origin's, as both meshes start above it.
    ExpectBox(a.bounds, {-4, 0, 0}, {2, 3, 1});
    a.meshAssets.clear();
    a.RecalculateBounds();
    // The origin counts here as well, so the box starts at 0 although the mesh starts at 10.
    ExpectBox(a.bounds, {0, 0, 0}, {20, 20, 0});
    // The crop worked out earlier must not linger when no frame assets are left.
    a.RecalculateCrop();
    SCOPED_TRACE("plain meshes have no crop");
    ExpectBox(a.crop, {0, 0, 0}, {0, 0, 0});
}

TEST_F(GhostMeshAsset, TheFramesInUseAndTheirInterval) {
    auto mesh = Spanning({0, 0, 0}, {1, 1, 0});
    MeshAnimationAsset a;
    a.duration = 2.0f;
    // Without frames the interval is 0 instead of a division by zero.
    EXPECT_EQ(a.Interval(), 0.0f) << "no frames";
    // A null entry keeps its place and its share of the time: four entries in 2 seconds give 0.5
    // each, and the two frame assets below give 1.0 each.
    a.meshes = {mesh, nullptr, mesh, mesh};
    a.meshAssets = {Frame({}, {}, mesh), nullptr};
    struct Case {
        bool useObj;
        int count;
        float interval;
        bool missingSecond;
    } cases[] = {{true, 4, 0.5f, true}, {false, 2, 1.0f, true}};
    for (const Case& c : cases) {
        // Chooses the list that count, interval and lookup work on: the plain meshes when true,
        // the frame assets when false.
        a.useObjMeshes = c.useObj;
        EXPECT_EQ(a.frameCount(), c.count);
        EXPECT_FLOAT_EQ(a.Interval(), c.interval);
        EXPECT_EQ(a.FrameMesh(0), mesh);
        EXPECT_EQ(a.FrameMesh(1) == nullptr, c.missingSecond);
        // The first index past the end, like -1 below, gives null.
        EXPECT_EQ(a.FrameMesh(c.count), nullptr);
        EXPECT_EQ(a.FrameMesh(-1), nullptr);
    }
}

TEST_F(GhostMeshAsset, SoundBindingsAreAddedOnceRemovedToNothingAndReadByFrame) {
    auto audio = engine::ScriptableObject::CreateInstance<MeshAudioAsset>();
    auto c = Clip("c"), d = Clip("d");
    EXPECT_TRUE(audio->AddAudioClip(4, c));
    // The same clip on the same frame is refused and leaves the binding as it was.
    EXPECT_FALSE(audio->AddAudioClip(4, c));
    EXPECT_TRUE(audio->AddAudioClip(1, d));
    // Frames come back in ascending order, although 4 was bound first.
    EXPECT_EQ(audio->GetFrames(), (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(audio->GetAudioClips(4), std::optional<Clips>(Clips{c}));
    EXPECT_FALSE(audio->GetAudioClips(7).has_value()) << "an unbound frame gives none, not an empty list";
    EXPECT_FALSE(audio->RemoveAudioClip(7, c));
    // Frame 1 is bound, but to the other clip, so nothing is removed.
    EXPECT_FALSE(audio->RemoveAudioClip(1, c));
    EXPECT_TRUE(audio->RemoveAudioClip(4, c));
    EXPECT_TRUE(audio->RemoveAudioClip(1, d));
    // A frame whose last clip goes loses its binding too and is no longer listed.
    EXPECT_TRUE(audio->GetFrames().empty());
    ASSERT_TRUE(audio->BindingList().has_value());
    EXPECT_TRUE(audio->BindingList()->empty()) << "the stored list follows the index";
}

TEST_F(GhostMeshAsset, AStoredListIsReadWithItsLaterBindingsAndCopiedWhole) {
    auto a = Clip("a"), b = Clip("b"), c = Clip("c"), d = Clip("d");
    auto audio = engine::ScriptableObject::CreateInstance<MeshAudioAsset>();
    EXPECT_FALSE(audio->GetAudioClips().has_value()) << "no list yet";
    // Frame 2 is bound twice. The list keeps both bindings, while the lookup by frame lets the
    // later one replace the earlier, so clip a turns up only when all clips are asked for.
    audio->SetBindingList({{{a}, 2}, {{b, c}, 5}, {{d}, 2}});
    EXPECT_EQ(audio->GetAudioClips(), std::optional<Clips>(Clips{a, b, c, d})) << "every stored clip, in list order";
    EXPECT_EQ(audio->GetAudioClips(2), std::optional<Clips>(Clips{d})) << "the later binding of frame 2";

    // The copy empties its target first and ends with the source's frames and clips.
    auto copy = engine::ScriptableObject::CreateInstance<MeshAudioAsset>();
    // A binding the source does not have, to show that copying replaces the target's bindings and
    // does not merge them.
    copy->AddAudioClip(9, a);
    audio->CopyAsset(*copy);
    EXPECT_EQ(copy->GetFrames(), (std::vector<int32_t>{2, 5}));
    EXPECT_EQ(copy->GetAudioClips(2), std::optional<Clips>(Clips{d}));
    EXPECT_EQ(copy->GetAudioClips(5), std::optional<Clips>(Clips{b, c}));
    EXPECT_FALSE(copy->GetAudioClips(9).has_value());
    audio->CopyAsset(*audio);
    EXPECT_TRUE(audio->GetFrames().empty()) << "copied onto itself: emptied";

    copy->Clear();
    // Clear goes back to having no list at all, whereas removing clips one by one leaves an empty
    // list behind.
    EXPECT_FALSE(copy->GetAudioClips().has_value());
    EXPECT_TRUE(copy->GetFrames().empty());
}

} // namespace
} // namespace Wispen
