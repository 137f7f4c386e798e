// PoseMixer: mixes the values several clips give the same properties into one pose, layer by
// layer, and writes it onto an object tree. The clip player and the state-machine animator each
// keep one from frame to frame (AnimatedPose) and pose through it.
//
// Layers are added from the top down. Within a layer each property's values are summed by weight;
// a layer whose weights for a property pass what the layers above left are scaled down to it.
// What the layers leave of a property (all of it at weight 0) goes to its rest value (the value it had when first
// animated, kept by the mixer), so a half-weight layer shows half its pose frame after frame, and a
// property only one of two clips animates does not jump when the other takes over.
//
// A clip's curves are bound once to the properties they reach (its paths looked up in the tree,
// the same property of one transform one slot however many clips animate it) and the binding is
// kept while the root, its tree (Transform::hierarchyVersion) and the clip's curves
// (curvesVersion) stay as they are; each curve keeps the keys it was last read between, so a pose
// reads its curves without searching. The rest values outlive the bindings.
#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/Math.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Transform;
}

namespace engine::anim_internal {

// True when a curve (on the transform the binding found) may be posed by this clip.
using CurveFilter = std::function<bool(const Transform& target, const CurveBinding& binding)>;

class PoseMixer {
public:
    // Starts a pose of the tree under `root`. False (and nothing to pose) without a root.
    bool Begin(Transform* root);
    void Add(const Ref<AnimationClip>& clip, float time, float weight, const CurveFilter& filter = {});
    void EndLayer();
    void Write();
    // Lets go of the clips bound so far (a controller or clip set was replaced); the rest values stay.
    void ForgetClips() { m_Clips.clear(); }

private:
    enum class Kind : uint8_t { Position, Scale, Rotation, Other };
    // One property of one transform, with its sums for the pose under way.
    struct Slot {
        Transform* target;
        std::string property;
        Kind kind;
        int part; // the axis of a position or scale, the part of a rotation
        int node; // the target's entry in m_Nodes (position, scale, rotation)
        int rest; // in m_Rest; -1 until read
        float layerSum = 0;
        float layerWeight = 0;
        float sum = 0;
        float remaining = 1;
        bool touched = false;
    };
    // A transform whose position, scale or rotation parts this pose sets together.
    struct Node {
        Transform* target;
        Vector3 position{0}, scale{1};
        Quaternion rotation{1, 0, 0, 0};
        uint8_t moved = 0, scaled = 0, turned = 0; // one bit per part set
        bool touched = false;
    };
    struct BoundCurve {
        int slot; // -1: the path reaches nothing
        std::size_t segment = 0;
    };
    struct BoundClip {
        Ref<AnimationClip> clip;
        uint32_t version;
        std::vector<BoundCurve> curves;
        bool used;
    };
    struct RestValue {
        WeakRef<Transform> target;
        std::string property;
        float value;
    };
    struct Key {
        const Transform* target;
        std::string property;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const noexcept {
            return std::hash<const void*>()(k.target) * 31u ^ std::hash<std::string>()(k.property);
        }
    };

    BoundClip& Bind(const Ref<AnimationClip>& clip);
    void BindCurves(BoundClip& bound);
    int SlotOf(Transform* target, const std::string& property);
    bool RestOf(Slot& slot, float& value);

    Transform* m_Root = nullptr;
    uint32_t m_RootVersion = 0;
    std::vector<Slot> m_Slots;
    std::vector<Node> m_Nodes;
    std::vector<BoundClip> m_Clips;
    // Made when binding only.
    std::unordered_map<Key, int, KeyHash> m_SlotIndex;
    std::unordered_map<const Transform*, int> m_NodeIndex;
    std::unordered_map<std::string, Transform*> m_Paths;
    std::unordered_map<Key, int, KeyHash> m_RestIndex;
    // The pose under way: its slots and nodes in the order first added.
    std::vector<int> m_TouchedSlots, m_TouchedNodes;
    std::vector<RestValue> m_Rest;
    bool m_Writing = false;
};

// The part (0 x, 1 y, 2 z, 3 w) of "localRotation.x|y|z|w", or -1.
int RotationPartOf(const std::string& property);
// One property's value on a transform: false when the property is not one clips animate.
bool ReadAnimatedProperty(Transform& t, const std::string& property, float& value);
void WriteAnimatedProperty(Transform& t, const std::string& property, float value);

} // namespace engine::anim_internal
