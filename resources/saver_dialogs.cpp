#include "platform/kernel/resources.h"
#include "resources/resources.h"

// Placeholder until the resource is written.
void RegisterSaverDialogs(platform::ResourceTable&) {}
