// Stands in for the JNI test where it cannot run: prints why and reports "skipped" to
// CTest through the exit code that the test's SKIP_RETURN_CODE names.
#include <cstdio>

int main(int argc, char** argv) {
  std::puts(argc > 1 ? argv[1] : "JNI test skipped");
  return 77;
}
