/*
 * Creates a key and a certificate in memory, signs the certificate with that same key and writes
 * both into a given folder, all in the constructor. A test then hands the two file paths to its
 * TLS server.
 */
#pragma once
// A throw-away certificate for 127.0.0.1 that no authority signed, written as PEM files, so a
// TLS server on loopback can show that the client refuses peers it cannot verify.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace Platform::Testing {

class SelfSignedCertificate {
public:
    // The folder must already exist, since fopen does not create one.
    explicit SelfSignedCertificate(const std::filesystem::path& dir) : _cert(dir / "cert.pem"), _key(dir / "key.pem") {
        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* x = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
        X509_gmtime_adj(X509_getm_notBefore(x), 0);
        // Valid from now for 3600 seconds, so being out of date is not why a client refuses it.
        X509_gmtime_adj(X509_getm_notAfter(x), 3600);
        X509_set_pubkey(x, key);
        X509_NAME* name = X509_get_subject_name(x);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer and subject are the same name, which together with the signature by its own key
        // makes it self-signed.
        X509_set_issuer_name(x, name);
        bool ok = key && X509_sign(x, key, EVP_sha256()) > 0;
        if (FILE* f = std::fopen(_cert.c_str(), "wb")) {
            ok = ok && PEM_write_X509(f, x) == 1;
            std::fclose(f);
        }
        if (FILE* f = std::fopen(_key.c_str(), "wb")) {
            ok = ok && PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
            std::fclose(f);
        }
        if (!ok) ADD_FAILURE() << "cannot make a test certificate";
        X509_free(x);
        EVP_PKEY_free(key);
    }
    std::string CertFile() const { return _cert.string(); }
    std::string KeyFile() const { return _key.string(); }

private:
    std::filesystem::path _cert, _key;
};

}  // namespace Platform::Testing
