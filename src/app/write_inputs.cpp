#include "app/write_inputs.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/startup.h"

namespace {

namespace fs = std::filesystem;

// One number of a file to replace: bytes [begin, end) of the file's text.
struct Edit {
  bool control;  // in KVT5151pd.c, not KVT5151d.c
  size_t begin, end;
  std::string value;
};

// The literal text of a format before its first conversion.
std::string prefix_of(const char* fmt) {
  const char* p = std::strchr(fmt, '%');
  return p == nullptr ? std::string(fmt) : std::string(fmt, static_cast<size_t>(p - fmt));
}

// The span of the integer that `fmt` reads at byte `at` of the text; false when it is not there.
bool number_span(const std::string& text, size_t at, const char* fmt, size_t& begin, size_t& end) {
  Diag quiet;
  quiet.echo_warnings = false;
  in::Source s;
  s.text = text;
  s.pos = at;
  s.diag = &quiet;
  const std::string pre = prefix_of(fmt);
  in::scan(s, pre.c_str());
  if (!quiet.problems.empty()) return false;
  size_t p = s.pos;
  while (p < text.size() && std::isspace(static_cast<unsigned char>(text[p])) != 0) ++p;
  begin = p;
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) ++p;
  const size_t digits = p;
  while (p < text.size() && std::isdigit(static_cast<unsigned char>(text[p])) != 0) ++p;
  end = p;
  return p > digits;
}

bool parse_int(const std::string& v, int32_t& out) {
  if (v.empty()) return false;
  char* e = nullptr;
  errno = 0;
  const long long x = std::strtoll(v.c_str(), &e, 10);
  if (*e != '\0' || errno != 0 || x < INT32_MIN || x > INT32_MAX) return false;
  out = static_cast<int32_t>(x);
  return true;
}

// The edits of one NAME=VALUE; false (with a message) when it cannot be made.
bool edits_of(const std::string& set, const in::Source& pf, const in::Source& cf,
              const ParamLines& lines, std::vector<Edit>& edits) {
  const size_t eq = set.find('=');
  if (eq == std::string::npos || eq == 0) {
    std::fprintf(stderr, "kvt5151: --set %s: expected NAME=VALUE\n", set.c_str());
    return false;
  }
  const std::string name = set.substr(0, eq), text = set.substr(eq + 1);
  int32_t v = 0;
  if (!parse_int(text, v)) {
    std::fprintf(stderr, "kvt5151: --set %s: \"%s\" is not a whole number\n", set.c_str(), text.c_str());
    return false;
  }
  const std::string value = std::to_string(v);

  // The search-control file's two items, read at its start.
  if (name == "nstep" || name == "inmst") {
    size_t b = 0, e = 0;
    const bool ok = number_span(cf.text, 0, " nstep=%d", b, e) &&
                    (name == "nstep" || number_span(cf.text, e, " inmst=%d", b, e));
    if (!ok) {
      std::fprintf(stderr, "kvt5151: --set %s: %s not found in %s\n", set.c_str(), name.c_str(),
                   cf.name.c_str());
      return false;
    }
    edits.push_back({true, b, e, value});
    return true;
  }

  // Items given twice (nlan, ndlan) are set at both places.
  const std::span<const ParamRow> table = param_table();
  bool found = false;
  for (size_t k = 0; k < table.size(); ++k) {
    const ParamRow& row = table[k];
    std::string label = row.name;
    if (label != name && label != name + "2") continue;
    int32_t old = 0;
    size_t b = 0, e = 0;
    if (!param_value(Params{}, row, old) ||
        !number_span(pf.text, lines.offset[k], row.format, b, e)) {
      std::fprintf(stderr, "kvt5151: --set %s: %s is not a single whole number that can be set\n",
                   set.c_str(), name.c_str());
      return false;
    }
    edits.push_back({false, b, e, value});
    found = true;
  }
  if (!found)
    std::fprintf(stderr, "kvt5151: --set %s: no item %s (kvt5151 --help params lists them)\n",
                 set.c_str(), name.c_str());
  return found;
}

std::string apply(std::string text, std::vector<Edit> edits, bool control) {
  std::erase_if(edits, [control](const Edit& e) { return e.control != control; });
  // From the end, so that earlier places stay where they were found; a later --set of the same
  // item wins.
  std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.begin > b.begin; });
  size_t last = std::string::npos;
  for (const Edit& e : edits) {
    if (e.begin == last) continue;
    text.replace(e.begin, e.end - e.begin, e.value);
    last = e.begin;
  }
  return text;
}

bool write_file(const fs::path& p, const std::string& text) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f << text;
  f.close();
  if (!f) {
    std::fprintf(stderr, "kvt5151: cannot write \"%s\": %s\n", p.c_str(), std::strerror(errno));
    return false;
  }
  return true;
}

}  // namespace

int write_inputs_main(Run& r, const std::vector<std::string>& sets, const char* outdir) {
  r.diag.echo_warnings = false;
  in::Source pf, cf;
  if (!load_inputs(pf, cf)) return 1;
  read_and_check(r, pf, cf);
  r.out.discard();
  if (r.diag.any_error()) {
    r.diag.print(false);
    std::fprintf(stderr, "kvt5151: the input files are refused; nothing written\n");
    return 1;
  }

  std::vector<Edit> edits;
  // Later settings of one item come first in the list, so that apply() keeps them.
  for (auto it = sets.rbegin(); it != sets.rend(); ++it)
    if (!edits_of(*it, pf, cf, r.lines, edits)) return 1;

  in::Source npf, ncf;
  npf.name = pf.name;
  npf.text = apply(pf.text, edits, false);
  ncf.name = cf.name;
  ncf.text = apply(cf.text, edits, true);

  // The new files must pass everything a run checks.
  auto fresh = std::make_unique<Run>();
  fresh->diag.echo_warnings = false;
  read_and_check(*fresh, npf, ncf);
  fresh->out.discard();
  if (fresh->diag.any_error()) {
    fresh->diag.print(false);
    std::fprintf(stderr, "kvt5151: the files with these settings would be refused; nothing written\n");
    return 1;
  }

  std::error_code ec;
  const fs::path dir(outdir);
  fs::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "kvt5151: cannot create \"%s\": %s\n", outdir, ec.message().c_str());
    return 1;
  }
  if (!write_file(dir / pf.name, npf.text) || !write_file(dir / cf.name, ncf.text)) return 1;
  if (fs::exists("threshold.c")) {
    fs::copy_file("threshold.c", dir / "threshold.c", fs::copy_options::overwrite_existing, ec);
    if (ec) {
      std::fprintf(stderr, "kvt5151: cannot copy threshold.c: %s\n", ec.message().c_str());
      return 1;
    }
  }
  return 0;
}
