#pragma once

#include "core/extensions/TransformExtensions.h"
#include "engine/widgets/Image.h"

namespace Velmor::Component {

/// Waits `time`, shows its sprites on the image of the child "Animation", one in each frame, and begins again.
class UIFrameAnimation : public Engine::Component {
public:
    template <class T>
    static T* Get(const Engine::SceneObject* go, std::string_view subnode) {
        return Extensions::TransformExtensions::GetChild<T>(go, subnode);
    }

    float time = 0.1f;
    bool loop = true;  ///< It loops either way.
    std::vector<Engine::Ref<Engine::Sprite>> sprites;

private:
    void OnCreate() override { image = Get<Engine::Image>(&GetObject(), "Animation"); }
    void OnFrame() override;

    std::size_t index = 0;
    float frameTime = 0;
    Engine::Ref<Engine::Image> image;
};

}  // namespace Velmor::Component
