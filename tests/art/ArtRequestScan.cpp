/*
 * Finds art requests in C++ source text with regular expressions, then checks each one against the
 * library's JSON. scanArtRequests first blanks comments and raw strings through codeOnly, which
 * keeps length and line breaks, so a match offset still gives the right line. It notes which
 * variables are assigned clips made by name, and attaches those symbols to the labels and children
 * asked of the same variable. checkArtRequest takes one such request and walks the symbol tree, or
 * looks up a label, to see whether it is met.
 */
#include "ArtRequestScan.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>

namespace arttest {

namespace {

// The text with comments and raw string literals blanked out (line breaks kept, so lines
// still count), and ordinary literals kept as written.
std::string codeOnly(const std::string& s) {
  // Blanks are written to the copy while the scan reads the original, and nothing is removed, so
  // an offset means the same place in both.
  std::string out = s;
  auto blank = [&out](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to && i < out.size(); ++i)
      if (out[i] != '\n') out[i] = ' ';
  };
  std::size_t i = 0;
  while (i < s.size()) {
    if (s.compare(i, 2, "//") == 0) {
      std::size_t end = s.find('\n', i);
      if (end == std::string::npos) end = s.size();
      blank(i, end);
      i = end;
    } else if (s.compare(i, 2, "/*") == 0) {
      std::size_t end = s.find("*/", i + 2);
      end = end == std::string::npos ? s.size() : end + 2;
      blank(i, end);
      i = end;
    } else if (s[i] == 'R' && i + 1 < s.size() && s[i + 1] == '"' &&
               (i == 0 || !(std::isalnum(static_cast<unsigned char>(s[i - 1])) || s[i - 1] == '_'))) {
      const std::size_t open = s.find('(', i + 2);
      if (open == std::string::npos) break;
      // The closing mark repeats the delimiter: a literal opened with R"xx( ends at )xx" and not
      // at an earlier )".
      std::string close(1, ')');
      close += s.substr(i + 2, open - i - 2);
      close += '"';
      std::size_t end = s.find(close, open + 1);
      end = end == std::string::npos ? s.size() : end + close.size();
      blank(i, end);
      i = end;
    } else if (s[i] == '"' || s[i] == '\'') {
      const char quote = s[i];
      std::size_t j = i + 1;
      while (j < s.size() && s[j] != quote && s[j] != '\n') j += s[j] == '\\' ? 2 : 1;
      // Ordinary literals are stepped over whole, so a // inside one does not start a comment. An
      // unclosed quote ends at the line break.
      i = j + 1;
    } else {
      ++i;
    }
  }
  return out;
}

// Counts from 1: the line breaks before the offset, plus one.
int lineAt(const std::string& text, std::size_t offset) {
  int line = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) line += text[i] == '\n';
  return line;
}

// The fallback is static because callers keep the reference; a library without a symbols object
// acts as one with no symbols.
const nlohmann::json& symbolsOf(const nlohmann::json& library) {
  static const nlohmann::json none = nlohmann::json::object();
  auto it = library.find("symbols");
  return it != library.end() && it->is_object() ? *it : none;
}

// Whether steps[i..] are children reached from `symbol`, stepping into nested symbols. A name
// may be placed more than once (on different frames): any placement that leads on will do.
bool pathResolves(const nlohmann::json& symbols, const std::string& symbol, const std::vector<std::string>& steps,
                  std::size_t i) {
  // Needs i < steps.size(), which stepsOf ensures for i = 0 by giving at least one step. Each
  // recursion uses up one step, so symbols that contain each other cannot make it endless.
  auto sym = symbols.find(symbol);
  if (sym == symbols.end()) return false;
  for (const auto& child : sym->value("children", nlohmann::json::array())) {
    if (child.value("name", "") != steps[i]) continue;
    if (i + 1 == steps.size()) return true;
    // A child without a kind counts as a symbol. Other kinds, such as text, can end a path but not
    // lead further.
    if (child.value("kind", "symbol") == "symbol" && pathResolves(symbols, child.value("symbol", ""), steps, i + 1))
      return true;
  }
  return false;
}

