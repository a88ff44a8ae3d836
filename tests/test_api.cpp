// The in-process calls (app/api.h) against the command line: the same files read the same way
// and refused with the same words, a run that touches no disk gives the results the command
// line writes, and a search's tuned files start plain runs that meet the same errors.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/api.h"
#include "e2e.h"
#include "fixture_text.h"

namespace {

namespace fs = std::filesystem;

// A bundled example's inputs, with fewer blocks per try, in `d`: made by the binary's own --set.
void example_inputs(const e2e::TempDir& d, const char* example, const std::string& settings,
                    const char* base = KVT_EXAMPLES) {
  const std::string src = (fs::path(base) / example).string();
  const e2e::Result w = e2e::run(d, "-C '" + src + "' " + settings + " --write '" + (d / ".").string() + "' --force");
  ASSERT_EQ(w.status, 0) << w.errors;
  fs::remove(d / "console.txt");
  fs::remove(d / "stderr.txt");
}

// Every file under a folder, by path, with its text.
std::map<std::string, std::string> tree(const fs::path& root) {
  std::map<std::string, std::string> got;
  for (const auto& e : fs::recursive_directory_iterator(root))
    got[fs::relative(e.path(), root).string()] = e.is_regular_file() ? e2e::slurp(e.path()) : "<folder>";
  return got;
}

// The cells of column `name` of a results.csv text, one per row.
std::vector<std::string> column(const std::string& csv, const std::string& name) {
  std::istringstream in(csv);
  std::string line;
  std::vector<std::string> cells;
  int at = -1;
  for (bool header = true; std::getline(in, line); header = false) {
    std::istringstream row(line);
    int k = 0;
    for (std::string cell; std::getline(row, cell, ','); ++k) {
      if (header && cell == name) at = k;
      if (!header && k == at) cells.push_back(cell);
    }
  }
  return cells;
}

std::string joined(const std::vector<int32_t>& v) {
  std::string s;
  for (int32_t x : v) s += (s.empty() ? "" : " ") + std::to_string(x);
  return s;
}

// Refused inputs come back as InputError with the file, the line and the message a run prints,
// and reading prints nothing.
TEST(Api, RefusedInputsAreErrorsWithFileAndLine) {
  const struct {
    const char* name;
    std::string params, control;
    const char* file;
    int line;
    const char* message;
  } cases[] = {
      {"value out of range", fx::param_file({{"nan", "1200"}}), fx::control_file(), "KVT5151d.c", 43,
       "nan=1200 is outside the allowed values 0..1000"},
      {"letter after a number", fx::param_file({{"kst", "1q"}}), fx::control_file(), "KVT5151d.c", 3, "kst"},
      {"threshold entry out of range", fx::param_file(), fx::control_file({.kdp = {{506, 2000000000}}}),
       "KVT5151pd.c", 8, "kdp entry 506 is 2000000000"},
      {"missing file", fx::param_file(), "", "KVT5151pd.c", 0, "cannot read input file"},
  };
  for (const auto& c : cases) {
    e2e::TempDir d;
    d.write("KVT5151d.c", c.params);
    if (!c.control.empty()) d.write("KVT5151pd.c", c.control);
    testing::internal::CaptureStderr();
    try {
      read_inputs(d.path.string());
      ADD_FAILURE() << c.name << ": read";
    } catch (const InputError& e) {
      EXPECT_EQ(e.file, c.file) << c.name;
      EXPECT_EQ(e.line, c.line) << c.name;
      EXPECT_NE(e.message.find(c.message), std::string::npos) << c.name << ": " << e.message;
      EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << c.name << ": " << e.what();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.name;
    EXPECT_EQ(tree(d.path).size(), c.control.empty() ? 1u : 2u) << c.name;
  }
}

// Items by name as --set names them, threshold entries by position included; a setting is
// checked as a run checks it and leaves the value as it was when refused; the files written are
// those of --set ... --write.
TEST(Api, SettingsAndWrittenFilesAreThoseOfTheCommandLine) {
  e2e::TempDir d;
  d.write("KVT5151d.c", fx::param_file());
  d.write("KVT5151pd.c", fx::control_file());
  Inputs in = read_inputs(d.path.string());
  EXPECT_EQ(get_item(in, "nan"), 400);
  EXPECT_EQ(get_item(in, "inmst"), 502);
  apply_sets(in, {"kdp[505]=3", "nan=350", "kdpsw[7]=1"});
  EXPECT_EQ(get_item(in, "kdp[505]"), 3);
  EXPECT_EQ(kdp_values(in).data[505], 3);
  EXPECT_EQ(get_item(in, "nan"), 350);
  EXPECT_EQ(in.par.nan, 350);
  EXPECT_EQ(get_item(in, "kdpsw[7]"), 1);

  const struct {
    const char* set;
    const char* says;
  } refused[] = {
      {"kdp[8001]=3", "no entry 8001"},
      {"kdp[x]=3", "\"x\" is not an index"},
      {"nan=1200", "nan=1200 is outside the allowed values 0..1000"},
      {"nun=4", "no item nun"},
  };
  for (const auto& c : refused) {
    try {
      apply_sets(in, {c.set});
      ADD_FAILURE() << c.set;
    } catch (const InputError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.set << ": " << e.what();
    }
    EXPECT_EQ(get_item(in, "nan"), 350) << c.set;
  }
  EXPECT_THROW(get_item(in, "kdp[-1]"), InputError);

  bool listed = false;
  for (const ParamInfo& p : param_list(in))
    if (p.name == "nan") listed = p.settable && p.value == 350 && p.range == "0..1000";
  EXPECT_TRUE(listed);

  write_inputs(in, (d / "api").string(), false);
  const e2e::Result r = e2e::run(d, "--set kdp[505]=3 --set nan=350 --set kdpsw[7]=1 --write cli");
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(tree(d / "api"), tree(d / "cli"));
  // A folder that holds files is written only when asked for.
  EXPECT_THROW(write_inputs(in, (d / "api").string(), false), std::system_error);
  write_inputs(in, (d / "api").string(), true);
}

// Two runs on two threads of this process that touch no disk: the inputs' folder and the current
// folder stay as they were, and each run's results.csv text, errors per iteration and tuned
// tables are those the command line writes for the same inputs.
TEST(Api, RunsWithoutAFolderGiveWhatTheCommandLineWrites) {
  const char* examples[] = {"plain-sweep", "first-search"};
  e2e::TempDir src[2], cli[2];
  for (int k = 0; k < 2; ++k) {
    example_inputs(src[k], examples[k], "--set ndkdd=600");
    example_inputs(cli[k], examples[k], "--set ndkdd=600");
  }
  if (HasFailure()) return;
  Inputs in[2] = {read_inputs(src[0].path.string()), read_inputs(src[1].path.string())};
  const auto before = tree(src[0].path), before1 = tree(src[1].path), here = tree(fs::current_path());
  RunResult got[2];
  RunProgress progress[2];
  std::vector<std::thread> runs;
  for (int k = 0; k < 2; ++k)
    runs.emplace_back([&, k] {
      RunOptions o;
      o.threads = 2;
      o.progress = &progress[k];
      got[k] = run_inputs(in[k], o);
    });
  for (std::thread& t : runs) t.join();
  EXPECT_EQ(tree(src[0].path), before);
  EXPECT_EQ(tree(src[1].path), before1);
  EXPECT_EQ(tree(fs::current_path()), here);

  for (int k = 0; k < 2; ++k) {
    const e2e::Result r = e2e::run(cli[k], "--threads 2");
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(got[k].status, 0) << examples[k] << ": " << got[k].message;
    const std::string csv = cli[k].read("results.csv");
    EXPECT_EQ(e2e::mask_csv(got[k].results_csv), e2e::mask_csv(csv)) << examples[k];
    const std::vector<std::string> want = column(csv, "errors_by_iteration");
    ASSERT_EQ(got[k].errors_by_iteration.size(), want.size()) << examples[k];
    for (size_t b = 0; b < want.size(); ++b) EXPECT_EQ(joined(got[k].errors_by_iteration[b]), want[b]);
    // The progress the caller sees at the end: every row, the last try's errors.
    EXPECT_EQ(progress[k].results.load(), static_cast<int32_t>(want.size())) << examples[k];
    EXPECT_GE(progress[k].tries.load(), progress[k].results.load()) << examples[k];
    EXPECT_EQ(progress[k].errors.load(), got[k].errors_by_iteration.back().back()) << examples[k];
  }
  // Only the search has tuned tables: the texts of its tuned/ folders, block by block.
  EXPECT_TRUE(got[0].tuned_blocks.empty());
  EXPECT_EQ(got[0].tuned, nullptr);
  ASSERT_EQ(got[1].tuned_blocks.size(), column(cli[1].read("results.csv"), "nan").size());
  for (const TunedBlock& b : got[1].tuned_blocks) {
    EXPECT_EQ(b.inputs.params_text, cli[1].read("tuned/" + b.name + "/KVT5151d.c")) << b.name;
    EXPECT_EQ(b.inputs.control_text, cli[1].read("tuned/" + b.name + "/KVT5151pd.c")) << b.name;
  }
  ASSERT_NE(got[1].tuned, nullptr);
}

// A run given a folder writes there every report the command line writes in the folder of the
// inputs, tuned/ included, and its console text is the command line's.
TEST(Api, RunInAFolderWritesWhatTheCommandLineWrites) {
  e2e::TempDir src, cli, out;
  example_inputs(src, "first-search", "--set ndkdd=600");
  example_inputs(cli, "first-search", "--set ndkdd=600");
  if (HasFailure()) return;
  const Inputs in = read_inputs(src.path.string());
  RunOptions o;
  o.folder = out.path.string();
  o.console = std::fopen((out / "console.txt").c_str(), "w");
  ASSERT_NE(o.console, nullptr);
  const RunResult got = run_inputs(in, o);
  std::fclose(o.console);
  ASSERT_EQ(got.status, 0) << got.messages;
  const e2e::Result r = e2e::run(cli);
  ASSERT_EQ(r.status, 0) << r.errors;
  auto masked = [](const fs::path& root) {
    std::map<std::string, std::string> m;
    for (const auto& [name, text] : tree(root)) {
      if (name == "KVT5151d.c" || name == "KVT5151pd.c" || name == "threshold.c" || name == "stderr.txt" ||
          name == "kvt5151.lock")
        continue;
      m[name] = name == "results.csv" ? e2e::mask_csv(text) : e2e::mask_times(text);
    }
    return m;
  };
  EXPECT_EQ(masked(out.path), masked(cli.path));
  EXPECT_EQ(e2e::mask_csv(got.results_csv), e2e::mask_csv(cli.read("results.csv")));
}

// A stop asked for by the caller ends the run at its next block; the caller goes on.
TEST(Api, StopAskedByTheCaller) {
  e2e::TempDir d;
  example_inputs(d, "plain-sweep", "--set ndkdd=600");
  if (HasFailure()) return;
  const Inputs in = read_inputs(d.path.string());
  std::atomic<bool> stop{true};
  RunOptions o;
  o.stop = &stop;
  const RunResult r = run_inputs(in, o);
  EXPECT_EQ(r.status, 130);
  EXPECT_TRUE(r.interrupted);
  EXPECT_EQ(r.message, "stopped by the program that runs it; the reports hold the lines written so far");
  stop = false;
  EXPECT_EQ(run_inputs(in, o).status, 0);
}

// A search writes, for every results block, input files beside its reports (tuned/NN-nanR/)
// with which a plain simulation at that rate decodes with the same errors after every
// iteration: the first search of the bundled example, random variants with the polynomials
// adapted between tries (the tap counts in force become the start weights), a search with wide
// thresholds and the second search's sequence of itert.
TEST(Tuned, PlainRunFromATunedFolderMeetsTheBlocksErrors) {
  const struct {
    const char* name;
    const char* base;
    const char* settings;
  } cases[] = {
      {"first-search", KVT_EXAMPLES, "--set ndkdd=600"},
      {"variants-adapt", KVT_GOLDEN, "--set ndkdd=400"},
      // Wide thresholds set into the table at the first try: threshold.c goes with the files.
      {"first-search-wide", KVT_GOLDEN, "--set ndkdd=600"},
      // A results block for every itert of the sequence, each at its own itert.
      {"second-search", KVT_GOLDEN, "--set ndkdd=400"},
  };
  for (const auto& c : cases) {
    e2e::TempDir d;
    example_inputs(d, c.name, c.settings, c.base);
    if (HasFailure()) return;
    // What an earlier, longer run left there goes; nothing of it could be told from this run's.
    fs::create_directories(d / "tuned" / "09-nan100");
    d.write("tuned/09-nan100/KVT5151d.c", "old");
    const e2e::Result r = e2e::run(d);
    ASSERT_EQ(r.status, 0) << c.name << ": " << r.errors;
    const std::string csv = d.read("results.csv");
    const std::vector<std::string> nan = column(csv, "nan"), errors = column(csv, "errors_by_iteration");
    ASSERT_FALSE(nan.empty()) << c.name;
    for (size_t b = 0; b < nan.size(); ++b) {
      char name[32];
      std::snprintf(name, sizeof name, "tuned/%02zu-nan%s", b + 1, nan[b].c_str());
      ASSERT_TRUE(fs::is_directory(d / name)) << c.name << ": " << name;
      e2e::TempDir plain;
      for (const auto& e : fs::directory_iterator(d / name)) fs::copy(e.path(), plain / e.path().filename().string());
      const e2e::Result p = e2e::run(plain, "--set dindp=0 --set errlim=100000000");
      ASSERT_EQ(p.status, 0) << c.name << ": " << name << ": " << p.errors;
      const std::vector<std::string> first = column(plain.read("results.csv"), "errors_by_iteration");
      ASSERT_FALSE(first.empty()) << c.name << ": " << name;
      EXPECT_EQ(first[0], errors[b]) << c.name << ": " << name;
      EXPECT_FALSE(fs::exists(plain / "tuned")) << "a plain run changes no table";
    }
    // One folder a results block, no more.
    size_t folders = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(d / "tuned")) ++folders;
    EXPECT_EQ(folders, nan.size()) << c.name;
  }
}

}  // namespace
