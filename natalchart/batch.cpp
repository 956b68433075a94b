// natalchart --batch: the table opened and handed to the batch engine with the options; see
// batch.h.
#include "natalchart/batch.h"

#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <thread>

#include "chartbatch/batch_header.h"
#include "chartbatch/batch_run.h"
#include "cmdline/house_zodiac_options.h"
#include "cmdline/precise_note.h"
#include "natalchart/batch_options.h"
#include "textcore/escaped_bytes.h"

namespace natalchart {

namespace {

constexpr int kExitFailure = 1;

}  // namespace

// Asks for the affinity mask of the calling thread (pid 0) and counts the processors in it. When
// that call fails or counts none, it falls back to hardware_concurrency, which may itself be 0.
// The clamp then keeps the result between 1 and chartbatch::kMaxJobs, so a count of 0 becomes 1.
int ProcessorCount() {
  cpu_set_t set;
  CPU_ZERO(&set);
  int count = 0;
  if (sched_getaffinity(0, sizeof set, &set) == 0) count = CPU_COUNT(&set);
  if (count <= 0) count = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(count, 1, chartbatch::kMaxJobs);
}

int RunNatalBatch(const NatalOptions& options, std::FILE* in, std::FILE* out, std::FILE* err) {
  // The ephemeris is chosen here, before any worker starts, and a note about it comes first.
  if (options.chartSource == astrocore::ChartSource::kEphemeris) {
    cmdline::ReportPreciseNote(err, kProgramName);
  }
  cmdline::PrepareChartOptions(options.houseAndZodiac);
  // Only a table this function opens itself is closed at the end; with "-" the caller's `in` is
  // read and left open.
  const bool fromInput = options.batchFile == kStandardInput;
  std::FILE* table = fromInput ? in : std::fopen(options.batchFile.c_str(), "rb");
  // fopen's errno gives the reason. The file name goes through EscapeBytes, so any control bytes
  // in it appear as escapes in the one-line message rather than raw.
  if (table == nullptr) {
    const std::string line =
        std::string(kProgramName) + ": cannot open the batch table " +
        textcore::EscapeBytes(options.batchFile, textcore::KeptBytes::kAllButControls) + ": " +
        std::strerror(errno) + "\n";
    std::fwrite(line.data(), 1, line.size(), err);
    std::fflush(err);
    return kExitFailure;
  }
  // A --jobs of 0 means it was not given, so the processor count is used. An empty --header passes
  // an empty list instead of splitting an empty text. inputName is "standard input" for "-", else
  // the path as typed.
  chartbatch::BatchSettings settings{.program = kProgramName,
                                     .source = options.chartSource,
                                     .houseAndZodiac = options.houseAndZodiac,
                                     .format = options.batchFormat,
                                     .jobs = options.jobs > 0 ? options.jobs : ProcessorCount(),
                                     .header = options.header.empty()
                                                   ? std::vector<std::string>()
                                                   : chartbatch::SplitHeaderText(options.header),
                                     .inputName = fromInput ? "standard input" : options.batchFile};
  // The engine's status is returned unchanged as the exit status.
  const chartbatch::BatchOutcome outcome = chartbatch::RunBatch(settings, table, out, err);
  if (!fromInput) std::fclose(table);
  return outcome.status;
}

}  // namespace natalchart
