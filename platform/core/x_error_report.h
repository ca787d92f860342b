// The report of X protocol errors on stderr, for every backend that talks
// to an X server: each kind of error (its code and the request that failed)
// is said once in full, then only its count, at 10, 100, 1000 ... times, so
// that a request that keeps failing (drawing into a window another client
// destroyed, once a frame) never floods the log. The counts are the
// process's, as Xlib's error handler is.
#pragma once

namespace platform {

// Counts one more error of that kind; returns the count when it is to be
// said (1, 10, 100 ...), otherwise 0.
unsigned long CountXError(int errorCode, int requestCode, int minorCode);

// Says an error that CountXError gave the count for; text is the server's
// name of the error.
void ReportXError(const char* text, int requestCode, int minorCode, unsigned long resource, unsigned long count);

}  // namespace platform
