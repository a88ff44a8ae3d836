#include "app/write_inputs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/startup.h"
#include "io/input.h"
#include "io/platform.h"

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

// A silent reader over one text, made once for every number looked for in it: a tuned table
// edits dozens of numbers in texts of some hundred kilobytes.
struct Spans {
  explicit Spans(const std::string& text) {
    quiet.echo_warnings = false;
    s.text = text;
    s.diag = &quiet;
  }
  Spans(const Spans&) = delete;
  Spans& operator=(const Spans&) = delete;
  Diag quiet;
  in::Source s;
};

// The span of the integer that `fmt` reads at byte `at` of the text; false when it is not there.
bool number_span(Spans& in, size_t at, const char* fmt, size_t& begin, size_t& end) {
  in::Source& s = in.s;
  const std::string& text = s.text;
  in.quiet.problems.clear();
  s.pos = at;
  s.stuck = false;
  s.line_at = 0;
  s.line_no = 1;
  const std::string pre = prefix_of(fmt);
  in::scan(s, pre.c_str());
  if (!in.quiet.problems.empty()) return false;
  size_t p = s.pos;
  while (p < text.size() && std::isspace(static_cast<unsigned char>(text[p])) != 0) ++p;
  begin = p;
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) ++p;
  const size_t digits = p;
  while (p < text.size() && std::isdigit(static_cast<unsigned char>(text[p])) != 0) ++p;
  end = p;
  return p > digits;
}

// Where the threshold table's numbers stand in the search-control text, walked as the reader
// reads it: kdp[e] and kdpsw[e] the byte where entry e's reading begins, with the values read.
struct ControlPlaces {
  bool ok = false;  // the walk reached controln without a fault
  std::vector<size_t> kdp, kdpsw;
  std::vector<int32_t> kdp_value;
};

ControlPlaces control_places(const std::string& text) {
  ControlPlaces p;
  Diag quiet;
  quiet.echo_warnings = false;
  in::Source s;
  s.text = text;
  s.diag = &quiet;
  int32_t v = 0;
  in::scan(s, " nstep=%d ", &v);
  in::scan(s, " inmst=%d ", &v);
  p.kdp.assign(lim::kKdp, 0);
  p.kdpsw.assign(lim::kKdp, 0);
  p.kdp_value.assign(lim::kKdp, 0);
  for (int e = 1; e <= lim::kKdpPos; ++e) {
    p.kdp[static_cast<size_t>(e)] = s.pos;
    in::scan_item(s, " %d", {"kdp entry %d", e}, &p.kdp_value[static_cast<size_t>(e)]);
  }
  for (int e = 1; e <= lim::kKdpPos; ++e) {
    p.kdpsw[static_cast<size_t>(e)] = s.pos;
    in::scan_item(s, " %d", {"kdpsw entry %d", e}, &v);
  }
  in::scan(s, " controln=%d ", &v);
  p.ok = !s.stuck && !quiet.any_error();
  return p;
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

// Edits needed to turn one text into another, letters compared without case, with a limit:
// any count above `most` is most + 1.
size_t distance(const std::string& a, const std::string& b, size_t most) {
  const auto low = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diag = row[0], best = ++row[0];
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t up = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (low(a[i - 1]) == low(b[j - 1]) ? 0 : 1)});
      diag = up;
      best = std::min(best, row[j]);
    }
    if (best > most) return most + 1;
  }
  return std::min(row[b.size()], most + 1);
}

// The items an unknown name is probably meant for: one name begins with the other (wvar,
// wvar2), or a letter or two differ (one for short names). "close: wvar2", or empty.
std::string close_names(const std::string& name) {
  std::vector<std::string> names{"nstep", "inmst"};
  for (const ParamRow& row : param_table()) names.emplace_back(row.name);
  std::string close;
  int listed = 0;
  for (const std::string& n : names) {
    const size_t shorter = std::min(n.size(), name.size());
    const bool prefix = shorter >= 3 && (n.starts_with(name) || name.starts_with(n));
    const size_t most = shorter <= 4 ? 1 : 2;
    if ((!prefix && distance(name, n, most) > most) || ++listed > 6) continue;
    close += close.empty() ? "close: " + n : ", " + n;
  }
  return close;
}

