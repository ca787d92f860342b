#include "platform/core/x_error_report.h"

#include <cstdio>
#include <map>
#include <tuple>

#include "platform/core/application_name.h"

namespace platform {

namespace {

// A kind of error that comes again is said when its count reaches each
// power of this.
constexpr unsigned long REPEAT_REPORT_BASE = 10;

// How often each kind of error (its code and the request that failed) came.
std::map<std::tuple<int, int, int>, unsigned long> errorCounts;

bool IsPowerOfBase(unsigned long count) {
  while (count % REPEAT_REPORT_BASE == 0) count /= REPEAT_REPORT_BASE;
  return count == 1;
}

}  // namespace

unsigned long CountXError(int errorCode, int requestCode, int minorCode) {
  const unsigned long count = ++errorCounts[{errorCode, requestCode, minorCode}];
  return IsPowerOfBase(count) ? count : 0;
}

void ReportXError(const char* text, int requestCode, int minorCode, unsigned long resource, unsigned long count) {
  if (count == 1) {
    std::fprintf(stderr, "%s: X error: %s (request %d.%d, resource 0x%lx)\n", ApplicationName().c_str(), text,
                 requestCode, minorCode, resource);
  } else {
    std::fprintf(stderr, "%s: X error: %s (request %d.%d), %lu times so far\n", ApplicationName().c_str(), text,
                 requestCode, minorCode, count);
  }
}

}  // namespace platform
