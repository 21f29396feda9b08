// Just enough JSON for what the page reads: strings, numbers, booleans,
// arrays and objects, written as they come.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

namespace numcage::web::json {

// `text` as a JSON string, quotes included.
inline std::string Str(const std::string& text) {
  std::string out = "\"";
  for (const unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

inline std::string Bool(bool b) { return b ? "true" : "false"; }

// "key":value, for an object's member list.
inline std::string Member(const std::string& key, const std::string& value) { return Str(key) + ":" + value; }

// An object of `members`, each written by Member.
inline std::string Object(std::initializer_list<std::string> members) {
  std::string out = "{";
  for (const std::string& member : members) out.append(out.size() > 1 ? "," : "").append(member);
  return out.append("}");
}

// An array of `values`, each written already.
inline std::string Array(const std::vector<std::string>& values) {
  std::string out = "[";
  for (std::size_t i = 0; i < values.size(); ++i) out.append(i ? "," : "").append(values[i]);
  return out.append("]");
}

}  // namespace numcage::web::json
