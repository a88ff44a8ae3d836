// The result of a try: its objective and the listings that close it.
#pragma once

// Forms sum (by vardist), nlast, ssterr, prints the result lines and both listings of the
// active entries; sets finreq = 5 when sum = 0.
void try_result();
// After the keyboard check: the first sum of a search with vardist = 1.
void try_result_startsum();
