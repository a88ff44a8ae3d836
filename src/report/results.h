// The results block of the end-of-search report.
#pragma once

void results_block();
