// MMSYSTEM: the one sound service the program uses.
#pragma once

#include "platform/win16/types.h"

constexpr UINT SND_SYNC = 0x0000;
constexpr UINT SND_ASYNC = 0x0001;
constexpr UINT SND_NODEFAULT = 0x0002;
constexpr UINT SND_MEMORY = 0x0004;

// Plays a RIFF WAVE image (SND_MEMORY) asynchronously; null stops any sound.
// FALSE, and nothing played, when there is no audio device.
BOOL sndPlaySound(LPCSTR sound, UINT flags);
