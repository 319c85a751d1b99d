/*
 * Writes and reads the proxy head in one shared order, 4+1+1+1+4+1+4 = 16 bytes, without checking
 * `mLen`.
 */
#include "platform/network/ProxyMsg.h"

namespace SDK::Scripts::Network {

bool ProxyMsg::encodeHead(std::span<char> bytes) const {
    return WriteFields(bytes, mLen, mType, mOption, type, serverid, mCmd, mSeq);
}

bool ProxyMsg::decodeHead(std::string_view bytes) {
    return ReadFields(bytes, mLen, mType, mOption, type, serverid, mCmd, mSeq);
}

}  // namespace SDK::Scripts::Network
