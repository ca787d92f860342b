// Procedure instances: MakeProcInstance hands back the procedure itself. A
// test can make it fail, so that the program's paths for a null instance
// can be run.
#pragma once

namespace platform {

// While set, MakeProcInstance returns null.
void SetProcInstanceFailureForTests(bool fail);

}  // namespace platform
