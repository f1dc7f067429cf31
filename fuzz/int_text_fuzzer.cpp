// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary texts as integer values of puzzle.ini: ParseIntText and StrToInt
// agree with each other and with plain decimal and hexadecimal arithmetic.
#include <QRegularExpression>

#include "base/errors.h"
#include "files/int_text.h"
#include "fuzz_files.h"

namespace {

// The value a plain "[blanks][sign]digits" text must give, if it is one.
std::optional<std::optional<std::int32_t>> Expected(const QString& text) {
  static const QRegularExpression plain(QRegularExpression::anchoredPattern(
      QStringLiteral("[ \\t]*([+-]?)(\\$|0[xX])?([0-9A-Fa-f]+)")));
  const QRegularExpressionMatch match = plain.match(text);
  if (!match.hasMatch() || text.size() > 255) return std::nullopt;
  const bool negative = match.captured(1) == u'-';
  const bool hex = !match.captured(2).isEmpty();
  QString digits = match.captured(3);
  if (!hex && digits.contains(QRegularExpression(QStringLiteral("[A-Fa-f]")))) return std::nullopt;
  while (digits.size() > 1 && digits.front() == u'0') digits.remove(0, 1);
  if (digits.size() > (hex ? 8 : 10)) return std::optional<std::int32_t>{};
  const std::int64_t magnitude = digits.toLongLong(nullptr, hex ? 16 : 10);
  if (hex) {
    // Up to 32 bits of pattern, negated as a 32-bit number.
    auto bits = static_cast<std::uint32_t>(magnitude);
    if (negative) bits = 0u - bits;
    return std::optional<std::int32_t>{static_cast<std::int32_t>(bits)};
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return std::optional<std::int32_t>{};
  return std::optional<std::int32_t>{static_cast<std::int32_t>(value)};
}

void Check(const QString& text) {
  const std::optional<std::int32_t> parsed = ParseIntText(text);
  if (text.size() > 255) FUZZ_CHECK(!parsed, text);

  try {
    const std::int32_t value = StrToInt(text);
    FUZZ_CHECK(parsed && *parsed == value, text);
  } catch (const ConversionError& error) {
    FUZZ_CHECK(!parsed, text);
    FUZZ_CHECK(error.Message() == u'"' + text + QStringLiteral("\" is an invalid integer"),
               error.Message());
  }

  if (const auto expected = Expected(text)) FUZZ_CHECK(*expected == parsed, text);
  if (parsed) FUZZ_CHECK(ParseIntText(QString::number(*parsed)) == parsed, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes = AsBytes(data, size);
  Check(QString::fromUtf8(bytes));
  Check(QString::fromLatin1(bytes));
  return 0;
}
