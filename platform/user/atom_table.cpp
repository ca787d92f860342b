/*
 * Gives each name a number, folding letter case by CP932 rules before the look-up, and serves
 * RegisterWindowMessage from the table in the user state.
 */
#include "platform/user/atom_table.h"

#include "platform/core/cp932.h"
#include "platform/user/user_state.h"
#include "platform/win16.h"

namespace platform {

namespace {
constexpr unsigned LAST_ATOM = 0xFFFF;
}

WORD AtomTable::add(std::string_view name) {
  if (name.empty()) return 0;
  const std::string key = Cp932Upper(name);
  auto found = atoms_.find(key);
  if (found != atoms_.end()) return found->second;
  // next_ is wider than a WORD, so after 0xFFFF it stands at 0x10000 and stays there instead of
  // wrapping to 0.
  if (next_ > LAST_ATOM) return 0;
  const WORD atom = static_cast<WORD>(next_++);
  atoms_.emplace(key, atom);
  return atom;
}

}  // namespace platform

UINT RegisterWindowMessage(LPCSTR name) {
  if (name == nullptr || IS_INTRESOURCE(name)) return 0;
  return platform::User().atoms.add(name);
}
