// The first search variant: a coordinate search over the active entries.
#pragma once

// One step after a try: the report lines, the decision and, where it says so, the advance.
void first_search_step();
