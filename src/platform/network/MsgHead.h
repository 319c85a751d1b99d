#pragma once

#include <cstdint>

#include "platform/network/BaseMsg.h"

namespace SDK::Scripts::Network {

enum class MsgType : std::uint8_t { MSG_TYPE_REQ = 1, MSG_TYPE_RSP = 2, MSG_TYPE_ERROR = 3 };
enum class ProtoColType : std::uint8_t { STRING = 1, PROTO = 2 };

/// The 16 bytes that begin every frame of the game-server link.
class MsgHead : public BaseMsg {
public:
    /// The bit of `mOption` that marks a gzip body.
    static constexpr std::uint8_t gzipOption = 4;

    bool encodeHead(std::span<char> bytes) const override;

    /// False for too few bytes or a negative length.
    bool decodeHead(std::string_view bytes) override;

    std::int32_t mLen = 0;  ///< Of the whole frame, this head included.
    std::uint8_t mType = 0;
    std::int16_t mReserve = 0;
    std::int32_t mCmd = 0;
    std::int32_t mSeq = 0;
    std::uint8_t mOption = 0;  ///< On the wire it follows `mType`.
};

}  // namespace SDK::Scripts::Network
