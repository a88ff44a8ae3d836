// Runs that are stopped, killed, crowded or cut off while they work: what they finished stays
// on disk whole, and nothing ends with status 0 that did not end well.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e.h"
#include "fixture_text.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int kFirstRate = 500;

// One pass per channel rate from 500 down to `last`, each of a million blocks: long enough to
// catch the run between passes, and every pass leaves errors, so the sweep never ends early.
std::string passes_down_to(int last) {
  const std::string l = std::to_string(last);
  return fx::param_file({{"nan", std::to_string(kFirstRate)},
                         {"nlan", l},
                         {"nlan2", l},
                         {"ndlan", "1"},
                         {"ndlan2", "1"},
                         {"ndkdd", "1000000"}});
}

void long_run(const e2e::TempDir& d, const std::string& sub = "") {
  const std::string at = sub.empty() ? "" : sub + "/";
  d.write(at + "KVT5151d.c", passes_down_to(kFirstRate - 40));
  d.write(at + "KVT5151pd.c", fx::control_file());
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> v;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) v.push_back(l);
  return v;
}

bool ends_line(const std::string& text) { return text.empty() || text.back() == '\n'; }

// The text up to its last line end: a line is whole once the next one has begun.
std::string whole_lines(std::string text) {
  text.erase(text.rfind('\n') + 1);
  return text;
}

size_t count(const std::string& text, const std::string& needle) {
  size_t n = 0;
  for (size_t p = text.find(needle); p != std::string::npos; p = text.find(needle, p + 1)) ++n;
  return n;
}

// The lines of a results.csv without the machine's `seconds` column (the 11th).
std::vector<std::string> csv_rows(const std::string& text) {
  std::vector<std::string> rows;
  for (std::string l : lines_of(text)) {
    size_t at = 0;
    for (int k = 0; k < 10 && at != std::string::npos; ++k) at = l.find(',', at + 1);
    if (at != std::string::npos) l.erase(at, l.find(',', at + 1) - at);
    rows.push_back(l);
  }
  return rows;
}

// The run in `d` was stopped after `graft.c` got its lines: every pass it holds, and every
// pass whose results block ended before, is whole in graft.c, results.csv and the report, with
// the figures of a complete run of as many passes.
void finished_passes_are_whole(const e2e::TempDir& d, const std::string& name) {
  const std::string graft = d.read("graft.c");
  const size_t passes = count(graft, "new!!->");
  if (passes == 0) return;
  e2e::TempDir ref;
  ref.write("KVT5151d.c", passes_down_to(kFirstRate - static_cast<int>(passes) + 1));
  ref.write("KVT5151pd.c", fx::control_file());
  ASSERT_EQ(e2e::run(ref).status, 0) << name;
  ASSERT_EQ(count(ref.read("graft.c"), "new!!->"), passes) << name;

  // graft.c gets every line at once: all of them, each whole. (Its lines begin with their
  // line end; the one after the last line comes when the run closes.)
  std::string want = ref.read("graft.c"), got = graft;
  for (std::string* t : {&want, &got})
    if (!t->empty() && t->back() == '\n') t->pop_back();
  EXPECT_EQ(got, want) << name;

  // The other reports go to disk at the end of every results block: the last pass may be
  // missing there (the run can be killed between two files), no earlier one.
  const std::vector<std::string> rows = csv_rows(d.read("results.csv"));
  const std::vector<std::string> want_rows = csv_rows(ref.read("results.csv"));
  EXPECT_GE(rows.size(), passes) << name;  // header and all but the last pass
  EXPECT_LE(rows.size(), want_rows.size()) << name;
  for (size_t k = 0; k < rows.size() && k < want_rows.size(); ++k) EXPECT_EQ(rows[k], want_rows[k]) << name;
  EXPECT_TRUE(ends_line(d.read("results.csv"))) << name;
  const std::string rep = e2e::lines_with(whole_lines(d.read("KVT5151t.c")), " - 555 - ");
  const std::string want_rep = e2e::lines_with(ref.read("KVT5151t.c"), " - 555 - ");
  EXPECT_GE(count(rep, "\n"), passes - 1) << name;
  EXPECT_EQ(want_rep.compare(0, rep.size(), rep), 0) << name << "\n" << rep;
}

