// Gradient sampling, rasterisation, rectangle packing and texel encodings.
#include "vector/Gradients.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "vector/internal/MathUtil.h"

namespace VumoVectorGraphics::VectorUtils {

// Looks for the first stop beyond u and mixes it with the one before, so the stops must be in
// ascending order. With stops at 0, 0.5 and 1, u 0.75 lies halfway between the last two. Positions
// before the first or after the last stop take the colour of that end.
VumoVectorGraphics::Color SampleGradient(const std::vector<GradientStop>& stops, float u) {
    if (stops.empty()) return VumoVectorGraphics::Color::white();
    for (size_t i = 0; i < stops.size(); ++i) {
        if (!(stops[i].StopPercentage > u)) continue;
        if (i == 0) return stops[0].Color;
        const GradientStop& p = stops[i - 1];
        float range = stops[i].StopPercentage - p.StopPercentage;
        // Stops that nearly coincide form a hard edge; the check avoids dividing by their tiny
        // distance.
        if (range > Epsilon) return p.Color + (stops[i].Color - p.Color) * ((u - p.StopPercentage) / range);
        return p.Color;
    }
    return stops.back().Color;
}

// Solves |rayStart + t * rayDir| = 1, which in this form needs a rayDir of length 1. The smaller
// root wins unless it lies behind the start. From (0.5, 0) along (1, 0) the roots are -1.5 and
// 0.5, so the hit is (1, 0).
glm::vec2 RayUnitCircleFirstHit(glm::vec2 rayStart, glm::vec2 rayDir) {
    float a = -internal::Dot(rayStart, rayDir);
    float b = std::sqrt(a * a - internal::SqrMagnitude(rayStart) + 1.0f);
    float t1 = a - b, t2 = a + b;
    float t = std::min(t1, t2);
    if (t < 0.0f) t = std::max(t1, t2);
    return rayStart + rayDir * t;
}

float RadialAddress(glm::vec2 uv, glm::vec2 focus) {
    // Maps the unit square to -1..1 and measures from the focus. For focus (0.5, 0) and uv (0.875,
    // 0.5) p is (0.25, 0), the ray hits (1, 0), and the address is 0.25 / 0.5 = 0.5.
    glm::vec2 p = (uv - glm::vec2(0.5f)) * 2.0f - focus;
    glm::vec2 dir = internal::Normalized(p);
    glm::vec2 hit = RayUnitCircleFirstHit(focus, dir);
    // Both axes give the same ratio, so one with a usable extent is enough; this avoids a division
    // by almost zero on vertical rays.
    if (std::fabs(hit.x - focus.x) > Epsilon) return p.x / (hit.x - focus.x);
    if (std::fabs(hit.y - focus.y) > Epsilon) return p.y / (hit.y - focus.y);
    return 0.0f;
}

std::vector<Color32> RasterizeGradient(const GradientFill& gradient, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    // Transparent black remains for a gradient type that neither branch below handles.
    std::vector<Color32> texels(static_cast<size_t>(width) * height, Color32{0, 0, 0, 0});
    // Dividing by the size less one puts the outer texels exactly on 0 and 1: five texels sample
    // 0, 0.25, 0.5, 0.75 and 1.
    const float wd = static_cast<float>(width - 1), hd = static_cast<float>(height - 1);
    if (gradient.Type() == GradientFillType::Linear) {
        for (int x = 0; x < width; ++x)
            texels[x] = ToColor32(SampleGradient(gradient.Stops(), static_cast<float>(x) / wd));
        // A linear gradient varies along x only, so the first row is sampled once and copied.
        for (int y = 1; y < height; ++y)
            std::copy(texels.begin(), texels.begin() + width, texels.begin() + static_cast<ptrdiff_t>(y) * width);
    } else if (gradient.Type() == GradientFillType::Radial) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // The first row gets v 1, so v falls as the row number grows.
                glm::vec2 uv{static_cast<float>(x) / wd, 1.0f - static_cast<float>(y) / hd};
                texels[static_cast<size_t>(y) * width + x] =
                    ToColor32(SampleGradient(gradient.Stops(), RadialAddress(uv, gradient.RadialFocus())));
            }
    }
    return texels;
}

// Samples the stops along one row whatever the gradient type, so radial gradients yield a plain
// ramp too.
std::vector<Color32> RasterizeGradientStripe(const GradientFill& gradient, int width) {
    std::vector<Color32> texels(std::max(width, 0));
    const float wd = static_cast<float>(width - 1);
    for (int x = 0; x < width; ++x) texels[x] = ToColor32(SampleGradient(gradient.Stops(), static_cast<float>(x) / wd));
    return texels;
}

