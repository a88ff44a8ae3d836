// Reports that cannot be written end the run with a message naming the file and the system's
// reason and a non-zero status, never with status 0; a run that cannot start leaves the reports
// of the run before as they were.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <sstream>
#include <string>

#include "e2e.h"
#include "fixture_text.h"
#include "io/out.h"

namespace {

void inputs(const e2e::TempDir& d) {
  d.write("KVT5151d.c", fx::param_file({{"ndkdd", "300"}}));
  d.write("KVT5151pd.c", fx::control_file());
}

// A small file system mounted on a folder while this lives: root only, `ok` false elsewhere.
struct SmallDisk {
  std::string folder;
  bool ok = false;
  SmallDisk(const std::filesystem::path& p, long kib) : folder(p.string()) {
    const std::string cmd =
        "mount -t tmpfs -o size=" + std::to_string(kib) + "k tmpfs '" + folder + "' 2>/dev/null";
    ok = geteuid() == 0 && std::system(cmd.c_str()) == 0;
  }
  ~SmallDisk() {
    if (ok && std::system(("umount '" + folder + "'").c_str()) != 0) ADD_FAILURE() << "umount";
  }
};

// The inputs fill a file system all but 8 KiB: the reports meet a full disk early in the run.
TEST(Faults, FullDiskUnderTheReports) {
  e2e::TempDir d;
  std::filesystem::create_directory(d / "run");
  const std::string params = fx::param_file({{"ndkdd", "300"}}), control = fx::control_file();
  const auto kib = [](size_t bytes) { return static_cast<long>((bytes + 4095) / 4096 * 4); };
  SmallDisk disk(d / "run", kib(params.size()) + kib(control.size()) + 8);
  if (!disk.ok) GTEST_SKIP() << "no small file system can be mounted here (root only)";
  d.write("run/KVT5151d.c", params);
  d.write("run/KVT5151pd.c", control);
  e2e::Result r = e2e::run(d, "-C run");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.errors.find("\" failed: No space left on device"), std::string::npos) << r.errors;
}

TEST(Faults, FullDeviceBehindStandardOutput) {
  e2e::TempDir d;
  inputs(d);
  std::string cmd = "cd '" + d.path.string() + "' && '" KVT_BINARY "' </dev/null >/dev/full 2>err.txt";
  int rc = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(rc));
  EXPECT_EQ(WEXITSTATUS(rc), 1);
  EXPECT_NE(d.read("err.txt").find("writing standard output failed: No space left on device"),
            std::string::npos)
      << d.read("err.txt");
}

// With standard output closed, the first file opened would take its number: the console text
// would land in a report.
TEST(Faults, ClosedStandardOutput) {
  for (const char* args : {"", "--check"}) {
    e2e::TempDir d;
    inputs(d);
    d.write("KVT5151t.c", "earlier\n");
    std::string cmd = "cd '" + d.path.string() + "' && '" KVT_BINARY "' " + args + " </dev/null >&- 2>err.txt";
    int rc = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 1) << args;
    EXPECT_NE(d.read("err.txt").find("kvt5151: standard output is closed"), std::string::npos) << d.read("err.txt");
    EXPECT_EQ(d.read("KVT5151t.c"), "earlier\n") << args;
    EXPECT_FALSE(std::filesystem::exists(d / "graft.c")) << args;
  }
}

// What can stand at the name of an output and take no report, and the reason the run gives
// after `cannot create output file "NAME": `. A FIFO would hold the run in open() for ever, a
// device would swallow or refuse what the run writes. nullptr: the run takes it (/dev/null, for
// a report nobody wants).
struct InTheWay {
  const char* what;
  void (*make)(const std::filesystem::path&);
  const char* says;
};

void unix_socket(const std::filesystem::path& p) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  ASSERT_LT(p.string().size(), sizeof a.sun_path);
  std::strcpy(a.sun_path, p.c_str());
  EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a), 0) << p;
  close(fd);
}

const InTheWay kInTheWay[] = {
    {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
     "Is a directory"},
    {"a FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); },
     "not a regular file (a FIFO); outputs go to regular files or /dev/null"},
    {"a link to a FIFO",
     [](const std::filesystem::path& p) {
       ASSERT_EQ(mkfifo((p.string() + ".fifo").c_str(), 0644), 0);
       std::filesystem::create_symlink(p.filename().string() + ".fifo", p);
     },
     "not a regular file (a FIFO)"},
    {"a socket", unix_socket, "not a regular file (a socket)"},
    {"/dev/zero", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); },
     "not a regular file (a character device)"},
    {"/dev/full", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/full", p); },
     "not a regular file (a character device)"},
    {"/dev/null", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/null", p); },
     nullptr},
};

