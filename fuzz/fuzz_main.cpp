// libFuzzer entry for one target of harness.h; the build names it in ASTRO_FUZZ_TARGET.
#include <cstddef>
#include <cstdint>

#include "harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzharness::PrepareEnvironment();
  fuzzharness::TargetNamed(ASTRO_FUZZ_TARGET);  // a misnamed target stops here, not later
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzzharness::Target& target = fuzzharness::TargetNamed(ASTRO_FUZZ_TARGET);
  target.run(data, size);
  return 0;
}