// Fills columns in input order without sorting. Sizes 100 by 600 and 50 by 600 do not fit one
// column of 1024, so the second goes to (100, 0) and the atlas becomes 150 by 600.
std::vector<PackRectItem> PackRects(const std::vector<FillSize>& fillSizes, glm::vec2& atlasDims) {
    std::vector<PackRectItem> items;
    items.reserve(fillSizes.size());
    float limit = 1024.0f;
    atlasDims = {1024.0f, 1024.0f};
    float colX = 0, y = 0, colWidth = 0, usedWidth = 0, usedHeight = 0;
    std::unordered_map<const IFill*, int> settingOf;
    int nextSetting = 1;
    for (const auto& [fill, size] : fillSizes) {
        if (limit < y + size.y) {
            // A taller item raises the limit for all later columns as well.
            if (limit < size.y) limit = size.y;
            if (y != 0.0f) colX += colWidth; // an empty column is reused
            colWidth = size.x;
            y = 0;
        }
        int setting = 0;
        if (fill) {
            // A repeated fill gets a rectangle each time but keeps its first setting number; 0
            // stands for no fill.
            auto [it, inserted] = settingOf.emplace(fill.get(), nextSetting);
            if (inserted) ++nextSetting;
            setting = it->second;
        }
        items.push_back({{colX, y}, size, false, fill, setting});
        y += size.y;
        usedWidth = std::max(usedWidth, colX + size.x);
        usedHeight = std::max(usedHeight, y);
        colWidth = std::max(colWidth, size.x);
    }
    atlasDims = {usedWidth, usedHeight};
    return items;
}

void BlitRawTexture(const RawTexture& src, RawTexture& dest, int destX, int destY, bool rotate) {
    // A texture whose pixel array is shorter than its stated size is refused rather than overrun.
    auto holds = [](const RawTexture& t) {
        // Widened before multiplying, so that large dimensions do not overflow int.
        return t.Width >= 0 && t.Height >= 0 && t.Rgba.size() >= static_cast<size_t>(t.Width) * t.Height;
    };
    if (!holds(src) || !holds(dest)) return;
    for (int r = 0; r < src.Height; ++r)
        for (int c = 0; c < src.Width; ++c) {
            // Rotation swaps the axes, so the copy is src.Height wide and src.Width tall. At (10,
            // 20), source column 3 of row 1 lands on (11, 23) rotated and (13, 21) otherwise.
            int dx = rotate ? destX + r : destX + c;
            int dy = rotate ? destY + c : destY + r;
            if (dx < 0 || dy < 0 || dx >= dest.Width || dy >= dest.Height) continue;
            dest.Rgba[static_cast<size_t>(dy) * dest.Width + dx] = src.Rgba[static_cast<size_t>(r) * src.Width + c];
        }
}

namespace {
bool InBounds(const RawTexture& t, int x, int y) { return x >= 0 && y >= 0 && x < t.Width && y < t.Height; }
} // namespace

void WriteRawInt2Packed(RawTexture& dest, int v0, int v1, int destX, int destY) {
    if (!InBounds(dest, destX, destY)) return;
    auto low = [](int v) { return static_cast<std::uint8_t>(v & 0xFF); };
    // For example, 1000 is stored as 3 and 235, since 3 * 255 + 235 = 1000.
    dest.Rgba[static_cast<size_t>(destY) * dest.Width + destX] = {low(v0 / 255), low(v0 % 255), low(v1 / 255),
                                                                  low(v1 % 255)};
}

void WriteRawFloat4Packed(RawTexture& dest, float f0, float f1, float f2, float f3, int destX, int destY) {
    if (!InBounds(dest, destX, destY)) return;
    // Adding 0.5 rounds non-negative values to the nearest step, so 0.5 becomes 128. Values above
    // 1 wrap instead of saturating: 1.5 gives 383, stored as 127.
    auto pack = [](float f) { return static_cast<std::uint8_t>(static_cast<int>(f * 255.0f + 0.5f) & 0xFF); };
    dest.Rgba[static_cast<size_t>(destY) * dest.Width + destX] = {pack(f0), pack(f1), pack(f2), pack(f3)};
}

} // namespace VumoVectorGraphics::VectorUtils
