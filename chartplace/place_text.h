// The atlas's names (UTF-8, any script) as the programs' bytes, for the console lines that
// name a place.
#pragma once

#include <string>
#include <string_view>

#include "atlas/atlas.h"

namespace chartplace {

// UTF-8 text as the programs' bytes: each character the set shows (or writes as a plain
// letter, as ș as s), else the plain letters its marks are taken from (Ḩ as h, capital at
// the start of a word), else '?'.
std::string ProgramBytes(std::string_view utf8);

// A place's name as the programs' bytes: its own name where the set can show every letter,
// else its plain ASCII name.
std::string ShownName(const atlas::Place& place);

// "Name (Region, CC)", or "Name (CC)" without a region, as the programs' bytes.
std::string ShownPlace(const atlas::Place& place);

}  // namespace chartplace
