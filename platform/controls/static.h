// The "STATIC" window class: text (SS_LEFT wrapped to the width with \n
// honoured, SS_CENTER, SS_RIGHT; grey when disabled), icons (SS_ICON: the
// text "#n" names the icon; STM_SETICON, STM_GETICON) and black frames
// (SS_BLACKFRAME). Statics take no input: the mouse passes through them.
#pragma once

namespace platform {

void RegisterStaticClass();

}  // namespace platform
