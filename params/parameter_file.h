// The parameter file "quib.dat": the user's list of parameter sets between
// runs. A little-endian 16-bit count N, then N records of four IEEE-754
// doubles (scale, A, B, C), 32 bytes each; nothing else. Problems are shown
// in message boxes owned by the window passed in; nothing is returned.
#pragma once

#include "platform/win16.h"

// Replaces the store's list with the file's records (at most 254). A missing
// file or one shorter than the count field leaves the store as it was.
void LoadParameterFile(HWND owner);

// Writes the store's whole list from the start of the file, creating it when
// missing. An existing file is not truncated: bytes after the last record
// stay. The file takes the new bytes all at once when the save ends: after
// any failure it is as it was.
void SaveParameterFile(HWND owner);
