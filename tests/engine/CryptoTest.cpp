// The crypto wrappers against published test vectors.
#include <gtest/gtest.h>

#include <set>

#include "engine/platform/Crypto.h"

namespace {

using engine::Crypto;

// Turns two hex digits into one byte, so "6bc1" gives 0x6b, 0xc1. An odd last digit is dropped,
// and std::stoi throws on text that does not start as a number.
std::string FromHex(std::string_view hex) {
  std::string out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  return out;
}

TEST(CryptoTest, DigestsMatchPublishedVectors) {
  EXPECT_EQ(Crypto::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // The raw digest is 32 bytes; the hex form above spells the same bytes as 64 digits.
  EXPECT_EQ(Crypto::Sha256("abc").size(), 32u);
  EXPECT_EQ(Crypto::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Crypto::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

// NIST SP 800-38A, F.2.5 (CBC-AES256.Encrypt) and F.2.6 (its inverse).
TEST(CryptoTest, Aes256CbcMatchesNistVectorBothWays) {
  const std::string key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  const std::string iv = FromHex("000102030405060708090a0b0c0d0e0f");
  // Two 16-byte blocks, so the second one also checks the chaining on the first block's
  // ciphertext.
  const std::string plain = FromHex(
      "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
      "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
  const std::string cipher = FromHex(
      "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
      "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
  auto enc = Crypto::Aes256CbcEncrypt(plain, key, iv);
  ASSERT_TRUE(enc);
  // Compared as hex so that a failure prints readable text.
  EXPECT_EQ(Crypto::ToHex(*enc), Crypto::ToHex(cipher));  // no padding block appended
  auto dec = Crypto::Aes256CbcDecrypt(cipher, key, iv);
  ASSERT_TRUE(dec);
  EXPECT_EQ(*dec, plain);
}

TEST(CryptoTest, AesRefusesWrongSizesInsteadOfPadding) {
  const std::string key(32, 'k');
  const std::string iv(16, 'i');
  EXPECT_FALSE(Crypto::Aes256CbcEncrypt("abc", key, iv));                           // not whole blocks
  EXPECT_FALSE(Crypto::Aes256CbcEncrypt(std::string(16, 'a'), key.substr(1), iv));  // short key
  EXPECT_FALSE(Crypto::Aes256CbcDecrypt(std::string(16, 'a'), key, iv.substr(1)));  // short IV
  // Empty input is zero whole blocks: it succeeds with an empty result, which differs from the
  // empty optional of a refusal.
  ASSERT_TRUE(Crypto::Aes256CbcEncrypt("", key, iv));
  EXPECT_EQ(Crypto::Aes256CbcEncrypt("", key, iv)->size(), 0u);
}

// RFC 4648, section 10.
TEST(CryptoTest, Base64MatchesRfc4648) {
  // Lengths 0 to 6 cover each remainder modulo 3 twice or more: one byte over gives "==", two give
  // "=", none gives no padding.
  const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                       {"f", "Zg=="},
                                                       {"fo", "Zm8="},
                                                       {"foo", "Zm9v"},
                                                       {"foob", "Zm9vYg=="},
                                                       {"fooba", "Zm9vYmE="},
                                                       {"foobar", "Zm9vYmFy"}};
  for (auto [plain, encoded] : cases) {
    EXPECT_EQ(Crypto::Base64Encode(plain), encoded);
    auto back = Crypto::Base64Decode(encoded);
    ASSERT_TRUE(back) << encoded;
    EXPECT_EQ(*back, plain);
  }
  // Each byte value once, including zero and those above 127, which text samples would miss. The
  // 256 bytes are 85 groups of three plus one, so padding is used as well.
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  EXPECT_EQ(Crypto::Base64Decode(Crypto::Base64Encode(all)), all);
}

TEST(CryptoTest, InvalidBase64IsReportedNotGuessed) {
  // Covers short, missing, excess and misplaced padding, foreign characters and whitespace. "Zh=="
  // has the right shape, but h is 33, binary 100001, and its low four bits, which encode nothing,
  // must be zero as in "Zg==".
  for (const char* bad : {"Zg=", "Zg", "Z===", "Zm9v!", "Zm 9v", "Zg==Zg==", "=Zm9", "Zh==", "Zm9=Yg==", "Zm9vYg=\n"}) {
    EXPECT_FALSE(Crypto::Base64Decode(bad)) << bad;
  }
}

TEST(CryptoTest, RandomBytesAndTokensComeFromTheCsprng) {
  EXPECT_EQ(Crypto::RandomBytes(0).size(), 0u);
  EXPECT_EQ(Crypto::RandomBytes(48).size(), 48u);
  // Two equal draws of 256 random bits are too unlikely to make this flaky.
  EXPECT_NE(Crypto::RandomBytes(32), Crypto::RandomBytes(32));
  std::set<char> seen;
  for (int i = 0; i < 200; ++i) {
    std::string token = Crypto::RandomToken(16);
    ASSERT_EQ(token.size(), 16u);
    for (char c : token) {
      ASSERT_NE(Crypto::kTokenAlphabet.find(c), std::string_view::npos) << c;
      seen.insert(c);
    }
  }
  EXPECT_EQ(seen.size(), Crypto::kTokenAlphabet.size());  // every character turns up in 3200 draws
  // With a one-letter alphabet the token is fully determined, so its exact value can be checked.
  EXPECT_EQ(Crypto::RandomToken(5, "x"), "xxxxx");
}

}  // namespace
