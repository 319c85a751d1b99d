#pragma once

#include <map>

#include "core/managers/DataManager.h"
#include "luabridge/images/RawCircleImage.h"

/// Shows an avatar in the round image of its child "headIcon": from memory, from the disk cache, from the built-in
/// avatars or from the web. What arrives late never replaces the answer to a newer request.
class HeadIcon : public Engine::Component {
public:
    /// Scripts may give nil for a user that is not known.
    using UserKey = std::optional<std::string>;

    /// Takes effect a moment later. `imageUrl` is a web address or the name of a built-in avatar.
    /// Without `tUid`, the user stays who it was.
    void SetHeadIconUrl(std::string imageUrl, bool isSaveLocal, const UserKey& tUid);

    // These are the steps of the above, and need it to have run. `userKey` is the user's key in the preferences.
    void SetAssignHeadIconUrl(RawCircleImage& image, const std::string& imageUrl, const UserKey& userKey,
                              bool isSaveLocal);
    void SetCirCleImageNetResource(RawCircleImage& image, const std::string& url, const UserKey& userKey);
    void StartDownCircleSprite(RawCircleImage& image, const std::string& url, const UserKey& userKey);
    Engine::Routine DownCircleSprite(RawCircleImage& image, const std::string& url, const UserKey& userKey);
    void GetResouceImage(RawCircleImage& image, const std::string& atName);

    /// From the disk cache as it was at start-up, by the MD5 of the address. Null when it is not there.
    Engine::Sprite* GetTexture(const std::string& url) const;

    std::shared_ptr<Velmor::Manager::DataManager::DataObject> obj;  ///< The sprites in memory, by address.

private:
    /// The right to set an image, which lapses with the next claim on it.
    struct Claim {
        bool Holds() const { return image && *latest == serial; }
        void Show(Engine::Sprite* sprite) const;

        Engine::Ref<RawCircleImage> image;
        std::shared_ptr<int> latest;
        int serial = 0;
    };

    Claim LatestClaim(RawCircleImage& image);
    Claim NewClaim(RawCircleImage& image);

    RawCircleImage& ChildImage() const;
    void ShowAddress();
    void StartDownload(const Claim& claim, const std::string& url, const std::string& userKey);
    void Retry(const Claim& claim, const std::string& url, const std::string& userKey);
    void Accept(const Claim& claim, const std::string& url, const std::string& userKey, Engine::Texture& texture);

    /// Scripts may run it on another component, so it does not rely on this one to live.
    static Engine::Routine Download(Engine::Ref<HeadIcon> self, Claim claim, std::string url, std::string userKey);
    static void LoadBuiltIn(const Claim& claim, const std::string& name);

    Engine::Ref<Engine::SceneObject> headIcon;
    std::string uid;
    std::map<std::string, int> urlDownloadTime;  ///< The number of the next attempt, by address.
    std::string imgUrl;
    bool bIsSaveLocal = false;
    std::map<int, std::shared_ptr<int>> latestClaims;  ///< By the image's instance id.
};
