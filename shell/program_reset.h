// The program's one reset: every variable of every module back to its value
// at program start, as a new process would find them. The program itself
// starts only once; tests that run the entry, the saver or the dialogs many
// times in one process call it before and after each run. Each module
// resets its own variables, next to where they are defined.
#pragma once

void ResetProgram();
