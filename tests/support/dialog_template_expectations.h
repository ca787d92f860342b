// Checks a dialog template of the program's resources against the one it is
// meant to ship: frame, font and every control, field by field, in template
// (tab) order.
#pragma once

#include "platform/kernel/resources.h"
#include "platform/win16/types.h"

namespace template_testing {

void ExpectRegisteredTemplate(WORD id, const platform::DialogTemplate& expected);

}  // namespace template_testing
