#include "io/input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "io/diag.h"

namespace in {
namespace {

// The C locale's classes, which the simulator never changes; the library calls cost more than
// the rest of reading a number.
bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The text ends with a NUL (c_str), which is neither a blank nor a digit nor any character of
// a format: the scans below stop at it without comparing every place with the size.
void skip_space(Source& s) {
  if (s.pos >= s.text.size()) return;
  const char* const t = s.text.c_str();
  size_t p = s.pos;
  while (is_space(t[p])) ++p;
  s.pos = p;
}

// Text [pos, end) of a file as a message shows it: a control character would show as nothing at
// all, or upset the terminal, so it is written as \xNN.
std::string shown(const Source& s, size_t pos, size_t end) {
  std::string r;
  for (size_t k = pos; k < end; ++k) {
    const auto c = static_cast<unsigned char>(s.text[k]);
    if (c < 0x20 || c == 0x7f) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      r += hex;
    } else {
      r += static_cast<char>(c);
    }
  }
  return r;
}

// What stands at `pos`, for messages: up to 20 characters of its line.
std::string found_text(const Source& s, size_t pos) {
  if (pos >= s.text.size()) return "end of file";
  size_t e = pos;
  while (e < s.text.size() && s.text[e] != '\n' && e - pos < 20) ++e;
  return '"' + shown(s, pos, e) + '"';
}

// The line to name for a place: the end of a file that ends with a line end belongs to its last
// line, not to the empty one after it.
int message_line(const Source& s, size_t pos) {
  if (pos >= s.text.size() && !s.text.empty() && s.text.back() == '\n') pos = s.text.size() - 1;
  return line_of(s, pos);
}

// The format's literal text, blanks trimmed, for messages.
std::string label_of(const char* fmt) {
  std::string l;
  for (const char* p = fmt; *p; ++p) {
    if (*p == '%') break;
    if (!is_space(*p)) l += *p;
  }
  return l;
}

// The name of the item whose value conversion `k` of `fmt` reads: the word its label begins
// with ("ndkdd" for " ndkdd=%ld ", "wcp" for " wcp(if=0-curprint)=%d ", "nr" for the second
// value of " nk=%d nr=%d "). Empty when the value has no label.
std::string item_of(const char* fmt, int k) {
  const char* p = fmt;
  for (int seen = 0; seen < k && *p; ++p)
    if (*p == '%') {
      ++seen;
      if (p[1] == 'l') ++p;
      ++p;
    }
  while (*p && is_space(*p)) ++p;
  std::string n;
  for (; *p && *p != '%' && *p != '=' && *p != '(' && !is_space(*p); ++p) n += *p;
  return n;
}

// The item a value belongs to, named only when a message needs it.
struct Item {
  const char* fmt;
  int k;             // conversion of fmt
  const Name* name;  // given name, or nullptr to take it from the label
  std::string text() const { return name != nullptr ? name->text() : item_of(fmt, k); }
};

// The text of a refused number as it stands in the file: up to the next white space, at most
// 20 characters, control characters shown as \xNN.
std::string token_at(const Source& s, size_t pos) {
  size_t e = pos;
  while (e < s.text.size() && !is_space(s.text[e]) && e - pos < 20) ++e;
  return shown(s, pos, e);
}

// Every refusal of the reader: only the first of a file is reported, and it stops the reading
// there (see mismatch below).
[[gnu::format(printf, 3, 4)]] void refuse(Source& s, size_t at, const char* fmt, ...) {
  if (s.diag == nullptr || s.stuck) return;
  s.stuck = true;
  char msg[512];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(msg, sizeof msg, fmt, ap);
  va_end(ap);
  s.diag->error(s.name.c_str(), message_line(s, at), "%s", msg);
}

// A mismatch refuses the file: reading on from a place where a label or number is missing would
// give every later item the wrong value (or none) and still look like a run. Only the first is
// reported: every later item of the file fails after it, for no reason of its own.
// `item` is the item whose number is missing, or nullptr for a label that differs.
void mismatch(Source& s, const char* fmt, size_t at, const Item* item) {
  if (s.diag == nullptr || s.stuck) return;
  const std::string lab = label_of(fmt);
  const std::string found = found_text(s, at);
  const std::string name = item != nullptr ? item->text() : std::string();
  if (item == nullptr)
    refuse(s, at, "label \"%s\" expected, found %s", lab.c_str(), found.c_str());
  else if (!lab.empty())
    refuse(s, at, "a number after \"%s\" expected, found %s", lab.c_str(), found.c_str());
  else if (!name.empty())
    refuse(s, at, "%s: a number expected, found %s", name.c_str(), found.c_str());
  else
    refuse(s, at, "a number expected, found %s", found.c_str());
}

// What a number at the current place turned out to be.
enum class Got {
  number,  // read and stored
  none,    // no number there: a mismatch
  partial  // digits followed by other text than white space: refused, nothing stored
};

// Whether the number in [begin, end) stands whole: followed by white space or the end of the
// file. Anything else refuses it (`whole`: an integer item, so "1.5" is not a whole number).
bool stands_whole(Source& s, size_t begin, size_t end, bool whole, const Item& item) {
  if (end >= s.text.size() || is_space(s.text[end])) return true;
  if (s.diag != nullptr && !s.stuck) {
    const std::string name = item.text();
    refuse(s, begin, "%s%s\"%s\" is not %s", name.c_str(), name.empty() ? "" : ": ",
           token_at(s, begin).c_str(), whole ? "a whole number" : "a number");
  }
  return false;
}

// A number that runs into the end of the file: the file was most likely cut inside it, and
// "limmart=2" cut from "limmart=25" would pass for a value. Files end with a line end.
void not_cut(Source& s, size_t begin, size_t end, const Item& item) {
  if (end < s.text.size() || s.diag == nullptr || s.stuck) return;
  const std::string name = item.text();
  const std::string value = s.text.substr(begin, end - begin);
  if (name.empty())
    refuse(s, begin, "the file ends inside the number \"%s\" (cut?): it must end with a line end",
           value.c_str());
  else
    refuse(s, begin, "the file ends inside the value of %s, \"%s\" (cut?): it must end with a line end",
           name.c_str(), value.c_str());
}

Got read_int(Source& s, int32_t* out, const Item& item) {
  skip_space(s);
  size_t p = s.pos;
  if (p >= s.text.size()) return Got::none;
  const char* const t = s.text.c_str();
  bool neg = false;
  if (t[p] == '+' || t[p] == '-') {
    neg = t[p] == '-';
    ++p;
  }
  if (!is_digit(t[p])) return Got::none;
  long long v = 0;
  bool big = false;
  for (; is_digit(t[p]); ++p) {
    if (v < 100000000000LL) v = v * 10 + (t[p] - '0');
    else big = true;
  }
  if (!stands_whole(s, s.pos, p, true, item)) return Got::partial;
  if (neg) v = -v;
  if (big || v > INT32_MAX || v < INT32_MIN) {
    if (s.diag != nullptr)
      s.diag->error(s.name.c_str(), message_line(s, s.pos), "number %s does not fit in 32 bits",
                 s.text.substr(s.pos, p - s.pos).c_str());
    v = v < 0 ? INT32_MIN : INT32_MAX;
  }
  not_cut(s, s.pos, p, item);
  s.pos = p;
  if (out != nullptr) *out = static_cast<int32_t>(v);
  return Got::number;
}

Got read_float(Source& s, float* out, const Item& item) {
  skip_space(s);
  const char* b = s.text.c_str() + s.pos;
  char* e = nullptr;
  errno = 0;
  float v = std::strtof(b, &e);
  if (e == b) return Got::none;
  const size_t end = s.pos + static_cast<size_t>(e - b);
  if (!stands_whole(s, s.pos, end, false, item)) return Got::partial;
  not_cut(s, s.pos, end, item);
  s.pos = end;
  if (out != nullptr) *out = v;
  return Got::number;
}

}  // namespace

