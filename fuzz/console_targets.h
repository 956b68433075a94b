// The console's reads on any bytes: numbers with several moduli, lines and single keys.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "console/console.h"
#include "fuzz/fuzz_support.h"

namespace fuzzharness {

// Reads of real and whole numbers with several moduli, in an order chosen by the input.
inline void FuzzConsoleNumbers(const std::uint8_t* data, std::size_t size) {
  static constexpr unsigned kModuli[] = {
      0, 1, 2, 3, 7, 10, 12, 13, 50, 256, 65536, 1u << 31, 1000000007u, 51u, 24u, 0xFFFFFFFFu};
  if (size < 2) return;
  const unsigned modulus = kModuli[data[0] % std::size(kModuli)];
  const std::uint8_t order = data[1];
  const std::uint8_t* text = data + 2;
  const std::size_t textSize = size - 2;

  // Every answer that is read uses up at least one byte, so more reads than bytes plus
  // one mean a read that neither consumed input nor failed.
  const std::size_t readLimit = textSize + 1;
  std::string wholes;  // the whole-number answers in order, for the cross-check below
  {
    FuzzConsole fc(text, textSize, 0);
    std::size_t reads = 0;
    while (!fc.con.inputError) {
      Require(++reads <= readLimit, "every read consumes input or fails (no hang)");
      if ((order >> (reads % 8)) & 1) {
        const unsigned value = console::ReadWhole(fc.con, modulus);
        if (modulus != 0) Require(value < modulus, "ReadWhole is below its modulus");
        if (fc.con.inputError) Require(value == 0, "a failed whole-number read gives 0");
        wholes += std::to_string(value) + ",";
      } else {
        const double value = console::ReadReal(fc.con);
        Require(std::isfinite(value), "ReadReal gives a finite number");
        if (fc.con.inputError) Require(value == 0, "a failed real read gives 0");
      }
    }
    Require(console::ReadReal(fc.con) == 0, "reads after the input error give 0");
    Require(console::ReadWhole(fc.con, modulus) == 0, "reads after the input error give 0");
    Require(fc.con.inputError, "the input-error state lasts");
  }

  // The same answers read modulo 2^32 and reduced by a power-of-two modulus agree with
  // the answers read with that modulus directly.
  if (modulus != 0 && (modulus & (modulus - 1)) == 0) {
    FuzzConsole fc(text, textSize, 0);
    std::string wide;
    std::size_t reads = 0;
    while (!fc.con.inputError) {
      Require(++reads <= readLimit, "every read consumes input or fails (no hang)");
      if ((order >> (reads % 8)) & 1) {
        wide += std::to_string(console::ReadWhole(fc.con, 0) % modulus) + ",";
      } else {
        console::ReadReal(fc.con);
      }
    }
    Require(wide == wholes, "whole numbers agree across moduli");
  }
}

// Reads of lines and single keys, in an order chosen by the input; each result is checked
// against the bytes it was read from.
inline void FuzzConsoleLines(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return;
  const std::uint8_t flags = data[0];
  const std::uint8_t order = data[1];
  const std::uint8_t* text = data + 2;
  const std::size_t textSize = size - 2;
  const bool converted = (flags & 2) != 0;

  FuzzConsole fc(text, textSize, flags);
  std::size_t reads = 0;
  while (!fc.con.inputError) {
    Require(++reads <= textSize + 1, "every read consumes input or fails (no hang)");
    const long start = fc.Position();
    if ((order >> (reads % 8)) & 1) {
      const int key = console::ReadSingleKey(fc.con);
      if (fc.con.inputError) {
        Require(key == console::kKeyEsc, "the end of input reads as Esc");
        Require(static_cast<std::size_t>(start) == textSize, "Esc only at the end");
      } else {
        Require(key == text[start], "a key is the next byte");
      }
    } else {
      const std::string line = console::ReadLine(fc.con);
      const long end = fc.Position();
      if (fc.con.inputError) {
        Require(line.empty(), "a failed line read is empty");
        Require(static_cast<std::size_t>(start) == textSize, "a line fails only at the end");
        continue;
      }
      Require(line.find('\n') == std::string::npos, "a line holds no line end");
      if (!converted) {
        std::string_view raw(reinterpret_cast<const char*>(text) + start,
                             static_cast<std::size_t>(end - start));
        if (!raw.empty() && raw.back() == '\n') raw.remove_suffix(1);
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        Require(line == raw, "a line is its bytes without the line end");
      }
    }
  }
  Require(console::ReadLine(fc.con).empty(), "lines after the input error are empty");
  Require(console::ReadSingleKey(fc.con) == console::kKeyEsc, "keys after the input error are Esc");
}

}  // namespace fuzzharness
