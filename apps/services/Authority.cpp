#include "services/Authority.h"

#include <atomic>

#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "engine/base/Error.h"

namespace Services {
namespace {

constexpr long day = 24 * 60 * 60;
constexpr long lifetime = 30 * day;

bool Extend(X509* certificate, int kind, const std::string& value) {
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, nullptr, kind, value.c_str());
    const bool added = extension && X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
    return added;
}

bool Sign(X509* certificate, const X509* issuer, EVP_PKEY* issuerKey) {
    return X509_set_issuer_name(certificate, X509_get_subject_name(issuer)) &&
           X509_sign(certificate, issuerKey, EVP_sha256()) > 0;
}

bool IsBelowLocalhost(std::string_view name) {
    constexpr std::string_view allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-.";
    return name.ends_with(".localhost") && name.find_first_not_of(allowed) == name.npos;
}

}  // namespace

Authority::Authority() : rootKey(MakeKey()), serverKey(MakeKey()), root(Draft("Tessary local root", rootKey.get())) {
    if (!rootKey || !serverKey || !Extend(root.get(), NID_basic_constraints, "critical,CA:TRUE") ||
        !Extend(root.get(), NID_name_constraints, "critical,permitted;DNS:localhost") ||
        !Sign(root.get(), root.get(), rootKey.get()))
        throw Engine::Error("cannot make a certificate");
}

std::string Authority::RootCertificate() const {
    const std::unique_ptr<BIO, int (*)(BIO*)> memory(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(memory.get(), root.get());
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    return {text, static_cast<std::size_t>(size)};
}

void Authority::Certify(SSL_CTX& server) {
    SSL_CTX_set_min_proto_version(&server, TLS1_2_VERSION);
    SSL_CTX_set_cert_cb(
        &server, [](SSL* link, void* self) -> int { return static_cast<Authority*>(self)->Present(*link); }, this);
}

Authority::Key Authority::MakeKey() { return {EVP_EC_gen("P-256"), EVP_PKEY_free}; }

Authority::Certificate Authority::Draft(const std::string& name, EVP_PKEY* key) {
    static std::atomic<long> serial = 0;
    Certificate draft(X509_new(), X509_free);
    X509_set_version(draft.get(), X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(draft.get()), ++serial);
    X509_gmtime_adj(X509_getm_notBefore(draft.get()), -day);
    X509_gmtime_adj(X509_getm_notAfter(draft.get()), lifetime);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(draft.get()), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0);
    X509_set_pubkey(draft.get(), key);
    return draft;
}

bool Authority::Present(SSL& link) const {
    const char* asked = SSL_get_servername(&link, TLSEXT_NAMETYPE_host_name);
    const std::string name = asked && IsBelowLocalhost(asked) ? asked : "localhost";
    const Certificate issued = Draft("Tessary local services", serverKey.get());
    return Extend(issued.get(), NID_subject_alt_name, "DNS:" + name) && Sign(issued.get(), root.get(), rootKey.get()) &&
           SSL_use_certificate(&link, issued.get()) && SSL_use_PrivateKey(&link, serverKey.get());
}

}  // namespace Services