bool load(Source& s, const char* name, std::string* why, bool* missing, int dir) {
  s.name = name;
  s.text.clear();
  s.pos = 0;
  s.line_at = 0;
  s.line_no = 1;
  if (missing != nullptr) *missing = false;
  auto fail = [&](const std::string& reason) {
    if (why != nullptr) *why = reason;
    return false;
  };
  // Opening a FIFO for reading waits for a writer: not blocking lets it be refused instead.
  const int fd = openat(dir, name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    if (missing != nullptr) *missing = errno == ENOENT;
    return fail(std::strerror(errno));
  }
  struct stat st {};
  std::string reason;
  if (fstat(fd, &st) != 0) reason = std::strerror(errno);
  else if (S_ISDIR(st.st_mode)) reason = std::strerror(EISDIR);
  else if (!S_ISREG(st.st_mode))
    reason = "not a regular file (a FIFO, socket or device, which can block or never end)";
  else if (st.st_size > kMaxInputBytes)
    reason = "larger than 64 MiB (" + std::to_string(static_cast<long long>(st.st_size)) +
             " bytes); no input file of the simulator is that large";
  if (reason.empty()) {
    // Read straight into the text: a buffer on the way would be 64 KiB more to touch, and the
    // first touch of a page costs more than reading it (on a virtual machine most of all). One
    // byte more than the size, to see a file that grows while it is read.
    constexpr auto kLimit = static_cast<size_t>(kMaxInputBytes);
    size_t have = 0;
    s.text.resize(static_cast<size_t>(st.st_size) + 1);
    for (;;) {
      if (have == s.text.size()) s.text.resize(std::min(2 * have, kLimit + 1));
      const ssize_t n = read(fd, s.text.data() + have, s.text.size() - have);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        reason = std::strerror(errno);
        break;
      }
      if (n == 0) break;
      have += static_cast<size_t>(n);
      if (have > kLimit) {
        reason = "larger than 64 MiB; no input file of the simulator is that large";
        break;
      }
    }
    s.text.resize(have);
  }
  close(fd);
  if (!reason.empty()) {
    s.text.clear();
    return fail(reason);
  }
  // A NUL byte stays in the text: it is no blank, digit or label character, so the reading
  // stops at it with a message, and after the last item it is text that must not be there.
  return true;
}

