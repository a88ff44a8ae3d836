#include "io/input.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "io/diag.h"

namespace in {
namespace {

bool is_space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

void skip_space(Source& s) {
  while (s.pos < s.text.size() && is_space(s.text[s.pos])) ++s.pos;
}

// What stands at the current place, for messages: up to 20 characters of the current line.
std::string found_text(const Source& s) {
  if (s.pos >= s.text.size()) return "end of file";
  size_t e = s.pos;
  while (e < s.text.size() && s.text[e] != '\n' && e - s.pos < 20) ++e;
  std::string r(1, '"');
  r.append(s.text, s.pos, e - s.pos);
  r.push_back('"');
  return r;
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

void mismatch(Source& s, const char* fmt, const char* what) {
  // Once reading is stuck, every later item fails at the same place; say it once.
  if (s.diag == nullptr || s.last_warn == s.pos) return;
  s.last_warn = s.pos;
  std::string lab = label_of(fmt);
  s.diag->warn(s.name.c_str(), line_of(s, s.pos), "%s \"%s\" expected, found %s", what,
             lab.empty() ? fmt : lab.c_str(), found_text(s).c_str());
}

bool read_int(Source& s, int32_t* out) {
  skip_space(s);
  size_t p = s.pos;
  const std::string& t = s.text;
  bool neg = false;
  if (p < t.size() && (t[p] == '+' || t[p] == '-')) {
    neg = t[p] == '-';
    ++p;
  }
  if (p >= t.size() || !std::isdigit(static_cast<unsigned char>(t[p]))) return false;
  long long v = 0;
  bool big = false;
  while (p < t.size() && std::isdigit(static_cast<unsigned char>(t[p]))) {
    if (v < 100000000000LL) v = v * 10 + (t[p] - '0');
    else big = true;
    ++p;
  }
  if (neg) v = -v;
  if (big || v > INT32_MAX || v < INT32_MIN) {
    if (s.diag != nullptr)
      s.diag->warn(s.name.c_str(), line_of(s, s.pos), "number %s does not fit in 32 bits",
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

bool load(Source& s, const char* name) {
  s.name = name;
  s.text.clear();
  s.pos = 0;
  s.line_at = 0;
  s.line_no = 1;
  FILE* f = std::fopen(name, "rb");
  if (f == nullptr) return false;
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.text.append(buf, n);
  bool ok = std::ferror(f) == 0;
  std::fclose(f);
  // Input stops at the first NUL, as text input of the original files would.
  size_t z = s.text.find('\0');
  if (z != std::string::npos) s.text.resize(z);
  return ok;
}

int scan(Source& s, const char* fmt, void* a, void* b) {
  void* dst[2] = {a, b};
  int stored = 0;
  for (const char* p = fmt; *p;) {
    if (is_space(*p)) {
      skip_space(s);
      ++p;
      continue;
    }
    if (*p == '%') {
      ++p;
      if (*p == 'l') ++p;
      bool ok;
      if (*p == 'd') ok = read_int(s, static_cast<int32_t*>(dst[stored]));
      else ok = read_float(s, static_cast<float*>(dst[stored]));
      ++p;
      if (!ok) {
        mismatch(s, fmt, "a number after");
        return stored;
      }
      ++stored;
      continue;
    }
    if (s.pos < s.text.size() && s.text[s.pos] == *p) {
      ++s.pos;
      ++p;
      continue;
    }
    mismatch(s, fmt, "label");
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
