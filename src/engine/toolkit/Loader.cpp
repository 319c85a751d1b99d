/*
 * Shows a picture chosen by url or given as a texture, on a part that fills the element. A url
 * with the package scheme is looked up in the packages, any other among the resources.
 */
#include "engine/toolkit/Loader.h"

#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/toolkit/UiPackage.h"

namespace Engine::Toolkit {

void Loader::OnAttach() {
    Element::OnAttach();
    picture = AddPart("Picture").AddComponent<Picture>();
    picture->SetStretch({1, 1});
    picture->GetGraphic().SetPreserveAspect(true);
}

void Loader::SetUrl(std::string_view value) {
    url = value;
    if (url.empty()) return picture->SetSprite(nullptr);
    picture->SetSprite(url.starts_with(UiPackage::scheme) ? UiPackage::FindImage(url) : Resources::Load<Sprite>(url));
}

void Loader::SetTexture(Ref<Texture> texture) {
    // Otherwise GetUrl would still name the picture that the texture replaces.
    url.clear();
    picture->SetTexture(texture);
}

}  // namespace Engine::Toolkit
