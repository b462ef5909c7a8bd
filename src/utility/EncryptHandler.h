#pragma once

#include <optional>
#include <string>
#include <string_view>

/// DES in CBC mode with PKCS7 padding, as Base64 text. The key is the password's first eight characters.
/// This keeps a packaged file from casual eyes; it is no protection for secrets.
namespace brimblet::Zanq::Vokl::EncryptHandler {

/// An absent text gives the empty text.
std::string Encrypt(std::string_view password, std::optional<std::string_view> cleartext);

/// An absent text gives the empty text. Throws `std::runtime_error` on a wrong key or a damaged text.
std::string Decrypt(std::string_view password, std::optional<std::string_view> ciphertext);

}  // namespace brimblet::Zanq::Vokl::EncryptHandler
