#pragma once

#include <map>

#include "engine/base/Delegate.h"
#include "platform/modules/BaseModule.h"
#include "platform/utils/Json.h"

namespace FrameWork::Scripts::Module {

/// Has the host load and show adverts, and routes each answer to the caller of its placement.
class Tolvik_Advert : public SDK::Scripts::Module::BaseModule {
public:
    using JsonValue = SDK::Scripts::Utils::JsonValue;
    using CreateAdvertFunc = Engine::Delegate<void(bool ret, const std::string& adId, const std::string& adType,
                                                   const std::string& extra, const JsonValue& info)>;
    using ShowAdvertFunc = Engine::Delegate<void(int code, const std::string& adId, const JsonValue& info)>;

    // These two raise unless `adunitId` is a decimal integer. `adInfo` is an object of further members, or null.

    /// `cb` gets the placement's next load answer.
    void CreateAdvert(const std::string& adunitId, CreateAdvertFunc cb, const std::string& adType,
                      const std::string& appExtra, const std::string& extraInfo);

    /// `cb` gets every show answer of the placement, until another takes its place.
    void ShowAdvert(const std::string& adunitId, JsonValue adInfo, ShowAdvertFunc cb);

    void RemoveAdvert(const std::string& adunitId, JsonValue adInfo);

    /// The adverts that the host holds; null when its answer is no object.
    JsonValue GetCacheAdvert() const;

    void OnPlatEventBack(std::string_view methonName, int code, const std::string& data) override;

private:
    void OnLoaded(const JsonValue& answer);
    void OnShown(const JsonValue& answer);

    std::map<std::string, CreateAdvertFunc> adVertList;
    std::map<std::string, ShowAdvertFunc> adVertResultList;
};

}  // namespace FrameWork::Scripts::Module
