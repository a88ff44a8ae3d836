// Runs on a pseudo-terminal: the keyboard stop, and SIGINT / SIGTERM / SIGHUP, with the
// terminal's settings checked before and after.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <regex>
#include <thread>

#include "e2e.h"
#include "fixture_text.h"

namespace {

using namespace std::chrono_literals;

// A run whose standard input is the slave side of a fresh pseudo-terminal; console and standard
// error go to files in the run's folder.
struct PtyRun {
  int master = -1, slave = -1;
  pid_t pid = -1;
  termios before{};

  // With `stderr_on_terminal`, standard error goes to the terminal too (read it with drain()).
  explicit PtyRun(const e2e::TempDir& d, bool stderr_on_terminal = false) {
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) std::abort();
    tcgetattr(slave, &before);
    pid = fork();
    if (pid == 0) {
      setsid();
      ioctl(slave, TIOCSCTTY, 0);
      if (chdir(d.path.c_str()) != 0) _exit(99);
      int out = open("console.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      int err = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(slave, 0);
      dup2(out, 1);
      dup2(stderr_on_terminal ? slave : err, 2);
      close(master);
      execl(KVT_BINARY, KVT_BINARY, static_cast<char*>(nullptr));
      _exit(98);
    }
  }
  ~PtyRun() {
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    close(master);
    close(slave);
  }
  // Everything the run has written to the terminal so far.
  std::string drain() const {
    std::string r;
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    char buf[4096];
    for (ssize_t n; (n = read(master, buf, sizeof buf)) > 0;) r.append(buf, static_cast<size_t>(n));
    return r;
  }
  void type(const char* keys) const { ASSERT_GT(write(master, keys, strlen(keys)), 0); }
  // Exit status, or 128 + signal; -1 when the run has not ended within the limit.
  int wait(std::chrono::seconds limit = 60s) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      int st = 0;
      pid_t r = waitpid(pid, &st, WNOHANG);
      if (r == pid) {
        pid = -1;
        if (WIFEXITED(st)) return WEXITSTATUS(st);
        if (WIFSIGNALED(st)) return 128 + WTERMSIG(st);
      }
      std::this_thread::sleep_for(20ms);
    }
    return -1;
  }
  bool terminal_restored() const {
    termios after{};
    tcgetattr(slave, &after);
    return after.c_lflag == before.c_lflag && after.c_iflag == before.c_iflag &&
           after.c_oflag == before.c_oflag && after.c_cflag == before.c_cflag &&
           memcmp(after.c_cc, before.c_cc, sizeof after.c_cc) == 0;
  }
  // Waits until the run has switched the terminal to single keys (echo off).
  bool wait_for_raw_mode() const {
    for (int k = 0; k < 500; ++k) {
      termios t{};
      tcgetattr(slave, &t);
      if ((t.c_lflag & (ICANON | ECHO)) == 0) return true;
      std::this_thread::sleep_for(10ms);
    }
    return false;
  }
};

// Fifty passes of twenty million blocks, each leaving errors, far longer than any test waits
// (a try's blocks are bounded by its statistics): the run ends by a key stop or a signal.
void endless_run(const e2e::TempDir& d) {
  d.write("KVT5151d.c", fx::param_file({{"nan", "450"},
                                        {"nlan", "400"},
                                        {"nlan2", "400"},
                                        {"ndlan", "1"},
                                        {"ndlan2", "1"},
                                        {"ndkdd", "20000000"}}));
  d.write("KVT5151pd.c", fx::control_file());
}

bool ends_with_line_end(const std::string& s) { return !s.empty() && s.back() == '\n'; }

TEST(Pty, KeyThenEStopsAndTheRunCloses) {
  e2e::TempDir d;
  endless_run(d);
  PtyRun run(d);
  ASSERT_TRUE(run.wait_for_raw_mode());
  std::this_thread::sleep_for(300ms);
  run.type("ke");
  ASSERT_EQ(run.wait(), 0) << d.read("stderr.txt");
  const std::string con = d.read("console.txt");
  EXPECT_NE(con.find("wait for sign"), std::string::npos);
  EXPECT_NE(con.find("I go to end"), std::string::npos);
  EXPECT_EQ(con.find("I  continue"), std::string::npos);
  // Standard output is a file here: the prompt is on standard error too, or no one would see it.
  EXPECT_NE(d.read("stderr.txt").find("kvt5151: wait for sign"), std::string::npos);
  // The run ends through its closing lines, and the report through its last marker.
  EXPECT_NE(con.find("\n ================\n"), std::string::npos);
  const std::string rep = d.read("KVT5151t.c");
  EXPECT_NE(rep.find("\n ========main22========"), std::string::npos);
  EXPECT_TRUE(run.terminal_restored());
}