// The progress file's keys and values, or nothing when it is not whole: every key once, each
// line ended, the numbers as a reader takes them.
std::map<std::string, double> progress_of(const std::string& text) {
  static const std::set<std::string> keys = {"blocks", "of", "pass", "nan", "errors",
                                             "blocks_per_s", "seconds_left", "done"};
  std::map<std::string, double> got;
  if (text.empty() || text.back() != '\n') return {};
  for (const std::string& l : lines_of(text)) {
    const size_t eq = l.find('=');
    const std::string key = l.substr(0, eq);
    char* end = nullptr;
    const double v = eq == std::string::npos ? 0 : std::strtod(l.c_str() + eq + 1, &end);
    if (eq == std::string::npos || !keys.count(key) || got.count(key) || end == l.c_str() + eq + 1 || *end != '\0')
      return {};
    got[key] = v;
  }
  if (got.size() != keys.size()) return {};
  return got;
}

// A run stopped from outside by a short bash script ($KVT is the simulator); the run's
// console and standard error go to console.txt and stderr.txt in its folder.
struct Stop {
  const char* name;
  const char* script;
  int status;
  const char* says;     // on standard error
  bool lines_ended;     // the reports end with a whole line
};

// Waits (at most a minute) until graft.c holds two passes, then sends the signal.
#define AFTER_TWO_PASSES(sig)                                                        \
  "\"$KVT\" </dev/null >console.txt 2>stderr.txt & pid=$!\n"                         \
  "for i in $(seq 1200); do\n"                                                       \
  "  [ \"$(grep -c 'new!!' graft.c 2>/dev/null)\" -ge 2 ] 2>/dev/null && break\n"   \
  "  sleep 0.05\n"                                                                   \
  "done\n"                                                                           \
  "kill -" sig " $pid\n"                                                             \
  "wait $pid\n"

const Stop kStops[] = {
    {"hangup", AFTER_TWO_PASSES("HUP"), 129, "kvt5151: stopped by signal 1;", true},
    {"terminate", AFTER_TWO_PASSES("TERM"), 143, "kvt5151: stopped by signal 15;", true},
    // Nothing can be done at a SIGKILL: what was flushed before is all there is.
    {"kill", AFTER_TWO_PASSES("KILL"), 137, "", false},
    {"reader of standard output gone",
     "\"$KVT\" </dev/null 2>stderr.txt | head -c 100 >/dev/null\nexit ${PIPESTATUS[0]}\n", 141,
     "kvt5151: stopped by signal 13;", true},
    {"file-size limit", "ulimit -f 100\n\"$KVT\" </dev/null >/dev/null 2>stderr.txt\n", 1,
     "kvt5151: writing \"KVT5151t.c\" failed: File too large", false},
    // Too little address space for the run's windows: named, and nothing written.
    {"address-space limit", "ulimit -v 8000\n\"$KVT\" --threads 2 </dev/null >/dev/null 2>stderr.txt\n", 1,
     "kvt5151: not enough memory for the run's", false},
};

TEST(Survive, StoppedRunsKeepTheirFinishedPasses) {
  for (const Stop& c : kStops) {
    if (e2e::kSanitizedMemory && std::string(c.name) == "address-space limit") continue;
    e2e::TempDir d;
    long_run(d);
    d.write("stop.sh", c.script);
    const std::string cmd =
        "cd '" + d.path.string() + "' && KVT='" KVT_BINARY "' timeout 120 bash stop.sh 2>stop.txt";
    const int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc)) << c.name;
    EXPECT_EQ(WEXITSTATUS(rc), c.status) << c.name << "\n" << d.read("stderr.txt");
    EXPECT_NE(d.read("stderr.txt").find(c.says), std::string::npos) << c.name << "\n" << d.read("stderr.txt");
    if (c.lines_ended) {
      for (const char* f : {"KVT5151t.c", "graft.c", "graftt.c", "Nkdpt.c", "results.csv"})
        EXPECT_TRUE(ends_line(d.read(f))) << c.name << ": " << f;
    }
    finished_passes_are_whole(d, c.name);
    // Whatever stopped it, the progress file is whole and does not say the run is complete;
    // a run stopped after two passes has one.
    const bool ran = count(d.read("graft.c"), "new!!->") >= 2;
    if (ran || fs::exists(d / "progress")) {
      const auto p = progress_of(d.read("progress"));
      ASSERT_FALSE(p.empty()) << c.name << "\n" << d.read("progress");
      EXPECT_EQ(p.at("done"), 0) << c.name;
      EXPECT_LE(p.at("blocks"), p.at("of")) << c.name;
    }
    EXPECT_FALSE(fs::exists(d / "progress.new")) << c.name;
  }
}

