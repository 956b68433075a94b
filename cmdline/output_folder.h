// The folder an option such as --save names: made ready once the command line is read, so
// that a folder that cannot take files ends the program before it asks anything, and a
// wrong option anywhere on the line leaves no folder behind.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace cmdline {

// Creates `folder` and any missing parents, then writes and removes a probe file in it.
// False with `problem` set to one line (without the program name) when the folder is empty,
// cannot be created or cannot take a file.
bool PrepareOutputFolder(std::string_view option, const std::string& folder, std::string& problem);

// Keeps an option's value in `folder`, to be made ready by ReadyOutputFolder; false for an
// empty value, with `problem` saying what it wants.
bool TakeFolderName(std::string_view value, std::string& folder, std::string& problem);

// PrepareOutputFolder when a folder was given (`folder` not empty); a folder that cannot
// take files is one line on `err`, and false.
bool ReadyOutputFolder(std::string_view option, const std::string& folder, std::string_view program,
                       std::FILE* err);

}  // namespace cmdline
