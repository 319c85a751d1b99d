#pragma once

#include <concepts>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace SDK::Scripts::Network {

/// The base of the frame heads: writes and reads their fields in network order.
class BaseMsg {
public:
    virtual ~BaseMsg() = default;

    virtual bool encodeHead(std::span<char>) const { return false; }
    virtual bool decodeHead(std::string_view) { return false; }

    /// Raises when the field does not fit.
    template <std::integral T>
    static void ConvertByte(T value, std::span<char> bytes, std::size_t startIndex) {
        for (std::size_t i = 0; i < sizeof(T); ++i)
            Engine::At(bytes, static_cast<long long>(startIndex++)) =
                static_cast<char>(value >> 8 * (sizeof(T) - 1 - i));
    }

    /// Reads the field at `startIndex` and moves the index past it; logs and answers false when the bytes end first.
    template <std::integral T>
    static bool SpliteHeadMsg(T& field, std::string_view bytes, std::size_t& startIndex) {
        if (startIndex + sizeof(T) > bytes.size()) {
            Engine::Log::Error("SpliteHeadMsg startIndex = {} , length ={} , bytes.Length = {},con = {}", startIndex,
                               sizeof(T), bytes.size(), field);
            return false;
        }
        unsigned value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            value = value << 8 | static_cast<unsigned char>(bytes[startIndex + i]);
        field = static_cast<T>(value);
        startIndex += sizeof(T);
        return true;
    }

protected:
    /// Writes the fields one after the other; false when `bytes` is too short for them.
    template <class... Fields>
    static bool WriteFields(std::span<char> bytes, Fields... fields) {
        if (bytes.size() < (sizeof(Fields) + ...)) return false;
        std::size_t index = 0;
        ((ConvertByte(fields, bytes, index), index += sizeof(Fields)), ...);
        return true;
    }

    /// Reads the fields one after the other; false when `bytes` is too short for them.
    template <class... Fields>
    static bool ReadFields(std::string_view bytes, Fields&... fields) {
        std::size_t index = 0;
        return bytes.size() >= (sizeof(Fields) + ...) && (SpliteHeadMsg(fields, bytes, index) && ...);
    }
};

}  // namespace SDK::Scripts::Network