// The simulator running in the background, its console and standard error in files.
struct Background {
  pid_t pid = -1;
  Background(const fs::path& dir, const fs::path& console, const fs::path& errors) {
    pid = fork();
    if (pid == 0) {
      if (chdir(dir.c_str()) != 0) _exit(99);
      const int in = open("/dev/null", O_RDONLY);
      const int out = open(console.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(in, 0);
      dup2(out, 1);
      dup2(err, 2);
      execl(KVT_BINARY, KVT_BINARY, static_cast<char*>(nullptr));
      _exit(98);
    }
  }
  ~Background() {
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
  // Exit status, or 128 + signal; -1 when the run has not ended within the limit.
  int wait(std::chrono::seconds limit = 120s) {
    for (auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
      int st = 0;
      if (waitpid(pid, &st, WNOHANG) == pid) {
        pid = -1;
        return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
      }
      std::this_thread::sleep_for(20ms);
    }
    return -1;
  }
};

// Waits, at most a minute, until `done` holds.
bool eventually(const std::function<bool()>& done) {
  for (int k = 0; k < 3000; ++k) {
    if (done()) return true;
    std::this_thread::sleep_for(20ms);
  }
  return false;
}

// A run without a terminal keeps its progress file: whole whenever it is read, moving on, and
// left complete with the figures of the last results block.
TEST(Survive, ProgressFileForWhoeverWatches) {
  e2e::TempDir d;
  d.write("KVT5151d.c", fx::param_file({{"nan", std::to_string(kFirstRate)},
                                        {"nlan", "497"},
                                        {"nlan2", "497"},
                                        {"ndlan", "1"},
                                        {"ndlan2", "1"},
                                        {"ndkdd", "200000"}}));
  d.write("KVT5151pd.c", fx::control_file());
  d.write("progress", "blocks=7\nof=7\npass=9\nnan=1\nerrors=0\nblocks_per_s=1\nseconds_left=0\ndone=1\n");
  Background run(d.path, d / "console.txt", d / "stderr.txt");
  double last_pass = 0;
  int looks = 0;
  int status = -1;
  for (auto end = std::chrono::steady_clock::now() + 120s; std::chrono::steady_clock::now() < end;) {
    int st = 0;
    if (waitpid(run.pid, &st, WNOHANG) == run.pid) {
      run.pid = -1;
      status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
      break;
    }
    if (fs::exists(d / "progress")) {
      const std::string text = d.read("progress");
      const auto p = progress_of(text);
      ASSERT_FALSE(p.empty()) << text;
      // An earlier run's file stands until this run begins its loops, never after.
      if (p.at("pass") == 9) {
        ASSERT_EQ(looks, 0) << text;
      } else if (p.at("done") == 0) {
        EXPECT_GE(p.at("pass"), last_pass);
        EXPECT_LE(p.at("blocks"), p.at("of"));
        EXPECT_EQ(p.at("of"), 200000);
        EXPECT_EQ(p.at("nan"), kFirstRate + 1 - p.at("pass"));
        last_pass = p.at("pass");
        ++looks;
      }
    }
    std::this_thread::sleep_for(5ms);
  }
  ASSERT_EQ(status, 0) << d.read("stderr.txt");
  EXPECT_GT(looks, 0);
  const auto p = progress_of(d.read("progress"));
  ASSERT_FALSE(p.empty()) << d.read("progress");
  // The last results block: 4 passes, down to 497, with the errors results.csv has.
  const std::vector<std::string> rows = lines_of(d.read("results.csv"));
  ASSERT_EQ(rows.size(), 5u);
  std::vector<std::string> last;
  std::istringstream cells(rows.back());
  for (std::string c; std::getline(cells, c, ',');) last.push_back(c);
  EXPECT_EQ(p.at("done"), 1);
  EXPECT_EQ(p.at("pass"), 4);
  EXPECT_EQ(p.at("nan"), 497);
  EXPECT_EQ(p.at("blocks"), 200000);
  EXPECT_EQ(p.at("of"), 200000);
  EXPECT_EQ(p.at("seconds_left"), 0);
  EXPECT_GT(p.at("blocks_per_s"), 0);
  EXPECT_EQ(p.at("errors"), std::stod(last.at(4)));
  EXPECT_FALSE(fs::exists(d / "progress.new"));
  // Nothing of it in the console or the report.
  EXPECT_EQ(d.read("console.txt").find("blocks_per_s"), std::string::npos);
  EXPECT_EQ(d.read("KVT5151t.c").find("blocks_per_s"), std::string::npos);
}

// A second run in a folder where one works is refused at once and changes nothing; the lock
// goes with the process that held it, however it ended.
TEST(Survive, OneRunPerFolder) {
  e2e::TempDir d;
  long_run(d);
  Background first(d.path, d / "first-console.txt", d / "first-stderr.txt");
  ASSERT_TRUE(eventually([&] { return count(d.read("graft.c"), "new!!->") >= 1; }));
  e2e::Result second = e2e::run(d, "", "/dev/null", 60);
  EXPECT_EQ(second.status, 1);
  EXPECT_NE(second.errors.find("another run is working in this folder (process " +
                               std::to_string(first.pid)),
            std::string::npos)
      << second.errors;
  EXPECT_NE(second.errors.find("kvt5151.lock"), std::string::npos) << second.errors;
  EXPECT_EQ(second.console, "");
  kill(first.pid, SIGKILL);
  EXPECT_EQ(first.wait(), 137);
  // The first run's report was never emptied under it: no hole of NUL bytes.
  const std::string rep = d.read("KVT5151t.c");
  EXPECT_EQ(rep.find('\0'), std::string::npos);
  EXPECT_EQ(count(rep, "start  KVT5151"), 1u) << rep.substr(0, 300);
  EXPECT_EQ(count(d.read("graft.c"), "new!!->"), count(d.read("graft.c"), "\n"));

  d.write("KVT5151d.c", fx::param_file({{"ndkdd", "300"}}));
  e2e::Result third = e2e::run(d);
  EXPECT_EQ(third.status, 0) << third.errors;
}

// A folder, or a report, removed under a run: the run's writes land nowhere, so it must not end
// as a success.
TEST(Survive, FolderOrReportRemovedDuringTheRun) {
  const struct {
    const char* removed;  // under the temporary folder; the run works in "run"
    const char* says;
  } cases[] = {
      {"run", "kvt5151: the run's folder was removed while the run worked in it"},
      {"run/graft.c", "kvt5151: output file \"graft.c\" was removed while the run wrote it"},
  };
  for (const auto& c : cases) {
    e2e::TempDir d;
    fs::create_directory(d / "run");
    long_run(d, "run");
    Background run(d / "run", d / "console.txt", d / "stderr.txt");
    ASSERT_TRUE(eventually([&] { return count(d.read("run/graft.c"), "new!!->") >= 1; }));
    // Stopped meanwhile: a folder goes file by file, and a check between two of its steps would
    // rightly find a report removed rather than the folder.
    kill(run.pid, SIGSTOP);
    fs::remove_all(d / c.removed);
    kill(run.pid, SIGCONT);
    EXPECT_EQ(run.wait(), 1) << c.removed;
    EXPECT_NE(d.read("stderr.txt").find(c.says), std::string::npos) << d.read("stderr.txt");
  }
}

}  // namespace
