/*
 * Seals secrets with AES-256-GCM under a key kept in a file of its own, and stores the result as
 * text in the preferences. `Set` draws a new nonce, encrypts, and joins nonce, tag and cipher
 * text; `Get` splits them again and decrypts. Both go through `Crypt`, which also authenticates
 * the name the secret is stored under.
 */
#include "engine/base/ProtectedStore.h"

#include <memory>
#include <mutex>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/base/Base64.h"
#include "engine/base/Device.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"

namespace Engine::ProtectedStore {
namespace {

// A sealed value is the Base64 of nonce, tag and cipher text.
constexpr std::size_t keySize = 32;
// The nonce takes bytes 0 to 11, the tag 12 to 27, and the cipher text the rest. A secret of 5
// bytes makes 33 bytes, or 44 characters of Base64.
constexpr std::size_t nonceSize = 12;
constexpr std::size_t tagSize = 16;

// The values are those OpenSSL takes for decrypting and encrypting.
enum Direction { Unseal = 0, Seal = 1 };

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

void Check(int result) {
    if (result != 1) throw Error("the cipher refused");
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Check(RAND_bytes(Bytes(bytes), static_cast<int>(count)));
    return bytes;
}

/// Made when it is first needed for sealing.
std::string DeviceKey(Direction direction) {
    static std::mutex mutex;
    // Held from the look at the file to its writing, so two threads cannot each make a key and
    // replace the other's.
    const std::lock_guard lock(mutex);
    const std::string file = Device::Current().persistentDataPath + "/device.key";
    std::string key = Files::Exists(file) ? Files::Read(file) : "";
    if (key.size() == keySize) return key;
    // A new key could not open what was sealed under another, so unsealing makes none.
    if (direction == Unseal) throw Error("there is no device key");
    key = RandomBytes(keySize);
    Files::Write(file, key, Files::Readers::OwnerOnly);
    return key;
}

/// Sealing fills `tag`; unsealing raises unless it matches.
std::string Crypt(Direction direction, std::string_view name, std::string_view nonce, std::string& tag,
                  std::string_view input) {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> owner(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = &Require(owner, "the cipher");
    std::string key = DeviceKey(direction);
    std::string output(input.size(), '\0');
    int size = 0;
    Check(EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(nonce), direction));
    // The expected tag must be set before the final call, which compares it.
    if (direction == Unseal) Check(EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()));
    // Without an output buffer the name is authenticated but not encrypted. A sealed value moved
    // to another name therefore does not open.
    Check(EVP_CipherUpdate(cipher, nullptr, &size, Bytes(name), static_cast<int>(name.size())));
    Check(EVP_CipherUpdate(cipher, Bytes(output), &size, Bytes(input), static_cast<int>(input.size())));
    Check(EVP_CipherFinal_ex(cipher, Bytes(output) + output.size(), &size));
    // The tag exists only after the final call.
    if (direction == Seal) Check(EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, tagSize, tag.data()));
    return output;
}

}  // namespace

bool Set(std::string_view key, std::string_view secret) {
    try {
        const std::string nonce = RandomBytes(nonceSize);
        std::string tag(tagSize, '\0');
        const std::string sealed = Crypt(Seal, key, nonce, tag, secret);
        // True means that the preferences have taken the value; it reaches the disk with their
        // next save.
        Preferences::SetString(key, Base64::Encode(nonce + tag + sealed));
        return true;
    } catch (const Error& error) {
        Log::Warning("\"{}\" is not stored: {}", key, error.what());
        // An older secret must not remain under the key as if it were the new one.
        Preferences::DeleteKey(key);
        return false;
    }
}

std::optional<std::string> Get(std::string_view key) {
    try {
        const std::string stored = Base64::Decode(Preferences::GetString(key));
        // Keeps the `substr` calls in range. Exactly 28 bytes are an empty secret.
        if (stored.size() < nonceSize + tagSize) return std::nullopt;
        std::string tag = stored.substr(nonceSize, tagSize);
        return Crypt(Unseal, key, stored.substr(0, nonceSize), tag, stored.substr(nonceSize + tagSize));
    } catch (const Error&) {
        return std::nullopt;
    }
}

}  // namespace Engine::ProtectedStore
