/*
 * Encodes the splash image named in the settings as a JPEG for the server, or does nothing when
 * none is named.
 */
#include "content/update/ContentFiles.h"
#include "core/config/AppConst.h"
#include "engine/assets/Texture.h"
#include "pack/Steps.h"

namespace Pack {

using namespace Engine;

void PackSplash(Job& job) {
    constexpr int quality = 95;  // The player encodes it once more.
    const std::string& path = job.settings.splash;
    if (path.empty()) return;

    // A missing file and one without a texture both give an empty list, and so the same error.
    const auto images = job.sources.Has(path) ? job.sources.LoadAll(path, TypeOf<Texture>()) : std::vector<Object*>();
    if (images.empty()) throw Error("pack.json: the splash \"{}\" is no image", path);
    job.server[AppConst::ResUrlPath.substr(1) + ContentFiles::splash] =
        static_cast<Texture*>(images.front())->EncodeJpeg(quality);
}

}  // namespace Pack
