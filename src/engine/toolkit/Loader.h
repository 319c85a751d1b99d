#pragma once

#include "engine/toolkit/Picture.h"

namespace Engine::Toolkit {

/// A place for a picture that is chosen while the game runs. It keeps the picture's proportions.
class Loader : public Element {
public:
    /// "ui://Package/name" for one of a package's images, or the path of a built-in sprite. For what names neither it
    /// shows nothing.
    const std::string& GetUrl() const { return url; }
    void SetUrl(std::string_view value);

    Picture& GetPicture() const { return *picture; }
    void SetTexture(Ref<Texture> texture);

private:
    void OnAttach() override;

    std::string url;
    Ref<Picture> picture;
};

}  // namespace Engine::Toolkit
