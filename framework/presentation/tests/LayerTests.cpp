// Depth layers: the worked example of a growing tree, index normalisation, moving a layer
// between parents, ranks, the rebuild, and the registration switch.
#include "framework/presentation/Depth/Layer.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using VumoCore::Depth::Layer;

namespace {

// Builds small layer trees and checks the depths that follow from them. A layer's thickness is
// 0.125 for itself plus the thickness of its children, and a child's depth is 0.125 plus the
// thickness of the siblings before it. A change deep in a tree therefore moves later siblings
// further up, which the tests provoke by adding, inserting, disabling and destroying layers.
// `Make` creates registered layers, `Depth` reads the result, and `Watch` records who was told of
// a move. The static registration switch lets some tests set up a tree that has not been arranged
// yet.
class LayerTest : public engine::testing::EngineFixture {
protected:
    void TearDown() override {
        // The switch is static, so a test that stops halfway through must not leave it off for the
        // next one.
        Layer::SetIsLayerRegistrationDisabled(false);
        EngineFixture::TearDown();
    }

    // A layer on a new object, under `parent`'s object when given (registering through OnEnable).
    Ref<Layer> Make(const std::string& name, const Ref<Layer>& parent = nullptr) {
        auto go = GameObject::Create(name);
        // The parent has to be set before the component is added: the layer registers while it is
        // being enabled and looks for its parent layer at that moment.
        if (parent) go->transform()->SetParent(parent->transform(), false);
        return go->AddComponent<Layer>();
    }
    // Depth runs along negative local z, so the sign is turned. The value is relative to the
    // parent object, not to the root of the tree.
    static float Depth(const Ref<Layer>& l) { return -l->transform()->localPosition().z; }

