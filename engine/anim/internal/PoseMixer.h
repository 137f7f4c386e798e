// PoseMixer: mixes the values several clips give the same properties into one pose, layer by
// layer, and writes it onto an object tree. The clip player and the state-machine animator both
// pose through it.
//
// Layers are added from the top down. Within a layer each property's values are summed by weight;
// a layer whose weights for a property pass what the layers above left are scaled down to it.
// What the layers leave of a property (all of it at weight 0) goes to its rest value (the value it had when first
// animated, kept by the animating component), so a half-weight layer shows half its pose frame after frame, and a
// property only one of two clips animates does not jump when the other takes over.
#pragma once

#include "engine/anim/AnimationClip.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class Transform;
}

namespace engine::anim_internal {

// True when a curve (on the transform the binding found) may be posed by this clip.
using CurveFilter = std::function<bool(const Transform& target, const CurveBinding& binding)>;

using RestValue = AnimatedRestValue;

class PoseMixer {
public:
    PoseMixer(Transform* root, std::vector<RestValue>& rest) : m_Root(root), m_Rest(rest) {}

    void Add(const AnimationClip& clip, float time, float weight, const CurveFilter& filter = {});
    void EndLayer();
    void Write();

private:
    struct Entry {
        Transform* target;
        const std::string* property;
        float layerSum = 0;
        float layerWeight = 0;
        float sum = 0;
        float remaining = 1;
    };
    // A property of one transform, by the text of its name (the clips' strings, or the rest
    // values' own, which outlive the mixer's one pose).
    struct Key {
        const Transform* target;
        std::string_view property;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const noexcept {
            return std::hash<const void*>()(k.target) * 31u ^ std::hash<std::string_view>()(k.property);
        }
    };
    Entry& Find(Transform* target, const std::string& property);

    Transform* m_Root;
    std::vector<RestValue>& m_Rest;
    std::vector<Entry> m_Entries;
    // Looked up by hash, not searched: a rig's few hundred curves made the searches the pose's
    // whole cost.
    std::unordered_map<Key, size_t, KeyHash> m_Index;
    std::unordered_map<std::string_view, Transform*> m_Paths;
};

// The part (0 x, 1 y, 2 z, 3 w) of "localRotation.x|y|z|w", or -1.
int RotationPartOf(const std::string& property);
// One property's value on a transform: false when the property is not one clips animate.
bool ReadAnimatedProperty(Transform& t, const std::string& property, float& value);
void WriteAnimatedProperty(Transform& t, const std::string& property, float value);

} // namespace engine::anim_internal
