#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Image;
class InputField;
class Slider;
class TextLabel;
class Toggle;
}  // namespace Engine

namespace Velmor::Component {

class CMultiProgressBar;

enum class VarType : std::uint8_t {
    SceneObject,
    TransformNode,
    Image,
    Text,
    Button,
    TextInput,
    Toggle,
    Slider,
    CMultiProgressBar
};

/// One named part of a template. Only the field that `type` names is meant to be set.
struct VarData {
    std::optional<std::string> name;
    VarType type = VarType::SceneObject;
    VarType lastType = VarType::SceneObject;
    Engine::Ref<Engine::SceneObject> objValue;
    Engine::Ref<Engine::Transform> tranValue;
    Engine::Ref<Engine::Image> imgValue;
    Engine::Ref<Engine::TextLabel> txtValue;
    Engine::Ref<Engine::Button> btnValue;
    Engine::Ref<Engine::InputField> inputValue;
    Engine::Ref<Engine::Toggle> toggleValue;
    Engine::Ref<Engine::Slider> sliderValue;
    Engine::Ref<CMultiProgressBar> multiProgreValue;
};

/// Lets the scripts reach the parts of a template by name.
class CPrefabVar : public Engine::Component {
public:
    /// The names of the value fields of `VarData`.
    std::vector<std::string> GetVarTypes() const;

    /// None for a number that is no `VarType`.
    std::optional<std::string> GetVarNameByType(int type) const;

    std::vector<std::shared_ptr<VarData>> GetVarArray() const { return varData; }

    std::vector<std::shared_ptr<VarData>> varData;
};

}  // namespace Velmor::Component
