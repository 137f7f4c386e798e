// The kitchen's tools, each a scene loaded over the kitchen. The numbers are part of the contract:
// the tool buttons and the device limits store them.
#pragma once

namespace Brasko {

enum class ToolType {
    CharacterView = 0,
    CuttingBoard = 1,
    Boiler = 2,
    FryingPan = 3,
    Juicer = 4,
    Oven = 5,
    DeepFryer = 6
};

} // namespace Brasko
