// The workshop's colour table: 32 warm, bright block colours in the colour wheel's order (round
// the hues from red, then the soft and earthy ones), then 9 meadow greens for the ground.
#include "games/inventions/voxels/ColorSettings.h"

namespace Tinkra::Scripts::Map {

namespace {

engine::Color Hex(uint32_t rgb) {
    return engine::Color(((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f);
}

} // namespace

const std::vector<engine::Color>& ColorSettings::DefaultColors() {
    static const std::vector<engine::Color> colors = [] {
        const uint32_t table[] = {// the wheel's outer ring: round the hues
                                  0xE8483B, 0xF2683A, 0xF7893B, 0xFBA93F, 0xFDC54A, 0xFDDD5C, 0xD9DA4E, 0xA9CF4B,
                                  0x79C25A, 0x4FB06B, 0x3BA48A, 0x3A9FAE, 0x4A93D1, 0x5B7FD6, 0x7A6BCF, 0x9A5FC4,
                                  // the inner ring: pinks, soft pastels, earth and the light and dark ones
                                  0xC457A9, 0xE2609A, 0xF58BA8, 0xF9B7B0, 0xFCE3B4, 0xC9E7A7, 0xA8DDD6, 0xA9C6EE,
                                  0xCDB6EA, 0xB5834F, 0x8C5A3C, 0x6B4A3A, 0xFFF6E6, 0xC9BFB3, 0x7E7A85, 0x3E3A4A,
                                  // the ground: meadow greens
                                  0x8CC65A, 0x86C056, 0x92CA60, 0x7FBA52, 0x98CE66, 0x88C35C, 0x7BB54F, 0x94C862,
                                  0x8ABF58};
        std::vector<engine::Color> out;
        for (uint32_t rgb : table) out.push_back(Hex(rgb));
        return out;
    }();
    return colors;
}

ColorSettings::ColorSettings() : blockColors(DefaultColors()) {}

} // namespace Tinkra::Scripts::Map
