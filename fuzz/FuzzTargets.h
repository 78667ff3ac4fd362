// The fuzz targets: one for each kind of bytes the game reads without having written them.
// Each takes one input, runs it through the game's own code and returns 0; a broken rule
// aborts. libFuzzer drives them (FuzzMain.cpp, built with PATTYHAUS_FUZZ=ON and clang), and
// the test suite replays the seed inputs and every input that once found a fault.
//
//   saveRecord   a save slot's record file, through loading, the slot label and saving
//   library      library.json, through loading, making, playing and drawing every symbol
//   icon         a downloaded promotion icon, through the loader, the decoder, the link read
//                from its pixels, the press and the allow-list
//   commandLine  the program's arguments (split at NUL bytes), through parsing and the
//                promotion settings
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace phfuzz {

int saveRecord(const std::uint8_t* data, std::size_t size);
int library(const std::uint8_t* data, std::size_t size);
int icon(const std::uint8_t* data, std::size_t size);
int commandLine(const std::uint8_t* data, std::size_t size);

// The targets by name, as the folders of their inputs are named.
using Target = int (*)(const std::uint8_t*, std::size_t);
struct NamedTarget {
  const char* name;
  Target run;
};
inline constexpr NamedTarget TARGETS[] = {
    {"save_record", saveRecord}, {"library", library}, {"icon", icon}, {"command_line", commandLine}};

}  // namespace phfuzz
