// The calls of api.h: each works on values and strings; the reading and writing they share
// with the command line is the command line's own code.
#include "app/api.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <system_error>
#include <utility>

#include "app/driver.h"
#include "app/run.h"
#include "app/run_in.h"
#include "app/startup.h"
#include "app/write_inputs.h"
#include "io/input.h"
#include "io/platform.h"

namespace {

// The text is made while the problem is still whole, because the throw below moves its parts away.
// what() then gives the formatted line, while file, line and message stay separate for callers
// that want the pieces.
[[noreturn]] void refuse(std::string file, int line, std::string message) {
  Problem p{file, line, message, true};
  const std::string text = problem_text(p);
  throw InputError(std::move(file), line, std::move(message), {std::move(p)}, text);
}

// The run's state for a reading: large, so on the heap; the reading and its checks fill most of it.
std::unique_ptr<Run> fresh_run() {
  auto r = std::make_unique<Run>();
  // Findings are not printed from here: the callers take them from diag.problems and hand them on
  // as values or inside an InputError.
  r->diag.echo_warnings = false;
  r->diag.notes = false;
  return r;
}

in::Source source(const char* name, const std::string& text) {
  in::Source s;
  s.name = name;
  s.text = text;
  return s;
}

// The inputs of these texts, read and checked as a run reads and checks them.
Inputs from_texts(std::string folder, std::string params, std::string control, bool has_wide,
                  std::string wide) {
  Inputs in;
  in.folder = std::move(folder);
  in.params_text = std::move(params);
  in.control_text = std::move(control);
  in.has_wide = has_wide;
  in.wide_text = std::move(wide);
  const std::unique_ptr<Run> r = fresh_run();
  // The wide-threshold text comes from memory, as in run_inputs. present keeps a folder without
  // the file apart from one whose file is empty, since the text is empty in both cases.
  r->wide.given = true;
  r->wide.present = in.has_wide;
  r->wide.text = in.wide_text;
  in::Source pf = source(in::kParamFile, in.params_text), cf = source(in::kControlFile, in.control_text);
  read_and_check(*r, pf, cf);
  r->out.discard();
  if (r->diag.any_error()) {
    // The exception singles out the first error but reports them all: with one warning and two
    // errors, file, line and message are the first error's, the text has two lines, and problems
    // holds all three entries.
    const Problem* first = nullptr;
    std::string text;
    for (const Problem& p : r->diag.problems) {
      if (!p.error) continue;
      if (first == nullptr) first = &p;
      if (!text.empty()) text += '\n';
      text += problem_text(p);
    }
    throw InputError(first->file, first->line, first->text, r->diag.problems, text);
  }
  in.par = r->par;
  in.lines = r->lines;
  // Code and Table are shared and const, so copying an Inputs does not copy them. A changed
  // setting never edits them in place; it goes through this function again and gets new ones.
  in.code = std::make_shared<const Code>(r->code);
  in.tab = std::make_shared<const Table>(r->tab);
  // Only warnings can be left in the list here, because an error has already thrown above.
  in.warnings = r->diag.problems;
  return in;
}

// A file of the folder whole, or why not.
bool read_file(int dir, const char* name, std::string& text, bool& missing, std::string& why) {
  // On failure text is left as it was, and why and missing tell the caller whether the file was
  // absent or could not be read.
  in::Source s;
  if (!in::load(s, name, &why, &missing, dir)) return false;
  text = std::move(s.text);
  return true;
}

}  // namespace

InputError::InputError(std::string file_, int line_, std::string message_, std::vector<Problem> all,
                       const std::string& text)
    : std::runtime_error(text),
      file(std::move(file_)),
      line(line_),
      message(std::move(message_)),
      problems(std::move(all)) {}

