// Runs started as calls inside this process (run_in), against the real binary.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/run_in.h"
#include "e2e.h"
#include "io/platform.h"

namespace {

namespace fs = std::filesystem;

// A bundled example's inputs, with fewer blocks per try, in `d`: made by the binary's own --set.
void example_inputs(const e2e::TempDir& d, const char* example, const std::string& settings) {
  const std::string src = (fs::path(KVT_EXAMPLES) / example).string();
  const e2e::Result w = e2e::run(d, "-C '" + src + "' " + settings + " --write '" + (d / ".").string() + "' --force");
  ASSERT_EQ(w.status, 0) << w.errors;
  fs::remove(d / "console.txt");
  fs::remove(d / "stderr.txt");
}

// Every file of a folder after a run, by name. The clock values are masked (process time: two
// runs in one process, or two threads, spend it faster), and so is the lock's text (the
// holder's process id) and the pace in the progress file; every other byte is compared.
std::map<std::string, std::string> folder_text(const e2e::TempDir& d) {
  std::map<std::string, std::string> got;
  for (const auto& e : fs::directory_iterator(d.path)) {
    const std::string name = e.path().filename().string();
    const std::string text = d.read(name);
    if (name == "kvt5151.lock") got[name] = "<holder>";
    else if (name == "progress") got[name] = std::regex_replace(text, std::regex("blocks_per_s=.*"), "<pace>");
    else if (name == "results.csv") got[name] = e2e::mask_csv(text);
    else got[name] = e2e::mask_times(text);
  }
  return got;
}

struct Streams {
  std::FILE* console = nullptr;
  std::FILE* messages = nullptr;
  explicit Streams(const e2e::TempDir& d) {
    console = std::fopen((d / "console.txt").c_str(), "w");
    messages = std::fopen((d / "stderr.txt").c_str(), "w");
  }
  ~Streams() {
    if (console != nullptr) std::fclose(console);
    if (messages != nullptr) std::fclose(messages);
  }
};

struct Example {
  const char* name;
  std::string settings;
};

// Two runs on two threads of this process, each in its own folder (neither is the current one),
// write exactly the bytes two processes of the simulator write in theirs, console text and
// messages included: the plain sweep and the first search, each with two threads of its own.
TEST(RunIn, TwoRunsInOneProcessAsTwoProcesses) {
  const Example examples[] = {{"plain-sweep", "--set ndkdd=600"},
                              {"first-search", "--set ndkdd=600"}};
  e2e::TempDir alone[2], inside[2];
  for (int k = 0; k < 2; ++k) {
    example_inputs(alone[k], examples[k].name, examples[k].settings);
    example_inputs(inside[k], examples[k].name, examples[k].settings);
  }
  if (HasFailure()) return;

  int status[2] = {-1, -1};
  {
    Streams s0(inside[0]), s1(inside[1]);
    ASSERT_TRUE(s0.console && s0.messages && s1.console && s1.messages);
    const Streams* s[2] = {&s0, &s1};
    std::vector<std::thread> runs;
    for (int k = 0; k < 2; ++k)
      runs.emplace_back([&, k] {
        RunArgs a;
        a.folder = inside[k].path.string();
        a.threads = 2;
        a.console = s[k]->console;
        a.messages = s[k]->messages;
        status[k] = run_in(a);
      });
    for (std::thread& t : runs) t.join();
  }
  for (int k = 0; k < 2; ++k) {
    const e2e::Result r = e2e::run(alone[k], "--threads 2");
    EXPECT_EQ(status[k], r.status) << examples[k].name;
    EXPECT_EQ(status[k], 0) << examples[k].name << ": " << inside[k].read("stderr.txt");
    const auto want = folder_text(alone[k]), got = folder_text(inside[k]);
    std::set<std::string> names;
    for (const auto& [name, text] : want) names.insert(name);
    for (const auto& [name, text] : got) names.insert(name);
    for (const std::string& name : names) {
      ASSERT_TRUE(want.count(name) && got.count(name)) << examples[k].name << ": " << name;
      EXPECT_EQ(got.at(name), want.at(name)) << examples[k].name << ": " << name;
    }
    EXPECT_FALSE(want.at("console.txt").empty());
    EXPECT_FALSE(want.at("KVT5151t.c").empty());
  }
}

// A stop inside a run returns to its caller: the status a process would exit with, the reason on
// the run's message stream, the reports closed with what they had, and the calling process goes
// on (a second run in the same folder is not kept out by a lock left behind).
TEST(RunIn, StopReturnsToTheCaller) {
  e2e::TempDir d;
  example_inputs(d, "plain-sweep", "--set ndkdd=600");
  if (HasFailure()) return;
  int status = -1;
  {
    Streams s(d);
    RunArgs a;
    a.folder = d.path.string();
    a.console = s.console;
    a.messages = s.messages;
    plat::interrupted = SIGTERM;
    status = run_in(a);
    plat::interrupted = 0;
  }
  EXPECT_EQ(status, 128 + SIGTERM);
  EXPECT_EQ(d.read("stderr.txt"),
            "threshold.c: not found; the run goes on without wide thresholds\n"
            "kvt5151: stopped by signal 15; the reports hold the lines written so far\n");
  EXPECT_NE(d.read("KVT5151t.c").find("start  KVT5151"), std::string::npos);

  Streams s(d);
  RunArgs a;
  a.folder = d.path.string();
  a.console = s.console;
  a.messages = s.messages;
  EXPECT_EQ(run_in(a), 0);
}

// A folder that cannot be worked in is named on the run's message stream; nothing else happens.
TEST(RunIn, FolderThatIsNotThere) {
  e2e::TempDir d;
  std::FILE* messages = std::fopen((d / "messages.txt").c_str(), "w");
  ASSERT_NE(messages, nullptr);
  RunArgs a;
  a.folder = (d / "missing").string();
  a.messages = messages;
  EXPECT_EQ(run_in(a), 1);
  std::fclose(messages);
  EXPECT_EQ(d.read("messages.txt"),
            "kvt5151: cannot work in \"" + a.folder + "\": No such file or directory\n");
}

}  // namespace
