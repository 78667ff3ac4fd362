#include "NamesHeader.h"

#include <cctype>
#include <set>
#include <sstream>
#include <vector>

namespace artgen {

using nlohmann::json;

namespace {

constexpr int MAX_DEPTH = 8;

const std::set<std::string>& keywords() {
  static const std::set<std::string> words = {
      "alignas", "alignof", "and", "asm", "auto", "bool", "break", "case", "catch", "char", "class",
      "const", "constexpr", "continue", "default", "delete", "do", "double", "else", "enum", "explicit",
      "export", "extern", "false", "float", "for", "friend", "goto", "if", "inline", "int", "long",
      "mutable", "namespace", "new", "not", "operator", "or", "private", "protected", "public",
      "register", "return", "short", "signed", "sizeof", "static", "struct", "switch", "template",
      "this", "throw", "true", "try", "typedef", "typename", "union", "unsigned", "using", "virtual",
      "void", "volatile", "while", "xor",
      // The header's own names inside each namespace.
      "path", "symbol"};
  return words;
}

// A C++ identifier for a library name: other characters become '_', a leading digit gets a
// '_' in front, a keyword (or one of the header's own names) gets one behind.
std::string identifier(const std::string& name) {
  std::string id;
  for (unsigned char c : name) id += std::isalnum(c) ? static_cast<char>(c) : '_';
  if (id.empty() || std::isdigit(static_cast<unsigned char>(id[0]))) id = "_" + id;
  if (keywords().count(id) || id.rfind("label_", 0) == 0) id += "_";
  return id;
}

std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

void writeLabels(std::ostream& out, const json& symbol, const std::string& indent) {
  if (!symbol.contains("labels") || !symbol["labels"].is_object()) return;
  std::set<std::string> seen;
  for (const auto& [label, frame] : symbol["labels"].items()) {
    (void)frame;
    const std::string id = "label_" + identifier(label);
    if (!seen.insert(id).second) continue;
    out << indent << "inline constexpr char " << id << "[] = " << quoted(label) << ";\n";
  }
}

void writeChildren(std::ostream& out, const json& symbols, const json& symbol, const std::string& prefix,
                   const std::string& indent, int depth) {
  if (depth > MAX_DEPTH || !symbol.contains("children") || !symbol["children"].is_array()) return;
  std::set<std::string> seen;
  for (const json& child : symbol["children"]) {
    if (!child.is_object() || !child.contains("name") || !child["name"].is_string()) continue;
    const std::string name = child["name"].get<std::string>();
    if (name.empty()) continue;
    const std::string id = identifier(name);
    // A name placed twice (on other frames) is one part.
    if (!seen.insert(id).second) continue;
    const std::string path = prefix.empty() ? name : prefix + "/" + name;
    out << indent << "namespace " << id << " {\n";
    out << indent << "inline constexpr char path[] = " << quoted(path) << ";\n";
    if (child.value("kind", std::string("symbol")) == "symbol" && child.contains("symbol") &&
        child["symbol"].is_string()) {
      const std::string nested = child["symbol"].get<std::string>();
      if (symbols.contains(nested)) {
        out << indent << "inline constexpr char symbol[] = " << quoted(nested) << ";\n";
        writeLabels(out, symbols[nested], indent);
        writeChildren(out, symbols, symbols[nested], path, indent, depth + 1);
      }
    }
    out << indent << "}  // namespace " << id << "\n";
  }
}

}  // namespace

std::string namesHeader(const json& library) {
  std::ostringstream out;
  out << "// Written by the art generator from the art library: the names of its symbols, frame\n"
         "// labels and parts. Do not edit; see tools/artgen/NamesHeader.h.\n"
         "#pragma once\n\nnamespace art {\n";
  if (library.contains("symbols") && library["symbols"].is_object()) {
    const json& symbols = library["symbols"];
    for (const auto& [name, symbol] : symbols.items()) {
      const std::string id = identifier(name);
      out << "\nnamespace " << id << " {\n";
      out << "inline constexpr char symbol[] = " << quoted(name) << ";\n";
      writeLabels(out, symbol, "");
      writeChildren(out, symbols, symbol, "", "", 1);
      out << "}  // namespace " << id << "\n";
    }
  }
  out << "\n}  // namespace art\n";
  return out.str();
}

}  // namespace artgen
