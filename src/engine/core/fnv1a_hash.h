#pragma once
// FNV-1a, 64 bits on every target: a fast hash that stays the same across builds and machines, for
// cache keys and the fingerprints kept in save files (not for anything that must resist an
// attacker).

#include <cstdint>
#include <string_view>

namespace loftwing::engine {

class Fnv1aHash {
 public:
  void Bytes(std::string_view bytes) {
    for (const char c : bytes)
      Byte(static_cast<unsigned char>(c));
  }
  // The word's eight bytes, lowest first.
  void Word(std::uint64_t word) {
    for (int i = 0; i < 8; ++i)
      Byte(static_cast<unsigned char>((word >> (8 * i)) & 0xFFu));
  }
  std::uint64_t value() const { return hash_; }

 private:
  void Byte(unsigned char byte) {
    hash_ ^= byte;
    hash_ *= 0x100000001B3ull;
  }

  std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

}  // namespace loftwing::engine
