#include "utility/EncryptHandler.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

namespace brimblet::Zanq::Vokl::EncryptHandler {
namespace {

using Block = std::array<std::uint8_t, DES_BLOCK_SIZE>;
using Bytes = std::vector<std::uint8_t>;

[[noreturn]] void Fail() {
    throw std::runtime_error("密钥错误,数据包解密失败.");
}

/// One byte for each of the first eight characters, "?" for one outside ASCII, then zeros.
Block KeyOf(std::string_view password) {
    Block key{};
    std::size_t length = 0;
    for (const char each : password) {
        const auto byte = static_cast<std::uint8_t>(each);
        const bool continuesCharacter = (byte & 0xC0U) == 0x80U;
        if (!continuesCharacter && length < key.size()) key[length++] = byte < 0x80U ? byte : '?';
    }
    return key;
}

class Cipher {
public:
    /// Nettle reports a weak key but still sets it, and the format allows any password.
    explicit Cipher(std::string_view password) { des_set_key(&mContext, KeyOf(password).data()); }
    ~Cipher() { explicit_bzero(&mContext, sizeof mContext); }

    void Encipher(Bytes& bytes) {
        cbc_encrypt(&mContext, Adapt<des_encrypt>, DES_BLOCK_SIZE, mVector.data(), bytes.size(), bytes.data(),
                    bytes.data());
    }
    void Decipher(Bytes& bytes) {
        cbc_decrypt(&mContext, Adapt<des_decrypt>, DES_BLOCK_SIZE, mVector.data(), bytes.size(), bytes.data(),
                    bytes.data());
    }

private:
    template <auto kBlockCipher>
    static void Adapt(const void* context, std::size_t length, std::uint8_t* to, const std::uint8_t* from) {
        kBlockCipher(static_cast<const des_ctx*>(context), length, to, from);
    }

    des_ctx mContext{};
    Block mVector{'Q', 'e', 'n', 'w', 'i', 'p', 0, 0};
};

Bytes FromBase64(std::string_view text) {
    Bytes bytes(BASE64_DECODE_LENGTH(text.size()));
    std::size_t length = 0;
    base64_decode_ctx decoder{};
    base64_decode_init(&decoder);
    if (!base64_decode_update(&decoder, &length, bytes.data(), text.size(), text.data())) Fail();
    if (!base64_decode_final(&decoder)) Fail();
    bytes.resize(length);
    return bytes;
}

void RemovePadding(Bytes& bytes) {
    const std::uint8_t padding = bytes.back();
    if (padding == 0 || padding > DES_BLOCK_SIZE) Fail();
    if (std::count(bytes.end() - padding, bytes.end(), padding) != padding) Fail();
    bytes.resize(bytes.size() - padding);
}

}  // namespace

std::string Encrypt(std::string_view password, std::optional<std::string_view> cleartext) {
    if (!cleartext) return {};
    Bytes bytes(cleartext->begin(), cleartext->end());
    const std::size_t padding = DES_BLOCK_SIZE - bytes.size() % DES_BLOCK_SIZE;
    bytes.resize(bytes.size() + padding, static_cast<std::uint8_t>(padding));
    Cipher(password).Encipher(bytes);

    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), bytes.data());
    return text;
}

std::string Decrypt(std::string_view password, std::optional<std::string_view> ciphertext) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (!ciphertext) return {};
    Bytes bytes = FromBase64(*ciphertext);
    if (bytes.empty() || bytes.size() % DES_BLOCK_SIZE != 0) Fail();
    Cipher(password).Decipher(bytes);
    RemovePadding(bytes);

    const std::string text(bytes.begin(), bytes.end());
    return text.substr(text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

}  // namespace brimblet::Zanq::Vokl::EncryptHandler
