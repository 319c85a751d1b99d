#pragma once

#include "engine/widgets/Button.h"

namespace Velmor::Component {

enum class SoundType { None, Button };

/// A button that plays the click sound, whatever `btnSoundType` says.
class CButton : public Engine::Button {
public:
    SoundType btnSoundType = SoundType::None;

private:
    void OnCreate() override;
    void OnDestroy() override { onClick.Remove(sound); }

    Engine::Action sound;
};

}  // namespace Velmor::Component
