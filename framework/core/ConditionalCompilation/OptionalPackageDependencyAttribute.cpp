// OptionalPackageDependencyAttribute: the version parse.
#include "framework/core/ConditionalCompilation/OptionalPackageDependencyAttribute.h"

#include <charconv>
#include <stdexcept>

namespace VumoCore::ConditionalCompilation {

// Splits the version text at each dot and appends the parts as numbers, so "2.10.0" gives {2, 10,
// 0}. A bad part throws at once; the number of parts is checked after the loop.
OptionalPackageDependencyAttribute::OptionalPackageDependencyAttribute(std::string define, std::string dependentPackage,
                                                                       const std::string& version)
    : Define(std::move(define)), DependentPackage(std::move(dependentPackage)) {
    size_t start = 0;
    while (true) {
        const size_t end = version.find('.', start);
        const std::string part = version.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Stays negative if nothing is parsed.
        int value = -1;
        auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars takes neither leading spaces nor "+", and may stop early: "1x" leaves ptr
        // before the end. It does accept "-1", hence the sign test.
        if (part.empty() || ec != std::errc() || ptr != part.data() + part.size() || value < 0)
            throw std::invalid_argument("Version string portion was not a number: '" + version + "'");
        DependentPackageVersion.push_back(value);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (DependentPackageVersion.size() < 2 || DependentPackageVersion.size() > 4)
        throw std::invalid_argument("Version string must have two to four parts: '" + version + "'");
}

} // namespace VumoCore::ConditionalCompilation
