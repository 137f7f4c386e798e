// SubmoduleInfo: the description of one framework module or one game (every game's content
// description derives from it). Its name and folder come from the submodule map, looked up by the
// object's own run-time type.
#pragma once

#include "framework/core/Export.h"

#include "engine/core/ScriptableObject.h"

#include <string>

namespace VumoCore::Submodules {

class FRAMEWORK_CORE_API SubmoduleInfo : public engine::ScriptableObject {
public:
    ~SubmoduleInfo() override = 0;
    std::string SubmoduleName() const;
    std::string SubmodulePath() const;
};

} // namespace VumoCore::Submodules
