// The program: parses the command line, opens the store, installs the
// backends (headless or windowed), loads the first scene and runs the loop.
#pragma once

namespace app {
int run_program(int argc, char** argv);
}
