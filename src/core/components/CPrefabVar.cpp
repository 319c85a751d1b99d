/*
 * Answers both lookups from one table that pairs a variable type with its value field.
 */
#include "core/components/CPrefabVar.h"

namespace Velmor::Component {
namespace {

// A type without a row here has no name in GetVarNameByType. The order is not that of the enum, as
// Text precedes Image, so a position in GetVarTypes is no type number.
constexpr std::pair<VarType, const char*> varKeys[] = {
    {VarType::SceneObject, "objValue"},
    {VarType::TransformNode, "tranValue"},
    {VarType::Text, "txtValue"},
    {VarType::Image, "imgValue"},
    {VarType::Button, "btnValue"},
    {VarType::TextInput, "inputValue"},
    {VarType::Toggle, "toggleValue"},
    {VarType::Slider, "sliderValue"},
    {VarType::CMultiProgressBar, "multiProgreValue"},
};

}  // namespace

std::vector<std::string> CPrefabVar::GetVarTypes() const {
    std::vector<std::string> names;
    for (const auto& [type, name] : varKeys) names.emplace_back(name);
    return names;
}

std::optional<std::string> CPrefabVar::GetVarNameByType(int type) const {
    for (const auto& [known, name] : varKeys)
        if (static_cast<int>(known) == type) return name;
    return std::nullopt;
}

}  // namespace Velmor::Component
