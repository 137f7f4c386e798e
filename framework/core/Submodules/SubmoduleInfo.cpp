// SubmoduleInfo: name and folder of the object's own run-time type, from the submodule map.
#include "framework/core/Submodules/SubmoduleInfo.h"

#include "framework/core/Submodules/SubmoduleMap.h"

namespace VumoCore::Submodules {

SubmoduleInfo::~SubmoduleInfo() = default;

std::string SubmoduleInfo::SubmoduleName() const { return SubmoduleMap::GetSubmoduleName(TypeName()); }

std::string SubmoduleInfo::SubmodulePath() const { return SubmoduleMap::GetSubmodulePath(TypeName()); }

} // namespace VumoCore::Submodules
