// The batch from its header to its last row: the chunks read on the calling thread, charted
// there (one job) or by workers, and written in the table's order; see batch_run.h.
#include "chartbatch/batch_run.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "astrocore/precise_chart.h"
#include "chartbatch/row_chunks.h"
#include "textcore/escaped_bytes.h"
#include "zones/zone_offsets.h"

namespace chartbatch {

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
// Chunks read ahead for each worker: enough that none waits for the next, few enough that
// memory stays small.
constexpr std::size_t kChunksPerJob = 4;

void ReportLine(std::FILE* err, std::string_view program, std::string_view message) {
  const std::string line = std::string(program) + ": " +
                           textcore::EscapeBytes(message, textcore::KeptBytes::kAllButControls) +
                           "\n";
  std::fwrite(line.data(), 1, line.size(), err);
  std::fflush(err);
}

// Whether the charts ask the ephemeris library: precise charts, and the ayanamsa of a
// sidereal zodiac.
bool UsesEphemeris(const BatchSettings& settings) {
  return settings.source == astrocore::ChartSource::kEphemeris ||
         settings.houseAndZodiac.sidereal.has_value();
}

// Where the charts and the failed rows' lines go, in the table's order.
struct Output {
  std::FILE* out;
  std::FILE* err;
  std::string_view program;
  bool stopped = false;  // the output cannot take more: nothing more is read or written
  bool failed = false;   // a write failed other than for a reader that went away
  long charts = 0;
  long failedRows = 0;
};

// A failed write: the reader gone (EPIPE) stops the batch quietly, anything else with a line.
void WriteFailed(Output& output, int error) {
  output.stopped = true;
  if (error == EPIPE) return;
  output.failed = true;
  ReportLine(output.err, output.program,
             std::string("cannot write standard output: ") + std::strerror(error));
}

void WriteText(Output& output, const std::string& text) {
  if (output.stopped || text.empty()) return;
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), output.out) != text.size()) {
    WriteFailed(output, errno != 0 ? errno : EIO);
  }
}

void WriteChunk(Output& output, const RowChunk& chunk) {
  WriteText(output, chunk.out);
  if (output.stopped) return;
  if (!chunk.err.empty()) {
    std::fwrite(chunk.err.data(), 1, chunk.err.size(), output.err);
    std::fflush(output.err);
  }
  output.charts += chunk.charts;
  output.failedRows += chunk.failed;
}

void FinishOutput(Output& output) {
  if (output.stopped) return;
  errno = 0;
  if (std::fflush(output.out) != 0) WriteFailed(output, errno != 0 ? errno : EIO);
}

// Everything a chunk is charted with.
struct ChunkWork {
  const RowSources& sources;
  bool usesEphemeris;  // each thread hands the ephemeris library its folders first
  OutputFormat format;
  std::string_view program;
};

// One job: each chunk charted as soon as it is read.
void ChartInTurn(TableReader& reader, const ChunkWork& work, Output& output) {
  if (work.usesEphemeris) astrocore::PreparePreciseThread();
  WorkerState worker;
  RowChunk chunk;
  while (!reader.ended && !output.stopped) {
    ReadChunk(reader, chunk);
    ChartChunk(work.sources, work.format, work.program, worker, chunk);
    WriteChunk(output, chunk);
  }
}

// Workers charting the chunks handed to them; the calling thread reads and writes.
class Workers {
 public:
  Workers(const ChunkWork& work, int jobs, bool prepareEphemeris) : work_(work) {
    for (int i = 0; i < jobs; ++i) {
      threads_.emplace_back([this, prepareEphemeris] { Work(prepareEphemeris); });
    }
    // Each thread hands the ephemeris library its folders (which may set the environment
    // for a moment) before anything else goes on.
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return ready_ == jobs; });
  }
  ~Workers() {
    {
      std::lock_guard lock(mutex_);
      closing_ = true;
    }
    changed_.notify_all();
    for (std::thread& t : threads_) t.join();
  }
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  void Hand(RowChunk* chunk) {
    {
      std::lock_guard lock(mutex_);
      waiting_.push_back(chunk);
    }
    changed_.notify_all();
  }
  // Waits until the chunk is charted, unless it was never taken (Drop).
  void WaitFor(const RowChunk* chunk) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !Holds(chunk); });
  }
  bool IsDone(const RowChunk* chunk) {
    std::lock_guard lock(mutex_);
    return !Holds(chunk);
  }
  // Takes back the chunks no worker has started.
  void Drop() {
    std::lock_guard lock(mutex_);
    waiting_.clear();
  }

 private:
  bool Holds(const RowChunk* chunk) const {
    for (const RowChunk* c : waiting_) {
      if (c == chunk) return true;
    }
    for (const RowChunk* c : working_) {
      if (c == chunk) return true;
    }
    return false;
  }

  void Work(bool prepareEphemeris) {
    {
      std::lock_guard lock(mutex_);
      if (prepareEphemeris) astrocore::PreparePreciseThread();
      ++ready_;
    }
    changed_.notify_all();
    ChartHandedChunks();
    if (prepareEphemeris) astrocore::EndPreciseThread();
  }

  // Charts the chunks handed over until the workers close.
  void ChartHandedChunks() {
    WorkerState worker;
    for (;;) {
      RowChunk* chunk = nullptr;
      {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return closing_ || !waiting_.empty(); });
        if (waiting_.empty()) return;
        chunk = waiting_.front();
        waiting_.pop_front();
        working_.push_back(chunk);
      }
      ChartChunk(work_.sources, work_.format, work_.program, worker, *chunk);
      {
        std::lock_guard lock(mutex_);
        std::erase(working_, chunk);
      }
      changed_.notify_all();
    }
  }

  const ChunkWork& work_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<RowChunk*> waiting_;
  std::vector<RowChunk*> working_;
  int ready_ = 0;
  bool closing_ = false;
  std::vector<std::thread> threads_;
};

