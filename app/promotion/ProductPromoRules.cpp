/*
 * Works out whether a promotion may show, from the date, the platform, the region or the installed
 * apps. MakeProductPromoRule turns one configuration entry into a rule; evaluating that rule
 * stores the answer in m_IsAllowed, and IsAllowed only reads it back. The answer is a snapshot:
 * false until the first evaluation, and blind to later changes until the rule is evaluated again.
 * Clock and region are read through process-wide hooks, so setting one affects every rule of that
 * kind.
 */
#include "app/promotion/ProductPromoRules.h"

#include "app/bindings/DeviceInfo/DeviceUtil.h"

#include "screens/apps/StoreBundlesAppUtil.h"
#include "screens/core/IStoreModel.h"
#include "screens/core/StorePrefs.h"
#include "screens/core/StoreServices.h"

#include "framework/core/Platform/PlatformUtil.h"
#include "framework/core/Utils/Dates/DateTime.h"
#include "framework/core/Utils/Dates/DateTimeUtil.h"

#include "engine/io/ProcessState.h"

#include <nlohmann/json.hpp>

namespace VumoProductPromo {

namespace {
// Registered during static initialisation. The callback empties both hooks, which puts the rules
// back on the device's own clock and region.
const bool kRuleClocksReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "app: promotion rule clocks", [] {
        DateReachedProductPromoRule::NowTicksFunc() = nullptr;
        RegionRestrictedProductPromoRule::RegionFunc() = nullptr;
    });
} // namespace

// Made on the first call, so other static initialisers can reach the hook in any order, and never
// deleted, so it stays valid while the process shuts down. Callers assign through the reference;
// an empty function means the real clock.
std::function<long long()>& DateReachedProductPromoRule::NowTicksFunc() {
    static auto* func = new std::function<long long()>();
    return *func;
}

long long DateReachedProductPromoRule::StartDateTicks() const {
    VumoUtils::DateTime date;
    // MaxTicks makes the comparison in EvaluateNow fail for any ordinary time, so a missing or
    // misspelt date holds the promotion back instead of starting it early.
    if (m_StartDate.empty() || !VumoUtils::DateTimeUtil::TryParse(m_StartDate, date))
        return VumoUtils::DateTime::MaxTicks;
    return date.Ticks();
}

void DateReachedProductPromoRule::EvaluateNow() {
    m_IsAllowed = false;
    const long long now = NowTicksFunc() ? NowTicksFunc()() : VumoUtils::DateTime::Now().Ticks();
    // The start itself counts: with a start at tick 1000, 999 gives false and 1000 gives true.
    m_IsAllowed = now >= StartDateTicks();
}

engine::Routine DateReachedProductPromoRule::Evaluate() {
    EvaluateNow();
    co_await engine::NextFrame();
}

void PlatformProductPromoRule::EvaluateNow() {
    m_IsAllowed = false;
    // An empty list leaves the answer at false.
    for (auto platform : m_AvailablePlatforms)
        if (platform == VumoPlatform::PlatformUtil::ActivePlatform()) m_IsAllowed = true;
}

engine::Routine PlatformProductPromoRule::Evaluate() {
    EvaluateNow();
    co_await engine::NextFrame();
}

std::function<std::string()>& RegionRestrictedProductPromoRule::RegionFunc() {
    static auto* func = new std::function<std::string()>();
    return *func;
}

