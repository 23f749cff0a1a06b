/*
 * Makes short-lived TLS credentials with OpenSSL: a P-256 key, a certificate signed with it, and a
 * random key as text. The constructor fills in the certificate and signs it last, because the
 * signature covers the fields as they are then. Require turns a failed step into an exception.
 */
#include "local-tracker/certificate.h"

#include <fmt/format.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>

#include <array>
#include <stdexcept>

namespace gc {
namespace {

constexpr long kDaySeconds = 24 * 60 * 60;
constexpr long kValidDays = 30;
constexpr unsigned char kCommonName[] = "Green Counter local tracker";

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("OpenSSL could not make the tracker's credentials.");
}

}  // namespace

Certificate::Certificate(const std::string& names)
    : _key(EVP_EC_gen("P-256"), EVP_PKEY_free), _certificate(X509_new(), X509_free) {
  Require(_key && _certificate);
  X509_set_version(Get(), X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(Get()), 1);
  // Starting a day back lets a client whose clock is behind accept it.
  X509_gmtime_adj(X509_getm_notBefore(Get()), -kDaySeconds);
  X509_gmtime_adj(X509_getm_notAfter(Get()), kValidDays * kDaySeconds);
  X509_set_pubkey(Get(), Key());

  X509_NAME* subject = X509_get_subject_name(Get());
  X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, kCommonName, -1, -1, 0);
  X509_set_issuer_name(Get(), subject);

  // Names that OpenSSL cannot parse give null here and end in the exception below. X509_add_ext
  // stores a copy, so this one is still ours to free.
  const std::shared_ptr<X509_EXTENSION> hosts(
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, names.c_str()), X509_EXTENSION_free);
  Require(hosts && X509_add_ext(Get(), hosts.get(), -1) && X509_sign(Get(), Key(), EVP_sha256()));
}

std::string Certificate::Pem() const {
  const std::shared_ptr<BIO> memory(BIO_new(BIO_s_mem()), BIO_free);
  Require(memory && PEM_write_bio_X509(memory.get(), Get()));
  char* text = nullptr;
  const long size = BIO_get_mem_data(memory.get(), &text);
  // The text belongs to the BIO, so it is copied before that is freed.
  return std::string(text, size);
}

std::string MakeSecretKey() {
  std::array<unsigned char, 16> bytes;
  Require(RAND_bytes(bytes.data(), bytes.size()) == 1);
  // Two digits for each byte keep leading zeros: 0x0a becomes "0a", and 16 bytes give 32
  // characters.
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace gc
