// Wide thresholds: groups of information symbols with their syndrome elements and statistics.
#pragma once

// First try start: reads "threshold.c" (a missing file means no wide thresholds), derives
// thrpos and the syndrome elements and prints the parameters.
void read_wide();
// Sets the four counters of every threshold to 0.
void reset_wide_stats();
// The statistic report at the end of a search, ending with the reset.
void wide_stat_report();
// Start-up: reads "threshold.c" without keeping anything and records an error for every limit
// it exceeds, so a bad file refuses the run before any output is written.
void check_wide();
