#pragma once

#include <memory>
#include <string>

#include <openssl/types.h>

namespace Services {

/// A certificate authority that lasts one run and vouches for "localhost" and every name below it. Its keys never
/// leave memory. Clients refuse the wildcard "*.localhost", so each name gets its certificate when it is asked for.
class Authority {
public:
    Authority();

    /// The certificate that a client must trust, as PEM.
    std::string RootCertificate() const;

    /// Makes a server present this authority's certificates. The authority must outlive it.
    void Certify(SSL_CTX& server);

private:
    using Key = std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)>;
    using Certificate = std::unique_ptr<X509, void (*)(X509*)>;

    static Key MakeKey();
    static Certificate Draft(const std::string& name, EVP_PKEY* key);
    bool Present(SSL& link) const;

    Key rootKey;
    Key serverKey;
    Certificate root;
};

}  // namespace Services