// Every output file is opened, and found able to take a report, before any is emptied: a
// file in the way at the first output, one in the middle or the last leaves the earlier
// reports as they were, and the run leaves no file it made.
TEST(Faults, OutputThatCannotBeCreatedKeepsEarlierReports) {
  for (const InTheWay& way : kInTheWay) {
    for (const OutFile& blocked : kOutFiles) {
      for (const bool earlier : {true, false}) {
        e2e::TempDir d;
        inputs(d);
        for (const OutFile& o : kOutFiles)
          if (earlier && &o != &blocked) d.write(o.name, std::string("earlier ") + o.name + "\n");
        way.make(d / blocked.name);
        const std::string at = std::string(way.what) + " at " + blocked.name;
        // --check says what the run will meet.
        if (earlier) {
          const e2e::Result c = e2e::run(d, "--check", "/dev/null", 30);
          EXPECT_EQ(c.status, way.says == nullptr ? 0 : 1) << "--check: " << at << "\n" << c.errors;
          if (way.says != nullptr) {
            EXPECT_NE(c.errors.find(blocked.name), std::string::npos) << "--check: " << at << "\n" << c.errors;
          }
        }
        // Within a limit: a run held in open() must fail here, not hang the suite.
        e2e::Result r = e2e::run(d, "", "/dev/null", 30);
        if (way.says == nullptr) {
          EXPECT_EQ(r.status, 0) << at << "\n" << r.errors;
          EXPECT_TRUE(r.console.ends_with("\n ================\n")) << at;  // the run's closing line
          continue;
        }
        EXPECT_EQ(r.status, 1) << at;
        EXPECT_NE(r.errors.find(std::string("cannot create output file \"") + blocked.name + "\": " + way.says),
                  std::string::npos)
            << at << "\n" << r.errors;
        EXPECT_EQ(r.console, "") << at;
        for (const OutFile& o : kOutFiles) {
          if (&o == &blocked) continue;
          if (earlier) {
            EXPECT_EQ(d.read(o.name), std::string("earlier ") + o.name + "\n") << at << ": " << o.name;
          } else {
            EXPECT_FALSE(std::filesystem::exists(d / o.name)) << at << ": " << o.name;
          }
        }
      }
    }
  }
}

// The lock is written ("PID host") and emptied: never through a link, which would write over the
// file it points to or make one where it points, and never a FIFO or device, which would block.
TEST(Faults, LockFileThatIsNoPlainFile) {
  const struct {
    const char* what;
    void (*make)(const e2e::TempDir&);
    const char* says;  // after `cannot create lock file "kvt5151.lock": `
  } cases[] = {
      {"a link to a file",
       [](const e2e::TempDir& d) {
         d.write("victim", "kept\n");
         std::filesystem::create_symlink("victim", d / kLockFile);
       },
       "a symbolic link (to \"victim\"), which the run does not follow"},
      {"a link to nowhere",
       [](const e2e::TempDir& d) { std::filesystem::create_symlink("victim", d / kLockFile); },
       "a symbolic link (to \"victim\"), which the run does not follow"},
      {"a FIFO", [](const e2e::TempDir& d) { ASSERT_EQ(mkfifo((d / kLockFile).c_str(), 0644), 0); },
       "not a regular file (a FIFO)"},
      {"/dev/zero", [](const e2e::TempDir& d) { std::filesystem::create_symlink("/dev/zero", d / kLockFile); },
       "a symbolic link (to \"/dev/zero\")"},
  };
  for (const auto& c : cases) {
    e2e::TempDir d;
    inputs(d);
    d.write("KVT5151t.c", "earlier\n");
    c.make(d);
    const e2e::Result chk = e2e::run(d, "--check", "/dev/null", 30);
    EXPECT_EQ(chk.status, 1) << "--check: " << c.what << "\n" << chk.errors;
    EXPECT_NE(chk.errors.find(kLockFile), std::string::npos) << "--check: " << c.what << "\n" << chk.errors;
    e2e::Result r = e2e::run(d, "", "/dev/null", 30);
    EXPECT_EQ(r.status, 1) << c.what;
    EXPECT_NE(r.errors.find(std::string("cannot create lock file \"kvt5151.lock\": ") + c.says),
              std::string::npos)
        << c.what << "\n" << r.errors;
    EXPECT_EQ(d.read("KVT5151t.c"), "earlier\n") << c.what;
    EXPECT_FALSE(std::filesystem::exists(d / "graft.c")) << c.what;
    // Where a link points is left as it was: the file's text, or nothing at all.
    if (std::string(c.what) == "a link to nowhere") {
      EXPECT_FALSE(std::filesystem::exists(d / "victim"));
    } else if (std::filesystem::exists(d / "victim")) {
      EXPECT_EQ(d.read("victim"), "kept\n") << c.what;
    }
  }
}

