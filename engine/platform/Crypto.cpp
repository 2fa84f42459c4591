/*
 * Wraps OpenSSL ciphers, digests and random bytes, and adds its own hex and Base64 code. Both AES
 * directions share one helper, as do the digests. Bad input comes back as nullopt from the cipher
 * and Base64 decoder, while a failing digest or random generator ends the process, since those
 * functions return plain strings.
 */
#include "engine/platform/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Lets unique_ptr free the context on each early return.
struct CipherCtxFree {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

// Encrypts or decrypts in one pass. With padding off, a wrong key of the right size still yields
// bytes, so a result does not prove that the key matched.
std::optional<std::string> AesCbc(std::string_view in, std::string_view key, std::string_view iv, bool encrypt) {
  if (key.size() != 32 || iv.size() != 16 || in.size() % 16 != 0) return std::nullopt;
  std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return std::nullopt;
  const auto* k = reinterpret_cast<const unsigned char*>(key.data());
  const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, k, v, encrypt ? 1 : 0) != 1) return std::nullopt;
  // Has to follow the init call, which sets up the context. With padding on, encryption would
  // append a block and decryption would check and strip one.
  EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
  // One spare block beyond the input gives OpenSSL room to write; the resize below trims it.
  std::string out(in.size() + 16, '\0');
  int written = 0;
  int tail = 0;
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  if (EVP_CipherUpdate(ctx.get(), o, &written, reinterpret_cast<const unsigned char*>(in.data()),
                       static_cast<int>(in.size())) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), o + written, &tail) != 1) {
    return std::nullopt;
  }
  out.resize(static_cast<size_t>(written + tail));
  return out;
}

std::string Digest(const EVP_MD* md, std::string_view data) {
  // Sized for the largest digest; `len` receives the real size, 32 for SHA-256 and 16 for MD5.
  std::array<unsigned char, EVP_MAX_MD_SIZE> buf{};
  unsigned int len = 0;
  if (EVP_Digest(data.data(), data.size(), buf.data(), &len, md, nullptr) != 1) {
    Log::Error("digest failed");
    std::abort();
  }
  return std::string(reinterpret_cast<const char*>(buf.data()), len);
}

constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverse of kBase64, where a character's position is its value. '=' gives -1 too, so the decoder
// must handle padding before it calls this.
int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::optional<std::string> Crypto::Aes256CbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  return AesCbc(plain, key, iv, true);
}

std::optional<std::string> Crypto::Aes256CbcDecrypt(std::string_view cipher, std::string_view key,
                                                    std::string_view iv) {
  return AesCbc(cipher, key, iv, false);
}

std::string Crypto::Sha256(std::string_view data) { return Digest(EVP_sha256(), data); }
std::string Crypto::Sha256Hex(std::string_view data) { return ToHex(Sha256(data)); }
std::string Crypto::Md5Hex(std::string_view data) { return ToHex(Digest(EVP_md5(), data)); }

std::string Crypto::ToHex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  // Iterating as unsigned char keeps bytes from 0x80 up from becoming negative indexes; 0xAF gives
  // "af".
  for (unsigned char b : bytes) {
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

std::string Crypto::Base64Encode(std::string_view data) {
  std::string out;
  out.reserve((data.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= data.size(); i += 3) {
    // Three bytes form 24 bits, read as four 6-bit indexes: "Man" is 0x4D616E and gives "TWFu".
    // The uint8_t casts prevent sign extension into the higher bits.
    uint32_t n = (uint32_t(uint8_t(data[i])) << 16) | (uint32_t(uint8_t(data[i + 1])) << 8) | uint8_t(data[i + 2]);
    out += kBase64[n >> 18];
    out += kBase64[(n >> 12) & 63];
    out += kBase64[(n >> 6) & 63];
    out += kBase64[n & 63];
  }
  // One byte left over gives two characters and "==", two give three and "=": "M" becomes "TQ==".
  if (size_t rest = data.size() - i; rest > 0) {
    uint32_t n = uint32_t(uint8_t(data[i])) << 16;
    if (rest == 2) n |= uint32_t(uint8_t(data[i + 1])) << 8;
    out += kBase64[n >> 18];
    out += kBase64[(n >> 12) & 63];
    out += rest == 2 ? kBase64[(n >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

// Empty text decodes to an empty string.
std::optional<std::string> Crypto::Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    int v[4];
    int pad = 0;
    for (int j = 0; j < 4; ++j) {
      char c = text[i + static_cast<size_t>(j)];
      // Padding counts only in the last two places of the final group; elsewhere '=' falls through
      // and is refused.
      if (c == '=' && last && j >= 2) {
        v[j] = 0;
        ++pad;
        continue;
      }
      if (pad > 0) return std::nullopt;  // data after padding
      v[j] = Base64Value(c);
      if (v[j] < 0) return std::nullopt;
    }
    // "TQ==" gives 0x4D0000 and passes the check below; "TR==" gives 0x4D1000, whose low 16 bits
    // are not zero, and is refused.
    uint32_t n = (uint32_t(v[0]) << 18) | (uint32_t(v[1]) << 12) | (uint32_t(v[2]) << 6) | uint32_t(v[3]);
    // Bits beyond the encoded bytes must be zero, or the text is not canonical Base64.
    if ((pad == 1 && (n & 0xff) != 0) || (pad == 2 && (n & 0xffff) != 0)) return std::nullopt;
    out += static_cast<char>(n >> 16);
    if (pad < 2) out += static_cast<char>((n >> 8) & 0xff);
    if (pad < 1) out += static_cast<char>(n & 0xff);
  }
  return out;
}

std::string Crypto::RandomBytes(size_t count) {
  std::string out(count, '\0');
  if (count > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(count)) != 1) {
    Log::Error("the system random generator failed");
    std::abort();
  }
  return out;
}

std::string Crypto::RandomToken(size_t length, std::string_view alphabet) {
  std::string out;
  // One byte picks one character, so more than 256 could not be reached; such an alphabet, or an
  // empty one, gives an empty token.
  if (alphabet.empty() || alphabet.size() > 256) return out;
  out.reserve(length);
  // Rejection sampling: bytes at or above the largest multiple of the alphabet size are redrawn.
  const unsigned limit = 256u - (256u % static_cast<unsigned>(alphabet.size()));
  while (out.size() < length) {
    // The 8 extra bytes make up for rejected ones, so another round is seldom needed.
    std::string bytes = RandomBytes(length - out.size() + 8);
    for (unsigned char b : bytes) {
      if (b >= limit) continue;
      out += alphabet[b % alphabet.size()];
      if (out.size() == length) break;
    }
  }
  return out;
}

}  // namespace engine