namespace {

int scan_as(Source& s, const char* fmt, void* a, void* b, const Name* name) {
  void* dst[2] = {a, b};
  int stored = 0;
  size_t item_at = std::string::npos;  // where the item's text begins, for messages
  for (const char* p = fmt; *p;) {
    if (is_space(*p)) {
      skip_space(s);
      ++p;
      continue;
    }
    if (*p == '%') {
      ++p;
      if (*p == 'l') ++p;
      skip_space(s);
      const size_t at = s.pos;
      const Item item{fmt, stored, name};
      const Got got = *p == 'd' ? read_int(s, static_cast<int32_t*>(dst[stored]), item)
                                : read_float(s, static_cast<float*>(dst[stored]), item);
      ++p;
      if (got == Got::none) mismatch(s, fmt, at, &item);
      if (got != Got::number) return stored;
      ++stored;
      continue;
    }
    if (item_at == std::string::npos) item_at = s.pos;
    if (s.pos < s.text.size() && s.text[s.pos] == *p) {
      ++s.pos;
      ++p;
      continue;
    }
    mismatch(s, fmt, item_at, nullptr);
    return stored;
  }
  return stored;
}

}  // namespace

int scan(Source& s, const char* fmt, void* a, void* b) { return scan_as(s, fmt, a, b, nullptr); }

int scan_item(Source& s, const char* fmt, const Name& name, void* v) {
  return scan_as(s, fmt, v, nullptr, &name);
}

void expect_end(Source& s, const char* last) {
  if (s.stuck) return;
  skip_space(s);
  if (s.pos < s.text.size()) {
    const std::string found = found_text(s, s.pos);
    refuse(s, s.pos, "%s after %s: only blanks and line ends may follow it", found.c_str(), last);
  }
}

// The format was checked when the Name was made (Name::Format): at most three %d.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
std::string Name::text() const {
  if (format == nullptr) return {};
  char buf[128];
  std::snprintf(buf, sizeof buf, format, a, b, c);
  return buf;
}
#pragma GCC diagnostic pop

std::string line79(Source& s) {
  const size_t start = s.pos;
  std::string r;
  while (s.pos < s.text.size() && r.size() < 79) {
    char c = s.text[s.pos++];
    r += c;
    if (c == '\n') break;
  }
  if (const size_t z = r.find('\0'); z != std::string::npos)
    refuse(s, start + z, "the comment line holds a NUL byte: the input files must be plain text");
  if (s.diag != nullptr && r.size() == 79 && r.back() != '\n' && s.pos < s.text.size() &&
      s.text[s.pos] != '\n')
    s.diag->warn(s.name.c_str(), line_of(s, start),
               "the comment line is longer than 79 characters; its rest is read as the next items");
  return r;
}

int line_of(const Source& s, size_t pos) {
  pos = std::min(pos, s.text.size());
  if (pos < s.line_at || s.line_at > s.text.size()) {
    s.line_at = 0;
    s.line_no = 1;
  }
  for (size_t k = s.line_at; k < pos; ++k)
    if (s.text[k] == '\n') ++s.line_no;
  s.line_at = pos;
  return s.line_no;
}

}  // namespace in
