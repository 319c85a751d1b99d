#pragma once

#include <string>

#include "engine/math/Vector.h"

namespace Engine::Toolkit {

/// The toolkit's global options.
struct Options {
    /// The stage is scaled so that this much just fits on the screen, and is larger along the other axis.
    static inline Vec2 designSize{1080, 1920};

    /// Outlines are drawn in eight directions in place of four.
    static inline bool enhancedTextOutline = false;

    /// The registered font of the texts, made from now on, that name none.
    static inline std::string defaultFont;

    /// The URL of the component that a modal wait shows.
    static inline std::string globalModalWaiting;
};

}  // namespace Engine::Toolkit
