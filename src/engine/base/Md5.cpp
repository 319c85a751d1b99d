/*
 * Computes MD5 digests through OpenSSL, from bytes in memory or from a file that is read in pieces
 * and so never held whole. A `Digest` is started by its constructor, fed by `Add` and ended by a
 * single `Finish`.
 */
#include "engine/base/Md5.h"

#include <memory>

#include <openssl/evp.h>

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"

namespace Engine::Md5 {
namespace {

class Digest {
public:
    // The context is allocated before this body runs, so a failed allocation raises here too.
    Digest() { Check(context && EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr)); }

    void Add(std::string_view bytes) { Check(EVP_DigestUpdate(context.get(), bytes.data(), bytes.size())); }

    std::string Finish() {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned size = 0;
        Check(EVP_DigestFinal_ex(context.get(), digest, &size));
        // The 16 bytes of the digest become 32 digits.
        return Text::ToHex({reinterpret_cast<const char*>(digest), size});
    }

private:
    static void Check(bool succeeded) {
        if (!succeeded) throw Error("MD5 is not available");
    }

    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

}  // namespace

std::string Hex(std::string_view bytes) {
    Digest digest;
    digest.Add(bytes);
    return digest.Finish();
}

std::string HexOfFile(const std::string& file) {
    Digest digest;
    Files::ReadInPieces(file, [&](std::string_view piece) { digest.Add(piece); });
    return digest.Finish();
}

}  // namespace Engine::Md5
