#pragma once
// The whole program behind main(): command line, app set-up, frame loop.

namespace korvallo {
int RunMain(int argc, char** argv);
}