// Keeps empty steps: "a/b" gives a and b, and "" gives one empty step.
std::vector<std::string> stepsOf(const std::string& path) {
  std::vector<std::string> steps;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = path.find('/', start);
    steps.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) return steps;
    start = slash + 1;
  }
}

bool hasLabel(const nlohmann::json& symbols, const std::string& symbol, const std::string& label) {
  auto sym = symbols.find(symbol);
  return sym != symbols.end() && sym->value("labels", nlohmann::json::object()).contains(label);
}

}  // namespace

std::vector<ArtRequest> scanArtRequests(const std::string& source, const std::string& fileName) {
  const std::string code = codeOnly(source);
  // A literal with nothing added to it, as the sole (or last) argument.
  const std::string LIT = R"xx("([^"\\]*)"\s*\))xx";
  // LIT demands the closing parenthesis right after the literal, so "promo" + n is not taken for a
  // complete name. In each pattern built on it the literal is the last group, which the lambda
  // below relies on.
  static const std::regex made(R"xx((?:(?:\.|->)create|\bmakeClip)\(\s*)xx" + LIT);
  // Excluding ; { and } between the = and the call keeps a match within one statement.
  static const std::regex assigned(R"xx((\w+)\s*=(?!=)[^;{}]*?(?:\bcreate|\bmakeClip)\(\s*)xx" + LIT);
  static const std::regex label(R"xx((\w+)\s*(?:->|\.)\s*gotoAnd(?:Stop|Play)\(\s*)xx" + LIT);
  static const std::regex lookup(R"xx(\bArtLookup::part(?:<[^<>;()]*>)?\(\s*[*&]?(\w+)\s*,\s*)xx" + LIT);
  // A screen's own part(path): a part of its clip `clip`.
  static const std::regex screenPart(R"xx([^:\w]part(?:<[^<>;()]*>)?\(\s*)xx" + LIT);

  // Keyed by bare variable name for the whole text, without regard to scope; a variable assigned
  // twice collects both symbols.
  std::map<std::string, std::set<std::string>> madeFrom;
  for (std::sregex_iterator it(code.begin(), code.end(), assigned), end; it != end; ++it)
    madeFrom[(*it)[1]].insert((*it)[2]);
  auto symbolsOfVariable = [&madeFrom](const std::string& variable) {
    auto found = madeFrom.find(variable);
    return found == madeFrom.end() ? std::set<std::string>{} : found->second;
  };

  std::vector<std::pair<std::size_t, ArtRequest>> found;
  // Passes on the offset of the last group, so a call spread over lines is reported at its
  // literal.
  auto each = [&code](const std::regex& re, auto&& add) {
    for (std::sregex_iterator it(code.begin(), code.end(), re), end; it != end; ++it)
      add(*it, static_cast<std::size_t>(it->position(static_cast<int>(it->size()) - 1)));  // the literal's
  };
  each(made, [&](const std::smatch& m, std::size_t at) {
    found.push_back({at, {ArtRequest::Kind::Symbol, m[1], {}, ""}});
  });
  each(label, [&](const std::smatch& m, std::size_t at) {
    found.push_back({at, {ArtRequest::Kind::Label, m[2], symbolsOfVariable(m[1]), ""}});
  });
  each(lookup, [&](const std::smatch& m, std::size_t at) {
    found.push_back({at, {ArtRequest::Kind::Child, m[2], symbolsOfVariable(m[1]), ""}});
  });
  each(screenPart, [&](const std::smatch& m, std::size_t at) {
    found.push_back({at, {ArtRequest::Kind::Child, m[1], symbolsOfVariable("clip"), ""}});
  });

  // Names of the generated art header (art::<symbol>::<child>...::path, ::symbol, ::label_x),
  // also through namespace aliases (namespace mc = art::slotSelectMC;).
  static const std::regex alias(R"xx(\bnamespace\s+(\w+)\s*=\s*((?:\w+::)*\w+)\s*;)xx");
  static const std::regex qualified(R"xx((?:[^:\w]|^)((?:\w+::)+)(path|symbol|label_\w+)\b)xx");
  std::map<std::string, std::string> aliases;
  for (std::sregex_iterator it(code.begin(), code.end(), alias), end; it != end; ++it) aliases[(*it)[1]] = (*it)[2];
  // Replaces the leading name until it is no alias: with in = mc::inside and mc = art::shopMC,
  // in::tips_txt becomes mc::inside::tips_txt, then art::shopMC::inside::tips_txt. The limit of 8
  // rounds ends aliases that lead back to themselves.
  auto expand = [&aliases](std::string name) {
    for (int guard = 0; guard < 8; ++guard) {
      const std::size_t colon = name.find("::");
      const std::string head = name.substr(0, colon);
      auto a = aliases.find(head);
      if (a == aliases.end()) break;
      name = a->second + (colon == std::string::npos ? "" : name.substr(colon));
    }
    return name;
  };
  for (std::sregex_iterator it(code.begin(), code.end(), qualified), end; it != end; ++it) {
    const std::smatch& m = *it;
    std::string scope = expand(m[1].str().substr(0, m[1].length() - 2));
    if (scope.rfind("art::", 0) != 0) continue;
    std::vector<std::string> parts;
    // Starts at 5, just past "art::"; the first part is the symbol and the rest are nested
    // children.
    for (std::size_t from = 5;;) {
      const std::size_t next = scope.find("::", from);
      parts.push_back(scope.substr(from, next == std::string::npos ? std::string::npos : next - from));
      if (next == std::string::npos) break;
      from = next + 2;
    }
    const std::string leaf = m[2];
    const auto at = static_cast<std::size_t>(m.position(1));
    const std::string symbol = parts.front();
    if (leaf == "symbol") {
      if (parts.size() == 1) found.push_back({at, {ArtRequest::Kind::Symbol, symbol, {}, ""}});
    } else if (leaf == "path") {
      // A path needs at least one child below the symbol.
      if (parts.size() < 2) continue;
      std::string path;
      for (std::size_t i = 1; i < parts.size(); ++i) path += (i > 1 ? "/" : "") + parts[i];
      found.push_back({at, {ArtRequest::Kind::Child, path, {symbol}, ""}});
    } else {
      // A label of the symbol itself, or of a nested clip whose symbol the source does not say.
      std::set<std::string> receivers;
      // Empty receivers let checkArtRequest accept the label on any symbol.
      if (parts.size() == 1) receivers.insert(symbol);
      found.push_back({at, {ArtRequest::Kind::Label, leaf.substr(6), receivers, ""}});
    }
  }

  // The passes above append one pattern at a time; sorting by offset restores source order, and
  // entries at the same offset keep the order they were added in.
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<ArtRequest> requests;
  for (auto& [at, request] : found) {
    request.where = fileName + ":" + std::to_string(lineAt(code, at));
    requests.push_back(std::move(request));
  }
  return requests;
}

