// Reads the fridge's rows from the restaurant's built data (Data/FridgeRows.json): the drum's rows
// for the usual kitchen and for a vegan kitchen, top row first, each row a height (in steps of 30
// degrees of the drum) and the foods of its boxes, left to right.
//
// {"rows": [{"height": 1..6, "boxes": [{"food": "TUNA", "models": 1..6}, ...]}, ...],
//  "veganRows": [...]}
//
// A damaged file is refused whole with the reason: a food type that is not known or is trash, a
// height or model count out of range, too many rows or boxes, or an empty list of rows.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/Food.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Maroki {

struct FridgeBoxData {
    FoodType food = FoodType::None;
    int models = 3;
};

struct FridgeRowData {
    float height = 2.0f;
    std::vector<FridgeBoxData> boxes;
};

struct FridgeRowSet {
    std::vector<FridgeRowData> rows;
    std::vector<FridgeRowData> veganRows;
};

inline constexpr int kMaxFridgeRows = 24;
inline constexpr int kMaxFridgeBoxesPerRow = 6;
inline constexpr int kMaxFridgeBoxModels = 6;

// The rows, or none with `error` saying what is wrong.
GAMES_SUSHI_API std::unique_ptr<FridgeRowSet> ReadFridgeRows(std::string_view text, std::string& error);

// The kitchen's first rows (the same as the built ones), for when the built ones are missing.
GAMES_SUSHI_API FridgeRowSet DefaultFridgeRows();

// The built rows of the restaurant; the first rows (logged) when they are missing or damaged.
GAMES_SUSHI_API std::unique_ptr<FridgeRowSet> LoadFridgeRows();

} // namespace Maroki
