// Formatted input as the input files are written: a format is matched item by item against
// the text at the current place. A blank (or a "\n") in a format skips any run of white space,
// including none; any other character must match exactly; %d / %ld read a signed 32-bit
// integer and %f a float, each after skipping white space. Matching stops at the first
// character that differs, which stays unread, as formatted input does: the characters before
// it are consumed and the item keeps its old value. Such a mismatch, and a number that does not
// fit, is an error that refuses the run: a file is read exactly as written or not at all.
//
// A number is whole or refused: the character after it must be white space or the end of the
// file, so "50k", "1.5" for an integer or "0x10" is never taken for the digits in front. A file
// that ends right after a number, without a line end, was most likely cut inside it: the value
// is kept, but the file is refused.
#pragma once
#include <fcntl.h>

#include <cstdint>
#include <string>

struct Diag;

namespace in {

// The input files of a run, in its folder: the parameters, the search control, and the wide
// thresholds (optional).
inline constexpr const char* kParamFile = "KVT5151d.c";
inline constexpr const char* kControlFile = "KVT5151pd.c";
inline constexpr const char* kWideFile = "threshold.c";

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
// gets the reason: the system's message, or what is wrong with the file; `missing`, when given,
// tells whether the file is not there at all (as against there but unreadable).
// `dir`: the folder the name is in (a descriptor, or AT_FDCWD).
bool load(Source& s, const char* name, std::string* why = nullptr, bool* missing = nullptr,
          int dir = AT_FDCWD);

// The name of an item in messages, for the values that have no label of their own ("decp[17]",
// "kdp entry 5"). The text is made only when a message needs it: the files hold some 27,000
// such values, and formatting a name for each would cost more than reading them.
struct Name {
  // A format with at most three %d, for the indices in order; checked when compiled, as no
  // -Wformat can check a format that is kept for later.
  struct Format {
    const char* text;
    consteval Format(const char* f) : text(f) {  // implicit: call sites pass a literal
      int conversions = 0;
      for (const char* p = f; *p != 0; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        if (*p != 'd' || ++conversions > 3) throw "a name format takes at most three %d";
      }
    }
  };
  const char* format = nullptr;  // nullptr: no name given
  int32_t a = 0, b = 0, c = 0;

  Name() = default;
  Name(Format f, int32_t i = 0, int32_t j = 0, int32_t k = 0) : format(f.text), a(i), b(j), c(k) {}
  std::string text() const;
};

// Match `fmt` at the current place. Conversions store into the pointers in order (int32_t*
// for %d and %ld, float* for %f). Returns the number of values stored; a mismatch, a missing
// number or one followed by other text than white space gives a one-line error naming the
// file, the line, the item (by its label: "ndkdd" for " ndkdd=%ld ") and what was found.
int scan(Source& s, const char* fmt, void* a = nullptr, void* b = nullptr);
// The same for a format with one conversion, whose value is called `name` in messages: for the
// values without a label, and for labels that do not say which item they belong to.
int scan_item(Source& s, const char* fmt, const Name& name, void* v);

// After the last item of a file only white space may follow. `last` says what the last item
// was, for the message: "the last item, limmart". Nothing is said when reading already stopped
// at a refusal.
void expect_end(Source& s, const char* last);

// The free text line that follows the current place: up to 79 characters, its line end
// included when it fits (as a single-line read does). A NUL byte in it is refused: the line is
// copied to the report as a C string, which would end there without a word.
std::string line79(Source& s);

// 1-based line number of a byte offset.
int line_of(const Source& s, size_t pos);

}  // namespace in