// The index of a threshold-table name, "kdp[505]" or "kdpsw[505]": position 0..8000 as the
// searches and the listings number them (entry position + 1 of the file). `table` gets the
// name before the bracket. 0: not such a name; -1: such a name whose index is refused (why).
int table_index(const std::string& name, std::string& table, int32_t& pos, std::string& why) {
  const size_t open = name.find('[');
  if (open == std::string::npos || name.back() != ']') return 0;
  table = name.substr(0, open);
  if (table != "kdp" && table != "kdpsw") return 0;
  const std::string index = name.substr(open + 1, name.size() - open - 2);
  if (!parse_int(index, pos)) {
    why = "\"" + index + "\" is not an index (" + table + "[0.." + std::to_string(lim::kKdpPos - 1) + "])";
    return -1;
  }
  if (pos < 0 || pos >= lim::kKdpPos) {
    why = "no entry " + index + " (" + table + " takes the positions 0.." + std::to_string(lim::kKdpPos - 1) + ")";
    return -1;
  }
  return 1;
}

// The edits of one NAME=VALUE; false (with the reason) when it cannot be made.
bool edits_of(const std::string& set, const in::Source& pf, const in::Source& cf,
              const ParamLines& lines, std::vector<Edit>& edits, std::string& why) {
  const size_t eq = set.find('=');
  if (eq == std::string::npos || eq == 0) {
    why = "--set " + set + ": expected NAME=VALUE";
    return false;
  }
  const std::string name = set.substr(0, eq), text = set.substr(eq + 1);
  int32_t v = 0;
  if (!parse_int(text, v)) {
    why = "--set " + set + ": \"" + text + "\" is not a whole number";
    return false;
  }
  const std::string value = std::to_string(v);

  // A threshold-table entry or switch by its position.
  std::string table, bad;
  int32_t pos = 0;
  if (const int t = table_index(name, table, pos, bad); t != 0) {
    if (t < 0) {
      why = "--set " + set + ": " + bad;
      return false;
    }
    const ControlPlaces places = control_places(cf.text);
    const size_t e = static_cast<size_t>(pos) + 1;
    size_t b = 0, end = 0;
    Spans control(cf.text);
    if (!places.ok || !number_span(control, table == "kdp" ? places.kdp[e] : places.kdpsw[e], " %d", b, end)) {
      why = "--set " + set + ": " + name + " not found in " + cf.name;
      return false;
    }
    edits.push_back({true, b, end, value});
    return true;
  }

  // The search-control file's two items, read at its start.
  if (name == "nstep" || name == "inmst") {
    size_t b = 0, e = 0;
    Spans control(cf.text);
    const bool ok = number_span(control, 0, " nstep=%d", b, e) &&
                    (name == "nstep" || number_span(control, e, " inmst=%d", b, e));
    if (!ok) {
      why = "--set " + set + ": " + name + " not found in " + cf.name;
      return false;
    }
    edits.push_back({true, b, e, value});
    return true;
  }

  // Items given twice (nlan, ndlan) are set at both places; their second place alone by its
  // own name (nlan2, ndlan2). Every other name is taken only as written.
  const std::span<const ParamRow> table_rows = param_table();
  const bool twice = name == "nlan" || name == "ndlan";
  bool found = false;
  for (size_t k = 0; k < table_rows.size(); ++k) {
    const ParamRow& row = table_rows[k];
    const std::string label = row.name;
    if (label != name && !(twice && label == name + "2")) continue;
    int32_t old = 0;
    size_t b = 0, e = 0;
    Spans params(pf.text);
    if (!param_value(Params{}, row, old) || !number_span(params, lines.offset[k], row.format, b, e)) {
      why = "--set " + set + ": " + name + " is not a single whole number that can be set";
      return false;
    }
    edits.push_back({false, b, e, value});
    found = true;
  }
  if (!found) {
    const std::string close = close_names(name);
    why = "--set " + set + ": no item " + name + " (" + close + (close.empty() ? "" : "; ") +
          "kvt5151 --help params lists them)";
  }
  return found;
}

// The text with the edits of one file made, in one pass: a file of 16,000 numbers may have
// every one of them changed. Of several edits at one place the first listed wins (the settings
// are listed latest first, so that a later --set of the same item wins).
std::string apply(const std::string& text, std::vector<Edit> edits, bool control) {
  std::erase_if(edits, [control](const Edit& e) { return e.control != control; });
  std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.begin < b.begin; });
  std::string out;
  out.reserve(text.size() + 16 * edits.size());
  size_t done = 0;
  for (const Edit& e : edits) {
    if (e.begin < done) continue;
    out.append(text, done, e.begin - done);
    out += e.value;
    done = e.end;
  }
  out.append(text, done, std::string::npos);
  return out;
}

