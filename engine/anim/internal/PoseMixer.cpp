// PoseMixer: weighted sums per property and layer, and the properties clips reach on an object:
// its transform's axes, its activity, its renderer's switch and colours, its material's floats.
#include "engine/anim/internal/PoseMixer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace engine::anim_internal {

PoseMixer::Entry& PoseMixer::Find(Transform* target, const std::string& property) {
    auto [it, added] = m_Index.try_emplace(Key{target, property}, m_Entries.size());
    if (added) m_Entries.push_back(Entry{target, &property});
    return m_Entries[it->second];
}

void PoseMixer::Add(const AnimationClip& clip, float time, float weight, const CurveFilter& filter) {
    if (!m_Root || weight < 0) return;
    for (const CurveBinding& b : clip.curves()) {
        Transform* t = m_Root;
        if (!b.path.empty()) {
            auto [it, added] = m_Paths.try_emplace(b.path, nullptr);
            if (added) it->second = m_Root->Find(b.path).get();
            t = it->second;
        }
        if (!t || (filter && !filter(*t, b))) continue;
        Entry& e = Find(t, b.property);
        e.layerSum += weight * b.curve.Evaluate(time);
        e.layerWeight += weight;
    }
}

void PoseMixer::EndLayer() {
    for (Entry& e : m_Entries) {
        if (e.layerWeight <= 0 || e.remaining <= 0) continue;
        const float scale = e.layerWeight > e.remaining ? e.remaining / e.layerWeight : 1.0f;
        e.sum += e.layerSum * scale;
        e.remaining -= e.layerWeight * scale;
        e.layerSum = e.layerWeight = 0;
    }
}

void PoseMixer::Write() {
    EndLayer();
    // A rotation's four parts are gathered and set at once, normalised (a mix of unit rotations
    // part by part is not one).
    struct Turn {
        Transform* target;
        Quaternion q;
    };
    std::vector<Turn> turns;
    // The rest values by target and property; a property animated for the first time keeps the
    // value it has now. (Room is made first, so the new values' names stay where they are.)
    std::erase_if(m_Rest, [](const RestValue& r) { return r.target.Expired(); });
    m_Rest.reserve(m_Rest.size() + m_Entries.size());
    std::unordered_map<Key, size_t, KeyHash> rests;
    rests.reserve(m_Rest.size() + m_Entries.size());
    for (size_t i = 0; i < m_Rest.size(); ++i)
        rests.try_emplace(Key{m_Rest[i].target.Lock().get(), m_Rest[i].property}, i);
    auto restOf = [&](Transform& target, const std::string& property, float& value) {
        if (auto it = rests.find(Key{&target, property}); it != rests.end())
            return value = m_Rest[it->second].value, true;
        if (!ReadAnimatedProperty(target, property, value)) return false;
        m_Rest.push_back(
            {Ref<Transform>(std::static_pointer_cast<Transform>(target.shared_from_this())), property, value});
        rests.try_emplace(Key{&target, m_Rest.back().property}, m_Rest.size() - 1);
        return true;
    };
    for (const Entry& e : m_Entries) {
        float rest = 0;
        const bool known = restOf(*e.target, *e.property, rest);
        if (!known && e.remaining >= 1) continue;
        const float value = e.sum + (known ? e.remaining * rest : 0.0f);
        if (const int part = RotationPartOf(*e.property); part >= 0) {
            auto it = std::find_if(turns.begin(), turns.end(), [&](const Turn& t) { return t.target == e.target; });
            if (it == turns.end()) it = turns.insert(turns.end(), Turn{e.target, e.target->localRotation()});
            it->q[part] = value;
            continue;
        }
        WriteAnimatedProperty(*e.target, *e.property, value);
    }
    for (const Turn& t : turns)
        if (glm::dot(t.q, t.q) > 1e-12f) t.target->SetLocalRotation(t.q);
    m_Entries.clear();
    m_Index.clear();
}

namespace {

// The axis of "<prefix>.x|y|z", or -1.
int AxisOf(const std::string& p, std::size_t prefix) {
    if (p.size() != prefix + 2 || p[prefix] != '.') return -1;
    const char c = p[prefix + 1];
    return c == 'x' ? 0 : c == 'y' ? 1 : c == 'z' ? 2 : -1;
}

float& Channel(Color& col, char c) { return c == 'r' ? col.r : c == 'g' ? col.g : c == 'b' ? col.b : col.a; }

} // namespace

