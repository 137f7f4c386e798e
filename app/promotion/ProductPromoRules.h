// The eligibility rules of a promotion. A rule answers IsAllowed after an evaluation, either at
// once (EvaluateNow) or as a routine (Evaluate); nothing is kept between runs of the app.
//   DateReachedProductPromoRule            from a local date and time on (an unreadable date never)
//   PlatformProductPromoRule               on the listed distribution platforms
//   RegionRestrictedProductPromoRule       only the listed regions, or all but them (exact codes;
//                                          an empty list never allows)
//   AreAllAvailableAppsInstalledRule       every family app available here is installed (or,
//                                          inverted, one is missing); keeps its last answer until
//                                          the store model exists
//   OnlineOnlyProductPromoRule             never allows; its routine ends at once instead of failing
// Rules are read from a promotion's configuration: {"$rule": "<kind>", ...fields}.
#pragma once

#include "app/Export.h"

#include "framework/core/Platform/Platform.h"

#include "engine/core/Routine.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VumoProductPromo {

class APP_API IProductPromoRule {
public:
    virtual ~IProductPromoRule() = default;
    virtual bool IsAllowed() const = 0;
    virtual engine::Routine Evaluate() = 0;
    virtual void EvaluateNow() = 0;
};

class APP_API ProductPromoRuleBase : public IProductPromoRule {
public:
    bool IsAllowed() const override { return m_IsAllowed; }

protected:
    bool m_IsAllowed = false;
};

class APP_API DateReachedProductPromoRule : public ProductPromoRuleBase {
public:
    std::string m_StartDate;
    // Ticks of the parsed start date; the largest date when it does not parse.
    long long StartDateTicks() const;
    engine::Routine Evaluate() override;
    void EvaluateNow() override;
    // The device's local time; tests replace it.
    static std::function<long long()>& NowTicksFunc();
};

class APP_API PlatformProductPromoRule : public ProductPromoRuleBase {
public:
    std::vector<VumoPlatform::Platform> m_AvailablePlatforms;
    engine::Routine Evaluate() override;
    void EvaluateNow() override;
};

class APP_API RegionRestrictedProductPromoRule : public ProductPromoRuleBase {
public:
    enum class RegionMode { WhiteListed = 0, BlackListed = 1 };
    RegionMode m_RegionMode = RegionMode::WhiteListed;
    std::vector<std::string> m_RegionCodes;
    // Authoring: one code per line, empty lines kept.
    void SetRawRegionalCodes(const std::string& raw);
    engine::Routine Evaluate() override;
    void EvaluateNow() override;
    // The device's country code; tests replace it.
    static std::function<std::string()>& RegionFunc();
};

class APP_API AreAllAvailableAppsInstalledRule : public ProductPromoRuleBase {
public:
    bool m_IsInverted = false;
    engine::Routine Evaluate() override;
    void EvaluateNow() override;
};

class APP_API OnlineOnlyProductPromoRule : public ProductPromoRuleBase {
public:
    engine::Routine Evaluate() override;
    void EvaluateNow() override {}
};

// A rule from its configuration entry; null (skipped by the checks) for anything else.
std::shared_ptr<IProductPromoRule> MakeProductPromoRule(const nlohmann::json& entry);

} // namespace VumoProductPromo