// A file's bytes as they are; false, with the reason, when it is not a regular file that can be
// read whole (a FIFO would block, a device never end).
bool read_bytes(const char* name, std::string& text, std::string& why) {
  const int fd = open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0) why = std::strerror(errno);
  else if (!S_ISREG(st.st_mode)) why = std::string("not a regular file (") + plat::file_kind(st.st_mode) + ")";
  else if (st.st_size > in::kMaxInputBytes) why = "larger than 64 MiB";
  text.clear();
  char buf[65536];
  while (why.empty()) {
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) why = std::strerror(errno);
    if (n <= 0) break;
    text.append(buf, static_cast<size_t>(n));
    if (text.size() > static_cast<size_t>(in::kMaxInputBytes)) why = "larger than 64 MiB";
  }
  close(fd);
  return why.empty();
}

// One file of the written folder: its text is written whole to a new file beside its place,
// which then takes the place in one step (rename). The folder never holds a file half written,
// and a link found at the place is replaced, not written through.
struct Staged {
  fs::path at;    // the file's place
  fs::path temp;  // its new text, until it takes the place
};

void drop(const std::vector<Staged>& staged) {
  for (const Staged& f : staged) unlink(f.temp.c_str());
}

// Writes `text` beside `at`; false, with a message, when it cannot be written whole.
bool stage(const fs::path& at, const std::string& text, std::vector<Staged>& staged, std::FILE* messages) {
  std::string name = ".";
  name += at.filename().string();
  name += ".new-";
  name += std::to_string(getpid());
  const fs::path temp = at.parent_path() / name;
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW;
  int fd = open(temp.c_str(), kFlags, 0666);
  // One there already was left by an earlier --write of this process number, killed midway.
  if (fd < 0 && errno == EEXIST && unlink(temp.c_str()) == 0)
    fd = open(temp.c_str(), kFlags, 0666);
  int err = fd < 0 ? errno : 0;
  if (fd >= 0) {
    staged.push_back({at, temp});
    err = plat::write_all(fd, text.data(), text.size());
    if (close(fd) != 0 && err == 0) err = errno;
  }
  if (err == 0) return true;
  std::fprintf(messages, "kvt5151: cannot write \"%s\": %s; nothing written\n", at.c_str(), std::strerror(err));
  return false;
}

}  // namespace

bool apply_sets(const std::vector<std::string>& sets, in::Source& pf, in::Source& cf, std::FILE* messages) {
  std::string why;
  if (apply_sets(sets, pf, cf, why)) return true;
  std::fprintf(messages, "kvt5151: %s\n", why.c_str());
  return false;
}

bool apply_sets(const std::vector<std::string>& sets, in::Source& pf, in::Source& cf, std::string& why) {
  if (sets.empty()) return true;
  // Where each item stands is known from reading the file; the reading here only finds places,
  // its echo and its problems are the run's own check's to give.
  Diag quiet;
  quiet.echo_warnings = false;
  in::Source probe = pf;
  probe.diag = &quiet;
  auto par = std::make_unique<Params>();
  auto lines = std::make_unique<ParamLines>();
  read_params(probe, *par, *lines);
  // A file that cannot be read as it is gets no settings: the run's check then names its fault
  // rather than a setting it could not place.
  if (probe.stuck || quiet.any_error()) return true;
  std::vector<Edit> edits;
  for (auto it = sets.rbegin(); it != sets.rend(); ++it)
    if (!edits_of(*it, pf, cf, *lines, edits, why)) return false;
  pf.text = apply(pf.text, edits, false);
  cf.text = apply(cf.text, edits, true);
  return true;
}

