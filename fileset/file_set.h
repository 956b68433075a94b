// The files one run saves into a folder, kept whole and together: each is written under a
// temporary name of its own and renamed into place only when the run ends well, so that the
// folder always holds one run's complete set (an earlier run's, or this one's).
#pragma once

#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fileset {

// One kind of name in a program's series of saved files: `prefix`, then, when `digits` is
// above 0, a number from 1 up written with at least that many digits (zeros in front, as
// printf's "%0*d" writes it), then `suffix`. {"natalchart-report.txt"} is one fixed name,
// {"biorhythm-", 4, ".png"} is biorhythm-0001.png, ..., biorhythm-9999.png, biorhythm-10000.png.
struct SeriesName {
  std::string_view prefix;
  int digits = 0;
  std::string_view suffix = {};
};

// Whether `name` is one of the names of `series`. Only names the program itself writes fit:
// a user's biorhythm-01.png or natalchart-report.txt~ does not.
bool InSeries(std::span<const SeriesName> series, std::string_view name);

// The name of number `number` (1 and up) of a numbered kind of name.
std::string NumberedName(const SeriesName& kind, int number);

struct PendingFile {
  std::string name;             // the file's name in the folder
  std::string temporary;        // the path it is written under until the commit
  std::FILE* stream = nullptr;  // open for writing until EndFile; the set closes it if dropped
};

// A set of files on its way into a folder. It owns its temporaries: a set that ends without
// a commit (an early return, an exception) removes them, so it moves but never copies.
struct FileSet {
  FileSet() = default;
  FileSet(FileSet&& other) noexcept;
  FileSet& operator=(FileSet&& other) noexcept;
  FileSet(const FileSet&) = delete;
  FileSet& operator=(const FileSet&) = delete;
  ~FileSet();

  std::string folder;  // empty: the run saves nothing and every call does nothing
  // The names of the program's own files: those of them that a committed set lacks are an
  // earlier run's leftovers and go; no other file of the folder is ever touched.
  std::span<const SeriesName> series;
  std::vector<PendingFile> pending;  // written whole, waiting for the commit
  // The first failure, as one line without the program's name ("cannot write
  // out/natalchart-report.txt: No space left on device"); empty while all is well.
  std::string failure;
};

// A set saving into `folder` (which exists), whose own files `series` names.
FileSet MakeFileSet(std::string folder, std::span<const SeriesName> series);

// Creates a new temporary file in the folder for the file `name` (exclusively, never through
// a symbolic link) and returns it open for writing; null after a failure (also any earlier
// one: a set that failed takes no more files).
std::FILE* BeginFile(FileSet& set, std::string_view name);

// Finishes a file BeginFile returned (several may be open at once: a document built over
// the whole run beside the screens written one by one): flushes it to the disk and closes
// it. `written` is false when its writer met an error, `writeErrno` then says which (0 when
// unknown). False, with the set's failure naming the file and the reason and the temporary
// removed, when anything failed.
bool EndFile(FileSet& set, std::FILE* file, bool written, int writeErrno = 0);

// Renames every pending file into place, then removes the files of the series the set does
// not hold, all under a lock on the folder, so that of two runs committing at once one set
// comes out whole; an interruption waits until the commit is done. A name taken by a folder,
// or a file not yet ended (it may be half written), fails the set before anything is
// renamed. False with the failure set when the set failed (earlier or here); the folder then
// keeps what it held and no temporary is left.
bool CommitFiles(FileSet& set);

// Closes the files still open and removes every pending temporary; the folder keeps what it
// held before the run.
void DiscardFiles(FileSet& set);

// Makes a run that saves end cleanly whatever ends it (an exit from anywhere, such as the
// window system going away, removes the pending temporaries anyway). SIGINT, SIGTERM and
// SIGHUP remove the pending temporaries of every set, then end the process as the signal
// would have (a handler installed for them still runs, so a terminal in raw mode is put
// back). A write past a file-size limit fails with EFBIG instead of killing the process
// (SIGXFSZ), and a write to a closed pipe fails with EPIPE (SIGPIPE), so the run can finish
// and keep its files. Call at the start of main, before any thread is started: the signals
// are taken by a thread of this library, and every later thread must inherit their blocking.
void GuardAgainstInterruption();

}  // namespace fileset
