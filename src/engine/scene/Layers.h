#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

class ContentNode;

/// The names of the 32 layers. At first only 0 ("Default"), 2 ("Ignore Raycast") and 5 ("UI") have one; the
/// package's settings give the rest. A mask is an `int` with one bit for each layer.
namespace Layers {

inline constexpr int count = 32;
inline constexpr int everything = -1;
inline constexpr int ignoreRaycast = 2;
inline constexpr int ui = 5;

/// -1 for an unknown name.
int Find(std::string_view name);

/// Empty for a layer that has none, or is none.
std::string NameOf(int layer);
void SetName(int layer, std::string_view name);

/// 0 for what is no layer.
constexpr int MaskOf(int layer) { return layer >= 0 && layer < count ? static_cast<int>(1u << layer) : 0; }
int MaskOf(std::initializer_list<std::string_view> names);

/// From a layer's name or number in content.
int Load(const ContentNode& node);

}  // namespace Layers
}  // namespace Engine
