// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// Integer texts as puzzle files write them: optional leading blanks and sign,
// then decimal digits, "$" or "0x" and hex digits, "&" and octal digits, or
// "%" and binary digits. Decimal must fit a signed 32-bit number; the other
// notations take up to 32 bits as the bit pattern ("$FFFFFFFF" is -1). The
// whole text must be the number, and more than 255 characters is never one.
std::optional<std::int32_t> ParseIntText(const QString& text);

// As above, but throws ConversionError: "<text>" is an invalid integer.
std::int32_t StrToInt(const QString& text);
