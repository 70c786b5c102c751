// Hint parts.
#include "platform/object.h"

// Splits at the first "|" only, so "a|b|c" gives "a".
std::string GetShortHint(const std::string& hint) {
  const auto bar = hint.find('|');
  return bar == std::string::npos ? hint : hint.substr(0, bar);
}

// Takes everything after the first "|": "a|b|c" gives "b|c", and "a|" gives "".
std::string GetLongHint(const std::string& hint) {
  const auto bar = hint.find('|');
  return bar == std::string::npos ? hint : hint.substr(bar + 1);
}
