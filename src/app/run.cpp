#include "app/run.h"

#include <cstdio>

namespace korvallo {
int RunMain(int, char**) {
    std::puts("korvallo");
    return 0;
}
}  // namespace korvallo
