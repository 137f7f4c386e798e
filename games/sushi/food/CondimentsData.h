// The condiments the tray offers, as the built data (Data/Condiments.json) gives them:
//   {"condiments": [{"type": "Salt", "modelName": "CondimentSalt", "color": [r, g, b, a] (0..1),
//     "emitCount" 1..200, "emitSpeed" 0..10, "emitRadius" 0..1, "gravityFactor" -10..10,
//     "splatFood": bool, "foodAffectances": [{"foodEffect": "Salt", "amount" -20..20}]}]}
// At most 16 condiments, each type once, None not among them. A damaged file is refused whole with
// the reason, and the tray then offers its built-in set.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/Food.h"

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Maroki {

struct GAMES_SUSHI_API CondimentSettings {
    Condiment::CondimentType type = Condiment::CondimentType::None;
    std::string modelName;
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float emitCount = 12.0f;
    float emitSpeed = 1.0f;
    float emitRadius = 0.05f;
    float gravityFactor = 1.0f;
    bool splatFood = true;
    std::vector<FoodAffectance> foodAffectances;

    // The food-side record of it: type, tastes, and the tint in its colour.
    Condiment ToCondiment() const;
};

GAMES_SUSHI_API const char* ToString(Condiment::CondimentType type);
GAMES_SUSHI_API bool CondimentTypeOfName(std::string_view name, Condiment::CondimentType& out);

// The list, or none with `error` saying what is wrong.
GAMES_SUSHI_API std::optional<std::vector<CondimentSettings>> ReadCondiments(std::string_view text, std::string& error);
// The set the tray offers without the data: salt, pepper, soy sauce, wasabi, ketchup, lemon and
// sprinkles.
GAMES_SUSHI_API std::vector<CondimentSettings> BuiltInCondiments();
// The built data, else (logged) the built-in set.
GAMES_SUSHI_API std::vector<CondimentSettings> LoadCondiments();

} // namespace Maroki
