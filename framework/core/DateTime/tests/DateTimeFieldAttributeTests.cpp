// DateTimeFieldAttribute: the year range is ordered whatever the order given.
#include "framework/core/DateTime/DateTimeFieldAttribute.h"

#include <gtest/gtest.h>

TEST(DateTimeFieldAttribute, OrdersItsYears) {
    VumoCore::DateTime::DateTimeFieldAttribute a(2030, 1990, true);
    EXPECT_EQ(a.MinYear(), 1990);
    EXPECT_EQ(a.MaxYear(), 2030);
    EXPECT_TRUE(a.IsTimeVisible());
}
