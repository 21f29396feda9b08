// page-notice FILE: writes what the browser page shows in place of the game
// where the browser cannot run it into FILE, as the JSON object
// {"text": ..., "style": ...}: the shared text and the page's text style,
// written into the page when it is built, since the game's module is what
// such a browser cannot load. Exits 1 when FILE cannot be written.
#include <cstdio>
#include <fstream>

#include "front/texts.h"
#include "web/json.h"
#include "web/page_style.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: page-notice FILE\n", stderr);
    return 2;
  }
  namespace json = numcage::web::json;
  std::ofstream out(argv[1]);
  out << json::Object({json::Member("text", json::Str(numcage::kBrowserTooOldText)),
                       json::Member("style", json::Str(numcage::web::TextStyle()))})
      << '\n';
  out.close();
  if (!out) {
    std::fprintf(stderr, "page-notice: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
