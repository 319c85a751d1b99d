/*
 * Converts both ways with OpenSSL's block functions, which share the sizing and length check in
 * `Convert`. `Decode` strips blanks and checks the digits before OpenSSL sees them.
 */
#include "engine/base/Base64.h"

#include <algorithm>
#include <climits>

#include <openssl/evp.h>

#include "engine/base/Error.h"
#include "engine/base/Text.h"

namespace Engine::Base64 {
namespace {

std::string Convert(int (*convert)(unsigned char*, const unsigned char*, int), std::string_view input) {
    // OpenSSL counts in `int`, and half its range leaves room for the result, which is a third
    // longer when encoding.
    if (input.size() > INT_MAX / 2) throw Error("the text is too long for Base64");
    // Enough for encoding, where 5 bytes become 8 digits, and more than enough for decoding.
    std::string output((input.size() + 2) / 3 * 4, '\0');
    const int size = convert(reinterpret_cast<unsigned char*>(output.data()),
                             reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
    output.resize(static_cast<std::size_t>(size));
    return output;
}

}  // namespace

bool IsDigit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

std::string Encode(std::string_view bytes) { return Convert(EVP_EncodeBlock, bytes); }

std::string Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return Text::Contains(" \t\r\n", c); });

    // OpenSSL takes "=" anywhere, as a zero digit.
    const int padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
    if (digits.size() % 4 != 0 || !std::all_of(digits.begin(), digits.end() - padding, IsDigit))
        throw Error("the text is not valid Base64");

    std::string bytes = Convert(EVP_DecodeBlock, digits);
    // OpenSSL counts padding as data: "TWE=" gives 3 bytes, of which 2 are kept.
    bytes.resize(digits.size() / 4 * 3 - static_cast<std::size_t>(padding));
    return bytes;
}

}  // namespace Engine::Base64
