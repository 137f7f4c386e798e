// VumoStore::SubmoduleInfo: registered so the submodule map can name it.
#include "screens/core/SubmoduleInfo.h"

#include "engine/core/TypeOf.h"

namespace VumoStore {
namespace {
const bool kRegistered = (engine::TypeRegistry::Register<SubmoduleInfo>(), true);
} // namespace
} // namespace VumoStore
