#include "UrlOpener.h"

#include <cctype>

#include "Log.h"

namespace px {

bool UrlOpener::isWebLink(const std::string& url) {
  std::string lower;
  for (char ch : url) {
    unsigned char u = static_cast<unsigned char>(ch);
    // Spaces and control characters have no place in a link and could split it further on.
    if (u <= 0x20 || u == 0x7F) return false;
    lower += static_cast<char>(std::tolower(u));
  }
  std::size_t hostStart;
  if (lower.rfind("http://", 0) == 0)
    hostStart = 7;
  else if (lower.rfind("https://", 0) == 0)
    hostStart = 8;
  else
    return false;
  return hostStart < lower.size() && lower[hostStart] != '/';
}

bool UrlOpener::open(const std::string& url) {
  if (!isWebLink(url)) {
    logWarn("refused to open link: " + url);
    return false;
  }
  opened.push_back(url);
  if (!openSystem(url)) {
    logWarn("could not open link: " + url);
    return false;
  }
  return true;
}

}  // namespace px
