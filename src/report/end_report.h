// The end-of-search report, in the stages between which the driver takes its decisions.
#pragma once

// Steps 1 to 4: derived rates, the final-print header lines, resprint and the best-result lines.
void report_stage1();
// After the driver's first test: the results line, the results block and the wide-threshold
// statistics.
void report_stage2();
// With resprint set: the detailed-distribution heading.
void report_stage3();
// Unless the driver starts the next search of the iteration sequence: the final print.
void final_print();