int write_inputs_main(Run& r, const std::vector<std::string>& sets, const WriteTo& to) {
  r.diag.echo_warnings = false;
  r.diag.notes = false;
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
  std::string why;
  for (auto it = sets.rbegin(); it != sets.rend(); ++it)
    if (!edits_of(*it, pf, cf, r.lines, edits, why)) {
      std::fprintf(stderr, "kvt5151: %s\n", why.c_str());
      return 1;
    }

  in::Source npf, ncf;
  npf.name = pf.name;
  npf.text = apply(pf.text, edits, false);
  ncf.name = cf.name;
  ncf.text = apply(cf.text, edits, true);

  // The new files must pass everything a run checks.
  std::unique_ptr<Run> fresh;
  try {
    fresh = std::make_unique<Run>();
  } catch (const std::bad_alloc& e) {
    char text[400];
    plat::no_memory_text(text, sizeof text, e, "the check of the new files");
    std::fprintf(stderr, "kvt5151: %s; nothing written\n", text);
    return 1;
  }
  fresh->diag.echo_warnings = false;
  fresh->diag.notes = false;
  read_and_check(*fresh, npf, ncf);
  fresh->out.discard();
  if (fresh->diag.any_error()) {
    fresh->diag.print(false);
    std::fprintf(stderr, "kvt5151: the files with these settings would be refused; nothing written\n");
    return 1;
  }

  // threshold.c goes with the inputs when there is one. Read now, as it is, before anything
  // changes: one that cannot be read whole refuses the writing.
  std::string wide_text;
  struct stat st {};
  const bool wide = lstat(in::kWideFile, &st) == 0 || errno != ENOENT;
  if (std::string why_not; wide && !read_bytes(in::kWideFile, wide_text, why_not)) {
    std::fprintf(stderr, "kvt5151: cannot read \"%s\": %s; nothing written\n", in::kWideFile, why_not.c_str());
    return 1;
  }
  return write_folder({npf.text, ncf.text, wide, wide_text}, ".", to, stderr, stdout);
}

int write_folder(const InputTexts& t, const std::string& from, const WriteTo& to, std::FILE* messages,
                 std::FILE* said) {
  const char* outdir = to.shown.c_str();
  const bool wide = t.has_wide;
  struct stat st {};
  // The folder the inputs are read from keeps them: --write makes another folder's files, and
  // two files cannot be replaced in one step, so a failure there would leave the only copy of
  // the inputs half changed.
  struct stat here {}, there {};
  if (stat(to.path.c_str(), &there) == 0 && stat(from.c_str(), &here) == 0 && here.st_dev == there.st_dev &&
      here.st_ino == there.st_ino) {
    std::fprintf(messages,
                 "kvt5151: --write %s: that is the folder the input files are read from, and --write "
                 "leaves them as they are; name another folder (nothing written)\n",
                 outdir);
    return 1;
  }

  std::error_code ec;
  const fs::path dir(to.path);
  // A folder that holds anything is someone's: files of another study, a run's reports. It is
  // written into only when asked for, and then only its input files change.
  if (!to.force && fs::is_directory(dir, ec)) {
    std::string held;
    int count = 0;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
      if (++count <= 3) held += (held.empty() ? "" : ", ") + e.path().filename().string();
    }
    if (count > 3) held += ", ...";
    if (count > 0) {
      std::fprintf(messages,
                   "kvt5151: --write %s: the folder already holds files (%s); --force writes the "
                   "input files there all the same (nothing written)\n",
                   outdir, held.c_str());
      return 1;
    }
  }
  ec.clear();
  fs::create_directories(dir, ec);
  if (ec) {
    std::fprintf(messages, "kvt5151: cannot create \"%s\": %s\n", outdir, ec.message().c_str());
    return 1;
  }
  // A folder where a file goes would refuse its rename after the others had taken their places.
  for (const char* name : {in::kParamFile, in::kControlFile, in::kWideFile}) {
    const fs::path at = dir / name;
    if (lstat(at.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
      std::fprintf(messages, "kvt5151: cannot write \"%s\": %s; nothing written\n", at.c_str(),
                   std::strerror(EISDIR));
      return 1;
    }
  }

  std::vector<Staged> staged;
  if (!stage(dir / in::kParamFile, t.params, staged, messages) ||
      !stage(dir / in::kControlFile, t.control, staged, messages) ||
      (wide && !stage(dir / in::kWideFile, t.wide, staged, messages))) {
    drop(staged);
    return 1;
  }
  // The folder holds the inputs of these files alone: a threshold.c written there before, for
  // other inputs, would be read by its run.
  if (const fs::path old = dir / in::kWideFile; !wide && unlink(old.c_str()) != 0 && errno != ENOENT) {
    std::fprintf(messages, "kvt5151: cannot remove the older \"%s\": %s; nothing written\n", old.c_str(),
                 std::strerror(errno));
    drop(staged);
    return 1;
  }
  for (size_t k = 0; k < staged.size(); ++k) {
    if (rename(staged[k].temp.c_str(), staged[k].at.c_str()) == 0) continue;
    std::fprintf(messages, "kvt5151: cannot put \"%s\" in its place: %s; the folder is incomplete\n",
                 staged[k].at.c_str(), std::strerror(errno));
    drop(std::vector<Staged>(staged.begin() + static_cast<std::ptrdiff_t>(k), staged.end()));
    return 1;
  }
  const std::string base = to.shown.back() == '/' ? to.shown : to.shown + "/";
  std::string written = base + in::kParamFile + ", " + base + in::kControlFile;
  if (wide) written += ", " + base + in::kWideFile;
  std::fprintf(said, "wrote %s\n", written.c_str());
  return 0;
}

