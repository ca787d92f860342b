// Process entry. Placeholder until the program's entry is written.
#include <cstdio>

int main() {
  std::fprintf(stderr, "quib: the saver is not built yet\n");
  return 2;
}
