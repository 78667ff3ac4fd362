// The names of the art library as C++ constants, so that the game's code names its symbols,
// frame labels and parts through them and a misspelt name fails the build:
//
//   art::slotSelectMC::symbol                      "slotSelectMC"
//   art::slotSelectMC::label_show                  "show"
//   art::slotSelectMC::slots::slot1MC::path        "slots/slot1MC"
//   art::slotSelectMC::slots::slot1MC::new_btn::path  "slots/slot1MC/new_btn"
//
// Each named child of a symbol is a namespace holding its `path` below the symbol, and, when
// the child is itself a clip of the library, its own named children (and its labels, as
// label_<name>), to a depth of eight.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace artgen {

// The header text for a built library (the object written to assets/library.json).
std::string namesHeader(const nlohmann::json& library);

}  // namespace artgen
