/*
 * Holds each codec to fixed results and to its refusals: the cipher, form and path escaping,
 * UTF-16, three compressions, strict JSON and the content list. The tests share no state and can
 * run in any order. Where a codec works both ways, the two directions are checked against each
 * other, and fixed bytes keep a mistake made alike in both from passing.
 */
#include <gtest/gtest.h>

#include "platform/codecs/cipher.h"
#include "platform/codecs/compression.h"
#include "platform/codecs/form.h"
#include "platform/codecs/strict_json.h"
#include "platform/codecs/text_codecs.h"
#include "platform/content/file_list.h"

#include <nlohmann/json.hpp>

namespace quintaro {
namespace {

using namespace std::string_literals;

// Made with: printf TEXT | openssl enc -des-cbc -provider legacy -provider default -K HEXKEY -iv HEXKEY | base64
TEST(Cipher, AgreesWithOpenSsl) {
    // The padding always adds between one and eight bytes, so the empty text fills one block and
    // the eight digits take two.
    const struct {
        const char *key, *plain, *enciphered;
    } cases[] = {
        {"7095wqxe", "dataId=Data_Quintaro&userId=42", "7HKkmvyETyGkVCtCgxws7jGGOxOd0TfUGyzndNLqA98="},
        {"7095wqxe", "", "BVI5Wd4VdtA="},
        {"7095wqxe", "12345678", "2plAjNs/hNapN85KA+D5mw=="},
        {"7095wqxe", "玩家", "3e/3yEpCnmo="},
        {"kalunerD", "hello, level", "bU7hfG9Z1ytEVmBt29gzqw=="},
    };
    for (const auto& [key, plain, enciphered] : cases) {
        EXPECT_EQ(SecurityUtil::Encrypt(plain, key), enciphered);
        EXPECT_EQ(SecurityUtil::Decrypt(enciphered, key), plain);
    }
}

TEST(Cipher, RefusesBadKeysAndDamagedData) {
    EXPECT_THROW(SecurityUtil::Encrypt("text", "short"), CodecError);
    // Long enough, but a weak key of DES, for which enciphering twice gives the plain text back.
    EXPECT_THROW(SecurityUtil::Encrypt("text", "\1\1\1\1\1\1\1\1"), CodecError);
    // The last text is sound but was enciphered with the other key above, so a wrong key has to be
    // refused like damage.
    for (const char* damaged : {"", "AAAA", "not base64!", "bU7hfG9Z1ytEVmBt29gzqw=="}) {
        EXPECT_THROW(SecurityUtil::Decrypt(damaged, "7095wqxe"), CodecError) << damaged;
    }
}

TEST(Forms, EscapeEverythingThatMeansSomething) {
    EXPECT_EQ(EncodeForm({{"a b", "x+/=&é"}, {"empty", ""}}), "a+b=x%2B%2F%3D%26%C3%A9&empty=");
    EXPECT_EQ(EncodeUrlPath("maps/a b?.txt"), "maps/a%20b%3F.txt");
}

TEST(Utf16, IsLittleEndianWithoutAMarkAndKeepsPairs) {
    // The emoji lies beyond 16 bits and takes a surrogate pair, D83D DE00, each half with its low
    // byte first. The `s` suffix keeps the zero bytes in the string.
    const Bytes encoded = "a\0\xE9\0\x3D\xD8\x00\xDE"s;
    EXPECT_EQ(ToUtf16("aé😀"), encoded);
    EXPECT_EQ(FromUtf16(encoded), "aé😀");
    EXPECT_THROW(FromUtf16("odd"), CodecError);
    // The limit counts bytes of UTF-8, not characters: 1 + 2 + 4 make 7, so 6 is too few.
    EXPECT_THROW(FromUtf16(encoded, 6), CodecError) << "longer than it may be";
    EXPECT_EQ(FromUtf16(encoded, 7), "aé😀");
}

TEST(Gzip, ReadsWhatTheGzipProgramWritesAndNothingLess) {
    const Bytes stream = ParseBase64("H4sIAAAAAAAAAysuT00tUShGkAD/6KBsEQAAAA==");
    EXPECT_EQ(CompressGZip::Decompress(stream), "sweet sweet sweet");
    EXPECT_THROW(CompressGZip::Decompress(stream.substr(0, stream.size() - 3)), CodecError);

    // The header's magic and the trailer's checksum and length are the same whoever compressed it.
    const Bytes ours = CompressGZip::Compress("sweet sweet sweet");
    EXPECT_EQ(ours.substr(0, 3), stream.substr(0, 3));
    EXPECT_EQ(ours.substr(ours.size() - 8), stream.substr(stream.size() - 8));
    EXPECT_EQ(CompressGZip::GZipDecompressString(CompressGZip::GZipCompressString("玩家")), "玩家");
    EXPECT_EQ(CompressGZip::GZipCompressString(""), "");
}

TEST(Gzip, RefusesABomb) {
    EXPECT_THROW(CompressGZip::Decompress(CompressGZip::Compress(Bytes(kMaxDecodedBytes + 1, 'x'))), CodecError);
}

TEST(RunLength, CodesRunsOfFourAndDoublesItsEscape) {
    // A run is written as the escape, the byte and its length less four. For 300 that is 0xFC (252
    // + 4 = 256) and then 0x28 (40 + 4 = 44).
    const std::pair<Bytes, Bytes> cases[] = {
        {"", ""},
        {"AAA", "AAA"},
        {"AAAAb", "\\A\0b"s},
        {Bytes(300, 'A'), "\\A\xFC\\A\x28"},
        {Bytes(4, '\\'), Bytes(8, '\\')},
    };
    for (const auto& [plain, coded] : cases) {
        EXPECT_EQ(CompressRLE::Compress(plain), coded);
        EXPECT_EQ(CompressRLE::Decompress(coded), plain);
    }
    EXPECT_EQ(CompressRLE::Decompress("\\A\xFF"), Bytes(259, 'A'));
    EXPECT_THROW(CompressRLE::Decompress("\\"), CodecError);
    EXPECT_THROW(CompressRLE::Decompress("\\A"), CodecError);
}

TEST(Lzf, GrowsItsBufferButNotForABadReference) {
    // The literals "ab", then 109 bytes copied from two back.
    Bytes expected;
    while (expected.size() < 111) expected += "ab"[expected.size() % 2];
    EXPECT_EQ(CompressLZF::Decompress("\1ab\xE0\x64\1"), expected);
    EXPECT_EQ(CompressLZF::Decompress(CompressLZF::Compress(expected)), expected);
    EXPECT_EQ(CompressLZF::Compress("x"), "x");
    // Asks for bytes from 65 back when only two have been written.
    EXPECT_THROW(CompressLZF::Decompress("\1ab\x20\x40"), CodecError);
}

TEST(OutsideJson, RefusesDeepNestingAndNumbersThatAreNoIntegers) {
    EXPECT_ANY_THROW(ParseOutsideJson(std::string(100000, '[') + std::string(100000, ']')));
    // The last number is 2^32 + 1, which would pass for 1 if it were cut to 32 bits.
    for (const char* text : {"1.5", "\"1\"", "true", "4294967297"}) {
        EXPECT_THROW(StrictInt(ParseOutsideJson(text)), CodecError) << text;
    }
}

TEST(ContentList, KeepsLinesOfThreeFields) {
    const std::vector<FileData> expected{{"1.txt", " a", 120}, {"maps/2.txt", "", 7}};
    EXPECT_EQ(InfoFileUtil::ParseFileCodes("# a,b,c\r\n1.txt, a, 120\r\n\r\ntwo,fields\n\rmaps/2.txt,,7\na,b,1,2"),
              expected);
    // A size that is no number fails the whole list, including the good line before it, whereas a
    // line with the wrong number of fields is merely skipped.
    EXPECT_FALSE(InfoFileUtil::ParseFileCodes("1.txt,a,12\n2.txt,b,1x"));
}

}  // namespace
}  // namespace quintaro
