// Calling a command-line reader in the test process: the words as argv, and the output and
// error streams kept in memory.
#pragma once

#include <string>
#include <vector>

#include "support/memory_stream.h"

namespace astrotest {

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
