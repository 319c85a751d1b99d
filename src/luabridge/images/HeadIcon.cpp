/*
 * Finds the sprite for an avatar address and puts it on a round image. A request looks in memory
 * first, then takes a name as a built-in avatar and a web address from disk or by download. Each
 * request claims its image through a counter shared by the claims on that image, and a result is
 * shown only while its claim is the latest. A finished download is kept in memory under its
 * address and, given a user key, on disk; a failed one is tried again up to a limit.
 */
#include "luabridge/images/HeadIcon.h"

#include "content/bundles/ResourceManager.h"
#include "content/dynamic/AssetMgr.h"
#include "content/dynamic/LoaderBytesVO.h"
#include "content/store/DataStore.h"
#include "core/util/Util.h"
#include "engine/base/Files.h"
#include "engine/base/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "luabridge/images/PictureRequest.h"
#include "platform/utils/Debuger.h"
#include "platform/utils/MD5.h"

using namespace Engine;
using SDK::Scripts::Utils::MD5::GetMD5;

namespace {

constexpr float showDelay = 0.01f;
constexpr double downloadTimeout = 5;
// Counted for each address on this component: the count starts at 1 and goes up with each failure,
// so after the fourth it is 5 and the next download ends before it sends anything.
constexpr int mostAttempts = 4;
constexpr const char* placeholderName = "1";

/// The preference is set only once the file that it points at is there.
void StoreOnDisk(const Texture& texture, const std::string& url, const std::string& userKey) {
    const std::string digest = GetMD5(url);
    DataStore::Write(Velmor::Utility::Util::DataPath() + "cacheHeadIcon/" + digest + ".jpg", texture.EncodeJpeg());
    Preferences::SetString(userKey, digest);
}

}  // namespace

void HeadIcon::Claim::Show(Sprite* sprite) const {
    if (Holds()) image->SetSprite(sprite);
}

HeadIcon::Claim HeadIcon::LatestClaim(RawCircleImage& image) {
    std::shared_ptr<int>& latest = latestClaims[image.GetInstanceId()];
    if (!latest) latest = std::make_shared<int>();
    return {image, latest, *latest};
}

// Raising the shared counter lapses the earlier claims: one with serial 3 no longer holds once the
// counter is 4.
HeadIcon::Claim HeadIcon::NewClaim(RawCircleImage& image) {
    ++*LatestClaim(image).latest;
    return LatestClaim(image);
}

RawCircleImage& HeadIcon::ChildImage() const { return headIcon->RequireComponent<RawCircleImage>(); }

void HeadIcon::SetHeadIconUrl(std::string imageUrl, bool isSaveLocal, const UserKey& tUid) {
    if (tUid && !tUid->empty()) uid = "userId_" + *tUid;
    GetObject().SetActive(true);
    imgUrl = std::move(imageUrl);
    bIsSaveLocal = isSaveLocal;
    // The fields are read when the delay ends, so a second call within it changes what the first
    // one shows.
    CallLater(showDelay, [this] { ShowAddress(); });
}

void HeadIcon::ShowAddress() {
    headIcon = Require(GetTransform().Find("headIcon"), "the child headIcon").GetObject();
    headIcon->SetActive(true);
    obj = Require(BaseBehaviour::dataMgr(), "the data manager").GetHeadObj();
    RawCircleImage& image = ChildImage();

    if (const auto* cached = obj ? obj->Find(imgUrl) : nullptr) {
        SDK::Scripts::Utils::Debuger::LogDebug("GetResouceImage====objects==imageUrl== " + imgUrl);
        // An entry whose object is gone or is no sprite falls through to the other sources.
        if (auto* sprite = dynamic_cast<Sprite*>(cached->object.Get())) return NewClaim(image).Show(sprite);
    }
    if (!imgUrl.starts_with("http")) return GetResouceImage(image, imgUrl);
    // With the empty key, nothing is written to disk.
    bIsSaveLocal ? SetAssignHeadIconUrl(image, imgUrl, uid, false) : SetCirCleImageNetResource(image, imgUrl, "");
}

void HeadIcon::SetAssignHeadIconUrl(RawCircleImage& image, const std::string& imageUrl, const UserKey& userKey, bool) {
    const std::string digest = GetMD5(imageUrl);
    // The preference holds the digest of the address last stored for this user, so a changed
    // address misses here and is downloaded.
    const bool isStored = userKey && !userKey->empty() && Preferences::GetString(*userKey) == digest;
    if (Sprite* stored = isStored ? GetTexture(digest) : nullptr) return NewClaim(image).Show(stored);
    GetObject().SetActive(true);
    StartDownCircleSprite(image, imageUrl, userKey);
}

