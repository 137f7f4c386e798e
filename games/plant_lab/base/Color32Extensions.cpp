// Colour text (Color32Extensions.h).
#include "games/plant_lab/base/Color32Extensions.h"

namespace Gruvio {

// Splits each channel into its high and low four bits, one hex digit each: 200 becomes "C8".
std::string Color32Extensions::ToHexString(const engine::Color32& c) {
    static const char kHexDigits[] = "0123456789ABCDEF";
    std::string out = "#";
    for (uint8_t v : {c.r, c.g, c.b}) {
        out += kHexDigits[v >> 4];
        out += kHexDigits[v & 15];
    }
    return out;
}

} // namespace Gruvio
