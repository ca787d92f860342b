#include "shell/program_instance.h"

// The instance handle of the one program module; SaverMain keeps the value
// it is given, and the platform starts every program with this one.
HINSTANCE programInstance = 1;
