// The interface floor's type registrations.
#include "games/sushi/interface/RegisterInterface.h"

#include "games/sushi/interface/AudioHubs.h"
#include "games/sushi/interface/MusicPlayer.h"
#include "games/sushi/interface/Radio.h"

#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

namespace Maroki {

void RegisterInterface() {
    engine::TypeRegistry::Register<AudioHubRestaurant>();
    engine::TypeRegistry::Register<AudioHubFood>();
    engine::TypeRegistry::Register<AudioHubStartScene>();
    engine::TypeRegistry::Register<MusicPlayer>();
    engine::TypeRegistry::Register<RadioGUI>();
}

} // namespace Maroki
