/*
 * Owns the one installed backend, in a local static made on first use; installing another destroys
 * the previous one, and CurrentBackend aborts when there is none.
 */
#include "platform/backend/backend.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {
std::unique_ptr<Backend>& Installed() {
  static std::unique_ptr<Backend> backend;
  return backend;
}
}  // namespace

Backend& CurrentBackend() {
  if (!Installed()) {
    std::fprintf(stderr, "no display backend installed: the platform is not running\n");
    std::abort();
  }
  return *Installed();
}

void InstallBackend(std::unique_ptr<Backend> backend) { Installed() = std::move(backend); }

bool HasBackend() { return Installed() != nullptr; }

}  // namespace platform
