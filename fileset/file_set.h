// The files one run saves into a folder, kept whole and together: each is written under a
// temporary name of its own and renamed into place only when the run ends well, so that the
// folder always holds one run's complete set (an earlier run's, or this one's).
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace fileset {

// Whether a file name belongs to a program's own series (natalchart-1-names.png,
// biorhythm-0003.png): files of the series that a committed set lacks are an earlier run's
// leftovers and go.
using SeriesTest = bool (*)(std::string_view name);

struct PendingFile {
  std::string name;       // the file's name in the folder
  std::string temporary;  // the path it is written under until the commit
};

struct FileSet {
  std::string folder;  // empty: the run saves nothing and every call does nothing
  SeriesTest inSeries = nullptr;
  std::vector<PendingFile> pending;  // written whole, waiting for the commit
  // The first failure, as one line without the program's name ("cannot write
  // out/natalchart-report.txt: No space left on device"); empty while all is well.
  std::string failure;
};

// A set saving into `folder` (which exists), whose series `inSeries` tells apart.
FileSet MakeFileSet(std::string folder, SeriesTest inSeries);

// Creates a new temporary file in the folder for the file `name` (exclusively, never through
// a symbolic link) and returns it open for writing; null after a failure (also any earlier
// one: a set that failed takes no more files).
std::FILE* BeginFile(FileSet& set, std::string_view name);

// Finishes a file from BeginFile: flushes it to the disk and closes it. `written` is false
// when its writer met an error, `writeErrno` then says which (0 when unknown). False, with
// the set's failure naming the file and the reason and the temporary removed, when anything
// failed.
bool EndFile(FileSet& set, std::FILE* file, bool written, int writeErrno = 0);

// Renames every pending file into place, then removes the files of the series the set does
// not hold, all under a lock on the folder, so that of two runs committing at once one set
// comes out whole. False with the failure set when a rename fails (the files not yet
// renamed are removed). A set that failed earlier commits nothing and is discarded.
bool CommitFiles(FileSet& set);

// Removes every pending temporary; the folder keeps what it held before the run.
void DiscardFiles(FileSet& set);

// Makes the run end cleanly when it is interrupted: SIGINT, SIGTERM and SIGHUP remove the
// pending temporaries of every set before the process ends as the signal would have ended
// it. Call at the start of main, before any thread is started (the signals are taken by a
// thread of this library). A write past a file-size limit fails with EFBIG instead of
// killing the process.
void GuardAgainstInterruption();

}  // namespace fileset