    std::vector<std::string> events;
    void Watch(const Ref<Layer>& l) {
        l->OnDepthDidChange.Add([this](Ref<Layer> changed) { events.push_back(changed->gameObject()->name()); });
    }
};

TEST_F(LayerTest, GrowingAChildMovesLaterSiblingsAndNotifiesTheirSubtrees) {
    auto p = Make("P");
    EXPECT_FLOAT_EQ(p->Thickness(), 0.125f);
    auto a = Make("A", p);
    EXPECT_FLOAT_EQ(Depth(a), 0.125f);
    EXPECT_FLOAT_EQ(p->Thickness(), 0.25f);
    auto b = Make("B", p);
    EXPECT_FLOAT_EQ(Depth(b), 0.25f);
    EXPECT_FLOAT_EQ(p->Thickness(), 0.375f);
    auto bChild = Make("B1", b);
    // 0.125 for P itself, 0.125 for A and 0.25 for B with its child.
    EXPECT_FLOAT_EQ(p->Thickness(), 0.5f);

    // Watching starts once the tree stands, so the list holds only what adding C causes.
    Watch(a);
    Watch(b);
    Watch(bChild);
    Make("C", a);
    // A is now 0.25 thick, so B moves from 0.25 to 0.125 + 0.25.
    EXPECT_FLOAT_EQ(Depth(b), 0.375f);
    EXPECT_FLOAT_EQ(Depth(bChild), 0.125f); // its place inside B is unchanged
    // A's depth did not change; moving B raises B's event, then its child's.
    EXPECT_EQ(events, (std::vector<std::string>{"B", "B1"}));
}

TEST_F(LayerTest, WorkedExampleGivesTheStatedDepthsAndRanks) {
    auto p = Make("P");
    auto a = Make("A", p);
    auto b = Make("B", p);
    auto c = Make("C", a);
    EXPECT_FLOAT_EQ(Depth(c), 0.125f);
    EXPECT_FLOAT_EQ(a->Thickness(), 0.25f);
    EXPECT_FLOAT_EQ(Depth(b), 0.375f);
    EXPECT_FLOAT_EQ(p->Thickness(), 0.5f);

    auto d = GameObject::Create("D")->AddComponent<Layer>();
    // D takes the first slot with its 0.125 and pushes A from 0.125 to 0.25 and B from 0.375 to
    // 0.5. C keeps its place inside A, but its rank rises because ranks add up the depths along
    // the way to the root.
    p->Insert(0, d);
    EXPECT_FLOAT_EQ(Depth(d), 0.125f);
    EXPECT_FLOAT_EQ(Depth(a), 0.25f);
    EXPECT_FLOAT_EQ(Depth(b), 0.5f);
    EXPECT_EQ(p->GetChildren(), (std::vector<Ref<Layer>>{d, a, b}));
    EXPECT_EQ(d->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(b->Rank(), 4);
    EXPECT_EQ(c->Rank(), 3); // 0.25 (A) + 0.125 (C in A)
    EXPECT_EQ(p->Rank(), 0);
}

TEST_F(LayerTest, InsertNormalisesTheIndex) {
    struct Case {
        int index;
        int expected;
    };
    // Negative indices do not count from the end: -1 gives 0 and -3 gives 2, which matches -index
    // - 1. An index past the end, such as 99, is cut to the child count of 3 and appends.
    for (Case k : {Case{-1, 0}, Case{-3, 2}, Case{99, 3}, Case{1, 1}}) {
        SCOPED_TRACE(k.index);
        Engine::ResetForTesting(false);
        auto p = Make("P");
        Make("A", p);
        Make("B", p);
        Make("C", p);
        auto x = GameObject::Create("X")->AddComponent<Layer>();
        p->Insert(k.index, x);
        EXPECT_EQ(p->IndexOf(x), k.expected);
        EXPECT_EQ(x->transform()->GetSiblingIndex(), k.expected);
        // The siblings are all leaves, so slot n lies at (n + 1) steps: slot 2 is at 0.375. P is
        // 0.125 plus four children of 0.125, wherever X went.
        EXPECT_FLOAT_EQ(Depth(x), 0.125f * static_cast<float>(k.expected + 1));
        EXPECT_FLOAT_EQ(p->Thickness(), 0.625f);
    }
}

TEST_F(LayerTest, InsertingALayerOfAnotherParentRemovesItThereFirst) {
    auto p = Make("P");
    auto q = Make("Q");
    auto a = Make("A", p);
    Make("A1", a); // A is 0.25 thick
    auto b = Make("B", p);
    EXPECT_FLOAT_EQ(Depth(b), 0.375f);

    // `Add` does the whole move: it leaves P's list, joins Q's and reparents the object, and both
    // parents are measured again. Q becomes 0.125 + 0.25 because A brings A1 along.
    q->Add(a);
    EXPECT_FALSE(p->Contains(a));
    EXPECT_TRUE(q->Contains(a));
    EXPECT_EQ(a->Parent(), q);
    EXPECT_FLOAT_EQ(Depth(b), 0.125f); // moved back by A's thickness
    EXPECT_FLOAT_EQ(p->Thickness(), 0.25f);
    EXPECT_FLOAT_EQ(q->Thickness(), 0.375f);
    EXPECT_EQ(a->transform()->parent(), q->transform());
}

TEST_F(LayerTest, RankRoundsHalvesToEven) {
    struct Case {
        float depth;
        int rank;
    };
    // In steps of 0.125 these depths are 1.5, 2.5, 3.5 and 4. The second case tells the rounding
    // rules apart, as rounding halves up would give 3. All four depths are exact in binary, so the
    // halves are true ties.
    for (Case k : {Case{0.1875f, 2}, Case{0.3125f, 2}, Case{0.4375f, 4}, Case{0.5f, 4}}) {
        auto root = Make("Root");
        auto child = GameObject::Create("Child");
        child->transform()->SetParent(root->transform(), false);
        child->transform()->SetLocalPosition({0, 0, -k.depth});
        Layer::SetIsLayerRegistrationDisabled(true); // keep the hand-placed depth
        auto l = child->AddComponent<Layer>();
        Layer::SetIsLayerRegistrationDisabled(false);
        EXPECT_EQ(l->Rank(), k.rank) << k.depth;
    }
}

TEST_F(LayerTest, RefreshTreeSkipsInactiveObjectsAndFlattensOthers) {
    // Nothing registers while the tree is built, so the children found later come from
    // `RefreshTree` alone.
    Layer::SetIsLayerRegistrationDisabled(true);
    auto root = Make("Root");
    auto a = Make("A", root);
    auto plain = GameObject::Create("Plain");
    plain->transform()->SetParent(root->transform(), false);
    plain->transform()->SetLocalPosition({3, 4, -7});
    auto hidden = Make("Hidden", root);
    hidden->gameObject()->SetActive(false);
    auto b = Make("B", root);
    Layer::SetIsLayerRegistrationDisabled(false);

    Layer::RefreshTree(root);
    EXPECT_EQ(root->GetChildren(), (std::vector<Ref<Layer>>{a, b}));
    EXPECT_FLOAT_EQ(Depth(a), 0.125f);
    EXPECT_FLOAT_EQ(Depth(b), 0.25f);
    // An object without a layer keeps x and y and only loses its z. Neither it nor the hidden
    // layer uses up a step, so B follows directly after A at 0.25.
    EXPECT_EQ(plain->transform()->localPosition(), (Vector3{3, 4, 0}));
    EXPECT_FALSE(root->Contains(hidden));
}

TEST_F(LayerTest, WithRegistrationOffDisablingLeavesSiblingsInPlace) {
    auto p = Make("P");
    auto a = Make("A", p);
    auto b = Make("B", p);
    // The switch blocks leaving as well as joining: A stays in P's list and keeps its 0.125, so B
    // is not pulled forward.
    Layer::SetIsLayerRegistrationDisabled(true);
    a->SetEnabled(false);
    EXPECT_FLOAT_EQ(Depth(b), 0.25f);
    EXPECT_TRUE(p->Contains(a));

    Layer::SetIsLayerRegistrationDisabled(false);
    a->SetEnabled(true);  // already registered: nothing moves
    a->SetEnabled(false); // now it leaves, and B closes up
    EXPECT_FLOAT_EQ(Depth(b), 0.125f);
    EXPECT_FALSE(p->Contains(a));
}

TEST_F(LayerTest, DestroyingALayerClosesTheGap) {
    auto p = Make("P");
    auto a = Make("A", p);
    auto b = Make("B", p);
    // The object is destroyed within the call, so the checks below need no frame in between.
    Object::DestroyImmediate(a->gameObject());
    EXPECT_FLOAT_EQ(Depth(b), 0.125f);
    EXPECT_EQ(p->ChildCount(), 1);
    EXPECT_EQ(p->GetChildAt(5), nullptr);
}

} // namespace
