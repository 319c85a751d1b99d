/*
 * Sends a web request on construction and turns its finished reply into a texture or an error. The
 * caller waits on the shared operation before decoding, and destruction aborts the request.
 */
#include "luabridge/images/PictureRequest.h"

#include "engine/net/WebRequest.h"

using namespace Engine;

PictureRequest::PictureRequest(std::string url, double timeout) : request(WebRequest::Get(std::move(url))) {
    request->SetTimeout(timeout);
    request->Send();
}

PictureRequest::~PictureRequest() { request->Abort(); }

std::shared_ptr<Operation> PictureRequest::Completion() const { return request; }

PictureRequest::Result PictureRequest::Decode() const {
    constexpr int ok = 200;
    if (request->Failed() || request->GetStatus() != ok) return {.error = request->GetError()};
    Texture& texture = Create<Texture>();
    if (texture.Decode(request->GetBody())) return {.texture = texture};
    // No result refers to this texture, so it is destroyed here.
    Destroy(&texture);
    return {.error = "the reply is no PNG or JPEG picture"};
}