struct TunedPlaces {
  TunedPlaces(const in::Source& pf, const in::Source& cf)
      : params(pf.text), control(cf.text), kdp(control_places(cf.text)) {}
  Spans params, control;
  ControlPlaces kdp;
  size_t nan = 0, itert = 0;
  // The decoder places, walked from the list's label as the reader reads them: where each one's
  // reading begins, and its value; false when the walk stuck.
  bool decp_ok = false;
  std::vector<size_t> decp_at;
  std::vector<int32_t> decp_value;
};

std::shared_ptr<TunedPlaces> tuned_places(const in::Source& pf, const in::Source& cf, const ParamLines& lines) {
  auto p = std::make_shared<TunedPlaces>(pf, cf);
  const std::span<const ParamRow> rows = param_table();
  const auto row_at = [&rows, &lines](const char* name) {
    return lines.offset[static_cast<size_t>(param_row(name) - rows.data())];
  };
  p->nan = row_at("nan");
  p->itert = row_at("itert");
  in::Source& s = p->params.s;  // number_span sets it going afresh for every number
  s.pos = row_at("decp");
  in::scan(s, param_row("decp")->format);
  for (size_t k = 0; k < static_cast<size_t>(lim::kDecp); ++k) {
    p->decp_at.push_back(s.pos);
    int32_t v = 0;
    in::scan_item(s, "%d ", {"decp[%d]", static_cast<int32_t>(k)}, &v);
    if (s.stuck) return p;
    p->decp_value.push_back(v);
  }
  p->decp_ok = true;
  return p;
}

bool tuned_texts(const TriedWith& t, TunedPlaces& places, const Code& code, std::string& params,
                 std::string& control) {
  std::vector<Edit> edits;
  Spans& params_in = places.params;
  Spans& control_in = places.control;
  const auto edit = [&edits, &control_in](Spans& in, size_t at, const char* fmt, int32_t value) {
    size_t b = 0, e = 0;
    if (!number_span(in, at, fmt, b, e)) return false;
    edits.push_back({&in == &control_in, b, e, std::to_string(value)});
    return true;
  };
  const ControlPlaces& kdp = places.kdp;
  if (!kdp.ok) return false;
  for (size_t e = 1; e < static_cast<size_t>(lim::kKdp); ++e)
    if (t.kdp[e] != kdp.kdp_value[e] && !edit(control_in, kdp.kdp[e], " %d", t.kdp[e])) return false;
  if (!edit(params_in, places.nan, param_row("nan")->format, t.nan) ||
      !edit(params_in, places.itert, param_row("itert")->format, t.itert))
    return false;
  if (!places.decp_ok) return false;
  for (size_t k = 0; k < static_cast<size_t>(lim::kDecp); ++k)
    if (places.decp_value[k] != t.decp[k] && !edit(params_in, places.decp_at[k], "%d ", t.decp[k])) return false;
  // The tap counts in force become the start weights.
  for (size_t i = 0; i < static_cast<size_t>(lim::kNk); ++i)
    for (size_t j = 0; j < static_cast<size_t>(lim::kNr); ++j)
      if (t.taps[i][j] != code.massJw[i][j] &&
          !edit(params_in, static_cast<size_t>(code.massJw_at[i][j]), "%d ", t.taps[i][j]))
        return false;
  params = apply(params_in.s.text, edits, false);
  control = apply(control_in.s.text, edits, true);
  return true;
}

bool file_value(const std::string& name, const in::Source& pf, const in::Source& cf, const ParamLines& lines,
                int32_t& value, std::string& why) {
  std::vector<Edit> edits;
  std::string said;
  if (!edits_of(name + "=0", pf, cf, lines, edits, said)) {
    // The reason without the setting it was made for.
    const std::string lead = "--set " + name + "=0: ";
    why = said.starts_with(lead) ? said.substr(lead.size()) : said;
    return false;
  }
  const Edit& e = edits.back();
  const std::string& text = e.control ? cf.text : pf.text;
  return parse_int(text.substr(e.begin, e.end - e.begin), value);
}
