#pragma once

#include <memory>
#include <string>

#include "engine/assets/Texture.h"
#include "engine/base/Operation.h"

namespace Engine {
class WebRequest;
}

/// The download of a PNG or JPEG picture, as a local of the routine that waits for it. It is aborted when that ends.
class PictureRequest {
public:
    /// Sends it. A time-out of 0 is none.
    explicit PictureRequest(std::string url, double timeout = 0);
    PictureRequest(const PictureRequest&) = delete;
    PictureRequest& operator=(const PictureRequest&) = delete;
    ~PictureRequest();

    std::shared_ptr<Engine::Operation> Completion() const;

    struct Result {
        Engine::Ref<Engine::Texture> texture;  ///< Only for the status 200.
        std::string error;                     ///< Of the network, of HTTP, or for a body that is no picture.
    };

    /// Once it is complete. Each call makes a new texture.
    Result Decode() const;

private:
    std::shared_ptr<Engine::WebRequest> request;
};