int RotationPartOf(const std::string& p) {
    if (p.size() != 15 || p.rfind("localRotation.", 0) != 0) return -1;
    // glm keeps x, y, z, w at indices 0 to 3.
    switch (p[14]) {
    case 'x': return 0;
    case 'y': return 1;
    case 'z': return 2;
    case 'w': return 3;
    default: return -1;
    }
}

bool ReadAnimatedProperty(Transform& t, const std::string& p, float& value) {
    if (p.rfind("localPosition", 0) == 0) {
        if (int i = AxisOf(p, 13); i >= 0) return value = t.localPosition()[i], true;
    } else if (p.rfind("localScale", 0) == 0) {
        if (int i = AxisOf(p, 10); i >= 0) return value = t.localScale()[i], true;
    } else if (p.rfind("localEulerAngles", 0) == 0) {
        if (int i = AxisOf(p, 16); i >= 0) return value = t.localEulerAngles()[i], true;
    } else if (const int part = RotationPartOf(p); part >= 0) {
        return value = t.localRotation()[part], true;
    } else if (p == "m_IsActive") {
        if (GameObject* go = t.gameObjectPtr()) return value = go->activeSelf() ? 1.0f : 0.0f, true;
    } else if (p == "enabled") {
        if (auto r = t.GetComponent<Renderer>()) return value = r->enabled() ? 1.0f : 0.0f, true;
    } else if (p.rfind("color.", 0) == 0 && p.size() == 7) {
        if (auto sr = t.GetComponent<SpriteRenderer>()) {
            Color c = sr->color();
            return value = Channel(c, p[6]), true;
        }
        if (auto r = t.GetComponent<Renderer>())
            if (auto m = r->material()) {
                Color c = m->color();
                return value = Channel(c, p[6]), true;
            }
    } else if (p.rfind("material.", 0) == 0) {
        if (auto r = t.GetComponent<Renderer>())
            if (auto m = r->material()) return value = m->GetFloat(p.substr(9)), true;
    }
    return false;
}

void WriteAnimatedProperty(Transform& t, const std::string& p, float v) {
    if (p.rfind("localPosition", 0) == 0) {
        if (int i = AxisOf(p, 13); i >= 0) {
            Vector3 lp = t.localPosition();
            lp[i] = v;
            t.SetLocalPosition(lp);
        }
    } else if (p.rfind("localScale", 0) == 0) {
        if (int i = AxisOf(p, 10); i >= 0) {
            Vector3 ls = t.localScale();
            ls[i] = v;
            t.SetLocalScale(ls);
        }
    } else if (p.rfind("localEulerAngles", 0) == 0) {
        if (int i = AxisOf(p, 16); i >= 0) {
            Vector3 e = t.localEulerAngles();
            e[i] = v;
            t.SetLocalEulerAngles(e);
        }
    } else if (const int part = RotationPartOf(p); part >= 0) {
        Quaternion q = t.localRotation();
        q[part] = v;
        t.SetLocalRotation(q);
    } else if (p == "m_IsActive") {
        if (GameObject* go = t.gameObjectPtr()) go->SetActive(v > 0.5f);
    } else if (p == "enabled") {
        if (auto r = t.GetComponent<Renderer>()) r->SetEnabled(v > 0.5f);
    } else if (p.rfind("color.", 0) == 0 && p.size() == 7) {
        if (auto sr = t.GetComponent<SpriteRenderer>()) {
            Color c = sr->color();
            Channel(c, p[6]) = v;
            sr->SetColor(c);
        } else if (auto r = t.GetComponent<Renderer>()) {
            if (auto m = r->material()) {
                Color c = m->color();
                Channel(c, p[6]) = v;
                m->SetColor(c);
            }
        }
    } else if (p.rfind("material.", 0) == 0) {
        if (auto r = t.GetComponent<Renderer>())
            if (auto m = r->material()) m->SetFloat(p.substr(9), v);
    }
}

} // namespace engine::anim_internal
