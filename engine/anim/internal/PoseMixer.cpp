// PoseMixer: clips bound to the tree, weighted sums per property and layer, and the properties
// clips reach on an object: its transform's axes, its activity, its renderer's switch and
// colours, its material's floats.
//
// [SECTION] Binding     paths, slots per property, the bindings kept while nothing changed
// [SECTION] Mixing      the layers' sums and the pose written, position, scale and rotation at once
// [SECTION] Properties  one property read or written by its name
#include "engine/anim/internal/PoseMixer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace engine {

// Constructor and destructor are defined here because deleting through a unique_ptr needs
// PoseMixer to be a complete type.
AnimatedPose::AnimatedPose() : m_Mixer(std::make_unique<anim_internal::PoseMixer>()) {}
// A copy starts with an empty mixer of its own, and assignment keeps the one already there. A
// mixer's bindings point into one particular tree, so they are not carried over to another owner.
AnimatedPose::AnimatedPose(const AnimatedPose&) : AnimatedPose() {}
AnimatedPose& AnimatedPose::operator=(const AnimatedPose&) { return *this; }
AnimatedPose::~AnimatedPose() = default;

} // namespace engine

namespace engine::anim_internal {

namespace {

// The axis of "<prefix>.x|y|z", or -1.
int AxisOf(const std::string& p, std::size_t prefix) {
    // Only the shape is checked: for "localPosition.x" the prefix is 13, the dot is at 13 and the
    // axis at 14, so the size must be 15. Callers compare the prefix text themselves. The size
    // test comes first, so the indexing stays within the string.
    if (p.size() != prefix + 2 || p[prefix] != '.') return -1;
    const char c = p[prefix + 1];
    return c == 'x' ? 0 : c == 'y' ? 1 : c == 'z' ? 2 : -1;
}

// More clips than this bound at once: those the last pose did not use are let go.
constexpr std::size_t kKeptClips = 16;

} // namespace

// [SECTION] Binding

bool PoseMixer::Begin(Transform* root) {
    // Starts a pose; Add, EndLayer and finally Write follow. On false the caller must stop, as Add
    // does not test m_Writing itself.
    if (!root || m_Writing) return false;
    // With the same root and an unchanged hierarchy the bindings are reused. Nothing is reset on
    // this path: it is Write that clears the sums, so anything added without a Write would run
    // into the next pose.
    if (root == m_Root && root->hierarchyVersion() == m_RootVersion) return true;
    m_Root = root;
    m_RootVersion = root->hierarchyVersion();
    // These lists refer to each other by index and hold plain Transform pointers, so they are
    // emptied together. Keeping one would leave indices into a list that has been refilled
    // differently.
    m_Slots.clear();
    m_Nodes.clear();
    m_Clips.clear();
    m_SlotIndex.clear();
    m_NodeIndex.clear();
    m_Paths.clear();
    m_TouchedSlots.clear();
    m_TouchedNodes.clear();
    // The rest values of transforms gone with their objects are let go; the others are found
    // again by the new slots.
    std::erase_if(m_Rest, [](const RestValue& r) { return r.target.Expired(); });
    // Erasing shifted the remaining entries, so their positions are indexed afresh. Slots hold
    // such positions too, but they were cleared above.
    m_RestIndex.clear();
    for (std::size_t i = 0; i < m_Rest.size(); ++i)
        m_RestIndex.try_emplace(Key{m_Rest[i].target.Lock().get(), m_Rest[i].property}, static_cast<int>(i));
    return true;
}

// Finds or makes the clip's list of slots. The reference is meant for use before the next Bind,
// which may erase or add entries.
PoseMixer::BoundClip& PoseMixer::Bind(const Ref<AnimationClip>& clip) {
    for (BoundClip& b : m_Clips) {
        if (b.clip != clip) continue;
        // A clip whose curves changed since it was bound is bound again, as its slots are matched
        // to curves by position.
        if (b.version != clip->curvesVersion()) BindCurves(b);
        b.used = true;
        return b;
    }
    // `used` is set here and cleared by Write, so clips already added to the pose in progress
    // survive. If all sixteen are in use, none is dropped and the list grows past the limit.
    if (m_Clips.size() >= kKeptClips) std::erase_if(m_Clips, [](const BoundClip& b) { return !b.used; });
    m_Clips.push_back({clip, 0, {}, true});
    BindCurves(m_Clips.back());
    return m_Clips.back();
}

void PoseMixer::BindCurves(BoundClip& bound) {
    bound.version = bound.clip->curvesVersion();
    bound.curves.clear();
    // Produces one entry per curve, in the clip's order, and Add depends on that match. A curve
    // whose path finds nothing keeps its place with slot -1.
    for (const CurveBinding& b : bound.clip->curves()) {
        Transform* t = m_Root;
        if (!b.path.empty()) {
            // Misses are remembered as null as well, so a path that leads nowhere is searched once
            // and not again until Begin drops the bindings.
            auto [it, added] = m_Paths.try_emplace(b.path, nullptr);
            if (added) it->second = m_Root->Find(b.path).get();
            t = it->second;
        }
        bound.curves.push_back({t ? SlotOf(t, b.property) : -1});
    }
}

// One slot exists per transform and property, whichever clip asks. Sharing it is what makes
// several clips mix on the same property.
int PoseMixer::SlotOf(Transform* target, const std::string& property) {
    // The index is reserved as the current size of m_Slots, so the new slot must be pushed before
    // anything else adds one.
    const auto [it, added] = m_SlotIndex.try_emplace(Key{target, property}, static_cast<int>(m_Slots.size()));
    if (!added) return it->second;
    Slot s{target, property, Kind::Other, -1, -1, -1};
    // "localRotation" and "localPosition" are both 13 letters long, so the axis test alone would
    // not tell them apart; the name check does. Euler angles match none of these and stay Other,
    // written directly.
    if (const int part = RotationPartOf(property); part >= 0) s.kind = Kind::Rotation, s.part = part;
    else if (const int axis = AxisOf(property, 13); axis >= 0 && property.starts_with("localPosition"))
        s.kind = Kind::Position, s.part = axis;
    else if (const int axis = AxisOf(property, 10); axis >= 0 && property.starts_with("localScale"))
        s.kind = Kind::Scale, s.part = axis;
    if (s.kind != Kind::Other) {
        const auto [node, fresh] = m_NodeIndex.try_emplace(target, static_cast<int>(m_Nodes.size()));
        if (fresh) m_Nodes.push_back(Node{target});
        s.node = node->second;
    }
    // After a rebinding the slot picks up the rest value recorded earlier. Without this, the
    // animated value of the moment would be taken for the rest.
    if (auto r = m_RestIndex.find(Key{target, property}); r != m_RestIndex.end()) s.rest = r->second;
    m_Slots.push_back(std::move(s));
    return it->second;
}

// [SECTION] Mixing

void PoseMixer::Add(const Ref<AnimationClip>& clip, float time, float weight, const CurveFilter& filter) {
    // Zero weight is let through on purpose of the test: it adds nothing but still touches the
    // slot, so Write sets the property even when no clip has a share in it.
    if (!m_Root || !clip || weight < 0) return;
    BoundClip& bound = Bind(clip);
    const std::vector<CurveBinding>& curves = clip->curves();
    for (std::size_t i = 0; i < curves.size(); ++i) {
        BoundCurve& c = bound.curves[i];
        if (c.slot < 0) continue;
        Slot& s = m_Slots[static_cast<std::size_t>(c.slot)];
        if (filter && !filter(*s.target, curves[i])) continue;
        if (!s.touched) {
            s.touched = true;
            m_TouchedSlots.push_back(c.slot);
        }
        // Values are summed already multiplied by their weight, and the weights are summed beside
        // them for EndLayer to compare with what is left.
        s.layerSum += weight * curves[i].curve.Evaluate(time, c.segment);
        s.layerWeight += weight;
    }
}

// Closes a layer by taking its share of what earlier layers left, so the layer that should win
// must be added first. With 8 at weight 0.25, the sum is 2 and 0.75 remains. A next layer with 4
// at weight 1 is scaled by 0.75, adds 3 and leaves nothing: the result is 5.
void PoseMixer::EndLayer() {
    for (int index : m_TouchedSlots) {
        Slot& e = m_Slots[static_cast<std::size_t>(index)];
        // Once earlier layers have used up the whole weight, later ones no longer count for this
        // property.
        if (e.layerWeight <= 0 || e.remaining <= 0) continue;
        // Only a layer heavier than the remainder is scaled down. A lighter one keeps its weight
        // and leaves the difference to later layers or the rest value.
        const float scale = e.layerWeight > e.remaining ? e.remaining / e.layerWeight : 1.0f;
        e.sum += e.layerSum * scale;
        e.remaining -= e.layerWeight * scale;
        e.layerSum = e.layerWeight = 0;
    }
}

// Gives the value that fills the weight no clip claimed. It is read once, before the mixer first
// writes the property, and kept across rebindings. False means the property cannot be read on this
// object.
bool PoseMixer::RestOf(Slot& slot, float& value) {
    if (slot.rest >= 0) return value = m_Rest[static_cast<std::size_t>(slot.rest)].value, true;
    // A property animated for the first time keeps the value it has now.
    if (!ReadAnimatedProperty(*slot.target, slot.property, value)) return false;
    slot.rest = static_cast<int>(m_Rest.size());
    // The entry can tell when its transform has gone, which Begin uses to drop it.
    // shared_from_this needs the transform to be owned by a shared pointer.
    m_Rest.push_back(
        {Ref<Transform>(std::static_pointer_cast<Transform>(slot.target->shared_from_this())), slot.property, value});
    m_RestIndex.try_emplace(Key{slot.target, slot.property}, slot.rest);
    return true;
}

void PoseMixer::Write() {
    // The last layer is closed here, so a caller with a single layer need not call EndLayer.
    EndLayer();
    // A handler woken by a write below (an object switched on) may ask this component for a
    // pose: it is skipped rather than let change the lists walked here.
    m_Writing = true;
    for (int index : m_TouchedSlots) {
        Slot& e = m_Slots[static_cast<std::size_t>(index)];
        float rest = 0;
        const bool known = RestOf(e, rest);
        // Unclaimed weight goes to the rest value: a sum of 3 with 0.25 remaining and a rest of 4
        // gives 4. Without a known rest the sum stands as it is, and is written only if some
        // weight was taken.
        const float value = e.sum + (known ? e.remaining * rest : 0.0f);
        const bool shown = known || e.remaining < 1;
        // The slot is reset before the skip below and before any write, so it is ready for the
        // next pose on every path.
        e.layerSum = e.layerWeight = e.sum = 0;
        e.remaining = 1;
        e.touched = false;
        if (!shown) continue;
        if (e.kind == Kind::Other) {
            // These writes happen during the walk, while transforms are set after it. A handler
            // that runs inside such a write still sees the transforms' earlier values.
            WriteAnimatedProperty(*e.target, e.property, value);
            continue;
        }
        // Positions, scales and rotations are gathered per transform and set once each.
        Node& n = m_Nodes[static_cast<std::size_t>(e.node)];
        if (!n.touched) {
            n.touched = true;
            m_TouchedNodes.push_back(e.node);
        }
        // The bit records which axes have a curve, so the others keep their present value when the
        // whole vector is set.
        const auto bit = static_cast<uint8_t>(1u << e.part);
        if (e.kind == Kind::Position) {
            n.position[e.part] = value;
            n.moved |= bit;
        } else if (e.kind == Kind::Scale) {
            n.scale[e.part] = value;
            n.scaled |= bit;
        } else {
            n.rotation[e.part] = value;
            n.turned |= bit;
        }
    }
    m_TouchedSlots.clear();
    for (int index : m_TouchedNodes) {
        Node& n = m_Nodes[static_cast<std::size_t>(index)];
        Transform& t = *n.target;
        if (n.moved) {
            Vector3 p = t.localPosition();
            for (int i = 0; i < 3; ++i)
                if (n.moved & (1u << i)) p[i] = n.position[i];
            t.SetLocalPosition(p);
        }
        if (n.scaled) {
            Vector3 s = t.localScale();
            for (int i = 0; i < 3; ++i)
                if (n.scaled & (1u << i)) s[i] = n.scale[i];
            t.SetLocalScale(s);
        }
        // A rotation's four parts are set at once, normalised (a mix of unit rotations part by
        // part is not one).
        if (n.turned) {
            Quaternion q = t.localRotation();
            for (int i = 0; i < 4; ++i)
                if (n.turned & (1u << i)) q[i] = n.rotation[i];
            // Opposite rotations mixed equally can cancel to nearly zero, which has no direction
            // to normalise. The limit is on the squared length, so it means a length of about
            // 0.000001; below it the rotation is left alone.
            if (glm::dot(q, q) > 1e-12f) t.SetLocalRotation(q);
        }
        n.moved = n.scaled = n.turned = 0;
        n.touched = false;
    }
    m_TouchedNodes.clear();
    // From here on a clip counts as unused until it is bound again, which lets Bind drop it when
    // the list is full.
    for (BoundClip& b : m_Clips) b.used = false;
    m_Writing = false;
}

// [SECTION] Properties

namespace {

// Returns a reference into the given colour, so callers change a copy and set it back. Any letter
// other than r, g or b selects alpha.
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

// False means the name is unknown or the object lacks the part it needs, and `value` is then
// untouched. Switches read as 1 or 0 so that they can be mixed like other floats.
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
        // A sprite's own colour comes before the material's. WriteAnimatedProperty keeps the same
        // order, so the rest value is read from where the result is written.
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
        // The text after the nine characters of "material." is the float's name in the material.
        if (auto r = t.GetComponent<Renderer>())
            if (auto m = r->material()) return value = m->GetFloat(p.substr(9)), true;
    }
    return false;
}

// Sets one property at once. PoseMixer::Write sends only slots of kind Other here; the position,
// scale and rotation branches serve direct calls, changing one part and keeping the others. A
// missing component or material makes the call do nothing.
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
        // A mixed switch is on only above one half: on at weight 0.6 over a rest of off gives 0.6
        // and switches on, while exactly 0.5 is off.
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
