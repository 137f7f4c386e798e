// Field reads of the hosting layer's authored objects: a missing or null field keeps the value it
// has; a field of the wrong kind raises (the engine reports the object as unreadable). Vectors are
// arrays [x, y, z] or objects {"x", "y", "z"}.
#pragma once

#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace PipkinApp::internal {

inline const nlohmann::json* Field(const nlohmann::json& j, const char* name) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(name);
    return it == j.end() || it->is_null() ? nullptr : &*it;
}

inline void Read(const nlohmann::json& j, const char* name, float& out) {
    if (auto* f = Field(j, name)) out = f->get<float>();
}
inline void Read(const nlohmann::json& j, const char* name, int& out) {
    if (auto* f = Field(j, name)) out = f->get<int>();
}
inline void Read(const nlohmann::json& j, const char* name, bool& out) {
    if (auto* f = Field(j, name)) out = f->is_boolean() ? f->get<bool>() : f->get<int>() != 0;
}
inline void Read(const nlohmann::json& j, const char* name, std::string& out) {
    if (auto* f = Field(j, name)) out = f->get<std::string>();
}
inline void Read(const nlohmann::json& j, const char* name, std::vector<std::string>& out) {
    if (auto* f = Field(j, name)) out = f->get<std::vector<std::string>>();
}

inline float Component(const nlohmann::json& v, int index, const char* key) {
    if (v.is_array()) return index < static_cast<int>(v.size()) ? v[static_cast<size_t>(index)].get<float>() : 0.0f;
    auto it = v.find(key);
    return it == v.end() ? 0.0f : it->get<float>();
}
inline void Read(const nlohmann::json& j, const char* name, engine::Vector3& out) {
    if (auto* f = Field(j, name)) out = {Component(*f, 0, "x"), Component(*f, 1, "y"), Component(*f, 2, "z")};
}
inline void Read(const nlohmann::json& j, const char* name, engine::Vector2& out) {
    if (auto* f = Field(j, name)) out = {Component(*f, 0, "x"), Component(*f, 1, "y")};
}
inline void Read(const nlohmann::json& j, const char* name, engine::Color& out) {
    if (auto* f = Field(j, name))
        out = {Component(*f, 0, "r"), Component(*f, 1, "g"), Component(*f, 2, "b"),
               f->is_array() && f->size() < 4 ? 1.0f : Component(*f, 3, "a")};
}
// 32 entries; a shorter list fills the rest with zero.
inline void Read(const nlohmann::json& j, const char* name, std::array<std::uint32_t, 32>& out) {
    if (auto* f = Field(j, name)) {
        out.fill(0);
        for (size_t i = 0; i < f->size() && i < out.size(); ++i)
            out[i] = static_cast<std::uint32_t>((*f)[i].get<std::int64_t>());
    }
}

} // namespace PipkinApp::internal
