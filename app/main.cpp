// first-day: the game's executable. See app/program.h for what it does.
#include "app/program.h"

int main(int argc, char** argv) { return app::run_program(argc, argv); }
