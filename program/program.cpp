#include "program/program.h"

// The platform starts every program with instance 1; SaverMain keeps the
// value it is given.
HINSTANCE programInstance = 1;
UINT helpMessage = 0;

void ResetSharedState() {
  programInstance = 1;
  helpMessage = 0;
}
