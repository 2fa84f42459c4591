#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The cryptographic primitives the game uses, over OpenSSL. Bytes travel as std::string (any byte
// value); digests come as raw bytes or lower-case hex.
class Crypto {
 public:
  // AES-256 in CBC mode without padding: `key` is 32 bytes, `iv` 16 bytes, the input a whole number of
  // 16-byte blocks. Wrong sizes answer nullopt; nothing is padded or unpadded.
  static std::optional<std::string> Aes256CbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
  static std::optional<std::string> Aes256CbcDecrypt(std::string_view cipher, std::string_view key,
                                                     std::string_view iv);

  static std::string Sha256(std::string_view data);  // 32 raw bytes
  static std::string Sha256Hex(std::string_view data);
  static std::string Md5Hex(std::string_view data);

  // Standard Base64 (RFC 4648, with '=' padding, no line breaks).
  static std::string Base64Encode(std::string_view data);
  // Strict: a character outside the alphabet, a wrong length or misplaced padding answers nullopt.
  static std::optional<std::string> Base64Decode(std::string_view text);

  static std::string ToHex(std::string_view bytes);

  // Bytes from the operating system's CSPRNG; aborts when it cannot deliver (never weak randomness).
  static std::string RandomBytes(size_t count);
  // `length` characters drawn uniformly from `alphabet` (no modulo bias), from the CSPRNG.
  static std::string RandomToken(size_t length, std::string_view alphabet = kTokenAlphabet);

  static constexpr std::string_view kTokenAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
};

}  // namespace engine
