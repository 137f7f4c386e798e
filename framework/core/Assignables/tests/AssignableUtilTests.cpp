// AssignableUtil: values reach every accepting component of an object, or of its tree.
#include "framework/core/Assignables/AssignableUtil.h"

#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace VumoCore::Assignables;

namespace {

// Records the last value handed to it, so the tests can tell which components of a small object
// tree an assignment reached.
class Takes : public Component, public IAssignable<int> {
public:
    int value = 0;
    void Assign(int v) override { value = v; }
};

class AssignableUtilTest : public engine::testing::EngineFixture {};

TEST_F(AssignableUtilTest, ReachesTheObjectOrItsTree) {
    auto root = GameObject::Create("Root");
    // Two components of the same type on one object show that a value goes to both, not just the
    // first.
    auto a = root->AddComponent<Takes>(), b = root->AddComponent<Takes>();
    auto child = GameObject::Create("Child");
    child->transform()->SetParent(root->transform());
    auto c = child->AddComponent<Takes>();
    child->SetActive(false);

    // Passing a still reaches b, since the component stands for its object; the child is outside
    // that object.
    AssignableUtil::Assign(3, Ref<Component>(a));
    EXPECT_EQ(a->value, 3);
    EXPECT_EQ(b->value, 3);
    EXPECT_EQ(c->value, 0);
    AssignableUtil::AssignInChildren(5, root, false);
    EXPECT_EQ(c->value, 0) << "inactive objects only when asked";
    AssignableUtil::AssignInChildren(7, root, true);
    EXPECT_EQ(c->value, 7);
    // An empty reference must be ignored without a crash.
    AssignableUtil::Assign(9, Ref<GameObject>());
}

} // namespace
