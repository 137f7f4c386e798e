// StoreContext: the two log contexts of the screen layer. Each is the context object of a
// developer-console message group ("VumoStore", "VumoStoreAnalytics", order 0), so the console
// groups the layer's lines; both objects are kept across scene loads.
#pragma once

#include "screens/Export.h"

#include "engine/core/GameObject.h"

#include <string_view>

namespace VumoStore {

class SCREENS_API StoreContext {
public:
    static engine::Ref<engine::GameObject> Store();
    static engine::Ref<engine::GameObject> Analytics();
    // Run once after the first scene has loaded: makes both contexts (Analytics first).
    static void Init();

    // Log lines of the screen layer, with the Store context.
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
};

} // namespace VumoStore
