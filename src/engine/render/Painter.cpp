/*
 * Keeps the one painter in use, and falls back to a lasting one that draws nothing.
 */
#include "engine/render/Painter.h"

#include "engine/base/Lasting.h"

namespace Engine {
namespace {

Painter* installed = nullptr;

}  // namespace

Painter& Painter::Current() { return installed ? *installed : Lasting<Painter>(); }

void Painter::Install(Painter* painter) { installed = painter; }

}  // namespace Engine