// Known receivers must all meet the request, since the variable may hold any of them; with none
// known, one symbol in the library is enough. So "show" asked of outerMC and plainMC fails if only
// outerMC has it, but passes with no receivers.
std::string checkArtRequest(const ArtRequest& r, const nlohmann::json& library) {
  const nlohmann::json& symbols = symbolsOf(library);
  std::vector<std::string> candidates(r.receiverSymbols.begin(), r.receiverSymbols.end());
  const bool anySymbol = candidates.empty();
  if (anySymbol)
    for (const auto& [name, def] : symbols.items()) candidates.push_back(name);
  auto meets = [&](const std::string& symbol) {
    return r.kind == ArtRequest::Kind::Label ? hasLabel(symbols, symbol, r.name)
                                             : pathResolves(symbols, symbol, stepsOf(r.name), 0);
  };

  switch (r.kind) {
    case ArtRequest::Kind::Symbol:
      // Receivers play no part here; the name itself must be a key of symbols.
      return symbols.contains(r.name) ? "" : r.where + ": no symbol " + r.name;
    case ArtRequest::Kind::Label:
    case ArtRequest::Kind::Child: {
      const char* what = r.kind == ArtRequest::Kind::Label ? "label " : "child ";
      if (anySymbol) {
        for (const std::string& s : candidates)
          if (meets(s)) return "";
        return r.where + ": no symbol has the " + what + r.name;
      }
      for (const std::string& s : candidates)
        if (!meets(s)) return r.where + ": " + s + " has no " + what + r.name;
      return "";
    }
  }
  return "";
}

}  // namespace arttest
