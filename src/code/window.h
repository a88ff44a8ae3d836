// Clearing and advancing the window of symbol buffers.
#pragma once

// Try start: newrow = slidelen; rows 0..68301 of the symbol buffers cleared (md2mark is kept).
void clear_window();
// After a block: newrow - 1, and the shift when it runs below row 0.
void advance_window();
