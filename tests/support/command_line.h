// Calling a command-line reader in the test process: the words as argv, and the output and
// error streams kept in memory.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace astrotest {

// A stream writing into memory (open_memstream).
class MemoryStream {
 public:
  MemoryStream() : file_(open_memstream(&text_, &size_)) {}
  ~MemoryStream() {
    std::fclose(file_);
    std::free(text_);
  }
  MemoryStream(const MemoryStream&) = delete;
  MemoryStream& operator=(const MemoryStream&) = delete;

  std::FILE* File() const { return file_; }
  // Everything written so far.
  std::string Text() {
    std::fflush(file_);
    return std::string(text_, size_);
  }

 private:
  char* text_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* file_ = nullptr;
};

// argv for a program name and its words, ending in a null pointer as main gets it.
class ArgumentVector {
 public:
  ArgumentVector(const std::string& program, const std::vector<std::string>& words)
      : words_(words) {
    words_.insert(words_.begin(), program);
    for (std::string& word : words_) pointers_.push_back(word.data());
    pointers_.push_back(nullptr);
  }
  ArgumentVector(const ArgumentVector&) = delete;
  ArgumentVector& operator=(const ArgumentVector&) = delete;

  int Count() const { return static_cast<int>(words_.size()); }
  char* const* Values() const { return pointers_.data(); }

 private:
  std::vector<std::string> words_;
  std::vector<char*> pointers_;
};

}  // namespace astrotest
