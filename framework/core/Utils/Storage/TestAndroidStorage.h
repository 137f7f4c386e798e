// TestAndroidStorage: a component for checking the shared key-value store by hand on a device.
// When it starts it logs whether the storage permissions were asked and, when the backup is in
// use, whether the values written by its previous run read back; then it writes them again.
#pragma once

#include "framework/core/Export.h"

#include "engine/core/Component.h"

namespace VumoUtils {

class FRAMEWORK_CORE_API TestAndroidStorage : public engine::Component {
public:
    void Start() override;
};

} // namespace VumoUtils
