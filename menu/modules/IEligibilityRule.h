// IEligibilityRule: one yes-or-no question, answered anew each time it is asked (the module
// library shows a menu entry only while its rule holds).
#pragma once

namespace PipkinBundle::Menu::EligibilityRules {

class IEligibilityRule {
public:
    virtual ~IEligibilityRule() = default;
    virtual bool IsEligible() const = 0;
};

} // namespace PipkinBundle::Menu::EligibilityRules
