/*
 * Builds the table of allowed byte values at compile time and runs both passes of the scramble
 * against it.
 */
#include "password/scramble.h"

#include <array>

namespace {

// The ranges give 94 - 3 + 2 + 96 = 189 values; zero is not among them, so no step can shorten the
// text.
constexpr std::array<bool, 256> MakeScrambleCharacters() {
  std::array<bool, 256> allowed{};
  for (std::size_t b = 0x21; b <= 0x7E; ++b) allowed[b] = true;
  allowed['='] = allowed['['] = allowed[']'] = false;
  allowed[0x91] = allowed[0x92] = true;
  for (std::size_t b = 0xA0; b <= 0xFF; ++b) allowed[b] = true;
  return allowed;
}

constexpr std::array<bool, 256> SCRAMBLE_CHARACTERS = MakeScrambleCharacters();

// One pass over the n bytes from position first, moving by direction (+1 or -1).
void ScramblePass(BYTE* text, int n, int first, int direction) {
  const WORD length = static_cast<WORD>(n);
  for (int k = 0, i = first; k < n; ++k, i += direction) {
    BYTE b = text[i];
    ScrambleStep(b, length);
    // The first byte has no rewritten neighbour: i - direction would be -1 or n here.
    if (k == 0) {
      ScrambleStep(b, SCRAMBLE_SEED);
    } else {
      ScrambleStep(b, static_cast<WORD>(i));
      ScrambleStep(b, text[i - direction]);
    }
    text[i] = b;
  }
}

}  // namespace

bool IsScrambleCharacter(BYTE b) { return SCRAMBLE_CHARACTERS[b]; }

int ScrambleStep(BYTE& b, WORD operand) {
  const auto t = static_cast<BYTE>(b ^ LOBYTE(operand));
  // With operand 3, 0x41 becomes 0x42, but 0x3E would become '=' and stays as it is.
  if (!IsScrambleCharacter(t)) return 0;
  b = t;
  return 1;
}

void ScramblePassword(LPSTR text) {
  AnsiUpper(text);
  const auto n = static_cast<std::int16_t>(lstrlen(text));
  auto* bytes = reinterpret_cast<BYTE*>(text);
  if (n >= 1) ScramblePass(bytes, n, 0, +1);
  // A single byte gets the forward pass only.
  if (n >= 2) ScramblePass(bytes, n, n - 1, -1);
}
