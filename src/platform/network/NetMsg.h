#pragma once

#include <optional>
#include <string>

#include "platform/network/MsgHead.h"
#include "platform/network/ProxyMsg.h"

namespace SDK::Scripts::Network {

/// The capacities of the client's buffers, and so of one frame.
struct MSGSIZE {
    static constexpr int MAX_RECV_BUF_SIZE = 1048576;
    static constexpr int MAX_SEND_BUF_SIZE = 1048576;
};

/// One frame of the game-server link: a head and a body that only the scripts understand.
class NetMsg {
public:
    static constexpr int PROXYMSG_HEAD_LEN = 16;
    static constexpr int MSG_HEADER_LEN = 16;

    // The result codes of `BytesToObject`.
    static constexpr int soundSoFar = 1;
    static constexpr int badHead = -1;

    /// The frame as it travels, sized by the length of its first head. Raises when that leaves no room for the body.
    bool ObjectToBytes(std::string& bytes) const;

    /// Reads the frame at `offset`, from where `available` bytes are buffered, and moves the offset past it. After a
    /// false answer, `result` tells a frame that has yet to arrive whole from one that never can.
    bool BytesToObject(bool isServer, std::string_view bytes, int& offset, int available, int& result);

    std::optional<ProxyMsg> msgProxy;
    MsgHead msgHead;
    std::string msgBody;
};

}  // namespace SDK::Scripts::Network
