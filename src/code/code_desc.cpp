// Not built yet.
#include "code/code_desc.h"

void read_code(in::Source&) {}
void prepare_start_state() {}
void build_jbform() {}
