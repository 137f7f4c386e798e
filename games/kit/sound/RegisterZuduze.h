// The shared touch and audio library's component types, findable by name: by their own full names
// (the kit's front doors register them so) and, for a game that names the library as its own,
// also under that game's namespace ("Feldra.External.Zuduze.DedozaZazad").
#pragma once

#include "games/kit/sound/Export.h"

#include <string_view>

namespace GamesKit::Zuduze {

GAMES_KIT_SOUND_API void RegisterZuduzeTypes(std::string_view aliasNamespace = {});

} // namespace GamesKit::Zuduze
