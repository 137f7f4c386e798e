// The plant lab's editions and the scene content that belongs to one of them. The edition is fixed
// when the game is built (AppContentSelector::GetAppContentType); scene components pick or hide
// content by it (AppContentSelector.h).
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Component.h"

namespace Gruvio {

// Editions, usable as bit flags in masks.
enum class AppContentSelectorEnum : int {
    GRUVIO = 1,
    GRUVIO_HALLOWEEN = 2,
    GRUVIO_UPDATE = 4,
};

GAMES_PLANT_LAB_API const char* ToString(AppContentSelectorEnum edition);

// Scene content that belongs to one edition (the lab's music snippets are one kind).
class GAMES_PLANT_LAB_API AppContent : public engine::Component {
public:
    AppContentSelectorEnum contentType = AppContentSelectorEnum::GRUVIO_UPDATE;
};

// Content of an edition with nothing more to it.
class GAMES_PLANT_LAB_API GlobalAppContent : public AppContent {};

} // namespace Gruvio
