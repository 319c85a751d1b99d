/*
 * Packs small archives in memory, sometimes spoils one byte, and checks what reading and
 * extracting them leaves on disk. Spoilt edits the central directory alone, so the record there
 * disagrees with the data it describes. Each failed extraction is followed by a look at the output
 * folder, which must hold what it held before. The last case checks Gzip by itself, with a table
 * of streams, limits and expected lengths.
 */
#include <sys/stat.h>

#include "engine/base/Files.h"
#include "engine/base/Gzip.h"
#include "engine/base/Zip.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

class ArchiveTest : public Support::EngineTest {
protected:
    // Offsets in an entry's record of the central directory.
    static constexpr std::size_t crc = 16, size = 24, fileKind = 41;

    /// An archive of the one file "a.txt", with one byte of its record changed.
    static Zip::Reader Spoilt(std::size_t offset, int byte) {
        std::string bytes = Zip::Pack({{"a.txt", "new text"}});
        // The archive has one entry, so the first signature found is its record. A wider field
        // keeps its other bytes: size is little-endian, so writing 2 to its first byte turns 8
        // into 2.
        bytes[bytes.find("PK\x01\x02") + offset] = static_cast<char>(byte);
        return Zip::Reader::FromBytes(bytes);
    }
};

TEST_F(ArchiveTest, WhatIsPackedIsExtracted) {
    const std::string large(200'000, 'x');
    const std::vector<Zip::Item> items = {{"z/中.txt", large}, {"empty/", ""}, {"b\\none", ""}};
    const std::string bytes = Zip::Pack(items);
    // Bytes 10 to 13 of the first local header are the DOS time and date. Date 0x0021 is day 1
    // plus month 1 shifted by 5, in year 0, which is 1 January 1980. The length 4 is needed
    // because the literal contains zero bytes.
    EXPECT_EQ(bytes.substr(10, 4), std::string("\0\0\x21\0", 4)) << "The time of packing is in the archive.";

    const auto reader = Zip::Reader::FromFile(WriteFile("a.zip", bytes));
    // The old content is longer than the empty entry that replaces it, so a file that was not cut
    // to its new length would show.
    WriteFile("out/b/none", "old");
    std::vector<std::string> reported;
    reader.ExtractAll(Path("out"), [&](const Zip::Entry& entry) { reported.push_back(entry.name); });
    // The folder entry is created but not reported, and the backslash in a name has become a
    // slash.
    EXPECT_THAT(reported, ElementsAre("z/中.txt", "b/none"));
    EXPECT_EQ(Files::Read(Path("out/z/中.txt")), large);
    EXPECT_EQ(Files::Read(Path("out/b/none")), "");
    EXPECT_TRUE(Files::FolderExists(Path("out/empty")));
    EXPECT_RAISES(reader.Read(*reader.Find("z/中.txt"), 1000), "too large");
    EXPECT_THAT(Zip::Reader::FromBytes(Zip::Pack({})).Entries(), IsEmpty());
}

TEST_F(ArchiveTest, NoEntryEscapesItsFolder) {
    // The good entry comes first, so the empty listing below proves that names are checked before
    // anything is written. The listing starts at "out" because "../evil" from "out/in" would land
    // there.
    for (const char* name : {"../evil", "a\\..\\..\\evil", "/evil"})
        EXPECT_RAISES(Zip::Reader::FromBytes(Zip::Pack({{"good", "1"}, {name, "2"}})).ExtractAll(Path("out/in")),
                      "outside");
    EXPECT_RAISES(Spoilt(fileKind, S_IFLNK >> 8).ExtractAll(Path("out/in")), "link");
    EXPECT_THAT(Files::ListRecursively(Path("out")), IsEmpty());
}

TEST_F(ArchiveTest, DamageIsFoundAndLeavesTheOldFile) {
    WriteFile("out/a.txt", "old text");
    EXPECT_RAISES(Spoilt(crc, 0).ExtractAll(Path("out")), "CRC");
    // The entry unpacks to 8 bytes while its record now promises 2.
    EXPECT_RAISES(Spoilt(size, 2).ExtractAll(Path("out")), "a.txt");
    // A temporary file left behind by a failed extraction would show up here.
    EXPECT_THAT(Files::ListRecursively(Path("out")), ElementsAre("a.txt"));
    EXPECT_EQ(Files::Read(Path("out/a.txt")), "old text");

    EXPECT_RAISES(Zip::Reader::FromFile(Path("missing.zip")), "missing.zip");
    EXPECT_RAISES(Zip::Reader::FromFile(WriteFile("empty.zip", "")), "empty.zip");
    EXPECT_RAISES(Zip::Reader::FromBytes(""), "cannot open");
    EXPECT_RAISES(Zip::Reader::FromBytes("<html>this is not an archive</html>"), "cannot open");
}

TEST_F(ArchiveTest, GzipIsBoundedAndKeepsWhatCameBeforeAFailure) {
    const std::string text(100'000, 'a'), stream = Gzip::Deflate(text);
    // Two joined streams unpack as one text of 200,000 bytes. A limit one byte short yields 99,999
    // bytes and an error. Cutting the last 4 bytes removes the length in the trailer, so the whole
    // text arrives but still counts as failed.
    const struct {
        std::string stream;
        std::size_t limit, size;
        bool sound;
    } cases[] = {
        {stream, 100'000, 100'000, true}, {stream + stream, 500'000, 200'000, true},
        {stream, 99'999, 99'999, false},  {stream.substr(0, stream.size() - 4), 500'000, 100'000, false},
        {"plain text", 100, 0, false},
    };
    for (const auto& test : cases) {
        const Gzip::Inflated result = Gzip::Inflate(test.stream, test.limit);
        // Compared inside EXPECT_TRUE so that a failure prints the size and not up to 200,000
        // letters.
        EXPECT_TRUE(result.bytes == std::string(test.size, 'a')) << result.bytes.size();
        EXPECT_EQ(result.error.empty(), test.sound) << result.error;
    }
}
