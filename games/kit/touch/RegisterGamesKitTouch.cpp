// The shared kit's touch library: what it adds to the program is the touch dispatcher's and the
// collider button's component types by name.
#include "games/kit/touch/RegisterGamesKitTouch.h"

#include "games/kit/touch/DedozaZazad.h"
#include "games/kit/touch/STColliderButton.h"

#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

void RegisterGamesKitTouch() {
    static const bool once = [] {
        engine::TypeRegistry::Register<GamesKit::Zuduze::DedozaZazad>();
        engine::TypeRegistry::Register<GamesKit::Zuduze::STColliderButton>();
        return true;
    }();
    (void)once;
}
