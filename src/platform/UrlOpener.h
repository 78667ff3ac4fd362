// Opening a link outside the application (the system's browser or store).
#pragma once
#include <string>
#include <vector>

namespace px {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Hands the link to the system; false when refused or failed. Only http and https links
  // are ever passed on (anything else is logged and refused).
  bool open(const std::string& url);
  // The links that went out (tests).
  std::vector<std::string> opened;

  static bool isWebLink(const std::string& url);

 protected:
  virtual bool openSystem(const std::string& url) = 0;
};

// Records and never opens (headless runs and tests).
class RecordingUrlOpener : public UrlOpener {
 protected:
  bool openSystem(const std::string&) override { return true; }
};

}  // namespace px
