#pragma once

#include <cstdint>

#include "platform/network/BaseMsg.h"

namespace SDK::Scripts::Network {

/// An optional head of 16 bytes, before the ordinary one, that addresses a frame to one particular server.
class ProxyMsg : public BaseMsg {
public:
    bool encodeHead(std::span<char> bytes) const override;
    bool decodeHead(std::string_view bytes) override;

    std::int32_t mLen = 0;  ///< Of the whole frame, both heads included.
    std::uint8_t mType = 0;
    std::uint8_t mOption = 0;
    std::uint8_t type = 0;  ///< The kind of server.
    std::int32_t serverid = 0;
    std::uint8_t mCmd = 0;
    std::int32_t mSeq = 0;
};

}  // namespace SDK::Scripts::Network
