// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A text that says a count. A translation says it with %n, in the plural form
// its language wants for that count; the English source says it with the
// numbered marker countMarker (%1, %2, ...), which is filled in here too, so
// the markers left for the caller are the same in every language.
QString CountedText(const char* context, const char* source, int countMarker, qint64 count);
