// A small list of named shader values (colours, vectors, floats, textures, vector arrays) keyed by property id:
// the storage of materials and property blocks. Private to engine/render.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Shader.h"

#include <vector>

namespace engine {

class Texture;

namespace render_internal {

struct PropertyValue {
    int id = -1;
    ShaderPropertyType type = ShaderPropertyType::Float;
    Vector4 value{0};
    Ref<Texture> texture;
    std::vector<Vector4> array; // a vector array's elements
};

class PropertySheet {
public:
    void Set(int id, ShaderPropertyType type, const Vector4& v) {
        PropertyValue& p = Slot(id);
        p.type = type;
        p.value = v;
        p.texture.reset();
        p.array.clear();
    }
    void SetArray(int id, std::vector<Vector4> values) {
        PropertyValue& p = Slot(id);
        p.type = ShaderPropertyType::VectorArray;
        p.value = Vector4(0);
        p.texture.reset();
        p.array = std::move(values);
    }
    void SetTexture(int id, const Ref<Texture>& t) {
        PropertyValue& p = Slot(id);
        p.type = ShaderPropertyType::Texture;
        p.texture = t;
        p.array.clear();
    }
    const PropertyValue* Find(int id) const {
        for (auto& p : m_Values)
            if (p.id == id) return &p;
        return nullptr;
    }
    bool empty() const { return m_Values.empty(); }
    void Clear() { m_Values.clear(); }
    // False when the sheet holds no value under the id.
    bool Remove(int id) {
        for (auto it = m_Values.begin(); it != m_Values.end(); ++it)
            if (it->id == id) {
                m_Values.erase(it);
                return true;
            }
        return false;
    }
    const std::vector<PropertyValue>& values() const { return m_Values; }

private:
    PropertyValue& Slot(int id) {
        for (auto& p : m_Values)
            if (p.id == id) return p;
        m_Values.push_back({});
        m_Values.back().id = id;
        return m_Values.back();
    }
    std::vector<PropertyValue> m_Values;
};

} // namespace render_internal
} // namespace engine
