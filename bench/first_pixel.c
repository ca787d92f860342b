/* Start to first pixel: runs a program and prints, in milliseconds, how long
 * after its exec the screen first shows a pixel that is neither black nor
 * what the screen showed before it started. The X server reports every
 * drawing on the screen (the DAMAGE extension, on the root window and its
 * children); after each report the screen is grabbed through shared memory
 * (one copy in the X server, none over the socket) and looked at, and the
 * time of the report that brought the pixel is taken. Nothing is polled, so
 * the X server is no busier than drawing makes it; the program is ended once
 * the pixel is seen.
 *
 *   first_pixel TIMEOUT_SECONDS PROGRAM [ARGUMENT...]
 *
 * Exit status 0 with the time on stdout; 1 when nothing showed in time; 2 on
 * a usage or X error. Built by bench/process.sh, not by the project. */
#define _POSIX_C_SOURCE 200809L

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { EXIT_GRACE_MS = 2000, CHILD_CHECK_MS = 50 };

static double NowMs(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

static void SleepUs(long us) {
  struct timespec pause = {us / 1000000, (us % 1000000) * 1000};
  nanosleep(&pause, NULL);
}

/* True when some pixel is lit and differs from the same pixel before. */
static int ShowsNewPixel(const XImage* image, const uint32_t* before) {
  const size_t rowPixels = (size_t)image->bytes_per_line / 4;
  for (int y = 0; y < image->height; ++y) {
    const uint32_t* row = (const uint32_t*)(image->data + (size_t)y * image->bytes_per_line);
    const uint32_t* old = before + (size_t)y * rowPixels;
    if (memcmp(row, old, (size_t)image->width * 4) == 0) continue;
    for (int x = 0; x < image->width; ++x) {
      uint32_t pixel = row[x] & 0xFFFFFFu;
      if (pixel != 0 && pixel != (old[x] & 0xFFFFFFu)) return 1;
    }
  }
  return 0;
}

static void EndChild(pid_t child) {
  kill(child, SIGTERM);
  double deadline = NowMs() + EXIT_GRACE_MS;
  while (waitpid(child, NULL, WNOHANG) == 0) {
    if (NowMs() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, NULL, 0);
      return;
    }
    SleepUs(10000);
  }
}

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: first_pixel TIMEOUT_SECONDS PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  const double timeoutMs = atof(argv[1]) * 1e3;
  Display* display = XOpenDisplay(NULL);
  if (!display || !XShmQueryExtension(display)) {
    fprintf(stderr, "first_pixel: no X display with shared memory images\n");
    return 2;
  }
  const int screen = DefaultScreen(display);
  const Window root = RootWindow(display, screen);
  XShmSegmentInfo segment;
  XImage* image =
      XShmCreateImage(display, DefaultVisual(display, screen), (unsigned)DefaultDepth(display, screen), ZPixmap, NULL,
                      &segment, (unsigned)DisplayWidth(display, screen), (unsigned)DisplayHeight(display, screen));
  if (!image || image->bits_per_pixel != 32) {
    fprintf(stderr, "first_pixel: needs a 24-bit screen of 32-bit pixels\n");
    return 2;
  }
  const size_t bytes = (size_t)image->bytes_per_line * (size_t)image->height;
  segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  segment.shmaddr = image->data = shmat(segment.shmid, NULL, 0);
  segment.readOnly = False;
  shmctl(segment.shmid, IPC_RMID, NULL); /* gone once both sides detach */
  if (segment.shmaddr == (void*)-1 || !XShmAttach(display, &segment)) {
    fprintf(stderr, "first_pixel: no shared memory segment\n");
    return 2;
  }
  int damageBase = 0, damageError = 0;
  if (!XDamageQueryExtension(display, &damageBase, &damageError)) {
    fprintf(stderr, "first_pixel: the X server does not report drawing (no DAMAGE extension)\n");
    return 2;
  }
  /* Reported as a region that grows until subtracted: one event per stretch
   * of drawing, however many requests it took. */
  const Damage damage = XDamageCreate(display, root, XDamageReportNonEmpty);
  uint32_t* before = malloc(bytes);
  if (!before || !XShmGetImage(display, root, image, 0, 0, AllPlanes)) return 2;
  memcpy(before, image->data, bytes);

  const double start = NowMs();
  const pid_t child = fork();
  if (child < 0) return 2;
  if (child == 0) {
    close(ConnectionNumber(display));
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  int status = 1;
  double reportedAt = -1; /* when the first report not yet looked at came */
  while (NowMs() - start < timeoutMs) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == damageBase + XDamageNotify && reportedAt < 0) reportedAt = NowMs();
    }
    if (reportedAt >= 0) {
      XDamageSubtract(display, damage, None, None);
      if (!XShmGetImage(display, root, image, 0, 0, AllPlanes)) break;
      if (ShowsNewPixel(image, before)) {
        printf("%.1f\n", reportedAt - start);
        status = 0;
        break;
      }
      reportedAt = -1;
      continue;
    }
    if (waitpid(child, NULL, WNOHANG) == child) return 1;
    struct pollfd connection = {ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, CHILD_CHECK_MS);
  }
  EndChild(child);
  XShmDetach(display, &segment);
  XCloseDisplay(display);
  shmdt(segment.shmaddr);
  free(before);
  return status;
}
