// Not built yet.
#include "report/end_report.h"

void report_stage1() {}
void report_stage2() {}
void report_stage3() {}
void final_print() {}
