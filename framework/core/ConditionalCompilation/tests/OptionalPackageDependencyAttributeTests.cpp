// OptionalPackageDependencyAttribute: a version is two to four non-negative numbers joined by
// "."; anything else refuses the construction.
#include "framework/core/ConditionalCompilation/OptionalPackageDependencyAttribute.h"

#include <gtest/gtest.h>

#include <stdexcept>

using VumoCore::ConditionalCompilation::OptionalPackageDependencyAttribute;

namespace {

// Checks the version parse from both sides: accepted texts keep their numbers in order, up to the
// limit of four parts, and refused texts throw std::invalid_argument.
TEST(OptionalPackageDependencyAttribute, KeepsTheDefineThePackageAndTheVersionNumbers) {
    const OptionalPackageDependencyAttribute a("HAS_FEATURE", "com.example.feature", "2.10.0");
    EXPECT_EQ(a.Define, "HAS_FEATURE");
    EXPECT_EQ(a.DependentPackage, "com.example.feature");
    EXPECT_EQ(a.DependentPackageVersion, (std::vector<int>{2, 10, 0}));
    EXPECT_EQ(OptionalPackageDependencyAttribute("D", "p", "1.2.3.4").DependentPackageVersion.size(), 4u);
}

TEST(OptionalPackageDependencyAttribute, RefusesVersionsThatAreNotTwoToFourNumbers) {
    // Covers too few and too many parts, empty parts at the start, middle and end, letters, signs,
    // spaces, and a number too large for a 32-bit int.
    for (const char* version :
         {"", "1", "1.2.3.4.5", "1..2", "1.2.", ".1.2", "1.x", "-1.2", "1.+2", " 1.2", "1.2 ", "99999999999.1"}) {
        EXPECT_THROW(OptionalPackageDependencyAttribute("D", "p", version), std::invalid_argument)
            << "\"" << version << "\"";
    }
}

} // namespace
