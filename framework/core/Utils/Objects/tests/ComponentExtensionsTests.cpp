// ComponentExtensions: breadth-first search finds the shallower match first.
#include "framework/core/Utils/Objects/ComponentExtensions.h"

#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Builds a small tree in which the two search orders give different answers. Root has the children
// First and Second; the marker sits on Second and on Deep, the child of First. Depth first meets
// Deep, breadth first meets Second.
class ExtensionMarker : public Component {};

class ComponentExtensionsTest : public engine::testing::EngineFixture {};

TEST_F(ComponentExtensionsTest, BreadthFirstFindsTheSecondChildBeforeTheFirstChildsChild) {
    auto root = GameObject::Create("Root");
    auto first = GameObject::Create("First"), second = GameObject::Create("Second"), deep = GameObject::Create("Deep");
    // First has to be attached before Second, as the order of the children decides which branch a
    // depth-first search enters first.
    first->transform()->SetParent(root->transform());
    second->transform()->SetParent(root->transform());
    deep->transform()->SetParent(first->transform());
    auto deepMarker = deep->AddComponent<ExtensionMarker>();
    auto secondMarker = second->AddComponent<ExtensionMarker>();
    auto host = root->transform();
    EXPECT_EQ(VumoUtils::ComponentExtensions::GetComponentInChildren<ExtensionMarker>(*host, false, true),
              secondMarker);
    EXPECT_EQ(VumoUtils::ComponentExtensions::GetComponentInChildren<ExtensionMarker>(*host, false, false), deepMarker);
    // With Second inactive, the breadth-first search skips it and goes on to Deep; asking for
    // inactive objects brings Second back.
    second->SetActive(false);
    EXPECT_EQ(VumoUtils::ComponentExtensions::GetComponentInChildren<ExtensionMarker>(*host, false, true), deepMarker);
    EXPECT_EQ(VumoUtils::ComponentExtensions::GetComponentInChildren<ExtensionMarker>(*host, true, true), secondMarker);
}

} // namespace
