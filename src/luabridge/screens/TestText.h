#pragma once

#include "engine/scene/Component.h"

/// A developer's aid: logs the preferred size of two texts in the label on its object.
class TestText : public Engine::Component {
private:
    void OnStart() override;
};
