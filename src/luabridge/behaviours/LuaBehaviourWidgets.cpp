/*
 * Carries out what scripts ask of single widgets: layout fit, particle speed, skeleton animations
 * and pictures from the net. A picture request starts a routine that waits for the download,
 * checks that the image still exists, shows the decoded texture and hands it to
 * DownloadedPictures. An image waiting for a sprite is transparent meanwhile, and HiddenImages,
 * which the downloads share, keeps the alpha to give back.
 */
#include "engine/base/Lasting.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/CanvasRenderer.h"
#include "engine/widgets/RawImage.h"
#include "engine/widgets/SizeFitter.h"
#include "engine/widgets/SkeletonGraphic.h"
#include "luabridge/behaviours/LuaBehaviour.h"
#include "luabridge/images/DownloadedPictures.h"
#include "luabridge/images/PictureRequest.h"
#include "luabridge/images/RawCircleImage.h"
#include "luabridge/state/LuaManager.h"

using namespace Engine;

namespace Velmor::Behaviour {
namespace {

/// The images that downloads have made invisible, with the alpha that each had before the first of them.
class HiddenImages {
public:
    /// Answers the alpha to give back.
    float Hide(Image& image) {
        const Color color = image.GetColor();
        float alpha = color.a;
        std::erase_if(hidden, [&](const auto& entry) {
            // An image at 0.8 is stored with 0.8 and set to 0. If a second download starts before
            // the first ends, it reads 0 and takes the 0.8 from the entry; otherwise it would
            // later "restore" the image to invisible. An alpha other than 0 was set in the
            // meantime and wins over the stored one.
            if (entry.first == &image && alpha == 0) alpha = entry.second;
            // Entries of destroyed images go in the same pass, since no Reveal will come for them.
            return !entry.first || entry.first == &image;
        });
        hidden.emplace_back(image, alpha);
        image.SetColor(color.WithAlpha(0));
        return alpha;
    }

    void Reveal(Image& image, float alpha) {
        std::erase_if(hidden, [&](const auto& entry) { return entry.first == &image; });
        // The colour is read afresh, so a tint changed during the download survives and only the
        // alpha is replaced.
        image.SetColor(image.GetColor().WithAlpha(alpha));
    }

private:
    std::vector<std::pair<Ref<Image>, float>> hidden;
};

/// The downloaded texture, if there is one. Logs the outcome under the routine's name.
Texture* Report(const PictureRequest& request, std::string_view routine) {
    const auto [texture, error] = request.Decode();
    if (texture) Log::Info("========={}成功=======", routine);
    // A texture that comes with an error counts as a failure, and the caller gets null. With
    // neither, the result is null too, and nothing is logged.
    if (error.empty()) return texture;
    Log::Info("========={}失败=======", routine);
    Log::Info(error);
    return nullptr;
}

}  // namespace

void LuaBehaviour::ChangeContentSizeFitterHorizontalFit(SizeFitter* contentSizeFitter, int type) {
    if (contentSizeFitter) contentSizeFitter->SetHorizontalFit(FitMode{type});
}

void LuaBehaviour::ChangeContentSizeFitterVerticalFit(SizeFitter* contentSizeFitter, int type) {
    if (contentSizeFitter) contentSizeFitter->SetVerticalFit(FitMode{type});
}

void LuaBehaviour::ControllerParticleSystemSpeed(ParticleSystem* particleSystem, float speedNum) {
    if (particleSystem) particleSystem->playbackSpeed = speedNum;
}

void LuaBehaviour::AddGameObject(SceneObject* gameObject) {
    if (gameObject) gameObject->GetOrAddComponent<CanvasRenderer>();
}

void LuaBehaviour::PlaySkeletonGraphic(SkeletonGraphic* skeletonGraphic, const std::string& skeletonName, bool loop,
                                       bool isCleanTracks) {
    if (!skeletonGraphic) return;
    // The new animation goes to track 0 only, so whatever plays on other tracks has to be cleared
    // separately.
    if (isCleanTracks) skeletonGraphic->GetState()->ClearTracks();
    skeletonGraphic->GetState()->SetAnimation(0, skeletonName, loop);
}

void LuaBehaviour::PlaySkeletonGraphicComplete(SkeletonGraphic* skeletonGraphic, Function complete) {
    if (!skeletonGraphic) return;
    // The map has room for one delegate per graphic. Overwriting it without this step would leave
    // the old handler attached, with nothing left to remove it by.
    RemovePlaySkeletonGraphicComplete(skeletonGraphic);
    // Captures the function but not this component, whose members may be gone by the time an
    // animation completes.
    const auto handler = [complete](const SkeletonState::TrackEntry&) {
        if (complete) complete();
    };
    skeletonGraphicEvent[skeletonGraphic->GetInstanceId()] = skeletonGraphic->GetState()->completed.Add(handler);
}

void LuaBehaviour::RemovePlaySkeletonGraphicComplete(SkeletonGraphic* skeletonGraphic) {
    if (!skeletonGraphic) return;
    if (const auto entry = skeletonGraphicEvent.extract(skeletonGraphic->GetInstanceId()))
        skeletonGraphic->GetState()->completed.Remove(entry.mapped());
}

void LuaBehaviour::SetImageNetResource(Ref<Image> image, std::string url) {
    Log::Info("===SetImageNetResource222===");
    StartRoutine(DownSprite(image, std::move(url)));
}

void LuaBehaviour::SetCirCleImageNetResource(RawCircleImage* image, std::string url) {
    SetImageNetResource(image, std::move(url));
}

void LuaBehaviour::SetRawImageNetResource(Ref<RawImage> rawImage, std::string url, Function endFun) {
    StartRoutine(DownTexture(rawImage, std::move(url), std::move(endFun)));
}

// The parameters are values because the routine outlives the call that started it: references
// could dangle after the wait.
Routine LuaBehaviour::DownSprite(Ref<Image> image, std::string url) {
    Log::Info("=========DownSprite111=======");
    const float alpha = Lasting<HiddenImages>().Hide(*image);
    const PictureRequest request(url);
    co_await request.Completion();

    // The image may have been destroyed during the wait, in which case the download is neither
    // decoded nor logged.
    Texture* texture = image ? Report(request, "DownSprite") : nullptr;
    // After a failure the image stays transparent and its HiddenImages entry remains, so a later
    // download that succeeds still finds the original alpha.
    if (!texture) co_return;
    image->SetSprite(&Create<Sprite>(*texture));
    Lasting<HiddenImages>().Reveal(*image, alpha);
    DownloadedPictures::Instance().Add(*texture, image->GetSprite());
}

Routine LuaBehaviour::DownCircleSprite(RawCircleImage* image, std::string url) {
    return DownSprite(image, std::move(url));
}

// Unlike DownSprite, this does not hide the image, so the earlier picture stays visible until the
// new one arrives.
Routine LuaBehaviour::DownTexture(Ref<RawImage> image, std::string url, Function endFun) {
    Log::Info("=========DownTexture111=======");
    const PictureRequest request(url);
    co_await request.Completion();

    Texture* texture = image ? Report(request, "DownTexture") : nullptr;
    // The script hears of success only: a failed download or a vanished image ends the routine
    // without calling `endFun`.
    if (!texture) co_return;
    image->texture = texture;
    DownloadedPictures::Instance().Add(*texture);
    if (endFun) endFun();
}

}  // namespace Velmor::Behaviour
