#pragma once
// A 16-bit mono PCM WAV file's bytes, for tests that need a sound file of a known length.
#include <cstdint>
#include <string>
#include <vector>

inline std::string wavBytes(std::uint32_t rate, const std::vector<std::int16_t>& samples) {
  auto put = [](std::string& s, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s += char(v >> (8 * i) & 0xFF);
  };
  const auto size = std::uint32_t(2 * samples.size());
  std::string w = "RIFF";
  put(w, 36 + size, 4), w += "WAVEfmt ";
  put(w, 16, 4), put(w, 1, 2), put(w, 1, 2), put(w, rate, 4), put(w, 2 * rate, 4), put(w, 2, 2), put(w, 16, 2);
  w += "data", put(w, size, 4);
  for (std::int16_t v : samples) put(w, std::uint16_t(v), 2);
  return w;
}
