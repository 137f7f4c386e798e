// The plant lab's recyclable objects and their pools, on the shared kit's one core
// (games/kit/behaviour/Reusable.h, games/kit/behaviour/ReusePool.h): a pooled object is retained by whoever holds it,
// and its pool takes it back, a few at a time, at a later acquisition once nobody does.
#pragma once

#include "games/kit/behaviour/Reusable.h"
#include "games/kit/behaviour/ReusePool.h"

namespace Gruvio {

using GamesKit::CircularReusePool;
using GamesKit::InitReusableDelegate;
using GamesKit::IReusable;
using GamesKit::IReusePool;
using GamesKit::RetainCount;
using GamesKit::Reusable;
using GamesKit::ReusePool;

} // namespace Gruvio
