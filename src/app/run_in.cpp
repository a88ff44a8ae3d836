#include "app/run_in.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <new>

#include "app/driver.h"
#include "app/run.h"
#include "io/platform.h"

namespace {

bool no_key() { return false; }
int key_none() { return -1; }

// Before anything is written: the memory named, nothing changed.
int refused_for_memory(std::FILE* messages, const std::bad_alloc& e, const char* what_for) {
  char text[400];
  plat::no_memory_text(text, sizeof text, e, what_for);
  std::fprintf(messages, "kvt5151: %s; run refused, no output file was written\n", text);
  return 1;
}

// The run's folder, held open for the run: every file is opened relative to it, so that runs in
// other folders can go on in the same process at the same time.
struct Folder {
  int fd = AT_FDCWD;
  Folder() = default;
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  ~Folder() {
    if (fd >= 0) close(fd);
  }
};

// One run's whole state; far too large for the stack, and written whole at start-up, so its
// pages are mapped in one go rather than faulted in one by one. Made without `()`: every member
// has its initialiser, so this is the state value-initialisation gives, without first zeroing
// the already zeroed memory once more.
struct Placed {
  void operator()(Run* r) const {
    r->~Run();
    plat::release_populated(r, sizeof(Run));
  }
};

}  // namespace

int run_in(const RunArgs& args) {
  return run_in_with(args, [&args](Run& r) { return run_main(r, args.sets); });
}

int run_in_with(const RunArgs& args, const std::function<int(Run&)>& body) {
  Folder folder;
  if (args.to_disk && !args.folder.empty()) {
    folder.fd = plat::open_folder(args.folder.c_str());
    if (folder.fd < 0) {
      std::fprintf(args.messages, "kvt5151: cannot work in \"%s\": %s\n", args.folder.c_str(),
                   std::strerror(errno));
      return 1;
    }
  }
  void* mem = plat::populated_memory(sizeof(Run));
  if (mem == nullptr)
    return refused_for_memory(args.messages, plat::NoMemory("the run's state", sizeof(Run)), "");
  Run* made = nullptr;
  try {
    made = new (mem) Run;
  } catch (const std::bad_alloc& e) {
    plat::release_populated(mem, sizeof(Run));
    return refused_for_memory(args.messages, e, "the run's windows");
  }
  const std::unique_ptr<Run, Placed> run(made);
  Run& r = *run;
  r.threads = args.threads;
  r.command_line = args.command_line;
  r.out.dir = folder.fd;
  r.out.console_to = args.console;
  r.out.messages = args.messages;
  r.out.to_disk = args.to_disk;
  r.out.stop = args.stop;
  r.progress = args.progress;
  r.diag.messages = args.messages;
  if (!args.command_line) {
    r.sys.key_waiting = no_key;
    r.sys.read_key = key_none;
    r.keys_quiet = true;
  }
  // The run looks after its own memory from here (run_main): it may have reports to close.
  return body(r);
}
