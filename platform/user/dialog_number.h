// The numbers of dialog fields: how SetDlgItemInt writes a 16-bit value and
// how GetDlgItemInt reads one back. Reading accepts blanks around an
// optional sign (signed reading only) and decimal digits; anything else, or
// a value outside 16 bits, is no number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/win16/types.h"

namespace platform {

std::string FormatDialogNumber(UINT value, bool isSigned);

// The value as GetDlgItemInt returns it (a negative signed value in two's
// complement), or nothing when the text holds no number that fits.
std::optional<UINT> ParseDialogNumber(std::string_view text, bool isSigned);

}  // namespace platform
