// AppsFlyerCoroutineRunner: the persistent object "AppsFlyerCoroutineRunner" on which the
// attribution stand-in's delays run.
#pragma once

#include "engine/core/Component.h"

#include <functional>

namespace VumoAppsFlyerBinding {

class AppsFlyerCoroutineRunner : public engine::Component {
public:
    static engine::Ref<AppsFlyerCoroutineRunner> Instance();
    // Calls action after `seconds` of real time (while the runner lives).
    void DelayForSeconds(float seconds, std::function<void()> action);
    void Delay(std::function<void()> action) { DelayForSeconds(0.1f, std::move(action)); }
    void OnDestroy() override;
};

} // namespace VumoAppsFlyerBinding
