/*
 * Checks how message frames turn into bytes and back. A `NetMsg` writes its optional proxy head,
 * then its own head, then the body, and trusts the lengths stored in the heads. Reading has to
 * tell a frame that needs more bytes from one whose head is wrong.
 */
#include "engine/base/Text.h"
#include "platform/network/NetMsg.h"
#include "services/GameServer.h"
#include "support/EngineTest.h"

namespace {

using namespace SDK::Scripts::Network;
using FrameTest = Support::EngineTest;

TEST_F(FrameTest, BothHeadsTravelInWireOrder) {
    NetMsg frame;
    frame.msgBody = "abc";
    // The length 0x13 is 19, a head of 16 bytes and a body of 3. The size is passed explicitly
    // because the text contains zero bytes.
    ASSERT_TRUE(frame.msgHead.decodeHead({"\0\0\0\x13\x01\x02\xFF\xFE\x80\0\x03\xE9\0\x89\x32\0", 16}));
    EXPECT_EQ(frame.msgHead.mOption, 2);
    EXPECT_EQ(frame.msgHead.mReserve, -2);
    EXPECT_EQ(frame.msgHead.mCmd, INT32_MIN + 1001);
    // The length 0x23 is 35: this head's 16 bytes and the 19 of the frame it wraps. The command
    // takes a single byte here, not four.
    ASSERT_TRUE(frame.msgProxy.emplace().decodeHead({"\0\0\0\x23\x01\x02\x07\0\0\x01\0\x09\0\0\0\x05", 16}));
    EXPECT_EQ(frame.msgProxy->serverid, 256);
    EXPECT_EQ(frame.msgProxy->mCmd, 9);

    std::string bytes;
    ASSERT_TRUE(frame.ObjectToBytes(bytes));
    EXPECT_EQ(Engine::Text::ToHex(bytes), "00000023010207000001000900000005000000130102fffe800003e900893200616263");

    // The stored lengths are not adjusted to the body, so a fourth byte does not fit and raises. A
    // proxy length of 31 cannot even hold two heads of 16, which is logged and answered with
    // false.
    frame.msgBody += "d";
    EXPECT_RAISES(frame.ObjectToBytes(bytes), "no room");
    frame.msgProxy->mLen = 31;
    EXPECT_FALSE(frame.ObjectToBytes(bytes));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("head msg copy error"));
}

TEST_F(FrameTest, TellsAnIncompleteFrameFromABadHead) {
    // A result of 1 with `whole` false means that more bytes are needed, and -1 means a bad head.
    // With 15 bytes the head is incomplete, so even a length of -1 is not judged yet. Lengths from
    // 16 to 1048576 are accepted.
    const struct {
        int length, available;
        bool whole;
        int result;
    } cases[] = {
        {16, 16, true, 1},  {19, 20, true, 1},   {19, 18, false, 1},      {-1, 15, false, 1},       {15, 16, false, -1},
        {0, 16, false, -1}, {-1, 16, false, -1}, {1048576, 20, false, 1}, {1048577, 20, false, -1},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(fmt::format("length {}, {} available", expected.length, expected.available));
        // The two dashes make the frame start at offset 2, which shows a reader that ignores its
        // offset.
        std::string bytes = "--" + Services::Frame{7, "body"}.Encode();
        BaseMsg::ConvertByte(expected.length, bytes, 2);

        NetMsg frame;
        int offset = 2, result = 0;
        EXPECT_EQ(frame.BytesToObject(false, bytes, offset, expected.available, result), expected.whole);
        EXPECT_EQ(result, expected.result);
        if (!expected.whole) continue;
        EXPECT_EQ(offset, 2 + expected.length);
        EXPECT_EQ(frame.msgBody, std::string("body", expected.length - 16));
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("len=-1,mType=2,mOption=0,mReserve=0,mCmd=7,mSeq=0"));
}

}  // namespace
