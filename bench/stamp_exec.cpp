// Start-up measuring aid: writes "start <ns>" (the monotonic clock, in
// nanoseconds) to standard error and then replaces itself with the program
// named by its arguments, so the stamp is taken at the very moment that
// program's process begins and its process id stays the one the caller
// started. Used by scripts/measure-startup.sh.
//   bench_stamp_exec <program> [arguments...]

#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <program> [arguments...]\n", argv[0]);
    return 2;
  }
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  std::fprintf(stderr, "start %lld\n",
               static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
  std::fflush(stderr);
  execvp(argv[1], argv + 1);
  std::perror(argv[1]);
  return 127;
}
