// Putting a sprite from the server on a widget.

#include "content/dynamic/AssetMgr.h"
#include "engine/toolkit/Loader.h"
#include "engine/widgets/Image.h"

using namespace Engine;

namespace {

// A widget image takes the sprite itself, while the toolkit's two kinds take only its texture. A
// target of another kind stays as it was.
void SetSprite(const AnyValue& target, const LoaderBytesVO& job) {
    Sprite* sprite = job.data.As<Sprite>();
    if (!sprite) return Log::Error(job.resName + "_不是Sprite类型_" + job.data.ToString());
    if (auto* image = target.As<Image>()) image->SetOverrideSprite(sprite);
    if (auto* loader = target.As<Toolkit::Loader>()) loader->SetTexture(sprite->texture);
    if (auto* picture = target.As<Toolkit::Picture>()) picture->SetTexture(sprite->texture);
}

}  // namespace

void AssetMgr::LoadAndSetSprite(const std::string& path, AnyValue target) {
    // Not the job's target: that is the first asker's.
    const auto loaded = [target](Job job) {
        // An exception from the widget is logged here and does not reach the loader that runs this
        // callback.
        try {
            if (target && job->data) SetSprite(target, *job);
        } catch (const std::exception& error) {
            Log::Error("{}_{}", error.what(), job->resName);
        }
    };
    // No error action is given, so a failed load leaves the widget unchanged.
    Load(path, &TypeOf<Sprite>(), loaded, target);
}
