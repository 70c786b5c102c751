// KZ check: entry point.
#include "app/startup.h"

int main(int argc, char** argv) { return RunKzCheck(argc, argv); }
