// OptionalPackageDependencyAttribute: names a compile-time define that stands for an optional
// package and the package version it needs. A version text that is not two to four numbers
// separated by "." makes the construction fail (std::invalid_argument).
#pragma once

#include "framework/core/Export.h"

#include <string>
#include <vector>

namespace VumoCore::ConditionalCompilation {

class FRAMEWORK_CORE_API OptionalPackageDependencyAttribute {
public:
    OptionalPackageDependencyAttribute(std::string define, std::string dependentPackage,
                                       const std::string& dependentPackageVersion);

    std::string Define;
    std::string DependentPackage;
    // Two to four non-negative numbers.
    std::vector<int> DependentPackageVersion;
};

} // namespace VumoCore::ConditionalCompilation
