// The password scramble: the one transformation applied to every password
// before it is stored or compared. It upper-cases the text and then XORs
// each byte, in a forward and a backward pass, with the text's length, the
// byte's position and the neighbour rewritten just before it (a fixed seed
// for a pass's first byte). A step takes effect only when its result is an
// allowed character. Nothing reverses it: passwords are compared scrambled.
#pragma once

#include "platform/win16.h"

// The operand of the second step on the first byte of each pass. Stored
// passwords depend on it: changing it invalidates every saved password.
constexpr BYTE SCRAMBLE_SEED = 0x35;

// The byte values a step may produce (189 of 256): 0x21-0x7E except '=',
// '[' and ']', 0x91-0x92 and 0xA0-0xFF.
bool IsScrambleCharacter(BYTE b);

// b := b XOR the low byte of operand, when that is an allowed character.
// 1 when the byte changed, 0 when the step was refused.
int ScrambleStep(BYTE& b, WORD operand);

// Upper-cases the zero-terminated text in place and scrambles it in place;
// the text keeps its length.
void ScramblePassword(LPSTR text);
