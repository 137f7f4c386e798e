// The editor's catalogue rows are the friend characters' shared rows
// (framework/presentation/Characters/CatalogueRow.h): the names the editor's code uses for them.
#pragma once

#include "framework/presentation/Characters/CatalogueRow.h"

namespace Dolbo {

using VumoCharacters::Animations3DClass;
using VumoCharacters::Animations3DRow;
using VumoCharacters::Animations3DSet;
using VumoCharacters::AudioClipList;
using VumoCharacters::Expressions;
using VumoCharacters::PrintTo;
using VumoCharacters::ToString;

} // namespace Dolbo
