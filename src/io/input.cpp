#include "io/input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

// What stands at `pos`, for messages: up to 20 characters of its line.
std::string found_text(const Source& s, size_t pos) {
  if (pos >= s.text.size()) return "end of file";
  size_t e = pos;
  while (e < s.text.size() && s.text[e] != '\n' && e - pos < 20) ++e;
  std::string r(1, '"');
  for (size_t k = pos; k < e; ++k) {
    const auto c = static_cast<unsigned char>(s.text[k]);
    // A control character would show as nothing at all, or upset the terminal.
    if (c < 0x20 || c == 0x7f) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      r += hex;
    } else {
      r += static_cast<char>(c);
    }
  }
  r.push_back('"');
  return r;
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

// A mismatch refuses the file: reading on from a place where a label or number is missing would
// give every later item the wrong value (or none) and still look like a run. Only the first is
// reported: every later item of the file fails after it, for no reason of its own.
void mismatch(Source& s, const char* fmt, bool number, size_t at) {
  if (s.diag == nullptr || s.stuck) return;
  s.stuck = true;
  const std::string lab = label_of(fmt);
  const std::string found = found_text(s, at);
  if (!number)
    s.diag->error(s.name.c_str(), message_line(s, at), "label \"%s\" expected, found %s",
                  lab.c_str(), found.c_str());
  else if (lab.empty())
    s.diag->error(s.name.c_str(), message_line(s, at), "a number expected, found %s", found.c_str());
  else
    s.diag->error(s.name.c_str(), message_line(s, at), "a number after \"%s\" expected, found %s",
                  lab.c_str(), found.c_str());
}

bool read_int(Source& s, int32_t* out) {
  skip_space(s);
  size_t p = s.pos;
  if (p >= s.text.size()) return false;
  const char* const t = s.text.c_str();
  bool neg = false;
  if (t[p] == '+' || t[p] == '-') {
    neg = t[p] == '-';
    ++p;
  }
  if (!is_digit(t[p])) return false;
  long long v = 0;
  bool big = false;
  for (; is_digit(t[p]); ++p) {
    if (v < 100000000000LL) v = v * 10 + (t[p] - '0');
    else big = true;
  }
  if (neg) v = -v;
  if (big || v > INT32_MAX || v < INT32_MIN) {
    if (s.diag != nullptr)
      s.diag->error(s.name.c_str(), message_line(s, s.pos), "number %s does not fit in 32 bits",
                 s.text.substr(s.pos, p - s.pos).c_str());
    v = v < 0 ? INT32_MIN : INT32_MAX;
  }
  s.pos = p;
  if (out != nullptr) *out = static_cast<int32_t>(v);
  return true;
}

bool read_float(Source& s, float* out) {
  skip_space(s);
  const char* b = s.text.c_str() + s.pos;
  char* e = nullptr;
  errno = 0;
  float v = std::strtof(b, &e);
  if (e == b) return false;
  s.pos += static_cast<size_t>(e - b);
  if (out != nullptr) *out = v;
  return true;
}

}  // namespace

bool load(Source& s, const char* name, std::string* why) {
  s.name = name;
  s.text.clear();
  s.pos = 0;
  s.line_at = 0;
  s.line_no = 1;
  auto fail = [&](const std::string& reason) {
    if (why != nullptr) *why = reason;
    return false;
  };
  // Opening a FIFO for reading waits for a writer: not blocking lets it be refused instead.
  const int fd = open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return fail(std::strerror(errno));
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
  // Input stops at the first NUL, as text input of the original files would.
  size_t z = s.text.find('\0');
  if (z != std::string::npos) s.text.resize(z);
  return true;
}

int scan(Source& s, const char* fmt, void* a, void* b) {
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
      bool ok;
      if (*p == 'd') ok = read_int(s, static_cast<int32_t*>(dst[stored]));
      else ok = read_float(s, static_cast<float*>(dst[stored]));
      ++p;
      if (!ok) {
        mismatch(s, fmt, true, at);
        return stored;
      }
      ++stored;
      continue;
    }
    if (item_at == std::string::npos) item_at = s.pos;
    if (s.pos < s.text.size() && s.text[s.pos] == *p) {
      ++s.pos;
      ++p;
      continue;
    }
    mismatch(s, fmt, false, item_at);
    return stored;
  }
  return stored;
}

std::string line79(Source& s) {
  const size_t start = s.pos;
  std::string r;
  while (s.pos < s.text.size() && r.size() < 79) {
    char c = s.text[s.pos++];
    r += c;
    if (c == '\n') break;
  }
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
