// Formatted input as the input files are written: a format is matched item by item against
// the text at the current place. A blank (or a "\n") in a format skips any run of white space,
// including none; any other character must match exactly; %d / %ld read a signed 32-bit
// integer and %f a float, each after skipping white space. Matching stops at the first
// character that differs, which stays unread, as formatted input does: the characters before
// it are consumed and the item keeps its old value. Such a mismatch, and a number that does not
// fit, is an error that refuses the run: a file is read exactly as written or not at all.
#pragma once
#include <cstdint>
#include <string>

struct Diag;

namespace in {

struct Source {
  std::string name;  // file name used in messages
  std::string text;  // whole file, read once
  size_t pos = 0;
  Diag* diag = nullptr;  // where mismatches are reported; none: reading stays silent
  bool stuck = false;  // a mismatch was reported: the rest of the file cannot be trusted
  // Last place whose line was counted, and its line: reading moves forward, so counting on
  // from there keeps a file full of warnings from being scanned from its start every time.
  mutable size_t line_at = 0;
  mutable int line_no = 1;
};

// Input files larger than this are no input of the simulator (the largest real one holds some
// hundred kilobytes); reading one whole would only fill the memory.
constexpr long long kMaxInputBytes = 64LL << 20;

// Load a file into `s`; false when it cannot be opened or read, is not a regular file (a FIFO
// or a device would never end or block) or is larger than kMaxInputBytes. `why`, when given,
// gets the reason: the system's message, or what is wrong with the file.
bool load(Source& s, const char* name, std::string* why = nullptr);

// Match `fmt` at the current place. Conversions store into the pointers in order (int32_t*
// for %d and %ld, float* for %f). Returns the number of values stored; a mismatch or a missing
// number gives a one-line error naming the file, the line, what was expected and what was found.
int scan(Source& s, const char* fmt, void* a = nullptr, void* b = nullptr);

// The free text line that follows the current place: up to 79 characters, its line end
// included when it fits (as a single-line read does).
std::string line79(Source& s);

// 1-based line number of a byte offset.
int line_of(const Source& s, size_t pos);

}  // namespace in
