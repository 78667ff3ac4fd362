/*
 * Reads a JSON description of the art into symbol definitions and builds display objects from them
 * on request. Loading parses the text, fills the image and sound path tables, then converts
 * symbols one at a time; the conversion helpers throw on bad data and the loader catches per
 * symbol. Building goes through create for symbols and instantiate for placed children, which
 * calls create again for nested symbols. These two share a nesting depth and an object count, both
 * tied to the outermost call. Images are decoded on first use and kept by name, as are pieces cut
 * from them.
 */
#include "SymbolLibrary.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "BoundedJson.h"
#include "FileRead.h"
#include "Loader.h"
#include "Log.h"
#include "Runtime.h"

namespace px {

using Json = nlohmann::json;

namespace {

// Every number of the library lies within this: frame numbers, positions, scales, sizes.
// Beyond it a conversion to a whole number would overflow, and no art comes anywhere near.
constexpr double MAX_MAGNITUDE = 1e6;

// A value as it may be quoted in the log: short, whatever it holds.
std::string shortText(const Json& j) {
  // The replace handler matters: by default dump throws on invalid UTF-8, and this text is itself
  // used to report errors.
  std::string s = j.dump(-1, ' ', false, Json::error_handler_t::replace);
  return s.size() > 40 ? s.substr(0, 40) + "..." : s;
}

// A number of the library; anything else (or one out of range) makes its symbol unusable.
double numberOf(const Json& j, const char* what) {
  if (!j.is_number()) throw std::runtime_error(std::string(what) + " is not a number: " + shortText(j));
  const double v = j.get<double>();
  // NaN needs the isfinite test, because comparing it with the limit is false and would let it
  // through.
  if (!std::isfinite(v) || std::abs(v) > MAX_MAGNITUDE)
    throw std::runtime_error(std::string(what) + " out of range: " + shortText(j));
  return v;
}

// The number under `key` of an object, or `fallback` when the key is absent.
double numberAt(const Json& j, const char* key, double fallback) {
  // find on a value that is not an object just reports nothing found, so without this check a
  // stray array would read as all defaults.
  if (!j.is_object()) throw std::runtime_error("not an object: " + shortText(j));
  auto it = j.find(key);
  return it == j.end() ? fallback : numberOf(*it, key);
}

// The fraction is cut off, so 2.9 becomes 2. The cast cannot overflow an int because numberOf has
// limited the range.
int wholeAt(const Json& j, const char* key, int fallback) { return static_cast<int>(numberAt(j, key, fallback)); }

// "#RRGGBB" (opaque) or "#AARRGGBB"; false for anything else.
bool parseColor(const std::string& s, std::uint32_t& out) {
  // out is written only on success, so a caller's fallback survives a bad string.
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
  std::uint32_t v = 0;
  for (std::size_t i = 1; i < s.size(); ++i) {
    char c = s[i];
    int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
    if (d < 0) return false;
    // Each digit shifts in four bits: "#10FF80" builds 0x10FF80, and the seven-character form then
    // gets alpha FF, giving 0xFF10FF80.
    v = (v << 4) | std::uint32_t(d);
  }
  out = s.size() == 7 ? 0xFF000000 | v : v;
  return true;
}

// A bad colour costs only a warning and the fallback, unlike a bad number, which throws and loses
// the whole symbol.
std::uint32_t colorOf(const Json& j, const std::string& where, std::uint32_t fallback) {
  std::uint32_t c = fallback;
  if (!j.is_string() || !parseColor(j.get<std::string>(), c)) {
    logWarn("art library: bad colour " + shortText(j) + " in " + where);
    return fallback;
  }
  return c;
}

Rect rectOf(const Json& j) {
  // at throws when an element is missing, so a short array makes the symbol unusable instead of
  // reading past its end.
  return {numberOf(j.at(0), "rect"), numberOf(j.at(1), "rect"), numberOf(j.at(2), "rect"), numberOf(j.at(3), "rect")};
}

PlacementKey keyOf(const Json& j, int defaultFrame) {
  PlacementKey k;
  k.frame = wholeAt(j, "frame", defaultFrame);
  k.x = numberAt(j, "x", 0.0);
  k.y = numberAt(j, "y", 0.0);
  k.scaleX = numberAt(j, "sx", 1.0);
  k.scaleY = numberAt(j, "sy", 1.0);
  k.rotation = numberAt(j, "r", 0.0);
  k.alpha = numberAt(j, "a", 1.0);
  // value returns the default only for an absent key; a value of the wrong type throws and is
  // caught with the symbol.
  k.visible = j.value("visible", true);
  k.tween = j.value("tween", false);
  return k;
}

PlacementDef placementOf(const Json& j, int totalFrames, const std::string& where) {
  PlacementDef p;
  std::string kind = j.value("kind", std::string("symbol"));
  if (kind == "symbol")
    p.kind = PlacementDef::Kind::Symbol;
  else if (kind == "bitmap")
    p.kind = PlacementDef::Kind::Bitmap;
  else if (kind == "text")
    p.kind = PlacementDef::Kind::Text;
  else if (kind == "shape")
    p.kind = PlacementDef::Kind::Shape;
  else
    throw std::runtime_error("unknown kind \"" + kind + "\"");
  p.name = j.value("name", std::string());
  // Frames count from 1. Clamping the last frame from firstFrame upwards keeps the range from
  // being empty: with 10 frames, from 12 to 5 becomes 10 to 10. This relies on totalFrames being
  // at least 1, which symbolOf ensures.
  p.firstFrame = std::clamp(wholeAt(j, "from", 1), 1, totalFrames);
  p.lastFrame = std::clamp(wholeAt(j, "to", totalFrames), p.firstFrame, totalFrames);
  if (j.contains("keys")) {
    for (const auto& k : j.at("keys")) p.keys.push_back(keyOf(k, p.firstFrame));
    // keyAt needs the keys in frame order. Being stable, the sort keeps keys of the same frame in
    // file order, and keyAt then uses the last of them.
    std::stable_sort(p.keys.begin(), p.keys.end(), [](const auto& a, const auto& b) { return a.frame < b.frame; });
    // Keys before the first frame don't show; the last of them still holds from there on.
    auto firstShown = std::find_if(p.keys.begin(), p.keys.end(), [&](const auto& k) { return k.frame >= p.firstFrame; });
    // With keys at 1, 5 and 10 and a first frame of 3, firstShown is the key at 5; key 1 is copied
    // to frame 3 and the list ends up as 3, 5, 10. A key exactly on the first frame needs no such
    // copy.
    if (firstShown != p.keys.begin() && (firstShown == p.keys.end() || firstShown->frame > p.firstFrame)) {
      auto held = *(firstShown - 1);
      held.frame = p.firstFrame;
      // The copied key keeps its values up to the next key instead of blending towards it.
      held.tween = false;
      // insert may move the vector's storage, so held is a copy and firstShown is taken afresh; it
      // now points at the held key, and the erase below removes only what lies before it.
      firstShown = p.keys.insert(firstShown, held);
    }
    p.keys.erase(p.keys.begin(), firstShown);
  }
  // Leaves at least one key in each parsed placement, so it has a state to show even without
  // "keys".
  if (p.keys.empty()) p.keys.push_back(PlacementKey{p.firstFrame});
  p.mouseEnabled = j.value("mouse", true);
  p.mouseChildren = j.value("mouseChildren", true);
  p.symbol = j.value("symbol", std::string());
  p.image = j.value("image", std::string());
  if (j.contains("rect")) p.sourceRect = rectOf(j.at("rect"));
  p.smoothing = j.value("smoothing", true);
  p.text = j.value("text", std::string());
  p.html = j.value("html", false);
  p.format.font = j.value("font", p.format.font);
  p.format.size = numberAt(j, "size", p.format.size);
  if (j.contains("color")) p.format.color = colorOf(j.at("color"), where, p.format.color);
  p.format.bold = j.value("bold", false);
  std::string align = j.value("align", std::string("left"));
  // An unknown alignment falls back to left without an error.
  p.format.align = align == "center" ? TextAlign::Center : align == "right" ? TextAlign::Right : TextAlign::Left;
  p.boxWidth = numberAt(j, "w", p.boxWidth);
  p.boxHeight = numberAt(j, "h", p.boxHeight);
  p.wordWrap = j.value("wrap", false);
  // A fill is an array of five: the four numbers of the rectangle, then its colour at index 4.
  if (j.contains("fills"))
    for (const auto& f : j.at("fills")) p.fills.push_back({rectOf(f), colorOf(f.at(4), where, 0xFF000000)});
  if (p.kind == PlacementDef::Kind::Symbol && p.symbol.empty()) throw std::runtime_error("symbol child without a symbol");
  return p;
}

SymbolDef symbolOf(const std::string& name, const Json& j) {
  SymbolDef s;
  s.name = name;
  // At least one frame, which the clamps of labels and placements need as their upper end.
  s.totalFrames = std::max(1, wholeAt(j, "frames", 1));
  // A label beyond the end moves to the last frame: frame 40 of a 20-frame symbol becomes 20.
  if (j.contains("labels"))
    for (const auto& [label, frame] : j.at("labels").items())
      s.labels[label] = std::clamp(static_cast<int>(numberOf(frame, "label")), 1, s.totalFrames);
  if (j.contains("stops"))
    for (const auto& f : j.at("stops")) s.stops.push_back(static_cast<int>(numberOf(f, "stop")));
  s.autoplay = j.value("autoplay", true);
  if (j.contains("children")) {
    // Numbers the children from 0, only to name them in colour warnings.
    int n = 0;
    for (const auto& c : j.at("children"))
      s.placements.push_back(placementOf(c, s.totalFrames, name + " child " + std::to_string(n++)));
  }
  return s;
}

double lerp(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace

// Finds the last key at or before the frame and, if that key tweens, blends towards the next one.
// Between a tweening key at frame 10 with x = 0 and a key at 20 with x = 100, frame 15 gives t =
// 0.5 and x = 50. After the last key its values hold.
PlacementKey PlacementDef::keyAt(int frame) const {
  if (keys.empty()) return PlacementKey{frame};
  std::size_t i = 0;
  while (i + 1 < keys.size() && keys[i + 1].frame <= frame) ++i;
  PlacementKey k = keys[i];
  // A frame before the first key gets that key's values as they are; without the last test, t
  // would be negative there.
  if (k.tween && i + 1 < keys.size() && frame > k.frame) {
    const PlacementKey& to = keys[i + 1];
    // The divisor is above zero: the search stopped because to.frame is past frame, and frame is
    // past k.frame.
    double t = double(frame - k.frame) / double(to.frame - k.frame);
    k.x = lerp(k.x, to.x, t);
    k.y = lerp(k.y, to.y, t);
    k.scaleX = lerp(k.scaleX, to.scaleX, t);
    k.scaleY = lerp(k.scaleY, to.scaleY, t);
    // Rotation blends as a plain number and does not take the shorter way round: halfway from 350
    // to 10 is 180.
    k.rotation = lerp(k.rotation, to.rotation, t);
    k.alpha = lerp(k.alpha, to.alpha, t);
  }
  return k;
}

bool SymbolLibrary::loadFile(const std::filesystem::path& jsonPath) {
  std::string text, why;
  if (readWholeFile(jsonPath, text, MAX_FILE_BYTES, why) != FileReadStatus::Ok) {
    unusable_ = "cannot read " + why;
    logError("art library: " + unusable_);
    return false;
  }
  // Asset paths are taken relative to the folder that holds the JSON file.
  return loadText(text, jsonPath.parent_path(), jsonPath.string());
}

bool SymbolLibrary::loadJson(const std::string& jsonText, const std::filesystem::path& assetsDir) {
  return loadText(jsonText, assetsDir, "the library text");
}

bool SymbolLibrary::loadText(const std::string& jsonText, const std::filesystem::path& assetsDir,
                             const std::string& source) {
  // Cleared at the start of each load, so an old failure does not outlive a later success.
  unusable_.clear();
  std::string why;
  std::optional<Json> parsed = parseBoundedJson(jsonText, why, MAX_JSON_DEPTH, /*allowComments=*/true);
  if (parsed && !parsed->is_object()) why = "not a JSON object";
  if (!parsed || !parsed->is_object()) {
    unusable_ = source + " is unusable: " + why;
    logError("art library: " + unusable_);
    // Returns before anything below is touched, so symbols and paths from an earlier load remain.
    return false;
  }
  const Json& doc = *parsed;
  assetsDir_ = assetsDir;
  // False means that something was left out, not that the library is empty; loading goes on after
  // each such error.
  bool ok = true;
  auto table = [&](const char* key, std::map<std::string, std::filesystem::path>& into) {
    if (!doc.contains(key)) return;
    try {
      // Entries read before a bad one stay in the table, and a name that is already there is
      // overwritten.
      for (const auto& [n, path] : doc.at(key).items()) into[n] = path.get<std::string>();
    } catch (const std::exception& e) {
      logError(std::string("art library: bad ") + key + " table: " + e.what());
      ok = false;
    }
  };
  table("images", imagePaths_);
  table("sounds", sounds_);
  if (doc.contains("density")) {
    const Json& d = doc.at("density");
    if (d.is_number() && d.get<double>() >= 1 && d.get<double>() <= 4) {
      setDensity(d.get<double>());
    } else {
      logError("art library: bad density " + shortText(d) + "; the pictures are read at 1");
      ok = false;
    }
  }
  if (doc.contains("symbols") && doc.at("symbols").is_object()) {
    for (const auto& [n, def] : doc.at("symbols").items()) {
      // One bad symbol is left out; the rest of the art still works.
      try {
        addSymbol(symbolOf(n, def));
      } catch (const std::exception& e) {
        logError("art library: bad symbol " + n + ": " + e.what());
        ok = false;
      }
    }
  }
  return ok;
}

void SymbolLibrary::addSymbol(SymbolDef def) {
  // The name is copied first because def is moved from in the next statement, and its name may be
  // gone by the time the key is read.
  std::string n = def.name;
  // Replacing a symbol swaps the pointer only; whoever holds the old definition keeps it alive and
  // unchanged.
  symbols_[n] = std::make_shared<const SymbolDef>(std::move(def));
}

void SymbolLibrary::addImage(const std::string& name, BitmapDataPtr data) { images_[name] = std::move(data); }

void SymbolLibrary::setDensity(double density) {
  if (density > 0) density_ = density;
}

double SymbolLibrary::shownDensity() const {
  // The limit can only lower the density: 4 with a limit of 2 shows at 2, while a limit of 0 means
  // none.
  return densityLimit_ > 0 && densityLimit_ < density_ ? densityLimit_ : density_;
}

BitmapDataPtr SymbolLibrary::asArt(BitmapDataPtr decoded, double density, double shownDensity) {
  if (!decoded) return decoded;
  decoded->setDensity(density);
  // Art stored at 4 and shown at 2 is replaced by a reduced copy; when the two are equal the
  // decoded picture is returned itself.
  if (shownDensity < density) return decoded->reduced(shownDensity);
  return decoded;
}

bool SymbolLibrary::hasSymbol(const std::string& name) const { return symbols_.count(name) > 0; }

std::shared_ptr<const SymbolDef> SymbolLibrary::symbol(const std::string& name) const {
  auto it = symbols_.find(name);
  return it == symbols_.end() ? nullptr : it->second;
}

std::vector<std::string> SymbolLibrary::symbolNames() const {
  std::vector<std::string> out;
  for (const auto& [n, s] : symbols_) out.push_back(n);
  return out;
}

ClipPtr SymbolLibrary::create(const std::string& name) {
  auto def = symbol(name);
  if (!def) {
    logError("missing art: symbol " + name);
    // An empty clip instead of null, so callers such as instantiate can use the result without a
    // check.
    return make<Clip>();
  }
  // Only the outermost call starts a new count; nested ones add to the same budget.
  if (depth_ == 0) startMaking(name);
  // A symbol that holds itself, at any depth, would never end.
  if (depth_ >= MAX_NESTING) {
    logError("art library: symbol " + name + " nests too deep");
    return make<Clip>();
  }
  // Raised around the constructor, which gets this library and may ask it for children; those
  // requests then see the greater depth.
  ++depth_;
  ClipPtr c = make<Clip>(def, this);
  --depth_;
  return c;
}

void SymbolLibrary::startMaking(const std::string& what) {
  making_ = what;
  made_ = 0;
  overBudgetLogged_ = false;
}

BitmapDataPtr SymbolLibrary::image(const std::string& name) {
  auto it = images_.find(name);
  // A remembered failure comes back here as null, so callers must expect a null picture.
  if (it != images_.end()) return it->second;
  auto path = imagePaths_.find(name);
  BitmapDataPtr data;
  if (path == imagePaths_.end()) {
    logError("missing art: image " + name);
  } else if (!Runtime::exists() || !Runtime::current().imageDecoder()) {
    logError("art library: no image decoder for " + name);
  } else {
    std::vector<std::uint8_t> bytes;
    std::string error;
    std::filesystem::path file = assetsDir_ / path->second;
    std::string why;
    if (!readFileBytes(file.string(), bytes, &why))
      logError("missing art: image " + name + " (unreadable: " + why + ")");
    else if (!(data = Runtime::current().imageDecoder()->decode(bytes, error)))
      logError("missing art: image " + name + " (" + error + ")");
    else
      data = asArt(std::move(data));
  }
  // A failure is remembered too, so it is reported once.
  images_[name] = data;
  return data;
}

std::optional<std::filesystem::path> SymbolLibrary::soundPath(const std::string& name) const {
  auto it = sounds_.find(name);
  if (it == sounds_.end()) return std::nullopt;
  // The path is returned as written in the table, not joined with assetsDir_ as image paths are.
  return it->second;
}

std::vector<std::string> SymbolLibrary::soundNames() const {
  std::vector<std::string> out;
  for (const auto& [n, p] : sounds_) out.push_back(n);
  return out;
}

DisplayObjectPtr SymbolLibrary::instantiate(const PlacementDef& p) {
  if (depth_ == 0) startMaking(p.kind == PlacementDef::Kind::Symbol ? p.symbol : p.name);
  // Depth alone does not bound the work: a symbol with 10 children, each with 10 of its own, makes
  // 110 objects in two levels. This counter limits the total.
  if (++made_ > MAX_OBJECTS_MADE) {
    if (!overBudgetLogged_)
      logError("art library: symbol " + making_ + " makes more than " + std::to_string(MAX_OBJECTS_MADE) +
               " objects; the rest are left out");
    overBudgetLogged_ = true;
    // Null means that the child is left out, so callers have to check for it.
    return nullptr;
  }
  DisplayObjectPtr obj;
  switch (p.kind) {
    case PlacementDef::Kind::Symbol: {
      ClipPtr c = create(p.symbol);
      c->mouseChildren = p.mouseChildren;
      obj = c;
      break;
    }
    case PlacementDef::Kind::Bitmap: {
      BitmapDataPtr data = image(p.image);
      if (data && p.sourceRect) {
        // Cut pieces are shared like whole images: many clips show the same frame.
        const Rect& r = *p.sourceRect;
        // The key joins the image name and the rectangle, so the same cut from two placements
        // finds the same piece.
        std::string key = p.image + "#" + std::to_string(r.x) + "," + std::to_string(r.y) + "," +
                          std::to_string(r.width) + "," + std::to_string(r.height);
        auto it = images_.find(key);
        // A disposed piece has no pixels left to show, so it is cut again and replaces the old
        // entry.
        if (it != images_.end() && it->second && !it->second->disposed()) {
          data = it->second;
        } else {
          // The size is rounded to whole units, 31.5 to 32, and the piece takes the sheet's
          // density so that it draws at the same scale.
          auto piece = BitmapData::create(int(roundHalfUp(r.width)), int(roundHalfUp(r.height)), data->transparent(), 0,
                                          data->density());
          piece->copyPixels(*data, r, {0, 0});
          images_[key] = piece;
          data = piece;
        }
      }
      obj = make<Bitmap>(data, PixelSnapping::Auto, p.smoothing);
      break;
    }
    case PlacementDef::Kind::Text: {
      auto t = make<TextField>();
      t->setFormat(p.format);
      t->boxWidth = p.boxWidth;
      t->boxHeight = p.boxHeight;
      t->wordWrap = p.wordWrap;
      if (p.html)
        t->setHtmlText(p.text);
      else
        t->setText(p.text);
      obj = t;
      break;
    }
    case PlacementDef::Kind::Shape: {
      auto s = make<Shape>();
      // The fills are copied, so changing one shape leaves the shared definition alone.
      for (const auto& [r, c] : p.fills) s->fills.push_back({r, c});
      s->mouseChildren = p.mouseChildren;
      obj = s;
      break;
    }
  }
  // Each of the four kinds has set obj by now, so it is not null here.
  obj->name = p.name;
  obj->mouseEnabled = p.mouseEnabled;
  return obj;
}

}  // namespace px
