// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ini_reader.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "base/errors.h"
#include "support/fixture_puzzle.h"
#include "support/qstring_print.h"

namespace {

// Runs small INI texts through IniReader and compares what ReadString returns with the value each
// text should give. The main test loops over a table and builds a new reader from bytes for every
// row, so no row depends on another. Two shorter tests follow: one reads back a very long value
// whole, the other goes through the constructor that takes a path, once with a file on disk and
// once with a path where none exists.
struct IniCase {
  const char* label;
  // Raw bytes rather than a QString, so a row can hold a byte-order mark, UTF-8 sequences and bare
  // CR line ends exactly as a file would.
  QByteArray text;
  const char* section;
  const char* key;
  const char* expected;  // nullptr: the default comes back
};

// No row has this text as a value, so getting it back means the key was not found. That keeps a
// missing key apart from "name=", which must give an empty string.
const char* const kDefault = "<default>";

TEST(IniReaderTest, ReadsPuzzleFilesAsTheGameWrites) {
  const QString longDir(10000, u'd');
  // Quotes go one pair at a time and only when both ends match: ""a"" becomes "a", while a lone "
  // has no partner and stays. In the row of mixed line ends, CR ends the section line, CR LF ends
  // name=a, the next LF makes an empty line, and update=b is still found in [Puzzle].
  const IniCase cases[] = {
      {"plain pair", "[Puzzle]\npiece_rows=3\n", "Puzzle", "piece_rows", "3"},
      {"indented key still counts", "[Puzzle]\n    piece_rows=3\n", "Puzzle", "piece_rows", "3"},
      {"tab-indented section and key", "\t[Puzzle]\n\tpiece_rows=3\n", "Puzzle", "piece_rows", "3"},
      {"blanks around key and value", "[Puzzle]\n  name  =  Sea Shells  \n", "Puzzle", "name",
       "Sea Shells"},
      {"blanks inside the brackets", "[ Puzzle ]\nname=a\n", "Puzzle", "name", "a"},
      {"split at the first =", "[Puzzle]\nname=a=b==c\n", "Puzzle", "name", "a=b==c"},
      {"; comment line", "[Puzzle]\n;name=commented\nname=real\n", "Puzzle", "name", "real"},
      {"# comment line", "[Puzzle]\n  #name=commented\n", "Puzzle", "name", nullptr},
      {"no inline comments", "[Puzzle]\nname=Sea ; Shells # here\n", "Puzzle", "name",
       "Sea ; Shells # here"},
      {"line without =", "[Puzzle]\njust words\nname=a\n", "Puzzle", "name", "a"},
      {"long value", "[Puzzle]\ndir=" + longDir.toUtf8() + "\nname=after\n", "Puzzle", "name",
       "after"},
      {"UTF-8 byte-order mark", "\xEF\xBB\xBF[Puzzle]\nname=a\n", "Puzzle", "name", "a"},
      {"UTF-8 value", "[Puzzle]\nname=Fr\xC3\xBChling\n", "Puzzle", "name", "Fr\xC3\xBChling"},
      {"first duplicate wins", "[Puzzle]\nname=first\nname=second\n", "Puzzle", "name", "first"},
      {"first duplicate wins across a repeated section",
       "[Puzzle]\nname=first\n[Other]\n[Puzzle]\nname=second\n", "Puzzle", "name", "first"},
      {"repeated section adds keys", "[Puzzle]\nname=a\n[Other]\nx=1\n[Puzzle]\nupdate=u\n",
       "Puzzle", "update", "u"},
      {"section name any case", "[PUZZLE]\nname=a\n", "puzzle", "name", "a"},
      {"key name any case", "[Puzzle]\nPiece_Rows=3\n", "Puzzle", "PIECE_ROWS", "3"},
      {"value case kept", "[Puzzle]\nname=MiXeD\n", "Puzzle", "name", "MiXeD"},
      {"missing key", "[Puzzle]\nname=a\n", "Puzzle", "dir", nullptr},
      {"missing section", "[Other]\nname=a\n", "Puzzle", "name", nullptr},
      {"key of another section", "[Puzzle]\n[Other]\nname=a\n", "Puzzle", "name", nullptr},
      {"key before any section", "name=a\n[Puzzle]\n", "Puzzle", "name", nullptr},
      {"present and empty", "[Puzzle]\nname=\n", "Puzzle", "name", ""},
      {"present, only blanks", "[Puzzle]\nname=   \n", "Puzzle", "name", ""},
      {"double quotes stripped", "[Puzzle]\nname=\"Sea Shells\"\n", "Puzzle", "name", "Sea Shells"},
      {"single quotes stripped", "[Puzzle]\nname='Sea Shells'\n", "Puzzle", "name", "Sea Shells"},
      {"blanks kept inside quotes", "[Puzzle]\nname=\"  a  \"\n", "Puzzle", "name", "  a  "},
      {"empty quotes", "[Puzzle]\nname=\"\"\n", "Puzzle", "name", ""},
      {"unlike quotes kept", "[Puzzle]\nname=\"Sea'\n", "Puzzle", "name", "\"Sea'"},
      {"one quote kept", "[Puzzle]\nname=\"\n", "Puzzle", "name", "\""},
      {"only the outer pair goes", "[Puzzle]\nname=\"\"a\"\"\n", "Puzzle", "name", "\"a\""},
      {"CR LF line ends", "[Puzzle]\r\nname=a\r\nupdate=b\r\n", "Puzzle", "update", "b"},
      {"CR LF value has no CR", "[Puzzle]\r\nname=a\r\n", "Puzzle", "name", "a"},
      {"LF line ends", "[Puzzle]\nname=a\nupdate=b", "Puzzle", "update", "b"},
      {"CR line ends", "[Puzzle]\rname=a\rupdate=b\r", "Puzzle", "update", "b"},
      {"mixed line ends", "[Puzzle]\rname=a\r\n\nupdate=b\n\r", "Puzzle", "update", "b"},
      {"no line end at all", "[Puzzle]", "Puzzle", "name", nullptr},
      {"empty text", "", "Puzzle", "name", nullptr},
  };
  for (const IniCase& c : cases) {
    // All rows share one EXPECT_EQ, so the label is what tells which row failed.
    SCOPED_TRACE(c.label);
    const IniReader reader = IniReader::FromBytes(c.text);
    const QString got = reader.ReadString(QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                                          QString::fromLatin1(kDefault));
    // The null check has to come first: fromUtf8(nullptr) gives a null QString, which compares
    // equal to "", and a missing key could then not be told from an empty value.
    EXPECT_EQ(
        got, c.expected == nullptr ? QString::fromLatin1(kDefault) : QString::fromUtf8(c.expected));
  }
}

TEST(IniReaderTest, AValueOfTenThousandCharacters) {
  const QString longDir = QStringLiteral("P0") + QString(10000, u'x');
  // The value has 10002 characters. A CR kept from the line end would make it 10003 and fail the
  // comparison.
  const IniReader reader = IniReader::FromBytes("[Puzzle]\r\ndir=" + longDir.toUtf8() + "\r\n");
  EXPECT_EQ(reader.ReadString(QStringLiteral("Puzzle"), QStringLiteral("dir"), {}), longDir);
}

TEST(IniReaderTest, ReadsAFileAndFailsOnAFolder) {
  QTemporaryDir dir;
  // With no valid folder path() is empty, and the file below would be aimed at the root of the
  // file system.
  ASSERT_TRUE(dir.isValid());
  WriteTextFile(dir.path() + QStringLiteral("/puzzle.ini"), "[Puzzle]\r\nname=On disk\r\n");
  const IniReader reader(dir.path() + QStringLiteral("/puzzle.ini"));
  EXPECT_EQ(reader.ReadString(QStringLiteral("Puzzle"), QStringLiteral("name"), {}), "On disk");
  // Nothing was written under this name. The error comes from the constructor itself, so no reader
  // for a missing file ever exists.
  EXPECT_THROW(IniReader(dir.path() + QStringLiteral("/none.ini")), InOutError);
}

}  // namespace
