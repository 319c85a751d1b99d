/*
 * Writes and reads the fields in one shared order, 4+1+1+2+4+4 = 16 bytes.
 */
#include "platform/network/MsgHead.h"

namespace SDK::Scripts::Network {

bool MsgHead::encodeHead(std::span<char> bytes) const {
    return WriteFields(bytes, mLen, mType, mOption, mReserve, mCmd, mSeq);
}

bool MsgHead::decodeHead(std::string_view bytes) {
    if (!ReadFields(bytes, mLen, mType, mOption, mReserve, mCmd, mSeq)) return false;
    // The fields are already overwritten here, so `NetMsg` decodes into a temporary head.
    if (mLen >= 0) return true;
    Engine::Log::Error("len={},mType={},mOption={},mReserve={},mCmd={},mSeq={}", mLen, mType, mOption, mReserve, mCmd,
                       mSeq);
    return false;
}

}  // namespace SDK::Scripts::Network
