/*
 * Registers two image components with the type describer, one with three authored fields, the
 * other with a field and its callable methods.
 */
#include "engine/types/Describer.h"
#include "luabridge/images/HeadIcon.h"

using namespace Engine;

void DescribeImageTypes(Types& types) {
    // The strings are separate from the members they name, so renaming a member in C++ leaves the
    // registered name, `segements` for instance, as it was.
    types.Component<RawCircleImage, Image>("RawCircleImage")
        .Unlisted()
        .Field<&RawCircleImage::segements>("segements", Authored)
        .Field<&RawCircleImage::showPercent>("showPercent", Authored)
        .Field<&RawCircleImage::accurateRaycast>("accurateRaycast", Authored);

    types.Component<HeadIcon>("HeadIcon")
        .Field<&HeadIcon::obj>("obj")
        .Method<&HeadIcon::SetHeadIconUrl>("SetHeadIconUrl")
        .Method<&HeadIcon::SetAssignHeadIconUrl>("SetAssignHeadIconUrl")
        .Method<&HeadIcon::SetCirCleImageNetResource>("SetCirCleImageNetResource")
        .Method<&HeadIcon::StartDownCircleSprite>("StartDownCircleSprite")
        .Method<&HeadIcon::DownCircleSprite>("DownCircleSprite")
        .Method<&HeadIcon::GetResouceImage>("GetResouceImage")
        .Method<&HeadIcon::GetTexture>("GetTexture");
}
