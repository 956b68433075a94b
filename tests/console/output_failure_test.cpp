// The console when its output does not take the bytes: a reader that went away ends the
// writing quietly, any other failure is kept for one line at the end.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "console/console.h"
#include "support/memory_stream.h"

namespace {

// An output whose every write fails with `error`, counting the writes tried.
struct FailingOutput {
  int error = 0;
  int attempts = 0;
};

ssize_t FailWrite(void* cookie, const char*, std::size_t) {
  FailingOutput& output = *static_cast<FailingOutput*>(cookie);
  ++output.attempts;
  errno = output.error;
  return -1;
}

TEST(OutputFailure, AGoneReaderIsQuietAndAnyOtherFailureIsOneLine) {
  const struct {
    int error;
    bool failed;
    const char* line;
  } cases[] = {
      {EPIPE, false, ""},
      {ENOSPC, true, "natalchart: cannot write standard output: No space left on device\n"},
      {EIO, true, "natalchart: cannot write standard output: Input/output error\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    FailingOutput output{c.error};
    std::FILE* out = fopencookie(&output, "w", {nullptr, FailWrite, nullptr, nullptr});
    ASSERT_NE(out, nullptr);
    std::setvbuf(out, nullptr, _IONBF, 0);  // each write reaches the output at once
    astrotest::MemoryStream err;
    console::Console con = console::StreamConsole(nullptr, out);
    con.err = err.File();
    console::WritePrompt(con, "Ziua=");
    const int attemptsAtTheFailure = output.attempts;
    console::WriteLine(con, "TIMPUL SIDERAL:18.25190");
    console::Flush(con);
    EXPECT_EQ(console::OutputFailed(con), c.failed);
    console::ReportOutputFailure(con, "natalchart");
    EXPECT_EQ(err.Text(), c.line);
    if (c.error == EPIPE) {
      EXPECT_EQ(output.attempts, attemptsAtTheFailure) << "nothing tried after the reader went";
    }
    std::fclose(out);
  }
}

TEST(OutputFailure, AnOutputThatTakesEverythingIsNoFailure) {
  astrotest::MemoryStream out;
  astrotest::MemoryStream err;
  console::Console con = console::StreamConsole(nullptr, out.File());
  con.err = err.File();
  console::WriteLine(con, "TIMPUL SIDERAL:18.25190");
  console::Flush(con);
  EXPECT_FALSE(console::OutputFailed(con));
  console::ReportOutputFailure(con, "natalchart");
  EXPECT_EQ(err.Text(), "");
  EXPECT_EQ(out.Text(), "TIMPUL SIDERAL:18.25190\n");
}

}  // namespace