// The run's texts with clock and calendar values masked, and the seconds a pass took (the 11th
// column of results.csv) left out: what must be the same in any two runs of the same inputs.
std::string texts_of_run(const e2e::TempDir& d) {
  std::string all = e2e::mask_times(d.read("console.txt"));
  for (const char* f : {"KVT5151t.c", "graft.c", "graftt.c", "Nkdpt.c"}) all += e2e::mask_times(d.read(f));
  std::istringstream csv(d.read("results.csv"));
  for (std::string line; std::getline(csv, line);) {
    size_t at = 0;
    for (int k = 0; k < 10 && at != std::string::npos; ++k) at = line.find(',', at + 1);
    if (at != std::string::npos) line.erase(at, line.find(',', at + 1) - at);
    all += line + "\n";
  }
  return all;
}

// Under address-space limits (ulimit -v) from too little for anything up to enough for all, a
// run gives the bytes of a run without a limit (on one thread, when the second thread's memory
// cannot be had), or names the memory it could not have, exits 1 and leaves the earlier reports
// as they were; never an abort (134), a crash or a hang. With two threads a short try runs tries
// ahead, a long one is split, and each has memory of its own.
TEST(Faults, AddressSpaceLimits) {
  if (e2e::kSanitizedMemory) GTEST_SKIP() << "a sanitizer build cannot run under an address-space limit";
  for (const char* ndkdd : {"300", "10000"}) {
    e2e::TempDir ref;
    ref.write("KVT5151d.c", fx::param_file({{"ndkdd", ndkdd}}));
    ref.write("KVT5151pd.c", fx::control_file());
    ASSERT_EQ(e2e::run(ref, "--threads 1").status, 0);
    const std::string want = texts_of_run(ref);
    for (const char* threads : {"1", "2"}) {
      for (int kib = 6000; kib <= 60000; kib += 3000) {
        e2e::TempDir d;
        d.write("KVT5151d.c", ref.read("KVT5151d.c"));
        d.write("KVT5151pd.c", ref.read("KVT5151pd.c"));
        d.write("KVT5151t.c", "earlier\n");
        const std::string cmd = "cd '" + d.path.string() + "' && ulimit -v " + std::to_string(kib) +
                                " && timeout 60 '" KVT_BINARY "' --threads " + threads +
                                " </dev/null >console.txt 2>stderr.txt";
        const int rc = std::system(cmd.c_str());
        const std::string at = std::string("ndkdd=") + ndkdd + " --threads " + threads + " ulimit -v " +
                               std::to_string(kib);
        ASSERT_TRUE(WIFEXITED(rc)) << at;
        const std::string err = d.read("stderr.txt");
        if (WEXITSTATUS(rc) == 0) {
          EXPECT_EQ(texts_of_run(d), want) << at;
          continue;
        }
        EXPECT_EQ(WEXITSTATUS(rc), 1) << at << "\n" << err;
        EXPECT_NE(err.find("kvt5151: not enough memory for "), std::string::npos) << at << "\n" << err;
        EXPECT_NE(err.find(" bytes; the address space is limited to " + std::to_string(kib) + " KiB"),
                  std::string::npos)
            << at << "\n" << err;
        EXPECT_NE(err.find("run refused, no output file was written"), std::string::npos) << at << "\n" << err;
        EXPECT_EQ(d.read("KVT5151t.c"), "earlier\n") << at;
        EXPECT_FALSE(std::filesystem::exists(d / "graft.c")) << at;
      }
    }
  }
}

TEST(Faults, ReadOnlyFolder) {
  e2e::TempDir d;
  inputs(d);
  e2e::ReadOnlyFolder ro(d);
  if (!ro.ok) GTEST_SKIP() << "root, and the folder cannot be made immutable";
  const std::string& folder = ro.folder;
  std::string cmd = "cd '" + folder + "' && '" KVT_BINARY "' </dev/null >/dev/null 2>'" + folder + "-err.txt'";
  int rc = std::system(cmd.c_str());
  ro.release();
  // Standard error beside the folder, which takes no file.
  const std::string err = e2e::slurp(folder + "-err.txt");
  std::filesystem::remove(folder + "-err.txt");
  EXPECT_TRUE(WIFEXITED(rc));
  EXPECT_EQ(WEXITSTATUS(rc), 1);
  EXPECT_NE(err.find("kvt5151: cannot create lock file \"kvt5151.lock\": "), std::string::npos) << err;
}

}  // namespace
