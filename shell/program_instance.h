// The program instance: the handle the platform passes to the entry, kept as
// the entry's very first step. Every module that loads a resource or opens a
// dialog reads it here.
#pragma once

#include "platform/win16.h"

extern HINSTANCE programInstance;