TEST(Pty, KeyXYContinues) {
  e2e::TempDir d;
  endless_run(d);
  PtyRun run(d);
  ASSERT_TRUE(run.wait_for_raw_mode());
  std::this_thread::sleep_for(300ms);
  run.type("kxy");
  std::this_thread::sleep_for(1s);
  EXPECT_EQ(run.wait(0s), -1);  // still running
  run.type("k9");               // 'k', then '9' as the second key: a third key decides
  std::this_thread::sleep_for(300ms);
  run.type("e");                // not '9': continue again
  std::this_thread::sleep_for(300ms);
  run.type("ke");
  ASSERT_EQ(run.wait(), 0) << d.read("stderr.txt");
  const std::string con = d.read("console.txt");
  size_t continues = 0;
  for (size_t p = con.find("I  continue"); p != std::string::npos; p = con.find("I  continue", p + 1)) ++continues;
  EXPECT_EQ(continues, 2u);
  EXPECT_NE(con.find("I go to end"), std::string::npos);
  EXPECT_TRUE(run.terminal_restored());
}

struct SignalCase {
  int sig;
  int status;
};

TEST(Pty, SignalsCloseTheReportsAndRestoreTheTerminal) {
  for (SignalCase c :
       {SignalCase{SIGINT, 130}, SignalCase{SIGTERM, 143}, SignalCase{SIGHUP, 129}}) {
    e2e::TempDir d;
    endless_run(d);
    PtyRun run(d);
    ASSERT_TRUE(run.wait_for_raw_mode());
    std::this_thread::sleep_for(500ms);
    kill(run.pid, c.sig);
    EXPECT_EQ(run.wait(), c.status) << c.sig;
    EXPECT_TRUE(run.terminal_restored()) << c.sig;
    for (const char* f : {"KVT5151t.c", "console.txt"}) {
      const std::string text = d.read(f);
      EXPECT_GT(text.size(), 1000u) << f;
      EXPECT_TRUE(ends_with_line_end(text)) << f;
    }
    EXPECT_NE(d.read("stderr.txt").find("signal"), std::string::npos);
  }
}

TEST(Pty, StatusLineOnlyOnATerminal) {
  e2e::TempDir d;
  endless_run(d);
  PtyRun run(d, true);
  ASSERT_TRUE(run.wait_for_raw_mode());
  std::string seen;
  for (int k = 0; k < 40 && seen.find("blocks/s") == std::string::npos; ++k) {
    std::this_thread::sleep_for(100ms);
    seen += run.drain();
  }
  kill(run.pid, SIGTERM);
  EXPECT_EQ(run.wait(), 143);
  seen += run.drain();
  EXPECT_NE(seen.find("\r nan=450  try "), std::string::npos) << seen.substr(0, 300);
  EXPECT_NE(seen.find("blocks/s  errors "), std::string::npos);
  EXPECT_NE(seen.find("\r\x1b[K"), std::string::npos);  // the line is taken away again
  // Standard output never sees it.
  EXPECT_EQ(d.read("console.txt").find("blocks/s"), std::string::npos);
  // With standard error in a file (the other tests), nothing of it is written.
  e2e::TempDir d2;
  endless_run(d2);
  PtyRun quiet(d2);
  ASSERT_TRUE(quiet.wait_for_raw_mode());
  std::this_thread::sleep_for(700ms);
  kill(quiet.pid, SIGTERM);
  EXPECT_EQ(quiet.wait(), 143);
  EXPECT_EQ(d2.read("stderr.txt").find("blocks/s"), std::string::npos);
}

}  // namespace

namespace {

// The results table a run on a terminal ends with: on standard error, one line per results
// block in the words of kvt-sweep show (the interval is the tools' one, from scipy); never in
// standard output, a report, or standard error that is not a terminal.
TEST(Pty, TableAtTheEndOnlyOnATerminal) {
  const auto inputs = [](const e2e::TempDir& d) {
    d.write("KVT5151d.c", fx::param_file({{"nan", "420"}, {"nlan", "400"}, {"nlan2", "400"},
                                          {"ndlan", "10"}, {"ndlan2", "10"}, {"ndkdd", "20000"}}));
    d.write("KVT5151pd.c", fx::control_file());
  };
  e2e::TempDir d;
  inputs(d);
  PtyRun run(d, true);
  EXPECT_EQ(run.wait(), 0);
  std::string seen = run.drain();
  // The seconds are the process's time; the rest is the run's own.
  seen = std::regex_replace(seen, std::regex(R"((\] +)[0-9]+\.[0-9]{2}\r\n)"), "$1<s>\n");
  const std::string want =
      " rate      blocks    errors  decoded rate  95 % interval           seconds\r\n"
      "0.420       20000     12389     1.556e-01  [1.53e-01, 1.58e-01]       <s>\n"
      "0.410       20000      7134     8.960e-02  [8.76e-02, 9.16e-02]       <s>\n"
      "0.400       20000      3387     4.254e-02  [4.11e-02, 4.40e-02]       <s>\n";
  EXPECT_NE(seen.find(want), std::string::npos) << seen;
  for (const char* f : {"console.txt", "KVT5151t.c", "graft.c", "graftt.c", "results.csv"})
    EXPECT_EQ(d.read(f).find("95 % interval"), std::string::npos) << f;

  e2e::TempDir d2;
  inputs(d2);
  PtyRun quiet(d2);
  EXPECT_EQ(quiet.wait(), 0);
  EXPECT_EQ(d2.read("stderr.txt").find("95 % interval"), std::string::npos);
}

}  // namespace
