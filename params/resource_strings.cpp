/*
 * Copies the program's string-table texts into the fixed buffers of resourceStrings, in two
 * independent loads: the application name alone, then the rest.
 */
#include "params/resource_strings.h"

#include "program/program.h"

ResourceStrings resourceStrings;

namespace {

// Size is deduced from the field, so LoadString always gets that buffer's real size;
// profileFileName, for instance, takes 12 bytes and the zero.
template <std::size_t Size>
void LoadInto(UINT id, char (&field)[Size]) {
  LoadString(programInstance, id, field, Size);
}

}  // namespace

void LoadAppName() { LoadInto(IDS_APP_NAME, resourceStrings.appName); }

void LoadResourceStrings() {
  LoadInto(IDS_PASSWORD_FLAG_KEY, resourceStrings.passwordFlagKey);
  LoadInto(IDS_PROFILE_FILE_NAME, resourceStrings.profileFileName);
  LoadInto(IDS_PASSWORD_SECTION, resourceStrings.passwordSection);
  LoadInto(IDS_PASSWORD_KEY, resourceStrings.passwordKey);
  LoadInto(IDS_PASSWORD_MISMATCH_TEXT, resourceStrings.passwordMismatchText);
  LoadInto(IDS_PASSWORD_CHANGE_CAPTION, resourceStrings.passwordChangeCaption);
  LoadInto(IDS_WRONG_OLD_PASSWORD_TEXT, resourceStrings.wrongOldPasswordText);
  LoadInto(IDS_HELP_FILE_NAME, resourceStrings.helpFileName);
  LoadInto(IDS_HELP_MEMORY_TEXT, resourceStrings.helpMemoryText);
}

void ResetResourceStrings() { resourceStrings = {}; }
