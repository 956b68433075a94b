// The driver of scripted runs: no window; keys come from a script and each key read first
// saves the shown page, so a test sees what a user would have seen at that moment.
#include <cstdio>
#include <deque>
#include <filesystem>
#include <string>
#include <system_error>

#include "textcore/escaped_bytes.h"
#include "wingraph/driver.h"
#include "wingraph/settings.h"

namespace wingraph {

namespace {

class HeadlessDriver final : public Driver {
 public:
  HeadlessDriver(std::string_view keys, std::string snapshotDir)
      : snapshotDir_(std::move(snapshotDir)) {
    KeyScript script = ReadKeyScript(keys);
    script_.assign(script.codes.begin(), script.codes.end());
    if (!script.problem.empty()) std::fprintf(stderr, "wingraph: %s\n", script.problem.c_str());
    // The folder is made as --save makes its own; when that fails, the first snapshot that
    // cannot be written says so.
    if (!snapshotDir_.empty()) {
      std::error_code ignored;
      std::filesystem::create_directories(snapshotDir_, ignored);
    }
  }

  void Present(const Device&, bool) override {}

  int ReadKey(const Device& dev) override {
    SaveSnapshot(dev);
    while (!script_.empty() && script_.front() == kFramePasses) script_.pop_front();
    if (script_.empty()) return kKeyEsc;
    const int code = script_.front();
    script_.pop_front();
    return code;
  }

  bool KeyPressed(const Device&) override {
    if (script_.empty()) return true;
    if (script_.front() != kFramePasses) return true;
    script_.pop_front();
    return false;
  }

  void Close() override {}

  bool SnapshotFailed() const override { return snapshotFailed_; }

 private:
  void SaveSnapshot(const Device& dev) {
    if (snapshotDir_.empty()) return;
    char name[32];
    std::snprintf(name, sizeof name, "/screen-%03d.png", ++snapshotCount_);
    const std::string path = snapshotDir_ + name;
    if (!SavePagePng(dev, dev.state.visualPage, path) && !snapshotFailed_) {
      const std::string shown = textcore::EscapeBytes(path, textcore::KeptBytes::kAllButControls);
      std::fprintf(stderr, "wingraph: cannot write %s\n", shown.c_str());
      snapshotFailed_ = true;
    }
  }

  std::deque<int> script_;
  std::string snapshotDir_;
  int snapshotCount_ = 0;
  bool snapshotFailed_ = false;  // the first failure is said at once, later ones not
};

}  // namespace

std::shared_ptr<Driver> MakeHeadlessDriver(std::string_view keys, std::string snapshotDir) {
  return std::make_shared<HeadlessDriver>(keys, std::move(snapshotDir));
}

}  // namespace wingraph
