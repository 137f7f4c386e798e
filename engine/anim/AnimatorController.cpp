// AnimatorController: the stored form; a malformed controller (an unknown type, mode or state
// name) throws, which the asset loader reports.
#include "engine/anim/AnimatorController.h"

#include "engine/anim/internal/StoredNumbers.h"
#include "engine/core/TypeOf.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace engine {

// A clip replaces one of the same name, so names stay unique and GetClip has one answer. The
// replacement goes to the end of the list; a null clip is ignored.
void AnimatorController::AddClip(const Ref<AnimationClip>& clip) {
    if (!clip) return;
    std::erase_if(m_Clips, [&](const Ref<AnimationClip>& c) { return c->name() == clip->name(); });
    m_Clips.push_back(clip);
}

// Returns an empty Ref for an unknown name. States are not checked against the clips on loading,
// so callers such as Animator::Motions test for it.
Ref<AnimationClip> AnimatorController::GetClip(const std::string& name) const {
    for (const auto& c : m_Clips)
        if (c->name() == name) return c;
    return {};
}

namespace {

using anim_internal::StoredFloat;
using anim_internal::StoredInt;

// The match is exact, including case: "float" throws.
AnimatorControllerParameterType ParameterTypeOf(const std::string& t) {
    if (t == "Float") return AnimatorControllerParameterType::Float;
    if (t == "Int") return AnimatorControllerParameterType::Int;
    if (t == "Bool") return AnimatorControllerParameterType::Bool;
    if (t == "Trigger") return AnimatorControllerParameterType::Trigger;
    throw std::runtime_error("unknown parameter type \"" + t + "\"");
}

AnimatorConditionMode ConditionModeOf(const std::string& m) {
    static const std::pair<const char*, AnimatorConditionMode> kModes[] = {
        {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
    for (const auto& [name, mode] : kModes)
        if (m == name) return mode;
    throw std::runtime_error("unknown condition mode \"" + m + "\"");
}

// Reads a state's transitions or a layer's any-state ones. A missing "to" throws through at(),
// while the other fields have defaults. Whether the destination exists is checked later in
// Deserialize, once all states of the layer are known.
std::vector<AnimatorTransition> TransitionsOf(const nlohmann::json& list) {
    std::vector<AnimatorTransition> out;
    for (const auto& t : list) {
        AnimatorTransition tr;
        tr.to = t.at("to").get<std::string>();
        tr.hasExitTime = t.value("hasExitTime", false);
        tr.exitTime = StoredFloat(t, "exitTime", 1.0f);
        // A negative duration becomes 0, which Animator::Begin treats as a cut.
        tr.duration = std::max(0.0f, StoredFloat(t, "duration", 0.0f));
        tr.fixedDuration = t.value("fixedDuration", false);
        tr.offset = StoredFloat(t, "offset", 0.0f);
        // The parameter name is not checked against the controller's list; a condition on an
        // unknown one simply fails in Animator::ConditionsHold.
        if (auto c = t.find("conditions"); c != t.end())
            for (const auto& cond : *c)
                tr.conditions.push_back({cond.at("parameter").get<std::string>(),
                                         ConditionModeOf(cond.at("mode").get<std::string>()),
                                         StoredFloat(cond, "threshold", 0.0f)});
        out.push_back(std::move(tr));
    }
    return out;
}

} // namespace

// Replaces the parameters, layers and clips with the stored ones. Only "layers" must be present;
// without "parameters" or "clips" those lists end up empty, and without a string "name" the old
// name stays.
void AnimatorController::Deserialize(const nlohmann::json& json) {
    if (auto it = json.find("name"); it != json.end() && it->is_string()) SetName(it->get<std::string>());
    m_Parameters.clear();
    m_Layers.clear();
    m_Clips.clear();
    if (auto it = json.find("parameters"); it != json.end()) {
        for (const auto& p : *it) {
            AnimatorControllerParameter param;
            param.name = p.at("name").get<std::string>();
            param.type = ParameterTypeOf(p.at("type").get<std::string>());
            if (auto d = p.find("default"); d != p.end()) {
                // The kind of the JSON value is looked at first: true or false goes to
                // defaultBool. Any other value is read as a whole number for an Int parameter and
                // as a float for the rest.
                if (d->is_boolean()) param.defaultBool = d->get<bool>();
                else if (param.type == AnimatorControllerParameterType::Int)
                    param.defaultInt = StoredInt(*d, "default");
                else param.defaultFloat = StoredFloat(*d, "default");
            }
            m_Parameters.push_back(std::move(param));
        }
    }
    if (auto it = json.find("clips"); it != json.end()) {
        for (const auto& c : *it) {
            auto clip = MakeRef<AnimationClip>();
            clip->Deserialize(c);
            // States refer to clips by name, so one without a name could not be played. Of two
            // clips with the same name the later one wins, through AddClip.
            if (clip->name().empty()) throw std::runtime_error("a controller's clip needs a name");
            AddClip(clip);
        }
    }
    for (const auto& l : json.at("layers")) {
        AnimatorLayerDefinition layer;
        layer.name = l.value("name", std::string("Base Layer"));
        layer.weight = StoredFloat(l, "weight", 1.0f);
        if (auto m = l.find("mask"); m != l.end()) layer.mask = m->get<std::vector<std::string>>();
        for (const auto& s : l.at("states")) {
            AnimatorStateDefinition state;
            state.name = s.at("name").get<std::string>();
            state.clip = s.value("clip", std::string());
            state.speed = StoredFloat(s, "speed", 1.0f);
            if (auto b = s.find("blendTree"); b != s.end()) {
                // A blend tree needs a parameter and a list of children, or at() throws. If it has
                // children, Animator plays those and ignores the state's own clip.
                state.blendParameter = b->at("parameter").get<std::string>();
                for (const auto& ch : b->at("children"))
                    state.blendChildren.push_back({ch.at("clip").get<std::string>(),
                                                   StoredFloat(ch.at("threshold"), "threshold"),
                                                   StoredFloat(ch, "timeScale", 1.0f)});
                // Animator::Motions scans for the first threshold at or above the parameter, so
                // the order must ascend whatever the file has. The stable sort keeps children of
                // equal threshold in file order.
                std::stable_sort(
                    state.blendChildren.begin(), state.blendChildren.end(),
                    [](const BlendTreeChild& a, const BlendTreeChild& b) { return a.threshold < b.threshold; });
            }
            if (auto t = s.find("transitions"); t != s.end()) state.transitions = TransitionsOf(*t);
            layer.states.push_back(std::move(state));
        }
        if (auto t = l.find("anyStateTransitions"); t != l.end()) layer.anyStateTransitions = TransitionsOf(*t);
        // Must come before the next line, which takes front() of the states.
        if (layer.states.empty()) throw std::runtime_error("layer " + layer.name + " has no states");
        // Without a "defaultState" the layer starts in its first state.
        layer.defaultState = l.value("defaultState", layer.states.front().name);
        // Compares short names only, so a destination written as "layer.state" is refused here
        // although Animator::FindState would find it.
        auto known = [&](const std::string& name) {
            return std::any_of(layer.states.begin(), layer.states.end(),
                               [&](const AnimatorStateDefinition& s) { return s.name == name; });
        };
        if (!known(layer.defaultState)) throw std::runtime_error("unknown default state " + layer.defaultState);
        // Done after the whole layer is read, so a state may have a transition to one listed
        // further down. Destinations must be in the same layer.
        for (const auto& s : layer.states)
            for (const auto& t : s.transitions)
                if (!known(t.to)) throw std::runtime_error("transition to an unknown state " + t.to);
        for (const auto& t : layer.anyStateTransitions)
            if (!known(t.to)) throw std::runtime_error("transition to an unknown state " + t.to);
        // Last, because the checks above still read the layer, and the move empties it.
        m_Layers.push_back(std::move(layer));
    }
}

// Called by RegisterEngineAnim() (engine/anim/RegisterEngineAnim.cpp).
void RegisterAnimatorController() { TypeRegistry::Register<AnimatorController>(); }

} // namespace engine