Inputs read_inputs(const std::string& folder) {
  // An empty folder name means the current folder: AT_FDCWD makes the loads below resolve their
  // names there.
  int dir = AT_FDCWD;
  if (!folder.empty()) {
    dir = plat::open_folder(folder.c_str());
    if (dir < 0)
      throw std::system_error(errno, std::generic_category(), "cannot read the folder \"" + folder + "\"");
  }
  // Closes the folder on every way out, including the throws of refuse and from_texts. AT_FDCWD is
  // negative, so the test on fd leaves it alone.
  struct Close {
    int fd;
    ~Close() {
      if (fd >= 0) close(fd);
    }
  } const hold{dir};
  // The three arrays run in parallel: 0 is the parameter file, 1 the search-control file, 2 the
  // wide thresholds. Only present[2] can become false, as a missing file 0 or 1 is refused.
  std::string texts[3];
  bool present[3] = {true, true, true};
  const char* names[3] = {in::kParamFile, in::kControlFile, in::kWideFile};
  for (size_t k = 0; k < 3; ++k) {
    bool missing = false;
    std::string why;
    if (read_file(dir, names[k], texts[k], missing, why)) continue;
    // threshold.c is optional; one that is there and cannot be read is refused, as a run does.
    if (k == 2 && missing) {
      present[k] = false;
      continue;
    }
    refuse(names[k], 0, k == 2 ? "cannot be read: " + why + " (to run without wide thresholds, remove it)"
                               : "cannot read input file: " + why);
  }
  return from_texts(folder, std::move(texts[0]), std::move(texts[1]), present[2], std::move(texts[2]));
}

std::vector<ParamInfo> param_list(const Inputs& in) {
  const in::Source pf = source(in::kParamFile, in.params_text), cf = source(in::kControlFile, in.control_text);
  std::vector<ParamInfo> list;
  // An item whose value cannot be found in the texts is still listed, but as not settable and with
  // value 0, so a 0 means something only when settable is true.
  const auto add = [&](const std::string& name, std::string meaning, std::string range, bool settable) {
    int32_t v = 0;
    std::string why;
    if (settable && !file_value(name, pf, cf, in.lines, v, why)) settable = false;
    list.push_back({name, std::move(meaning), std::move(range), settable, settable ? v : 0});
  };
  for (const ParamRow& row : param_table())
    add(row.name, row.meaning, param_range(row), row.format != nullptr && param_settable(row));
  // These two come from the search-control file rather than from the parameter table, so their
  // meaning and range are written out here.
  add("nstep", "search width: the largest step of the searches (KVT5151pd.c)", "0..1000000", true);
  add("inmst", "start position of the searches (KVT5151pd.c)", "0..7999", true);
  return list;
}

// Unlike param_list, which lists an item it cannot read as not settable, this refuses with the
// reason.
int32_t get_item(const Inputs& in, const std::string& name) {
  const in::Source pf = source(in::kParamFile, in.params_text), cf = source(in::kControlFile, in.control_text);
  int32_t v = 0;
  std::string why;
  if (!file_value(name, pf, cf, in.lines, v, why)) refuse("", 0, why);
  return v;
}

void apply_sets(Inputs& in, const std::vector<std::string>& sets) {
  in::Source pf = source(in::kParamFile, in.params_text), cf = source(in::kControlFile, in.control_text);
  std::string why;
  // This calls the command line's overload, which edits the two texts. The edited texts are then
  // read and checked as a whole, and in is assigned only after that succeeds, so a refused setting
  // leaves it unchanged.
  if (!apply_sets(sets, pf, cf, why)) refuse("", 0, why);
  in = from_texts(in.folder, std::move(pf.text), std::move(cf.text), in.has_wide, in.wide_text);
}

// Nothing is read again: these are the warnings from_texts stored when the inputs were made.
std::vector<std::string> check_inputs(const Inputs& in) {
  std::vector<std::string> lines;
  for (const Problem& p : in.warnings) lines.push_back(problem_text(p));
  return lines;
}

