#include "run/driver.h"

int main() { return run_main(); }
