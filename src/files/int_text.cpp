// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/int_text.h"

#include <QCoreApplication>

#include "base/errors.h"

namespace {

// Turns the text of an integer into a signed 32-bit value. ParseIntText goes from left to right
// through blanks, sign, base prefix and digits, and returns nothing as soon as a rule is broken;
// StrToInt turns that into an exception. DigitValue gives 99 for a character that is no digit,
// more than any base, so it fails the same test as a digit too large for the base.
int DigitValue(QChar ch) {
  if (ch >= u'0' && ch <= u'9') return ch.unicode() - u'0';
  if (ch >= u'a' && ch <= u'f') return ch.unicode() - u'a' + 10;
  if (ch >= u'A' && ch <= u'F') return ch.unicode() - u'A' + 10;
  return 99;
}

}  // namespace

std::optional<std::int32_t> ParseIntText(const QString& text) {
  if (text.size() > 255) return std::nullopt;
  qsizetype pos = 0;
  while (pos < text.size() && (text[pos] == u' ' || text[pos] == u'\t')) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
    negative = text[pos] == u'-';
    ++pos;
  }
  int base = 10;
  if (pos < text.size()) {
    if (text[pos] == u'$') {
      base = 16;
      ++pos;
    } else if (text[pos] == u'&') {
      base = 8;
      ++pos;
    } else if (text[pos] == u'%') {
      base = 2;
      ++pos;
    } else if (text[pos] == u'0' && pos + 1 < text.size() &&
               (text[pos + 1] == u'x' || text[pos + 1] == u'X')) {
      base = 16;
      pos += 2;
    }
  }
  // An empty text ends here, as does a sign or prefix with no digit after it.
  if (pos >= text.size()) return std::nullopt;

  // Decimal is bounded by the signed range; other bases by 32 bits of pattern.
  const std::uint64_t limit =
      base == 10 ? (negative ? 2147483648ull : 2147483647ull) : 0xFFFFFFFFull;
  std::uint64_t value = 0;
  for (; pos < text.size(); ++pos) {
    const int digit = DigitValue(text[pos]);
    if (digit >= base) return std::nullopt;
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    // Tested after each digit, so value never passes 32 bits before the next multiplication and
    // cannot overflow 64.
    if (value > limit) return std::nullopt;
  }
  auto bits = static_cast<std::uint32_t>(value);
  // Unsigned negation wraps: 2147483648 stays 0x80000000, the smallest signed number, and "-$1"
  // gives 0xFFFFFFFF, which is -1.
  if (negative) bits = 0u - bits;
  return static_cast<std::int32_t>(bits);
}

std::int32_t StrToInt(const QString& text) {
  const auto value = ParseIntText(text);
  if (!value)
    throw ConversionError(
        QCoreApplication::translate("Tessarino", "\"%1\" is an invalid integer").arg(text));
  return *value;
}
