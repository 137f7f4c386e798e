// Field reads of the mesh-animation assets beyond the framework's common ones: 2-vectors and
// boxes, written as arrays ([x, y]; [cx, cy, cz, ex, ey, ez]) or objects ({"x": .., "y": ..};
// {"center": [..], "extents": [..]}). Missing or null fields read as zero.
#pragma once

#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace MeshAnimationInternal {

inline engine::Vector3 Vector3Value(const nlohmann::json& v) {
    if (v.is_null()) return engine::Vector3(0);
    if (v.is_array()) {
        engine::Vector3 out(0);
        for (size_t i = 0; i < v.size() && i < 3; ++i) out[static_cast<int>(i)] = v[i].get<float>();
        return out;
    }
    if (v.is_object()) return {v.value("x", 0.0f), v.value("y", 0.0f), v.value("z", 0.0f)};
    throw std::runtime_error("a vector must be an array or an object");
}

inline engine::Vector2 Vector2Field(const nlohmann::json& j, const char* name) {
    auto it = j.find(name);
    if (it == j.end()) return engine::Vector2(0);
    engine::Vector3 v = Vector3Value(*it);
    return {v.x, v.y};
}

inline float FloatField(const nlohmann::json& j, const char* name, float fallback = 0.0f) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return fallback;
    return it->get<float>();
}

inline engine::Bounds BoundsField(const nlohmann::json& j, const char* name) {
    engine::Bounds b;
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return b;
    if (it->is_array() && it->size() == 6) {
        b.center = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
        b.extents = {(*it)[3].get<float>(), (*it)[4].get<float>(), (*it)[5].get<float>()};
    } else if (it->is_object()) {
        b.center = Vector3Value(it->value("center", nlohmann::json()));
        b.extents = Vector3Value(it->value("extents", nlohmann::json()));
    } else {
        throw std::runtime_error(std::string("\"") + name + "\" must be a box");
    }
    return b;
}

} // namespace MeshAnimationInternal
