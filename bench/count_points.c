/* Counts the points an Xlib program draws, for bench/process.sh. Loaded with
 * LD_PRELOAD, it adds the rectangles of every XFillRectangles call and the
 * points of every XDrawPoints call to a 64-bit counter kept in the file that
 * POINT_COUNT_FILE names (created with 8 bytes), which the script reads while
 * the program runs. One atomic add per call: the program's cost is unchanged.
 * Built by bench/process.sh, not by the project. */
#define _GNU_SOURCE

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

static uint64_t* counter;

__attribute__((constructor)) static void OpenCounter(void) {
  const char* path = getenv("POINT_COUNT_FILE");
  if (!path) return;
  int file = open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (file < 0) return;
  if (ftruncate(file, sizeof *counter) == 0) {
    void* shared = mmap(NULL, sizeof *counter, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    if (shared != MAP_FAILED) counter = shared;
  }
  close(file);
}

static void Count(int points) {
  if (counter && points > 0) __atomic_fetch_add(counter, (uint64_t)points, __ATOMIC_RELAXED);
}

int XFillRectangles(Display* display, Drawable drawable, GC gc, XRectangle* rectangles, int count) {
  static int (*next)(Display*, Drawable, GC, XRectangle*, int);
  if (!next) next = (int (*)(Display*, Drawable, GC, XRectangle*, int))dlsym(RTLD_NEXT, "XFillRectangles");
  Count(count);
  return next(display, drawable, gc, rectangles, count);
}

int XDrawPoints(Display* display, Drawable drawable, GC gc, XPoint* points, int count, int mode) {
  static int (*next)(Display*, Drawable, GC, XPoint*, int, int);
  if (!next) next = (int (*)(Display*, Drawable, GC, XPoint*, int, int))dlsym(RTLD_NEXT, "XDrawPoints");
  Count(count);
  return next(display, drawable, gc, points, count, mode);
}
