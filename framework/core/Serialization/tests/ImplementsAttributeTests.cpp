// ImplementsAttribute: carries the stored field's object type and the interface it must
// implement, as set at construction or later.
#include "framework/core/Serialization/ImplementsAttribute.h"

#include "engine/core/Component.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeOf.h"

#include <gtest/gtest.h>

using VumoCore::Serialization::ImplementsAttribute;

namespace {

TEST(ImplementsAttribute, NamesTheObjectTypeAndTheInterfaceItMustImplement) {
    const engine::Type& object = engine::Type::Of<engine::ScriptableObject>();
    const engine::Type& component = engine::Type::Of<engine::Component>();
    ImplementsAttribute attribute(&object, &component);
    EXPECT_EQ(attribute.ObjectType(), &object);
    EXPECT_EQ(attribute.InterfaceType(), &component);
    attribute.SetObjectType(&component);
    attribute.SetInterfaceType(&object);
    EXPECT_EQ(attribute.ObjectType(), &component);
    EXPECT_EQ(attribute.InterfaceType(), &object);
}

} // namespace
