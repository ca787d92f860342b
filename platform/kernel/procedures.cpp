// Procedure instances and module entry points. There are no other modules:
// no pen extension, nothing to look up.
#include "platform/kernel/procedure_instances.h"
#include "platform/win16/kernel.h"
#include "platform/win16/user.h"

namespace {

bool failProcInstances = false;

}  // namespace

namespace platform {

void SetProcInstanceFailureForTests(bool fail) { failProcInstances = fail; }

}  // namespace platform

FARPROC MakeProcInstance(FARPROC proc, HINSTANCE) { return failProcInstances ? nullptr : proc; }

void FreeProcInstance(FARPROC) {}

FARPROC GetProcAddress(HMODULE, LPCSTR) { return nullptr; }
