/*
 * Tests the protobuf.c Lua module in a bare interpreter, without the engine. The schema is written
 * as protobuf text, parsed and serialised by the C++ library, and handed to the module as a binary
 * string before each test. The tests then run Lua code that encodes and decodes shop.Order; a
 * failed assert inside it comes back as the text that Run returns, so an empty string means
 * success. Faults in the caller's tables are expected as Lua errors, whereas undecodable bytes
 * give nil and a reason.
 */
#include <gmock/gmock.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/text_format.h>
#include <lua.hpp>

#include "script/modules/Protobuf.h"

namespace {

// The importing file comes first.
constexpr const char* descriptors = R"(
file { name: "order.proto" package: "shop" syntax: "proto3" dependency: "dish.proto"
  enum_type { name: "State" value { name: "NEW" number: 0 } value { name: "PAID" number: 1 } }
  message_type { name: "Order"
    field { name: "id" number: 1 type: TYPE_INT64 }
    field { name: "note" number: 2 type: TYPE_STRING }
    field { name: "token" number: 3 type: TYPE_BYTES }
    field { name: "state" number: 4 type_name: "State" }
    field { name: "dishes" number: 5 label: LABEL_REPEATED type_name: "Dish" }
    field { name: "seats" number: 6 label: LABEL_REPEATED type: TYPE_UINT32 }
    field { name: "next" number: 7 type_name: "Order" }
    field { name: "tips" number: 8 label: LABEL_REPEATED type_name: "TipsEntry" }
    nested_type { name: "TipsEntry" options { map_entry: true }
      field { name: "key" number: 1 type: TYPE_INT32 } field { name: "value" number: 2 type: TYPE_DOUBLE } } } }
file { name: "dish.proto" package: "shop"
  message_type { name: "Dish"
    field { name: "name" number: 1 label: LABEL_REQUIRED type: TYPE_STRING }
    field { name: "hot" number: 2 type: TYPE_BOOL }
    field { name: "price" number: 3 type: TYPE_FLOAT default_value: "1.5" } } })";

class ProtobufTest : public testing::Test {
protected:
    ProtobufTest() {
        luaL_openlibs(lua);
        // Called directly, so that the later require finds the module without a library file to
        // load.
        luaopen_protobuf_c(lua);
        google::protobuf::FileDescriptorSet set;
        EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(descriptors, &set));
        const std::string bytes = set.SerializeAsString();
        // Passed with its length, because serialised bytes may contain zeros that would cut a C
        // string short.
        lua_pushlstring(lua, bytes.data(), bytes.size());
        lua_setglobal(lua, "set");
        // Registering the same set twice must succeed. The set also lists order.proto ahead of the
        // dish.proto it depends on, so registration cannot rely on the order of the files.
        EXPECT_EQ(Run("pb = require 'protobuf.c'; pb.register(set); pb.register(set)"), "");
    }

    ~ProtobufTest() override { lua_close(lua); }

    /// The error's text; empty when there is none.
    std::string Run(const std::string& code) { return luaL_dostring(lua, code.c_str()) ? lua_tostring(lua, -1) : ""; }

    // Initialised before the constructor's body, which already uses it.
    lua_State* lua = luaL_newstate();
};

}  // namespace

TEST_F(ProtobufTest, TablesSurviveTheWire) {
    // The first bytes can be worked out by hand: a tag is the field number times 8 plus the wire
    // type, so id gives 8, and 150 is 22 + 128 followed by 1. State gives 32, and seats 50 with
    // length 2, as proto3 packs numbers. The long id is a string since a double cannot hold 2^53 +
    // 1. An unknown enum number stays a number. The absent price takes its declared 1.5, while the
    // absent hot, in a file with proto2 rules, is nil.
    EXPECT_EQ(Run(R"(
        assert(pb.encode('shop.Order', {id = 150, state = 1, seats = {1, 2}}) == '\8\150\1\32\1\50\2\1\2')
        local order = pb.decode('shop.Order', pb.encode('shop.Order', {
            id = '-9007199254740993', note = '面', token = '\0\255', state = 'PAID', tips = {[7] = 0.25},
            dishes = {{name = 'a', hot = false}, {name = 'b', price = 2}}, next = {id = 2^53, state = 9}}))
        assert(order.id == '-9007199254740993' and order.next.id == 2^53)
        assert(order.note == '面' and order.token == '\0\255' and order.tips[7] == 0.25)
        assert(order.state == 'PAID' and order.next.state == 9)
        assert(order.dishes[1].hot == false and order.dishes[1].price == 1.5)
        assert(order.dishes[2].hot == nil and order.dishes[2].price == 2)
        assert(#order.seats == 0 and order.next.note == '' and order.next.next == nil))"),
              "");
}

TEST_F(ProtobufTest, ACallersFaultIsAnErrorThatNamesIt) {
    // The limits sit right at the edge: 2^63 is one more than an int64 holds, and -1 is one less
    // than a uint32 does. The path dishes[0].name counts from zero, unlike Lua. The table that
    // contains itself has to end in an error instead of endless recursion.
    const std::pair<const char*, const char*> cases[] = {
        {"pb.register('\\255')", "not a descriptor set"},
        {"pb.decode('shop.Nothing', '')", "shop.Nothing"},
        {"pb.encode('shop.Order')", "argument 2"},
        {"pb.encode('shop.Order', {nope = 1})", "no field \"nope\""},
        {"pb.encode('shop.Order', {id = 0/0})", "shop.Order.id"},
        {"pb.encode('shop.Order', {id = 2^63})", "shop.Order.id"},
        {"pb.encode('shop.Order', {seats = {-1}})", "shop.Order.seats"},
        {"pb.encode('shop.Order', {dishes = {1}})", "shop.Order.dishes"},
        {"pb.encode('shop.Order', {state = 'LOST'})", "shop.State"},
        {"pb.encode('shop.Order', {note = '\\255'})", "UTF-8"},
        {"pb.encode('shop.Order', {dishes = {{}}})", "dishes[0].name"},
        {"local loop = {}; loop.next = loop; pb.encode('shop.Order', loop)", "too deeply"},
    };
    // All cases share one interpreter, so a failed call must also leave the module usable for the
    // next.
    for (const auto& [code, fault] : cases) EXPECT_THAT(Run(code), testing::HasSubstr(fault)) << code;
}

TEST_F(ProtobufTest, HostileBytesDecodeAsNil) {
    // In order: a tag without its number, a text of length 5 with one byte, field number zero, and
    // a dish lacking its required name. The deep one wraps the message in field 7 (tag 58) a
    // thousand times. Its length is written in two bytes, low seven bits first; three bytes a
    // level make 3000 in the end, within the 16383 that two bytes can express.
    EXPECT_EQ(Run(R"(
        local deep = ''
        for i = 1, 1000 do deep = string.char(58, #deep % 128 + 128, math.floor(#deep / 128)) .. deep end
        for _, bytes in ipairs {'\8', '\18\5a', '\0', '\42\0', deep} do
            local order, reason = pb.decode('shop.Order', bytes)
            assert(order == nil and reason == 'the bytes are not a shop.Order')
        end)"),
              "");
}
