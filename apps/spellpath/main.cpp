#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("spellpath %s\n", SPELLPATH_VERSION);
    return 0;
  }
  std::printf("spellpath: no window yet\n");
  return 0;
}
