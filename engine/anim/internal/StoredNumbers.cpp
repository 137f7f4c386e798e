// Range checks of stored numbers before they are narrowed to the fields that hold them.
#include "engine/anim/internal/StoredNumbers.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine::anim_internal {

namespace {
// Takes the number out as a double first, so a value too large for the field is still intact when
// it is compared with the limits. The keyed overloads hand a found member to the checking ones, so
// only an absent key gives the fallback; a null or a string there throws.
double StoredNumber(const nlohmann::json& value, const std::string& what) {
    if (!value.is_number()) throw std::runtime_error(what + " must be a number");
    return value.get<double>();
}
} // namespace

float StoredFloat(const nlohmann::json& value, const std::string& what) {
    const double v = StoredNumber(value, what);
    // Written as a negated test so that NaN, which fails every comparison, is refused along with
    // infinities.
    if (!(std::abs(v) <= std::numeric_limits<float>::max())) throw std::runtime_error(what + " is out of range");
    return static_cast<float>(v);
}

int StoredInt(const nlohmann::json& value, const std::string& what) {
    // Cutting the fraction before the check lets 2147483647.9 pass as 2147483647.
    const double v = std::trunc(StoredNumber(value, what));
    if (!(v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()))
        throw std::runtime_error(what + " is out of range");
    return static_cast<int>(v);
}

float StoredFloat(const nlohmann::json& object, const char* key, float fallback) {
    auto it = object.find(key);
    return it == object.end() ? fallback : StoredFloat(*it, key);
}

int StoredInt(const nlohmann::json& object, const char* key, int fallback) {
    auto it = object.find(key);
    return it == object.end() ? fallback : StoredInt(*it, key);
}

} // namespace engine::anim_internal
