/* Preloaded by the save kill loop: every write, fsync and rename takes
   SLOW_WRITES_US microseconds longer (3000 unless set), so that a kill lands
   inside a save. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

static useconds_t Delay(void) {
  const char *value = getenv("SLOW_WRITES_US");
  return value ? (useconds_t)atoi(value) : 3000;
}

ssize_t write(int fd, const void *buffer, size_t count) {
  static ssize_t (*real)(int, const void *, size_t);
  if (!real) real = (ssize_t(*)(int, const void *, size_t))dlsym(RTLD_NEXT, "write");
  usleep(Delay());
  return real(fd, buffer, count);
}

int fsync(int fd) {
  static int (*real)(int);
  if (!real) real = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
  usleep(Delay());
  return real(fd);
}

int rename(const char *from, const char *to) {
  static int (*real)(const char *, const char *);
  if (!real) real = (int (*)(const char *, const char *))dlsym(RTLD_NEXT, "rename");
  usleep(Delay());
  return real(from, to);
}
