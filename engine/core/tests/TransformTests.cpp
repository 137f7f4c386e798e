// Transform maths and hierarchy: world and local poses, mapping, re-parenting and sibling order.
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace engine;

namespace {

// Checks poses and matrices against values worked out by hand, or against a matrix built afresh,
// after transforms are moved, turned, scaled and re-parented. ExpectNear allows for rounding where
// a position is calculated; the matrix test compares bytes instead. The last tests cover sibling
// order, refused parents, activity and destruction along the hierarchy.
class TransformTest : public engine::testing::EngineFixture {};

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformTest, WorldPoseComposesParentChain) {
    auto parent = GameObject::Create("P");
    auto child = GameObject::Create("C");
    auto pt = parent->transform();
    auto ct = child->transform();
    pt->SetPosition({10, 0, 0});
    pt->SetLocalRotation(Quat::Euler(0, 0, 90));
    pt->SetLocalScale({2, 2, 2});
    ct->SetParent(pt, false);
    ct->SetLocalPosition({1, 0, 0});
    // The local point (1, 0, 0) is scaled to (2, 0, 0), turned 90 degrees about z to (0, 2, 0),
    // then moved by the parent to (10, 2, 0).
    ExpectNear(ct->position(), {10, 2, 0});
    ExpectNear(ct->TransformPoint({1, 0, 0}), {10, 4, 0});
    ExpectNear(ct->InverseTransformPoint({10, 4, 0}), {1, 0, 0});
    // A direction is only turned and keeps its length; the vector below is scaled as well and
    // comes out twice as long. Neither takes in the position.
    ExpectNear(ct->TransformDirection({1, 0, 0}), {0, 1, 0});
    ExpectNear(ct->TransformVector({1, 0, 0}), {0, 2, 0});
    ct->SetPosition({0, 0, 0});
    // Going back from the world origin: less the parent's position gives (-10, 0, 0), turned back
    // 90 degrees (0, 10, 0), and halved (0, 5, 0).
    ExpectNear(ct->localPosition(), {0, 5, 0});
}

// A root that only moved reuses its matrix's rotation and scale: after every step of moving,
// turning, scaling and re-parenting, the matrix is exactly the one made afresh from the pose.
TEST_F(TransformTest, MatrixMatchesTheFreshPoseAfterEveryKindOfChange) {
    auto parent = GameObject::Create("P");
    parent->transform()->SetPosition({5, -2, 1});
    parent->transform()->SetLocalRotation(Quat::Euler(0, 30, 0));
    auto go = GameObject::Create("T");
    Transform* t = go->transformPtr();
    // The steps run in order on one transform and build on each other. Moves follow each turn,
    // scale and change of parent, so a rotation or scale kept from before that change would show
    // in the next matrix.
    const std::function<void()> steps[] = {
        [&] {
            t->SetLocalPosition({1, 2, 3});
        },
        [&] {
            t->SetLocalPosition({-4, 0.5f, 3});
        },
        [&] { t->SetLocalRotation(Quat::Euler(10, 20, 30)); },
        [&] {
            t->SetLocalPosition({7, 7, 7});
        },
        [&] {
            t->SetLocalScale({2, 3, 4});
        },
        [&] {
            t->SetLocalPosition({0, 0, 0});
        },
        [&] { t->SetParent(parent->transformPtr(), false); },
        [&] {
            t->SetLocalPosition({1, 1, 1});
        },
        [&] { t->SetParent(nullptr, false); },
        [&] {
            t->SetLocalPosition({2, 1, 1});
        },
        [&] {
            t->SetLocalScale({1, 1, 1});
        },
        [&] {
            t->SetLocalPositionAndRotation({3, 1, 1}, Quat::identity);
        },
        [&] {
            t->SetLocalPosition({3, 9, 1});
        },
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        steps[i]();
        Matrix4x4 fresh = TRS(t->localPosition(), t->localRotation(), t->localScale());
        if (Transform* p = t->parentPtr()) fresh = p->localToWorldMatrix() * fresh;
        // Compared byte by byte, with no tolerance: the reused matrix has to carry the very same
        // rounding as the fresh one.
        EXPECT_EQ(std::memcmp(&t->localToWorldMatrix(), &fresh, sizeof(Matrix4x4)), 0) << "after step " << i;
    }
}

TEST_F(TransformTest, ReparentKeepsWorldOrLocalPose) {
    auto a = GameObject::Create("A");
    auto b = GameObject::Create("B");
    auto c = GameObject::Create("C");
    a->transform()->SetPosition({5, 0, 0});
    c->transform()->SetPosition({1, 1, 1});
    // Keeping the world pose means a new local one: 1 - 5 = -4 on x. The second call passes false
    // and keeps that local pose, so under B at the origin the world x becomes -4.
    c->transform()->SetParent(a->transform(), true);
    ExpectNear(c->transform()->position(), {1, 1, 1});
    ExpectNear(c->transform()->localPosition(), {-4, 1, 1});
    c->transform()->SetParent(b->transform(), false);
    ExpectNear(c->transform()->localPosition(), {-4, 1, 1});
    ExpectNear(c->transform()->position(), {-4, 1, 1});
}

TEST_F(TransformTest, EulerAnglesApplyZThenXThenY) {
    Quaternion q = Quat::Euler(90, 90, 0);
    // Turning about x takes (0, 0, 1) to (0, -1, 0), which the turn about y leaves alone. With y
    // first the result would be (1, 0, 0).
    ExpectNear(q * Vector3(0, 0, 1), {0, -1, 0});
    Vector3 e = Quat::ToEuler(Quat::Euler(10, 20, 30));
    ExpectNear(e, {10, 20, 30});
}

TEST_F(TransformTest, SiblingOrderAndHierarchyRules) {
    auto p = GameObject::Create("P");
    std::vector<Ref<GameObject>> kids;
    for (const char* n : {"a", "b", "c"}) {
        auto k = GameObject::Create(n);
        k->transform()->SetParent(p->transform());
        kids.push_back(k);
    }
    kids[2]->transform()->SetAsFirstSibling();
    EXPECT_EQ(p->transform()->GetChild(0)->gameObject()->name(), "c");
    // Moving "c" to the front makes the order c, a, b, so "a" is now at index 1.
    EXPECT_EQ(kids[0]->transform()->GetSiblingIndex(), 1);
    // A parent cannot become its own descendant's child.
    p->transform()->SetParent(kids[0]->transform());
    // The refused call changes nothing: the parent stays a root, and one error is logged.
    EXPECT_EQ(p->transform()->parentPtr(), nullptr);
    EXPECT_EQ(CountLogs(LogType::Error, "descendant"), 1);
    // Deactivating the parent deactivates the children in the hierarchy only.
    p->SetActive(false);
    EXPECT_TRUE(kids[1]->activeSelf());
    EXPECT_FALSE(kids[1]->activeInHierarchy());
}

TEST_F(TransformTest, DestroyingAParentDestroysTheChildren) {
    auto p = GameObject::Create("P");
    auto k = GameObject::Create("K");
    k->transform()->SetParent(p->transform());
    Object::Destroy(p);
    Frames(1);
    // The test holds its own handle to the child, but it tests as false once the parent's
    // destruction has taken the child along.
    EXPECT_FALSE(k);
}

} // namespace
