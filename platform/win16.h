// The Windows 3.1 programming interface as QUIB uses it: types, constants and
// the USER, GDI, KERNEL, MMSYSTEM and WINNLS operations, all implemented by
// this folder on top of SDL2 (or the headless backend in tests).
#pragma once

#include "platform/win16/gdi.h"
#include "platform/win16/kernel.h"
#include "platform/win16/messages.h"
#include "platform/win16/mmsystem.h"
#include "platform/win16/types.h"
#include "platform/win16/user.h"
#include "platform/win16/winnls.h"
