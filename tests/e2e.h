// Running the real binary in a temporary folder.
#pragma once
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace e2e {

// A sanitizer build's simulator reserves terabytes of address space for its shadow memory: it
// cannot start under an address-space limit (ulimit -v) at all.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizedMemory = true;
#elif defined(__has_feature)
constexpr bool kSanitizedMemory = __has_feature(address_sanitizer);
#else
constexpr bool kSanitizedMemory = false;
#endif

namespace fs = std::filesystem;

inline std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

inline void spit(const fs::path& p, const std::string& text) {
  std::ofstream f(p, std::ios::binary);
  f << text;
}

// A fresh folder under the system's temporary folder, removed when the object goes.
struct TempDir {
  fs::path path;
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "kvt-e2e-XXXXXX").string();
    char* p = mkdtemp(tmpl.data());
    if (p == nullptr) std::abort();
    path = p;
  }
  ~TempDir() {
    std::error_code ec;
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path, ec);
  }
  fs::path operator/(const std::string& name) const { return path / name; }
  std::string read(const std::string& name) const { return slurp(path / name); }
  void write(const std::string& name, const std::string& text) const { spit(path / name, text); }
};

struct Result {
  int status = -1;       // exit status, or 128 + signal
  std::string console;   // standard output
  std::string errors;    // standard error
};

// Runs the simulator in `dir` with standard input from /dev/null (or `input` when given).
// A run that does not end within `limit` seconds is killed (status 124).
inline Result run(const TempDir& dir, const std::string& args = "", const char* input = "/dev/null",
                  int limit = 300) {
  std::string cmd = "cd '" + dir.path.string() + "' && timeout " + std::to_string(limit) + " '" KVT_BINARY "' " + args + " <" + input +
                    " >console.txt 2>stderr.txt";
  int rc = std::system(cmd.c_str());
  Result r;
  if (WIFEXITED(rc)) r.status = WEXITSTATUS(rc);
  else if (WIFSIGNALED(rc)) r.status = 128 + WTERMSIG(rc);
  r.console = dir.read("console.txt");
  r.errors = dir.read("stderr.txt");
  return r;
}

// The text with its clock and calendar values masked: they are the only bytes of a run that
// may differ from one run to the next.
inline std::string mask_times(const std::string& text) {
  static const std::regex clock(R"(time is( +)\d+ s( +)(\d+ s)?)");
  static const std::regex calendar(R"(Current time: [^\n]*)");
  std::string r = std::regex_replace(text, clock, "time is$1T s$2$3");
  r = std::regex_replace(r, std::regex(R"(time is( +)T s( +)\d+ s)"), "time is$1T s$2T s");
  return std::regex_replace(r, calendar, "Current time: <time>");
}

// results.csv with its seconds column masked: process time, like the clock lines.
inline std::string mask_csv(const std::string& text) {
  std::istringstream csv(text);
  std::string line, masked;
  while (std::getline(csv, line)) {
    std::vector<std::string> cells;
    std::istringstream row(line);
    for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
    if (cells.size() > 10) cells[10] = "<seconds>";
    for (const std::string& cell : cells) masked += cell + ",";
    masked += "\n";
  }
  return masked;
}

// Lines of a text that contain `needle`, joined with '\n'.
inline std::string lines_with(const std::string& text, const std::string& needle) {
  std::istringstream in(text);
  std::string line, out;
  while (std::getline(in, line))
    if (line.find(needle) != std::string::npos) out += line + "\n";
  return out;
}

// The folder of `d` made unwritable for the while this lives. Root writes into folders without
// write permission; an immutable folder stops it too. `ok` is false when root cannot make it
// immutable: the test is then skipped.
struct ReadOnlyFolder {
  std::string folder;
  bool root = geteuid() == 0;
  bool ok = true;
  explicit ReadOnlyFolder(const TempDir& d) : folder(d.path.string()) {
    if (root) ok = std::system(("chattr +i '" + folder + "' 2>/dev/null").c_str()) == 0;
    else fs::permissions(d.path, fs::perms::owner_read | fs::perms::owner_exec);
  }
  // Writable again (for root; TempDir restores the permissions).
  void release() {
    if (!root || !ok) return;
    ok = false;
    if (std::system(("chattr -i '" + folder + "'").c_str()) != 0) ADD_FAILURE() << "chattr -i";
  }
  ~ReadOnlyFolder() { release(); }
};

}  // namespace e2e
