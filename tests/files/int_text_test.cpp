// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/int_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "base/errors.h"
#include "support/qstring_print.h"

namespace {

// Checks that text turns into a signed 32-bit number, or is refused, in the same way by two
// functions: ParseIntText answers with an empty optional, StrToInt throws ConversionError. Each
// row of one table goes through both, so they cannot drift apart.
struct IntCase {
  QString text;
  std::optional<std::int32_t> value;  // nullopt: not a number
};

TEST(IntTextTest, NotationsAndLimits) {
  // Decimal text must fit the signed range, but $, 0x, & and % give a 32-bit pattern: $80000000 is
  // INT32_MIN and $FFFFFFFF is -1, while $100000000 needs a 33rd bit and is refused. &17 is octal,
  // 8 + 7 = 15. The last rows limit the whole text to 255 characters, leading blanks and zeros
  // included.
  const IntCase cases[] = {
      {"0", 0},
      {"7", 7},
      {"-7", -7},
      {"+7", 7},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"$0000FF", 255},
      {"$ff", 255},
      {"0x1F", 31},
      {"0X1f", 31},
      {"&17", 15},
      {"%101", 5},
      {"-$10", -16},
      {"$7FFFFFFF", 2147483647},
      {"$80000000", INT32_MIN},
      {"$FFFFFFFF", -1},
      {"0xFFFFFFFF", -1},
      {"&37777777777", -1},
      {"%11111111111111111111111111111111", -1},
      {"$100000000", std::nullopt},
      {"%111111111111111111111111111111111", std::nullopt},
      {"$000000000FF", 255},
      {"   42", 42},
      {"\t42", 42},
      {"  -42", -42},
      {"42 ", std::nullopt},
      {"- 42", std::nullopt},
      {"4 2", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"-", std::nullopt},
      {"+", std::nullopt},
      {"$", std::nullopt},
      {"0x", std::nullopt},
      {"&", std::nullopt},
      {"%", std::nullopt},
      {"$G", std::nullopt},
      {"&8", std::nullopt},
      {"%2", std::nullopt},
      {"12a", std::nullopt},
      {"1.0", std::nullopt},
      {"1e3", std::nullopt},
      {"red", std::nullopt},
      {"--1", std::nullopt},
      {"$-1", std::nullopt},
      {QString::fromUtf8("\xD9\xA3"), std::nullopt},  // an Arabic-Indic digit three
      {QString(254, u' ') + u'5', 5},
      {QString(255, u' ') + u'5', std::nullopt},
      {QString(255, u'0'), 0},
      {QString(256, u'0'), std::nullopt},
  };
  for (const IntCase& c : cases) {
    // Some rows are 256 characters long, so the trace shows just the start.
    SCOPED_TRACE(c.text.left(40).toStdString());
    EXPECT_EQ(ParseIntText(c.text), c.value);
    if (c.value) {
      EXPECT_EQ(StrToInt(c.text), *c.value);
    } else {
      try {
        StrToInt(c.text);
        ADD_FAILURE() << "no conversion error";
      } catch (const ConversionError& e) {
        // The message quotes the text untrimmed: "42 " keeps its blank inside the quotes.
        EXPECT_EQ(e.Message(), u'"' + c.text + QStringLiteral("\" is an invalid integer"));
      }
    }
  }
}

}  // namespace
