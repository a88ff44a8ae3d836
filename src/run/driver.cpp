#include "run/driver.h"

bool start_up_checked() { return true; }
int run_main() { return 0; }