void HeadIcon::SetCirCleImageNetResource(RawCircleImage& image, const std::string& url, const UserKey& userKey) {
    image.GetObject().SetActive(true);
    GetObject().SetActive(true);
    StartDownCircleSprite(image, url, userKey);
}

void HeadIcon::StartDownCircleSprite(RawCircleImage& image, const std::string& url, const UserKey& userKey) {
    StartDownload(NewClaim(image), url, userKey.value_or(""));
}

// Leaves it to the caller to run the routine and loads no placeholder, but the claim is taken at
// the call, not when the routine first runs.
Routine HeadIcon::DownCircleSprite(RawCircleImage& image, const std::string& url, const UserKey& userKey) {
    return Download(this, NewClaim(image), url, userKey.value_or(""));
}

void HeadIcon::GetResouceImage(RawCircleImage& image, const std::string& atName) {
    LoadBuiltIn(NewClaim(image), atName);
}

Sprite* HeadIcon::GetTexture(const std::string& url) const {
    return Require(BaseBehaviour::resMgr(), "the resource manager").LoadIcon(url);
}

void HeadIcon::StartDownload(const Claim& claim, const std::string& url, const std::string& userKey) {
    // The placeholder borrows the latest claim, since a new one on the same image would lapse the
    // download's.
    if (claim.Holds()) LoadBuiltIn(LatestClaim(ChildImage()), placeholderName);
    if (GetObject().IsActiveInHierarchy()) StartRoutine(Download(this, claim, url, userKey));
}

// Takes its arguments by value, since the caller's may be gone when it resumes.
Routine HeadIcon::Download(Ref<HeadIcon> self, Claim claim, std::string url, std::string userKey) {
    Log::Info("下载头像url={}", url);
    if (self->urlDownloadTime.try_emplace(url, 1).first->second > mostAttempts) co_return;

    const PictureRequest request(url, downloadTimeout);
    co_await request.Completion();
    // The component may have been destroyed during the wait.
    if (!self) co_return;
    const auto [texture, error] = request.Decode();
    if (!error.empty()) co_return self->Retry(claim, url, userKey);
    Log::Info("下载头像url成功={}", url);
    if (texture) self->Accept(claim, url, userKey, *texture);
}

void HeadIcon::Retry(const Claim& claim, const std::string& url, const std::string& userKey) {
    const auto attempt = urlDownloadTime.find(url);
    if (attempt == urlDownloadTime.end()) return;  // Another download of it has succeeded meanwhile.
    Log::Info("下载头像url失败={}", url);
    // Logs the number of the failed attempt, then raises it for the next.
    Log::Info("error:{}", attempt->second++);
    if (const std::string digest = userKey.empty() ? "" : Preferences::GetString(userKey); !digest.empty())
        claim.Show(GetTexture(digest));
    GetObject().SetActive(true);
    StartDownload(claim, url, userKey);
}

void HeadIcon::Accept(const Claim& claim, const std::string& url, const std::string& userKey, Texture& texture) {
    urlDownloadTime.erase(url);
    // A failed write must not keep the picture from being shown.
    if (!userKey.empty()) Guarded([&] { StoreOnDisk(texture, url, userKey); });
    Sprite& sprite = Create<Sprite>(texture);
    if (obj) obj->emplace(url, {.object = sprite});

    // The new claim keeps a late placeholder out.
    if (claim.Holds()) NewClaim(*claim.image).Show(&sprite);
}

void HeadIcon::LoadBuiltIn(const Claim& claim, const std::string& name) {
    const auto show = [claim](const std::string& path) {
        // The asset may arrive after a newer request, so the claim is checked before the asset is
        // even fetched.
        const auto job = claim.Holds() ? AssetMgr::GetRes(path) : nullptr;
        if (auto* sprite = job ? job->GetTypeAssetBundleData(&TypeOf<Sprite>()).As<Sprite>() : nullptr)
            claim.Show(sprite);
    };
    AssetMgr::LoadRes("Image/HeadIcon/Avatar_" + name, show, &TypeOf<Sprite>(), nullptr, true, false);
}
