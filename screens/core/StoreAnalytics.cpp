/*
 * Passes events, properties and event timers straight on to the static AnalyticsService and keeps
 * no state of its own. Separately, DecorateEventInfo walks a map of type-erased values and sends
 * each through ValueText, which tries one concrete type after another until one yields text. The
 * two halves do not call each other.
 */
#include "screens/core/StoreAnalytics.h"

#include "framework/core/Analytics/AnalyticsService.h"
#include "framework/core/Resources/ResourceReference.h"

#include <filesystem>
#include <vector>

namespace VumoStore {

void StoreAnalytics::TrackEvent(const std::string& eventName, const VumoCore::Analytics::EventInfo& eventInfo) {
    VumoCore::Analytics::AnalyticsService::TrackEvent(eventName, eventInfo);
}

void StoreAnalytics::SetProperty(const std::string& propertyName, const nlohmann::json& propertyValue) {
    VumoCore::Analytics::AnalyticsService::SetProperty(propertyName, propertyValue);
}

void StoreAnalytics::TimeEvent(const std::string& eventName) {
    VumoCore::Analytics::AnalyticsService::TimeEvent(eventName);
}

namespace {
// std::any_cast matches the exact stored type and converts nothing, so a value stored as unsigned
// or char fails every test and ends as empty text. A further kind of value needs its own line
// here.
std::string ValueText(const std::any& value) {
    using ResourceReference = VumoCore::Resources::ResourceReference;
    if (!value.has_value()) return "";
    if (auto* ref = std::any_cast<engine::Ref<ResourceReference>>(&value)) {
        if (!*ref) return "";
        std::string guid = (*ref)->Guid(), path = (*ref)->AssetPath();
        if (guid.empty() || path.empty()) return "";
        // stem() drops the folders and the last extension: guid "a1" with path "Art/star.png"
        // gives "a1 (star)".
        std::string file = std::filesystem::path(path).stem().string();
        return guid + " (" + file + ")";
    }
    if (auto* list = std::any_cast<std::vector<std::string>>(&value)) {
        std::string joined;
        for (size_t i = 0; i < list->size(); ++i) joined += (i ? "," : "") + (*list)[i];
        return joined;
    }
    if (auto* s = std::any_cast<std::string>(&value)) return *s;
    if (auto* s = std::any_cast<const char*>(&value)) return *s ? *s : "";
    if (auto* b = std::any_cast<bool>(&value)) return *b ? "True" : "False";
    if (auto* i = std::any_cast<int>(&value)) return std::to_string(*i);
    if (auto* l = std::any_cast<long long>(&value)) return std::to_string(*l);
    // The json dump widens a float to double first, so 0.1f becomes "0.10000000149011612" and 2.0f
    // becomes "2.0".
    if (auto* f = std::any_cast<float>(&value)) return nlohmann::json(*f).dump();
    if (auto* d = std::any_cast<double>(&value)) return nlohmann::json(*d).dump();
    if (auto* j = std::any_cast<nlohmann::json>(&value)) return j->is_string() ? j->get<std::string>() : j->dump();
    return "";
}
} // namespace

std::map<std::string, std::string> StoreAnalyticsDecorator::DecorateEventInfo(
    const std::map<std::string, std::any>* eventInfo) {
    std::map<std::string, std::string> out;
    if (!eventInfo) return out;
    // A key whose value has no text stays in the result with an empty string.
    for (const auto& [key, value] : *eventInfo) out[key] = ValueText(value);
    return out;
}

} // namespace VumoStore
