#include <cstdio>

int main() {
  std::puts("Lumbra 2.0: the engine is built; the game window arrives with the user interface.");
  return 0;
}
