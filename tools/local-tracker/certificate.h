#pragma once

#include <openssl/types.h>

#include <memory>
#include <string>

namespace gc {

/// A fresh key and a self-signed certificate for it. The key never leaves memory.
class Certificate {
 public:
  /// `names` are the hosts that it is good for, such as "DNS:localhost,IP:127.0.0.1".
  explicit Certificate(const std::string& names);

  X509* Get() const { return _certificate.get(); }
  EVP_PKEY* Key() const { return _key.get(); }

  /// The certificate as a client's file of authorities holds it.
  std::string Pem() const;

 private:
  std::shared_ptr<EVP_PKEY> _key;
  std::shared_ptr<X509> _certificate;
};

/// 128 unguessable bits, as hexadecimal text.
std::string MakeSecretKey();

}  // namespace gc
