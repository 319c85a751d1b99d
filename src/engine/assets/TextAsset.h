#pragma once

#include "engine/types/Object.h"

namespace Engine {

/// The bytes of a file that is no other kind of asset.
class TextAsset : public Object {
public:
    std::string bytes;
};

}  // namespace Engine