// Replaces the earlier codes and trims nothing. "US\nDE\n" gives US, DE and an empty code; an
// empty text still gives one empty code, so the list is never empty after this call.
void RegionRestrictedProductPromoRule::SetRawRegionalCodes(const std::string& raw) {
    m_RegionCodes.clear();
    std::size_t start = 0;
    for (;;) {
        auto end = raw.find('\n', start);
        m_RegionCodes.push_back(raw.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

void RegionRestrictedProductPromoRule::EvaluateNow() {
    // Without this check an empty black list would allow every region.
    if (m_RegionCodes.empty()) {
        m_IsAllowed = false;
        return;
    }
    const std::string region = RegionFunc() ? RegionFunc()() : VumoDeviceInfo::DeviceUtil::Region();
    bool listed = false;
    for (const auto& code : m_RegionCodes) listed = listed || code == region;
    // With the codes US and DE, region DE is allowed by the white list and refused by the black
    // list; region FR is the other way round.
    m_IsAllowed = m_RegionMode == RegionMode::WhiteListed ? listed : !listed;
}

engine::Routine RegionRestrictedProductPromoRule::Evaluate() {
    EvaluateNow();
    if (m_RegionCodes.empty()) co_await engine::NextFrame();
}

void AreAllAvailableAppsInstalledRule::EvaluateNow() {
    // Before any answer has been worked out this leaves false, inverted or not.
    if (!VumoStore::StoreServices::Get<VumoStore::IStoreModel>()) return;
    const auto installed = VumoStore::StoreBundlesAppUtil::GetInstalledExternalApps().size();
    std::size_t available = 0;
    if (auto prefs = VumoStore::StorePrefs::Instance())
        for (const auto& app : prefs->BundlesAppsPrefs().BundlesAppPrefsList())
            if (app.DoesSupportCurrentPlatform()) ++available;
    // Compares counts, not names: 4 installed of 5 available gives false, or true when inverted.
    const bool all = installed == available;
    m_IsAllowed = m_IsInverted ? !all : all;
}

engine::Routine AreAllAvailableAppsInstalledRule::Evaluate() {
    EvaluateNow();
    co_return;
}

engine::Routine OnlineOnlyProductPromoRule::Evaluate() {
    // Not settled what "online" should test: the rule answers not allowed rather than failing.
    m_IsAllowed = false;
    // EvaluateNow is empty for this rule, so the answer is set in the routine itself.
    co_return;
}

std::shared_ptr<IProductPromoRule> MakeProductPromoRule(const nlohmann::json& entry) {
    if (!entry.is_object()) return nullptr;
    const std::string kind = entry.value("$rule", std::string());
    if (kind == "DateReached") {
        auto rule = std::make_shared<DateReachedProductPromoRule>();
        rule->m_StartDate = entry.value("m_StartDate", std::string());
        return rule;
    }
    if (kind == "Platform") {
        auto rule = std::make_shared<PlatformProductPromoRule>();
        // Names that are not strings or not known platforms are dropped and the rest kept. If none
        // remain, the rule still exists but never allows.
        if (auto it = entry.find("m_AvailablePlatforms"); it != entry.end() && it->is_array())
            for (const auto& name : *it) {
                VumoPlatform::Platform platform;
                if (name.is_string() && VumoPlatform::TryParsePlatform(name.get<std::string>(), platform))
                    rule->m_AvailablePlatforms.push_back(platform);
            }
        return rule;
    }
    if (kind == "RegionRestricted") {
        auto rule = std::make_shared<RegionRestrictedProductPromoRule>();
        // Any value but the exact "BlackListed", a missing one included, selects the white list.
        rule->m_RegionMode = entry.value("m_RegionMode", std::string()) == "BlackListed"
                                 ? RegionRestrictedProductPromoRule::RegionMode::BlackListed
                                 : RegionRestrictedProductPromoRule::RegionMode::WhiteListed;
        if (auto it = entry.find("m_RawRegionalCodes"); it != entry.end() && it->is_string())
            rule->SetRawRegionalCodes(it->get<std::string>());
        return rule;
    }
    if (kind == "AreAllAvailableAppsInstalled") {
        auto rule = std::make_shared<AreAllAvailableAppsInstalledRule>();
        rule->m_IsInverted = entry.value("m_IsInverted", false);
        return rule;
    }
    if (kind == "OnlineOnly") return std::make_shared<OnlineOnlyProductPromoRule>();
    return nullptr;
}

} // namespace VumoProductPromo
