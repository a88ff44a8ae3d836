// Golden runs: each folder under tests/golden holds input files and, under expected/, the
// console text, the four reports and results.csv of a whole run. The run is repeated with one
// thread and with two (which runs tries ahead wherever the run allows it) and compared line by
// line; clock and calendar values, and results.csv's seconds, are masked. On a mismatch the
// new text is written beside the expected one as <file>.new, so updating a golden file is a
// reviewed copy.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "e2e.h"

namespace {

namespace fs = std::filesystem;

const char* const kCompared[] = {"console.txt", "KVT5151t.c", "graft.c",
                                 "graftt.c",    "Nkdpt.c",    "results.csv"};

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> v;
  std::istringstream in(text);
  std::string l;
  while (std::getline(in, l)) v.push_back(l);
  return v;
}

std::vector<fs::path> cases() {
  std::vector<fs::path> v;
  for (const auto& e : fs::directory_iterator(KVT_GOLDEN))
    if (e.is_directory()) v.push_back(e.path());
  std::sort(v.begin(), v.end());
  return v;
}

// results.csv with the figures of its seconds column, the process time, masked; the column is
// found by its name in the header.
std::string mask_seconds(const std::string& text) {
  std::istringstream in(text);
  std::string line, out;
  long column = -1;
  for (bool header = true; std::getline(in, line); header = false) {
    if (header) {
      std::istringstream names(line);
      long k = 0;
      for (std::string n; std::getline(names, n, ','); ++k)
        if (n == "seconds") column = k;
    } else if (column >= 0) {
      size_t from = 0;
      for (long k = 0; k < column && from != std::string::npos; ++k) {
        from = line.find(',', from);
        if (from != std::string::npos) ++from;
      }
      if (from != std::string::npos) line.replace(from, line.find(',', from) - from, "<time>");
    }
    out += line + "\n";
  }
  return out;
}

// One golden folder run with a number of threads.
struct GoldenRun {
  fs::path dir;
  int threads;
};

void PrintTo(const GoldenRun& g, std::ostream* os) {
  *os << g.dir.filename().string() << " with " << g.threads << " thread(s)";
}

std::vector<GoldenRun> runs() {
  std::vector<GoldenRun> v;
  for (const fs::path& dir : cases())
    for (int threads : {1, 2, 3, 4}) v.push_back({dir, threads});
  return v;
}

class Golden : public ::testing::TestWithParam<GoldenRun> {};

TEST_P(Golden, RunMatches) {
  const auto& [dir, threads] = GetParam();
  e2e::TempDir d;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file()) fs::copy_file(e.path(), d / e.path().filename().string());
  e2e::Result r = e2e::run(d, "--threads " + std::to_string(threads));
  ASSERT_EQ(r.status, 0) << r.errors;
  for (const char* name : kCompared) {
    const fs::path want_path = dir / "expected" / name;
    const std::string got = d.read(name);
    const auto mask = [name](const std::string& text) {
      return std::string(name) == "results.csv" ? mask_seconds(text) : e2e::mask_times(text);
    };
    const std::vector<std::string> want = lines(mask(e2e::slurp(want_path)));
    const std::vector<std::string> have = lines(mask(got));
    size_t first = 0;
    while (first < want.size() && first < have.size() && want[first] == have[first]) ++first;
    if (first == want.size() && first == have.size()) continue;
    const fs::path fresh = want_path.string() + ".new" + std::to_string(threads);
    e2e::spit(fresh, got);
    ADD_FAILURE() << name << " differs from line " << first + 1 << "\n  expected: "
                  << (first < want.size() ? want[first] : "<end>")
                  << "\n  got:      " << (first < have.size() ? have[first] : "<end>")
                  << "\n  compare " << want_path << " with " << fresh;
  }
}

std::string case_name(const ::testing::TestParamInfo<GoldenRun>& info) {
  std::string n = info.param.dir.filename().string();
  for (char& c : n)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return n + "_threads" + std::to_string(info.param.threads);
}

INSTANTIATE_TEST_SUITE_P(Runs, Golden, ::testing::ValuesIn(runs()), case_name);

}  // namespace
