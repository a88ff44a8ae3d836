// The keyboard stop protocol with scripted keys.
#include <gtest/gtest.h>

#include <string>

#include "core_support.h"
#include "io/keyboard.h"
#include "io/platform.h"
#include "support.h"

namespace {

// The platform's keys are plain function pointers, so the script they read lives here.
std::string script;  // keys still to come; "waiting" while not empty
size_t reads = 0;

// The quiet platform with `keys` waiting.
plat::Services scripted(std::string keys) {
  script = std::move(keys);
  reads = 0;
  plat::Services sys = test::quiet();
  sys.key_waiting = [] { return !script.empty(); };
  sys.read_key = []() -> int {
    if (script.empty()) return -1;
    ++reads;
    int c = static_cast<unsigned char>(script.front());
    script.erase(0, 1);
    return c;
  };
  return sys;
}

struct Case {
  const char* keys;
  bool stop;
  size_t reads;
  bool continue_message;
};

// A key, then 'e' stops; any other second key is followed by a third read, where '9' stops.
const Case kCases[] = {
    {"", false, 0, false},      // nothing waiting: continue, nothing printed
    {"ke", true, 2, false},     // key, 'e'
    {"kx9", true, 3, false},    // key, 'x', '9'
    {"kxy", false, 3, true},    // key, 'x', 'y': continue message
    {"kE9", true, 3, false},    // 'E' is not 'e': the third read decides
    {"kEy", false, 3, true},
    {"k9e", false, 3, true},    // '9' counts only as the third key
    {"k", false, 1, true},      // input ends after the first key: no stop
};

// The keys as typed, so that a failing case names its keys rather than the bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << '"' << c.keys << '"'; }

class KeyProtocol : public ::testing::TestWithParam<Case> {};

TEST_P(KeyProtocol, EndOfTrySite) {
  const Case& c = GetParam();
  const plat::Services sys = scripted(c.keys);
  Out out;
  test::Capture cap(out);
  EXPECT_EQ(kbd::stop_requested(sys, out, kbd::Site::end_of_try), c.stop);
  EXPECT_EQ(reads, c.reads);
  const std::string& con = cap.finish().con;
  if (std::string(c.keys).empty()) {
    EXPECT_EQ(con, "");
  } else {
    std::string want = "\n =============== wait for sign ===============";
    if (c.continue_message) want += "\n ------- I  continue   -------- ";
    EXPECT_EQ(con, want);
  }
  EXPECT_EQ(cap.c.rep, "");  // the protocol talks on the console only
}

TEST_P(KeyProtocol, DecoderSite) {
  const Case& c = GetParam();
  const plat::Services sys = scripted(c.keys);
  Out out;
  test::Capture cap(out);
  EXPECT_EQ(kbd::stop_requested(sys, out, kbd::Site::decoder), c.stop);
  const std::string& con = cap.finish().con;
  if (!std::string(c.keys).empty()) {
    std::string want = "\n wait for sign";
    if (c.continue_message) want += "\n I  continue";
    EXPECT_EQ(con, want);
  }
}

std::string keys_name(const ::testing::TestParamInfo<Case>& info) {
  std::string n = std::string("keys_") + info.param.keys;
  if (std::string(info.param.keys).empty()) n = "no_key";
  return n;
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyProtocol, ::testing::ValuesIn(kCases), keys_name);

// A key stop inside the decoder ends the try and sets the driver's stop flags together.
TEST(KeyStopFlags, SetTogether) {
  for (Loop loop : {Loop::reference, Loop::fast}) {
    SCOPED_TRACE(loop == Loop::reference ? "reference" : "fast");
    auto w = test::make();
    core::configure(*w, loop, 4, 300, 1000);
    core::set_dindp(*w, 0);  // the decoder polls the keyboard in plain simulation only
    w->sys = scripted("ke");
    test::Capture cap(w->out);
    EXPECT_EQ(core::run_try(*w), TryEnd::keystop);
    EXPECT_EQ(w->run.stopflag, -4);
    EXPECT_EQ(w->run.seqflag, 99);
    EXPECT_EQ(w->srch.finreq, 9);
    EXPECT_EQ(w->run.endmark, 889911);
  }
}

}  // namespace
