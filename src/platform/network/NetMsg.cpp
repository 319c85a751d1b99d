/*
 * Turns a frame into bytes and back, and leaves the cutting of a stream into frames to the
 * caller's offset.
 */
#include "platform/network/NetMsg.h"

#include <algorithm>

namespace SDK::Scripts::Network {

using namespace Engine;

bool NetMsg::ObjectToBytes(std::string& bytes) const {
    // A negative length counts as 0, so it cannot become a huge unsigned size.
    bytes.assign(std::max(msgProxy ? msgProxy->mLen : msgHead.mLen, 0), '\0');
    std::span<char> rest = bytes;
    if (msgProxy) {
        if (!msgProxy->encodeHead(rest)) {
            Log::Error("porxy msg copy error");
            return false;
        }
        rest = rest.subspan(PROXYMSG_HEAD_LEN);
    }
    if (!msgHead.encodeHead(rest)) {
        Log::Error("head msg copy error");
        return false;
    }
    rest = rest.subspan(MSG_HEADER_LEN);
    if (msgBody.size() > rest.size()) throw Error("the frame's length leaves no room for its body");
    msgBody.copy(rest.data(), msgBody.size());
    return true;
}

bool NetMsg::BytesToObject(bool, std::string_view bytes, int& offset, int available, int& result) {
    result = soundSoFar;
    if (available < MSG_HEADER_LEN) return false;

    const std::string_view frame = bytes.substr(offset, available);
    MsgHead head;
    if (!head.decodeHead(frame) || head.mLen < MSG_HEADER_LEN || head.mLen > MSGSIZE::MAX_RECV_BUF_SIZE) {
        result = badHead;
        return false;
    }
    // `result` still says `soundSoFar`, so the caller keeps the bytes and tries again when more
    // have come.
    if (std::ssize(frame) < head.mLen) return false;

    // Only a whole frame changes the members and the offset: with a length of 26, the body gets 10
    // bytes.
    msgHead = head;
    msgBody = frame.substr(MSG_HEADER_LEN, head.mLen - MSG_HEADER_LEN);
    offset += head.mLen;
    return true;
}

}  // namespace SDK::Scripts::Network
