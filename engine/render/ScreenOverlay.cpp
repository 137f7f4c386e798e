// ScreenOverlay: the drawers' list and change reports, kept by the render loop.
#include "engine/render/ScreenOverlay.h"

#include "engine/render/internal/RenderLoop.h"

namespace engine {

using render_internal::RenderLoop;

int ScreenOverlay::Add(std::function<void()> draw) { return RenderLoop::AddOverlay(std::move(draw)); }
void ScreenOverlay::Remove(int id) { RenderLoop::RemoveOverlay(id); }
void ScreenOverlay::Invalidate(const RectInt& pixels) { RenderLoop::Invalidate(pixels); }
void ScreenOverlay::InvalidateAll() { RenderLoop::InvalidateAll(); }

} // namespace engine