void write_inputs(const Inputs& in, const std::string& folder, bool force) {
  // Checked as the run checks them: a value made in memory may not have been.
  from_texts(in.folder, in.params_text, in.control_text, in.has_wide, in.wide_text);
  char* said = nullptr;
  size_t said_len = 0;
  // What write_folder says goes to memory, since on failure it becomes the text of the exception.
  FILE* messages = open_memstream(&said, &said_len);
  FILE* quiet = std::fopen("/dev/null", "we");
  if (messages == nullptr || quiet == nullptr) {
    if (messages != nullptr) std::fclose(messages);
    if (quiet != nullptr) std::fclose(quiet);
    throw std::bad_alloc();
  }
  const std::string from = in.folder.empty() ? "." : in.folder;
  const int status = write_folder({in.params_text, in.control_text, in.has_wide, in.wide_text}, from,
                                  {folder, folder, force}, messages, quiet);
  // The buffer and its length are only dependable once the stream is flushed or closed, so the
  // close comes before said is read. The buffer is then ours to free.
  std::fclose(messages);
  std::fclose(quiet);
  std::string text = said == nullptr ? "" : std::string(said, said_len);
  std::free(said);
  if (status == 0) return;
  // Nine is the length of the "kvt5151: " prefix, which suits a command line but not an exception
  // text.
  if (text.starts_with("kvt5151: ")) text.erase(0, 9);
  while (!text.empty() && text.back() == '\n') text.pop_back();
  // EIO stands for every failed write, whatever its cause; the real reason is in the text.
  throw std::system_error(EIO, std::generic_category(), text);
}

// Position p is stored at index p + 1, so the view starts one element in. It points into the
// shared table without copying and is valid only while some Inputs still holds that table.
IntArray kdp_values(const Inputs& in) { return {in.tab->kdp.data() + 1, lim::kKdpPos}; }
IntArray kdpsw_values(const Inputs& in) { return {in.tab->kdpsw.data() + 1, lim::kKdpPos}; }
// This view points into the Inputs object itself, so unlike the two above it does not outlive in,
// even if a copy does.
IntArray decp_values(const Inputs& in) { return {in.par.decp.data(), lim::kDecp}; }

// Row by row, j running fastest: with four check branches the entry for i = 1, j = 2 is element 6.
// The Python binding shapes the array by this order.
std::vector<int32_t> tap_counts(const Inputs& in) {
  std::vector<int32_t> v;
  for (size_t i = 0; i < static_cast<size_t>(lim::kNk); ++i)
    for (size_t j = 0; j < static_cast<size_t>(lim::kNr); ++j) v.push_back(in.code->massJw[i][j]);
  return v;
}

std::vector<int32_t> tap_delays(const Inputs& in) {
  std::vector<int32_t> v;
  for (size_t i = 0; i < static_cast<size_t>(lim::kNk); ++i)
    for (size_t j = 0; j < static_cast<size_t>(lim::kNr); ++j) {
      const Poly& p = in.code->poltap[i][j];
      // All kTaps slots are given, not just the first p.n, so that each polynomial takes the same
      // room and the result can be shaped as a regular array.
      for (size_t t = 0; t < static_cast<size_t>(lim::kTaps); ++t)
        v.push_back(p.d[t]);
    }
  return v;
}


namespace {

// A stream that takes everything and keeps nothing: the console or the messages nobody wants.
struct Sink {
  FILE* f = nullptr;
  explicit Sink(FILE* given) : f(given != nullptr ? given : std::fopen("/dev/null", "we")), own(given == nullptr) {
    if (f == nullptr) throw std::bad_alloc();
  }
  Sink(const Sink&) = delete;
  Sink& operator=(const Sink&) = delete;
  // Closes only a stream opened here; one the caller gave stays open. Copying is deleted because
  // two copies would close the same stream twice.
  ~Sink() {
    if (own) std::fclose(f);
  }
  bool own;
};

// The errors after each iteration of every row of a results.csv text.
std::vector<std::vector<int32_t>> errors_by_iteration(const std::string& csv) {
  std::vector<std::vector<int32_t>> rows;
  size_t at = 0;
  // Stays -1 when the header has no such column; no cell index matches it then, and the result is
  // empty.
  int column = -1;
  for (bool header = true; at < csv.size(); header = false) {
    size_t end = csv.find('\n', at);
    if (end == std::string::npos) end = csv.size();
    const std::string line = csv.substr(at, end - at);
    at = end + 1;
    size_t from = 0;
    // Cells are cut at every comma with no regard to quotes, so this relies on the cells up to the
    // wanted column holding none.
    for (int c = 0;; ++c) {
      const size_t comma = line.find(',', from);
      const std::string cell = line.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
      if (header && cell == "errors_by_iteration") column = c;
      if (!header && c == column) {
        std::vector<int32_t> v;
        // strtol skips the blanks before each number, and a call that consumes nothing ends the
        // list: "12 7 0" gives 12, 7, 0, and an empty cell gives an empty row.
        for (const char* p = cell.c_str();;) {
          char* e = nullptr;
          const long x = std::strtol(p, &e, 10);
          if (e == p) break;
          v.push_back(static_cast<int32_t>(x));
          p = e;
        }
        rows.push_back(std::move(v));
      }
      if (comma == std::string::npos) break;
      from = comma + 1;
    }
  }
  return rows;
}

}  // namespace

