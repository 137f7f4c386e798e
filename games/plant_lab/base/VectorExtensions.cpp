// Vector helpers that need a body (VectorExtensions.h).
#include "games/plant_lab/base/VectorExtensions.h"

namespace Gruvio {

namespace {
float ClampIntoRect(float x, float lo, float hi) { return x < lo ? lo : (x > hi ? hi : x); }
} // namespace

engine::Vector3 Vector3Extensions::ClampedIntoRect(const engine::Vector3& v, const engine::Rect& rect) {
    return {ClampIntoRect(v.x, rect.x, rect.x + rect.width), ClampIntoRect(v.y, rect.y, rect.y + rect.height), v.z};
}

} // namespace Gruvio
