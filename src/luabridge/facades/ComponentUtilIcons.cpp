/*
 * Puts sprites from bundles or a ready atlas on a target. For a load, BeginRequest records the
 * request under the target's instance id and hides the image, LoadAll starts loading, and the
 * callback asks EndRequest whether its answer still counts before Show sets the sprite. Pending is
 * the state these steps share, so a new way of setting a sprite has to go through it too, or an
 * older answer could replace the newer sprite.
 */
#include "content/bundles/ResourceManager.h"
#include "engine/assets/Atlas.h"
#include "engine/base/Lasting.h"
#include "engine/base/Text.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Image.h"
#include "luabridge/facades/ComponentUtil.h"

using namespace Engine;

namespace {

/// A sprite that is on its way to a target.
struct IconRequest {
    // Turns null once the object is gone, which BeginRequest uses to drop old entries.
    Ref<SceneObject> target;
    std::uint64_t serial = 0;
    bool hidImage = false;  ///< It, or a request that it has replaced.
};

/// The latest request of each target, by instance id.
std::map<int, IconRequest>& Pending() { return Lasting<std::map<int, IconRequest>>(); }

/// Replaces the target's request, and hides its image. None when the image has that sprite already.
std::optional<IconRequest> BeginRequest(SceneObject& target, const std::string& spName) {
    static std::uint64_t lastSerial = 0;

    // A bundle that cannot be opened never answers, so its request stays until its target is gone.
    std::erase_if(Pending(), [](const auto& entry) { return !entry.second.target; });
    // Taken out rather than read, so that the early return below leaves no entry behind and an
    // answer still on its way is dropped.
    const auto replaced = Pending().extract(target.GetInstanceId());
    const bool wasHidden = replaced && replaced.mapped().hidImage;

    const auto* image = target.GetComponent<Image>();
    // Compares names only: a request for "gold" is already met by a sprite called "gold(Clone)".
    if (image && image->GetSprite() && image->GetSprite()->GetName() == spName + "(Clone)") {
        if (wasHidden) target.SetActive(true);
        return std::nullopt;
    }

    // An image hidden by an earlier request is no longer active, so that fact is carried over.
    // Call 1 finds it active and stores true; call 2, before any answer, finds it inactive but
    // still stores true; if call 3 then asks for the sprite already there, the image is shown
    // again.
    const IconRequest request{target, ++lastSerial, wasHidden || (image && target.IsActiveSelf())};
    Pending()[target.GetInstanceId()] = request;
    if (image) target.SetActive(false);
    return request;
}

/// The target; null when it is gone, or a later call has taken it over.
SceneObject* EndRequest(const IconRequest& request) {
    const auto latest = Pending().find(request.target.GetInstanceId());
    // With requests 1 and 2 for one target the map holds 2, so answer 1 gets null and leaves the
    // entry for answer 2.
    if (latest == Pending().end() || latest->second.serial != request.serial) return nullptr;
    Pending().erase(latest);
    return request.target;
}

template <class T>
void LoadAll(const std::string& bundle, Velmor::Manager::ObjectCallback answer) {
    Require(BaseBehaviour::resMgr(), "the resource manager").LoadAssetAsync<T>(bundle, std::nullopt, std::move(answer));
}

void Show(SceneObject& target, Sprite* sprite, bool nativeSize) {
    auto* image = target.GetComponent<Image>();
    if (!image) return;
    image->SetSprite(sprite);
    if (nativeSize) image->SetNativeSize();
    target.SetActive(true);
}

}  // namespace

void ComponentUtil::LoadAtlas(const std::string& atlasPath, Script::Table luaT, Script::Function luaFunc) {
    LoadAll<Atlas>(atlasPath, [=](AssetList atlases, bool) {
        if (atlases.empty()) return Report("LoadAtlas.Load SpriteAtlas Fail：" + atlasPath);
        if (luaT && luaFunc) luaFunc(dynamic_cast<Atlas*>(atlases.front().Get()));
    });
}

void ComponentUtil::SetIcon(const std::string& atlasPath, const std::string& spName, Transform* trans, Path path) {
    SetIconAndNativeSize(Text::ToLower(atlasPath), spName, false, trans, path);
}

void ComponentUtil::SetIconAndNativeSize(const std::string& atlasPath, const std::string& spName, bool bNativeSize,
                                         Transform* trans, Path path) {
    Transform* found = Target("SetIcon", trans, path);
    const auto request = found ? BeginRequest(found->GetObject(), spName) : std::nullopt;
    if (!request) return;

    LoadAll<Atlas>(atlasPath, [=](AssetList atlases, bool) {
        // Ended before the result is looked at, so a failed load also clears its entry.
        SceneObject* target = EndRequest(*request);
        if (atlases.empty()) return Report("Load SpriteAtlas Fail：" + atlasPath);
        auto* atlas = dynamic_cast<Atlas*>(atlases.front().Get());
        if (!target || !atlas) return;
        Sprite* sprite = atlas->GetSprite(spName);
        Show(*target, sprite, bNativeSize);
        // Show does nothing without an Image, so an object drawn by a SpriteRenderer gets its
        // sprite here.
        if (auto* renderer = target->GetComponent<SpriteRenderer>()) renderer->sprite = sprite;
    });
}

void ComponentUtil::SetIconAndNativeSize2(Atlas& spriteAtlas, const std::string& spName, bool bNativeSize,
                                          Transform* trans, Path path) {
    SceneObject& target = Require(GetTrans(trans, path), "the target").GetObject();
    if (!target.GetComponent<Image>()) return;
    // The sprite is at hand, so a load still under way for this target is cancelled; its answer
    // will find no entry.
    Pending().erase(target.GetInstanceId());
    Show(target, spriteAtlas.GetSprite(spName), bNativeSize);
}

void ComponentUtil::SetIconAndNativeSizeBySprite(const std::string& spName, bool bNativeSize, Transform* trans,
                                                 Path path) {
    Transform* found = Target(__func__, trans, path);
    const auto request = found ? BeginRequest(found->GetObject(), spName) : std::nullopt;
    if (!request) return;

    LoadAll<Sprite>(spName, [=](AssetList assets, bool) {
        SceneObject* target = EndRequest(*request);
        if (assets.empty()) return Report("Load Sprite Fail：" + spName);
        if (!target) return;
        for (Object* asset : assets)
            if (auto* sprite = dynamic_cast<Sprite*>(asset)) return Show(*target, sprite, bNativeSize);
    });
}