RunResult run_inputs(const Inputs& in, const RunOptions& opt) {
  RunResult res;
  const Sink console(opt.console);
  // The messages are kept to give the reason as a value, and passed on as they were.
  char* said = nullptr;
  size_t said_len = 0;
  FILE* messages = open_memstream(&said, &said_len);
  if (messages == nullptr) throw std::bad_alloc();
  RunArgs args;
  args.folder = opt.folder;
  // An empty folder name means a run that writes no files; its results are then taken from memory.
  args.to_disk = !opt.folder.empty();
  args.threads = opt.threads < 1 ? 1 : opt.threads;
  args.console = console.f;
  args.messages = messages;
  args.stop = opt.stop;
  args.progress = opt.progress;
  std::vector<TunedFiles> kept;
  TunedFiles end;
  bool wanted = false;
  // The Run belongs to run_in_with, so whatever is needed after the run is moved or copied out
  // inside this callback.
  res.status = run_in_with(args, [&](Run& r) {
    r.wide.given = true;
    r.wide.present = in.has_wide;
    r.wide.text = in.wide_text;
    r.tuned.keep = true;
    in::Source pf = source(in::kParamFile, in.params_text), cf = source(in::kControlFile, in.control_text);
    const int status = run_read(r, pf, cf);
    // For a run to disk this stays empty for now, and results.csv is read back from the folder
    // further down.
    res.results_csv = r.out.to_disk ? std::string() : r.out.kept_results();
    kept = std::move(r.tuned.kept);
    end = std::move(r.tuned.end);
    wanted = r.tuned.wanted;
    return status;
  });
  std::fclose(messages);
  std::string text = said == nullptr ? "" : std::string(said, said_len);
  std::free(said);
  if (opt.messages != nullptr) std::fwrite(text.data(), 1, text.size(), opt.messages);
  if (args.to_disk) {
    const int dir = plat::open_folder(opt.folder.c_str());
    bool missing = false;
    std::string why;
    // A folder or file that cannot be opened does not fail the call: the results text stays empty,
    // and so do the error rows parsed from it.
    if (dir >= 0) {
      read_file(dir, "results.csv", res.results_csv, missing, why);
      close(dir);
    }
  }
  res.errors_by_iteration = errors_by_iteration(res.results_csv);
  res.messages = text;
  if (res.status != 0) {
    // The run's last word says why it stopped.
    std::string last = text;
    while (!last.empty() && last.back() == '\n') last.pop_back();
    // Keeps what follows the last line break, or the whole text if there is none: "a\nkvt5151: b"
    // ends as the message "b".
    last = last.substr(last.rfind('\n') == std::string::npos ? 0 : last.rfind('\n') + 1);
    res.message = last.starts_with("kvt5151: ") ? last.substr(9) : last;
    // Looked at only for a non-zero status, so a run that finished normally is not called
    // interrupted even if the flag was raised late.
    res.interrupted = opt.stop != nullptr && opt.stop->load();
  }
  for (TunedFiles& f : kept) {
    try {
      // Tuned texts pass the same reading and checks as any other input, so each Inputs handed
      // back is one that a run accepts.
      Inputs made = from_texts("", std::move(f.params), std::move(f.control), in.has_wide, in.wide_text);
      res.tuned_blocks.push_back({f.name, std::move(made)});
    } catch (const InputError&) {
      // A table the search left outside what a run takes (an entry pushed past its range) is
      // no input of a run; the results block stands without it.
    }
  }
  // If the final texts are refused, tuned stays null while the status and results of the run
  // stand.
  if (wanted && !end.params.empty()) {
    try {
      res.tuned = std::make_shared<Inputs>(
          from_texts("", std::move(end.params), std::move(end.control), in.has_wide, in.wide_text));
    } catch (const InputError&) {
    }
  }
  return res;
}
