// The "EDIT" window class: a single-line edit field of CP932 text, with
// ES_PASSWORD masking, the EM_LIMITTEXT byte limit, typing that stops at
// the field's width unless ES_AUTOHSCROLL, keyboard and mouse selection,
// EM_SETSEL/EM_GETSEL, and EN_* notifications to the parent.
#pragma once

namespace platform {

void RegisterEditClass();

}  // namespace platform
