// The curve hub's feel lookup and its reader, which walks each group's members by name.
#include "games/sushi/kit/AnimationCurveHub.h"

#include "engine/core/Debug.h"

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <type_traits>

namespace Maroki {

// Turns authored JSON into a hub of tuning curves and picks the curves for a food's feel. Text is
// parsed, then handed to ReadAnimationCurveHub, which visits the hub's groups and lets a
// HubMemberReader fill each member it finds by name. Names found are collected on the way, so that
// leftover keys can be warned about afterwards. Deserialize goes through the same reader and then
// copies the groups into the existing hub. Bad parts cost a warning and stay empty; only a top
// level that is not an object is refused.
const FoodFeelCurves* AnimationCurveHub::GetFeelCurves(FoodFeel feel) const {
    const auto& list = food.foodFeelCurves;
    if (list.empty()) {
        engine::Debug::LogError("curve hub: \"food.foodFeelCurves\" is empty, a food's feel has no curves to give");
        return nullptr;
    }
    // The first match wins, so a second entry for the same feel is never returned. The pointer
    // leads into the hub's own list and is good only until that list changes, as it does in
    // Deserialize.
    for (const auto& f : list)
        if (f.foodFeel == feel) return &f;
    // With entries for Normal and Bouncy in that order, asking for Hard gives the Normal entry.
    return &list.front();
}

namespace {

bool HubFeelOf(const nlohmann::json& j, FoodFeel& out) {
    if (j.is_number_integer()) {
        const auto v = j.get<long long>();
        // Checked before the cast, so 3 or -1 cannot become a FoodFeel without an enumerator. A
        // new feel needs this bound and the names below extended.
        if (v < 0 || v > 2) return false;
        out = static_cast<FoodFeel>(v);
        return true;
    }
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if (s == "Normal") out = FoodFeel::Normal;
        else if (s == "Bouncy") out = FoodFeel::Bouncy;
        else if (s == "Hard") out = FoodFeel::Hard;
        else return false;
        return true;
    }
    return false;
}

void HubWarn(const std::string& what, const std::string& message) {
    engine::Debug::LogWarning("curve hub " + what + ": " + message);
}

// Visitor for one group. It refers to the caller's JSON and set, so both must outlive the Visit
// call; the set is a pointer so that the names found reach the caller.
struct HubMemberReader {
    const nlohmann::json& group;
    std::string path;
    std::set<std::string>* seen;

    template <class T>
    void operator()(const char* name, T& member) {
        auto it = group.find(name);
        if (it == group.end()) return;
        // Noted before the value is read, so a malformed member gets its own warning and is not
        // also reported as unknown.
        seen->insert(name);
        const std::string where = path + "." + name;
        if constexpr (std::is_same_v<T, std::vector<engine::AnimationCurve>>) {
            if (!it->is_array()) return HubWarn(where, "not a list of curves, it stays empty");
            for (const auto& c : *it) {
                engine::AnimationCurve curve;
                ReadCurve(c, curve, where);
                // Added whatever ReadCurve made of it, so later curves keep their authored index.
                member.push_back(std::move(curve));
            }
        } else if constexpr (std::is_same_v<T, std::vector<FoodFeelCurves>>) {
            if (!it->is_array()) return HubWarn(where, "not a list of feel curves, it stays empty");
            for (const auto& e : *it) {
                FoodFeelCurves f;
                // The order of the tests matters: a const JSON object may not be indexed with a
                // key it lacks, so contains comes first.
                if (!e.is_object() || !e.contains("foodFeel") || !HubFeelOf(e["foodFeel"], f.foodFeel)) {
                    HubWarn(where, "an entry without a known \"foodFeel\" is left out");
                    continue;
                }
                if (e.contains("impactReactionScaleCurve"))
                    ReadCurve(e["impactReactionScaleCurve"], f.impactReactionScaleCurve, where);
                member.push_back(std::move(f));
            }
        } else {
            ReadCurve(*it, member, where);
        }
    }
};

} // namespace

engine::Ref<AnimationCurveHub> ReadAnimationCurveHub(const nlohmann::json& json, std::string_view what) {
    const std::string name(what);
    if (!json.is_object()) {
        HubWarn(name, "not a JSON object; refused");
        return nullptr;
    }
    auto hub = engine::ScriptableObject::CreateInstance<AnimationCurveHub>();
    std::set<std::string> groups;
    hub->VisitGroups([&](const char* groupName, auto& group) {
        auto it = json.find(groupName);
        if (it == json.end()) return;
        // Recorded before the type check, so a group that is not an object is warned about once,
        // not again as an unknown group.
        groups.insert(groupName);
        if (!it->is_object()) return HubWarn(name + "." + groupName, "not an object of curves, it stays empty");
        std::set<std::string> seen;
        group.Visit(HubMemberReader{*it, name + "." + groupName, &seen});
        for (const auto& [key, value] : it->items())
            if (!seen.count(key)) HubWarn(name + "." + groupName, "no member \"" + key + "\", it is left out");
    });
    for (const auto& [key, value] : json.items())
        if (!groups.count(key)) HubWarn(name, "no group \"" + key + "\", it is left out");
    return hub;
}

void AnimationCurveHub::Deserialize(const nlohmann::json& json) {
    // (the bundle's form names its type beside the groups)
    nlohmann::json groups = json;
    // The type name is no group and would be warned about as an unknown one. It is erased from a
    // copy, as the input is const.
    if (groups.is_object()) groups.erase("$type");
    auto read = ReadAnimationCurveHub(groups, "AnimationCurveHub");
    // On refusal the hub keeps the curves it had. On success every group is replaced, so one
    // missing from the JSON ends up empty, not unchanged.
    if (!read) return;
#define MAROKI_CURVE_HUB_TAKE(type, field) field = read->field;
    MAROKI_CURVE_HUB_GROUPS(MAROKI_CURVE_HUB_TAKE)
#undef MAROKI_CURVE_HUB_TAKE
}

engine::Ref<AnimationCurveHub> ReadAnimationCurveHubText(std::string_view text, std::string_view what) {
    // The last argument turns parse exceptions off; broken or empty text comes back as a discarded
    // value instead.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        HubWarn(std::string(what), "not JSON; refused");
        return nullptr;
    }
    return ReadAnimationCurveHub(json, what);
}

} // namespace Maroki
