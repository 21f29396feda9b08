// page-frame LAYOUT STYLE: writes the browser page's fixed parts, which the
// page draws before its module has loaded, into two files: LAYOUT, the
// page's layout as JSON (web::PageLayout()), to stand as a literal in the
// page's script, and STYLE, its style sheet (web::StyleSheet()), to stand
// in its <style> element; both written into the page when it is built.
// Exits 1 when a file cannot be written or a part could end the element it
// stands in.
#include <cstdio>
#include <fstream>
#include <string>

#include "web/page_game.h"
#include "web/page_style.h"

namespace {

bool Write(const char* path, const std::string& text) {
  std::ofstream out(path);
  out << text << '\n';
  out.close();
  if (!out) std::fprintf(stderr, "page-frame: cannot write %s\n", path);
  return static_cast<bool>(out);
}

// `json` with every "</" written "<\/", the same JSON, so that no text in it
// ends the script that holds it.
std::string InScript(const std::string& json) {
  std::string out;
  for (std::size_t i = 0; i < json.size(); ++i) {
    out += json[i];
    if (json[i] == '<' && i + 1 < json.size() && json[i + 1] == '/') out += '\\';
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: page-frame LAYOUT STYLE\n", stderr);
    return 2;
  }
  const std::string style = numcage::web::StyleSheet();
  if (style.find("</") != std::string::npos) {
    std::fputs("page-frame: the style sheet holds \"</\", which would end its element\n", stderr);
    return 1;
  }
  return Write(argv[1], InScript(numcage::web::PageLayout())) && Write(argv[2], style) ? 0 : 1;
}
