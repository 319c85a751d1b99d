#pragma once

struct lua_State;

/// Opens the Lua module "protobuf.c", stores it among the loaded modules, and leaves it on the stack.
///
///     register(set)        adds the message types of a serialised FileDescriptorSet (protoc --descriptor_set_out)
///     encode(name, table)  the bytes of the message of that full name
///     decode(name, bytes)  its table; nil and a reason when the bytes are not such a message
///
/// A repeated field is a sequence and a map is a table; neither is ever nil after decoding. An absent field decodes as
/// nil where the format can tell absence and declares no default, and otherwise as its default. An enumeration decodes
/// as its name, and encodes from its name or number. An integer beyond 2^53, which a Lua number would round, is a
/// decimal text. An unknown name, or a value that does not fit its field, raises an error that names it.
extern "C" int luaopen_protobuf_c(lua_State* lua);
