// The folder an option such as --save names: made ready when the command line is read, so
// that a folder that cannot take files ends the program before it asks anything.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "cmdline/cmdline.h"

namespace cmdline {

// Creates `folder` and any missing parents, then writes and removes a probe file in it.
// False with `problem` set to one line (without the program name) when the folder is empty,
// cannot be created or cannot take a file.
bool PrepareOutputFolder(std::string_view option, const std::string& folder, std::string& problem);

// PrepareOutputFolder for an option's value, kept in `folder` when ready; otherwise one
// line on `err` and the usage status in `status`.
bool TakeOutputFolder(const OptionValue& option, std::string_view program, std::FILE* err,
                      std::string& folder, int& status);

}  // namespace cmdline