// Several jobs: chunks read ahead and charted side by side, written in the order read.
void ChartSideBySide(TableReader& reader, const ChunkWork& work, int jobs, Output& output) {
  Workers workers(work, jobs, work.usesEphemeris);
  const std::size_t most = kChunksPerJob * static_cast<std::size_t>(jobs);
  std::vector<std::unique_ptr<RowChunk>> chunks;
  std::vector<RowChunk*> unused;
  std::deque<RowChunk*> inOrder;  // handed to the workers, not yet written
  auto writeFirst = [&] {
    RowChunk* first = inOrder.front();
    inOrder.pop_front();
    workers.WaitFor(first);
    WriteChunk(output, *first);
    unused.push_back(first);
    if (output.stopped) workers.Drop();
  };
  while (!reader.ended && !output.stopped) {
    if (unused.empty() && chunks.size() < most) {
      chunks.push_back(std::make_unique<RowChunk>());
      unused.push_back(chunks.back().get());
    }
    if (unused.empty()) {
      writeFirst();
      continue;
    }
    RowChunk* chunk = unused.back();
    unused.pop_back();
    ReadChunk(reader, *chunk);
    if (chunk->count == 0) {
      unused.push_back(chunk);
      break;
    }
    workers.Hand(chunk);
    inOrder.push_back(chunk);
    while (!inOrder.empty() && workers.IsDone(inOrder.front())) writeFirst();
  }
  while (!inOrder.empty()) writeFirst();
}

// The columns, from the settings or the table's first row; `problem` set and the status to
// end with returned when there are none to chart with.
int ReadColumns(const BatchSettings& settings, csv::CsvReader& csv, BatchColumns& columns,
                std::string& problem) {
  if (!settings.header.empty()) {
    HeaderReading reading = ReadHeader(settings.header);
    if (!reading.problem.empty()) {
      problem = "--header " + reading.problem;
      return kExitUsage;
    }
    columns = std::move(reading.columns);
    return 0;
  }
  csv::CsvRecord record;
  for (;;) {
    std::string malformed;
    errno = 0;
    switch (csv::ReadRecord(csv, record, malformed)) {
      case csv::RecordStatus::kEnd:
        return 0;  // an empty table: nothing to chart, nothing wrong
      case csv::RecordStatus::kReadError:
        problem =
            "cannot read " + settings.inputName + ": " + std::strerror(errno != 0 ? errno : EIO);
        return kExitFailure;
      case csv::RecordStatus::kMalformed:
        problem = "line " + std::to_string(record.line) + ": " + malformed + " (the header)";
        return kExitUsage;
      case csv::RecordStatus::kRecord:
        break;
    }
    if (record.fields.size() == 1 && TrimBlanks(record.fields[0]).empty()) continue;
    HeaderReading reading = ReadHeader(record.fields);
    if (!reading.problem.empty()) {
      problem = "line " + std::to_string(record.line) + ": the header " + reading.problem;
      return kExitUsage;
    }
    columns = std::move(reading.columns);
    return 0;
  }
}

}  // namespace

BatchOutcome RunBatch(const BatchSettings& settings, std::FILE* in, std::FILE* out,
                      std::FILE* err) {
  BatchOutcome outcome;
  TableReader reader{.csv = csv::MakeCsvReader(in)};
  BatchColumns columns;
  std::string problem;
  outcome.status = ReadColumns(settings, reader.csv, columns, problem);
  if (outcome.status != 0 || columns.names.empty()) {
    if (!problem.empty()) ReportLine(err, settings.program, problem);
    return outcome;
  }
  reader.columns = &columns;
  reader.headerGiven = !settings.header.empty();

  Output output{.out = out, .err = err, .program = settings.program};
  if (settings.format == OutputFormat::kCsv) {
    std::string header;
    AppendCsvHeader(header, columns);
    WriteText(output, header);
  }
  // What every worker shares is made before any starts: the atlas and its grid, the zone
  // database's list of zones, the choice of ephemeris.
  const BatchAtlas loaded = settings.atlas != nullptr ? BatchAtlas{} : LoadBatchAtlas();
  const BatchAtlas& atlas = settings.atlas != nullptr ? *settings.atlas : loaded;
  zones::IsKnownZone("UTC");
  if (UsesEphemeris(settings)) astrocore::PreciseEphemerisName();
  const RowSources sources{.columns = columns,
                           .atlas = atlas,
                           .source = settings.source,
                           .houseAndZodiac = settings.houseAndZodiac};
  const ChunkWork work{.sources = sources,
                       .usesEphemeris = UsesEphemeris(settings),
                       .format = settings.format,
                       .program = settings.program};
  if (settings.jobs <= 1) {
    ChartInTurn(reader, work, output);
  } else {
    ChartSideBySide(reader, work, std::min(settings.jobs, kMaxJobs), output);
  }
  FinishOutput(output);
  if (reader.readError != 0 && !output.stopped) {
    ReportLine(err, settings.program,
               "cannot read " + settings.inputName + ": " + std::strerror(reader.readError));
  }
  outcome.charts = output.charts;
  outcome.failedRows = output.failedRows;
  const bool failed = output.failed || output.failedRows > 0 || reader.readError != 0;
  outcome.status = failed ? kExitFailure : 0;
  return outcome;
}

}  // namespace chartbatch
