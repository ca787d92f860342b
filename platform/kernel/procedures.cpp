// Procedure instances and module entry points. There are no other modules:
// no pen extension, nothing to look up.
#include "platform/kernel/kernel_state.h"
#include "platform/kernel/procedure_instances.h"
#include "platform/win16/kernel.h"
#include "platform/win16/user.h"

namespace platform {

void SetProcInstanceFailureForTests(bool fail) { Kernel().failProcInstances = fail; }

}  // namespace platform

FARPROC MakeProcInstance(FARPROC proc, HINSTANCE) { return platform::Kernel().failProcInstances ? nullptr : proc; }

void FreeProcInstance(FARPROC) {}

FARPROC GetProcAddress(HMODULE, LPCSTR) { return nullptr; }
