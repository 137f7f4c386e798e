// ComponentExtensions: breadth-first search finds the shallower match first.
#include "framework/core/Utils/Objects/ComponentExtensions.h"

#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Marker : public Component {};

class ComponentExtensionsTest : public engine::testing::EngineFixture {};

TEST_F(ComponentExtensionsTest, BreadthFirstFindsTheSecondChildBeforeTheFirstChildsChild) {
    auto root = GameObject::Create("Root");
    auto first = GameObject::Create("First"), second = GameObject::Create("Second"), deep = GameObject::Create("Deep");
    first->transform()->SetParent(root->transform());
    second->transform()->SetParent(root->transform());
    deep->transform()->SetParent(first->transform());
    auto deepMarker = deep->AddComponent<Marker>();
    auto secondMarker = second->AddComponent<Marker>();
    auto host = root->transform();
    EXPECT_EQ(VumoUtils::ComponentExtensions::GetComponentInChildren<Marker>(*host, false, true), secondMarker);
    EXPECT_EQ(VumoUtils::ComponentExtensions::GetComponentInChildren<Marker>(*host, false, false), deepMarker);
    second->SetActive(false);
    EXPECT_EQ(VumoUtils::ComponentExtensions::GetComponentInChildren<Marker>(*host, false, true), deepMarker);
    EXPECT_EQ(VumoUtils::ComponentExtensions::GetComponentInChildren<Marker>(*host, true, true), secondMarker);
}

} // namespace
