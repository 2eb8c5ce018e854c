/*
 * Pins down the exact bytes that wxSerialize stores and how it behaves on damaged input. Tests
 * either write items to a stream and compare the bytes as hex text, or put hand-made item bytes
 * behind a standard header and read them back. An archive handles its header when it is
 * constructed, holds one lasting error, and may keep written items back until it is flushed or
 * destroyed, so most writers live in an inner block that ends before the stream is examined.
 * Readers start from recognisable old values, which shows whether a failed read left its target
 * alone. Other tests cover streams that cannot tell their length, buffers with reserved room, time
 * zones, shared colour data and the combined reads that must match item-by-item reading.
 */
#include "core/wxSerialize.h"

#include "common/TestHelpers.h"

#include <gtest/gtest.h>

#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <limits>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using testutil::FromHex;
using testutil::Hex;
using testutil::StreamBytes;

namespace
{
// The bytes an archive writes after its eight header bytes.
std::vector<unsigned char> ItemBytes(const std::function<void(wxSerialize&)>& write)
{
    wxMemoryOutputStream out;
    {
        // The inner block destroys the archive before the stream is read. Items can still be
        // waiting inside a living archive, so collecting the bytes earlier could miss some or all
        // of them.
        wxSerialize ar(out, 1, wxEmptyString, false);
        write(ar);
        EXPECT_TRUE(ar.IsOk());
    }
    std::vector<unsigned char> bytes = StreamBytes(out);
    EXPECT_GE(bytes.size(), 8u);
    // With no header text the header block is a four-byte character count of zero and a four-byte
    // version, 4 + 0 + 4 = 8 bytes. Another header text would move the first item, so this offset
    // holds only for the constructor arguments used above.
    return std::vector<unsigned char>(bytes.begin() + 8, bytes.end());
}

// A stream made of the standard header block followed by the given item bytes.
std::vector<unsigned char> WithHeader(const std::string& itemsHex)
{
    // The first four bytes are the header's character count, here zero, and the last four are
    // version 1. Both are big-endian, as are the counts inside items.
    std::vector<unsigned char> bytes = FromHex("00 00 00 00 00 00 00 01");
    std::vector<unsigned char> items = FromHex(itemsHex);
    bytes.insert(bytes.end(), items.begin(), items.end());
    return bytes;
}
} // namespace

TEST(Archive, EmptyArchiveHoldsOnlyTheHeaderBlock)
{
    wxMemoryOutputStream out;
    {
        wxSerialize ar(out, 1, wxEmptyString, false);
        EXPECT_TRUE(ar.IsOk());
        EXPECT_TRUE(ar.IsStoring());
        // A fresh archive carries no user pointer until SetUserData is called.
        EXPECT_EQ(ar.GetUserData(), nullptr);
    }
    EXPECT_EQ(Hex(StreamBytes(out)), "00 00 00 00 00 00 00 01");
}

TEST(Archive, ItemByteLayouts)
{
    // Months are stored counting from zero, so March becomes 02. The whole date is then 07, 02, 07
    // DF for 2015, 0E 05 09 for the time and 00 FA for 250 milliseconds.
    wxDateTime date(7, wxDateTime::Mar, 2015, 14, 5, 9, 250);
    wxMemoryBuffer record;
    record.AppendData("\x01\x02\x03", 3);
    wxArrayString list;
    list.Add("A");
    list.Add("");

    // Each item starts with a type byte, and what follows depends on the type. Ints, sizes and
    // points also carry a width byte, so -1 is 69, 04 and four bytes of FF. Strings, lists and
    // records carry a four-byte count. A double takes ten bytes in extended precision: 1.0 has the
    // biased exponent 3F FF followed by a mantissa whose top bit is set.
    struct Case
    {
        const char* name;
        // Wrapping the write in a function lets one table cover different operators and helpers,
        // each choosing its own overload by the argument's type.
        std::function<void(wxSerialize&)> write;
        const char* hex;
    } cases[] = {
        {"int -1", [](wxSerialize& ar) { ar << -1; }, "69 04 FF FF FF FF"},
        {"true", [](wxSerialize& ar) { ar << true; }, "62 01"},
        {"false", [](wxSerialize& ar) { ar << false; }, "62 00"},
        {"e acute", [](wxSerialize& ar) { ar << wxString::FromUTF8("\xC3\xA9"); }, "73 00 00 00 01 00 E9"},
        {"empty string", [](wxSerialize& ar) { ar << wxString(); }, "73 00 00 00 00"},
        {"null wchar pointer", [](wxSerialize& ar) { ar << static_cast<const wchar_t*>(nullptr); }, "73 00 00 00 00"},
        {"u8", [](wxSerialize& ar) { ar << static_cast<unsigned char>(0xAB); }, "63 AB"},
        {"u16", [](wxSerialize& ar) { ar << static_cast<unsigned short>(0x1234); }, "77 12 34"},
        {"u32", [](wxSerialize& ar) { ar << 0x12345678u; }, "6C 12 34 56 78"},
        {"u64", [](wxSerialize& ar) { ar << 0x0102030405060708ull; }, "71 01 02 03 04 05 06 07 08"},
        {"double 1.0", [](wxSerialize& ar) { ar << 1.0; }, "64 3F FF 80 00 00 00 00 00 00 00"},
        {"double 0.0", [](wxSerialize& ar) { ar << 0.0; }, "64 00 00 00 00 00 00 00 00 00 00"},
        {"size", [](wxSerialize& ar) { ar << wxSize(3, -2); }, "49 04 00 00 00 03 FF FF FF FE"},
        {"point", [](wxSerialize& ar) { ar << wxPoint(1, 2); }, "49 04 00 00 00 01 00 00 00 02"},
        {"date", [&](wxSerialize& ar) { ar << date; }, "74 07 02 07 DF 0E 05 09 00 FA"},
        {"invalid date", [](wxSerialize& ar) { ar << wxDateTime(); }, "74 00 00 00 00 00 00 00 00 00"},
        {"string list", [&](wxSerialize& ar) { ar << list; }, "61 00 00 00 02 00 00 00 01 00 41 00 00 00 00"},
        {"record", [&](wxSerialize& ar) { ar.Write(record); }, "72 00 00 00 03 01 02 03"},
        {"empty record", [](wxSerialize& ar) { ar.Write(wxMemoryBuffer()); }, "72 00 00 00 00"},
        {"invalid colour",
         [](wxSerialize& ar) {
             // A colour without a value still writes its flag and three components, all zero. The
             // reader can therefore expect the same four items whatever the flag says.
             wxColour c;
             SerializeColor(ar, c);
         },
         "62 00 63 00 63 00 63 00"},
        {"colour",
         [](wxSerialize& ar) {
             // SerializeColor serves both storing and loading through the same argument, so the
             // colour has to be a named variable.
             wxColour c(1, 2, 3);
             SerializeColor(ar, c);
         },
         "62 01 63 01 63 02 63 03"},
        {"empty string array",
         [](wxSerialize& ar) {
             wxArrayString empty;
             SerializeStringArray(ar, empty);
         },
         "69 04 00 00 00 00"},
        {"string array",
         [](wxSerialize& ar) {
             // This helper stores an int item with the count and then full string items, each with
             // its own type byte. The list operator tested above uses one 61 item whose strings
             // carry only their counts, so the two layouts cannot be read in place of each other.
             wxArrayString two;
             two.Add("a");
             two.Add("bc");
             SerializeStringArray(ar, two);
         },
         "69 04 00 00 00 02 73 00 00 00 01 00 61 73 00 00 00 02 00 62 00 63"},
        {"emoji as surrogate pair", [](wxSerialize& ar) { ar << wxString::FromUTF8("\xF0\x9F\x98\x80"); },
         "73 00 00 00 02 D8 3D DE 00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hex(ItemBytes(c.write)), c.hex) << c.name;
}

TEST(Archive, EveryItemTypeRoundTrips)
{
    // The literal is split before the "e" because a hexadecimal escape takes in every hex digit
    // after it; joined, \x9F and the e would become one escape. The text mixes two-byte,
    // three-byte and four-byte UTF-8 characters, the last of which needs a surrogate pair in the
    // archive.
    const wxString text = wxString::FromUTF8("Gr\xC3\xBC\xC3\x9F" "e \xE4\xB8\xAD \xF0\x9F\x98\x80 end");
    wxArrayString list;
    list.Add("one");
    list.Add(text);
    list.Add("");
    wxMemoryBuffer record;
    // The length is given because the data has a zero byte in the middle: 6 + 1 + 4 = 11 bytes.
    // Treating it as a C string would stop after "binary".
    record.AppendData("binary\0data", 11);
    const wxDateTime date(29, wxDateTime::Feb, 2024, 23, 59, 58, 999);

    wxMemoryOutputStream out;
    {
        wxSerialize ar(out, 1, wxEmptyString, false);
        wxColour colour(10, 20, 30), none;
        wxArrayString strings = list;
        // The values sit at the edges of their types. 4000000000 is above the largest signed
        // 32-bit int and would turn negative if it passed through one, while the 64-bit value has
        // every bit set.
        ar << true << static_cast<unsigned char>(200) << static_cast<unsigned short>(65535) << 4000000000u
           << 0xFFFFFFFFFFFFFFFFull << std::numeric_limits<int>::min() << text << list << -2.5 << 1e300 << date
           << wxSize(640, 480) << wxPoint(-7, 9);
        ar.Write(record);
        SerializeColor(ar, colour);
        SerializeColor(ar, none);
        SerializeStringArray(ar, strings);
        ASSERT_TRUE(ar.IsOk());
    }

    std::vector<unsigned char> bytes = StreamBytes(out);
    // The memory stream reads straight from the vector's storage without copying it, so the vector
    // must stay alive and unchanged while the archive is in use.
    wxMemoryInputStream in(bytes.data(), bytes.size());
    // Version 0 asks for no particular version, so the stream written as version 1 is accepted.
    wxSerialize ar(in, 0, wxEmptyString, false);
    bool b = false;
    unsigned char u8 = 0;
    unsigned short u16 = 0;
    unsigned int u32 = 0;
    unsigned long long u64 = 0;
    int i = 0;
    wxString s;
    wxArrayString a;
    double d1 = 0, d2 = 0;
    wxDateTime t;
    wxSize size;
    wxPoint point;
    wxMemoryBuffer r;
    // The second colour starts with a value so that loading "no colour" has something to clear.
    // With an empty start the later IsOk check would pass even if nothing had been loaded.
    wxColour colour, none(1, 1, 1);
    wxArrayString strings;
    // An old entry shows whether loading replaces the array or appends to it. Appending would
    // leave four strings instead of three.
    strings.Add("stale");
    // Reads must follow the order of the writes exactly. Items carry a type but no name, so a
    // changed order either meets the wrong type and stops the archive or fills the wrong variable.
    ar >> b >> u8 >> u16 >> u32 >> u64 >> i >> s >> a >> d1 >> d2 >> t >> size >> point;
    EXPECT_TRUE(ar.Read(r));
    SerializeColor(ar, colour);
    SerializeColor(ar, none);
    SerializeStringArray(ar, strings);
    ASSERT_TRUE(ar.IsOk()) << ar.GetErrorMessage();

    EXPECT_TRUE(b);
    EXPECT_EQ(u8, 200);
    EXPECT_EQ(u16, 65535);
    EXPECT_EQ(u32, 4000000000u);
    EXPECT_EQ(u64, 0xFFFFFFFFFFFFFFFFull);
    EXPECT_EQ(i, std::numeric_limits<int>::min());
    EXPECT_EQ(s, text);
    EXPECT_EQ(a, list);
    // Exact comparison is right here: the stored form has a 64-bit mantissa, wider than the 53
    // bits of a double, so both values survive without rounding.
    EXPECT_EQ(d1, -2.5);
    EXPECT_EQ(d2, 1e300);
    EXPECT_TRUE(t.IsValid());
    EXPECT_EQ(t, date);
    EXPECT_EQ(size, wxSize(640, 480));
    EXPECT_EQ(point, wxPoint(-7, 9));
    // The length must be asserted before the comparison, since memcmp would run past the end of a
    // shorter buffer.
    ASSERT_EQ(r.GetDataLen(), 11u);
    EXPECT_EQ(memcmp(r.GetData(), "binary\0data", 11), 0);
    EXPECT_EQ(colour, wxColour(10, 20, 30));
    // Alpha is not among the stored items, which are the flag, red, green and blue. A loaded
    // colour that has a value therefore comes back opaque.
    EXPECT_EQ(colour.Alpha(), wxALPHA_OPAQUE);
    EXPECT_FALSE(none.IsOk());
    EXPECT_EQ(strings, list);
}

TEST(Archive, LoadedIntsAcceptEverySize)
{
    // The width byte decides how many payload bytes follow. Narrow values are widened with zeros,
    // so one byte FF gives 255 and not -1. An eight-byte value keeps its low 32 bits: 00000001
    // 00000002 loads as 2.
    struct Case
    {
        const char* items;
        int expected;
    } cases[] = {
        {"69 01 FF", 255},
        {"69 02 FF FF", 65535},
        {"69 04 FF FF FF FF", -1},
        {"69 08 00 00 00 01 00 00 00 02", 2},
    };
    for (const Case& c : cases)
    {
        std::vector<unsigned char> bytes = WithHeader(c.items);
        wxMemoryInputStream in(bytes.data(), bytes.size());
        wxSerialize ar(in);
        // The starting value matches none of the expected results, so a read that reports success
        // without storing anything is noticed.
        int value = 12345;
        EXPECT_TRUE(ar.ReadInt(value)) << c.items;
        EXPECT_EQ(value, c.expected) << c.items;
        EXPECT_TRUE(ar.IsOk()) << c.items;
    }

    // Sizes and points take the width byte too. Here each coordinate has two bytes, 00 01 and 00
    // 02, where the writer would have used four.
    std::vector<unsigned char> bytes = WithHeader("49 02 00 01 00 02");
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    wxPoint p;
    ar >> p;
    EXPECT_EQ(p, wxPoint(1, 2));
}

TEST(Archive, TextsOfEveryLengthStoreOneBigEndianUnitPerCharacter)
{
    // Characters at the edges of the 16-bit range, and one outside the Basic
    // Multilingual Plane placed anywhere in the text, at every length up to
    // a few dozen: each text is written in blocks of characters whatever
    // its length.
    const wchar_t pattern[] = {L'a', 0x7F, 0xFF, 0x100, 0x7FFF, 0x8000, 0xD7FF, 0xFFFF, 0x4E2D, L'z', 0xE000};
    const size_t patternLength = sizeof(pattern) / sizeof(pattern[0]);
    for (size_t length = 1; length <= 40; ++length)
    {
        // The position -1 stands for a text without a supplementary character. The length is cast
        // because comparing -1 with an unsigned value would turn it into a huge number and end the
        // loop at once.
        for (int supplementaryAt = -1; supplementaryAt < static_cast<int>(length); ++supplementaryAt)
        {
            std::wstring text;
            // The type byte and a four-byte count that is still zero. Only the lowest count byte
            // is filled in later, which is enough because the longest text has 40 characters, one
            // of them doubled, so 41 units.
            std::vector<unsigned char> expected = {0x73, 0, 0, 0, 0};
            size_t units = 0;
            for (size_t i = 0; i < length; ++i)
            {
                if (static_cast<int>(i) == supplementaryAt)
                {
                    // U+1F600 becomes two units: subtracting 0x10000 leaves 0xF600, whose upper
                    // ten bits 0x3D give D83D and lower ten bits 0x200 give DE00. It is one
                    // character in the text but counts as two in the stored length.
                    text.push_back(static_cast<wchar_t>(0x1F600));
                    expected.insert(expected.end(), {0xD8, 0x3D, 0xDE, 0x00});
                    units += 2;
                    continue;
                }
                // The step of 7 shares no factor with the 11 pattern entries, so neighbours differ
                // and every entry is reached in turn, while the length shifts the start. For
                // length 2 the indexes are 2 and (7 + 2) % 11 = 9, which picks 0xFF and then z.
                const wchar_t c = pattern[(i * 7 + length) % patternLength];
                text.push_back(c);
                expected.push_back(static_cast<unsigned char>(c >> 8));
                expected.push_back(static_cast<unsigned char>(c & 0xFF));
                ++units;
            }
            expected[4] = static_cast<unsigned char>(units);
            const std::vector<unsigned char> stored =
                ItemBytes([&](wxSerialize& ar) { ar << wxString(text.data(), text.size()); });
            EXPECT_EQ(Hex(stored), Hex(expected)) << length << " " << supplementaryAt;
        }
    }
}

TEST(Archive, BoolPayloadOtherThanOneIsTrue)
{
    // The writer only produces 00 and 01 for a flag, but a stored 02 must load as true without
    // being treated as damage.
    std::vector<unsigned char> bytes = WithHeader("62 02");
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    bool value = false;
    ar >> value;
    EXPECT_TRUE(value);
    EXPECT_TRUE(ar.IsOk());
}

TEST(Archive, FirstErrorWinsAndStopsEverything)
{
    // A wrong type or width gives code -2, while running out of bytes gives -1. In the first and
    // third cases a complete int follows the unexpected item; the reader must not skip ahead and
    // pick it up. A type byte that cannot be shown as a character appears in the message as hex.
    struct Case
    {
        const char* name;
        const char* items;
        const char* message;
        int code;
    } cases[] = {
        {"string where an int stands", "73 00 00 00 00 69 04 00 00 00 05",
         "Expected chunk item of type 'i' but got type 'string'", -2},
        {"unknown int size", "69 03 00 00 00", "Cannot read back 'int' value because it's of unknown size (need 1, 2, 4 or 8)",
         -2},
        {"boundary marker", "3C 69 04 00 00 00 05", "Expected chunk item of type 'i' but got type '<'", -2},
        {"unnamed type byte", "01", "Expected chunk item of type 'i' but got type '0x01'", -2},
        {"only the header", "", "End of stream error while reading!", -1},
        {"int cut short", "69 04 00 00", "End of stream error while reading!", -1},
    };
    for (const Case& c : cases)
    {
        // The capture is created before the archive so that it is in place for any error the
        // archive logs during its life.
        testutil::CLogCapture log;
        std::vector<unsigned char> bytes = WithHeader(c.items);
        wxMemoryInputStream in(bytes.data(), bytes.size());
        wxSerialize ar(in);
        // The constructor has read the header by now. Checking here makes sure that the error seen
        // later comes from the item and not from the header.
        ASSERT_TRUE(ar.IsOk()) << c.name;
        int value = 77;
        EXPECT_FALSE(ar.ReadInt(value)) << c.name;
        EXPECT_EQ(value, 77) << c.name;
        // Every later read fails without touching its target or the first error.
        int again = 88;
        wxString text = "keep";
        EXPECT_FALSE(ar.ReadInt(again)) << c.name;
        ar >> text;
        EXPECT_EQ(again, 88) << c.name;
        EXPECT_EQ(text, "keep") << c.name;
        EXPECT_FALSE(ar.IsOk()) << c.name;
        EXPECT_EQ(ar.GetErrorMessage(), c.message) << c.name;
        EXPECT_EQ(ar.GetErrorCode(), c.code) << c.name;
        // Three reads have failed by this point but only the first may be logged. The size is
        // asserted because the next check uses the first entry.
        ASSERT_EQ(log.Errors().size(), 1u) << c.name;
        EXPECT_TRUE(log.Errors()[0].Contains(c.message)) << c.name;
    }
}

TEST(Archive, ItemsWaitingAfterAnErrorAreNeverTaken)
{
    // Each kind read straight from the buffer, after an error met at an item
    // before it: the whole item lies there, and must still not be read. The
    // colour's value was read just before, so it would be shared at once.
    struct Case
    {
        const char* name;
        const char* items;
        // Returns true when the read was refused and the target still holds its old value. Both
        // parts matter, since a read could report failure after it had already changed the target.
        std::function<bool(wxSerialize&)> readKeeps;
    } cases[] = {
        {"int", "69 04 00 00 00 05",
         [](wxSerialize& ar) {
             int value = 88;
             return !ar.ReadInt(value) && value == 88;
         }},
        {"empty text", "73 00 00 00 00",
         [](wxSerialize& ar) {
             wxString text = "keep";
             return !ar.ReadString(text) && text == "keep";
         }},
        {"text", "73 00 00 00 02 00 61 00 62",
         [](wxSerialize& ar) {
             wxString text = "keep";
             return !ar.ReadString(text) && text == "keep";
         }},
        {"bool", "62 01",
         [](wxSerialize& ar) {
             bool value = false;
             return !ar.ReadBool(value) && !value;
         }},
        {"8-bit number", "63 07",
         [](wxSerialize& ar) {
             wxUint8 value = 3;
             return !ar.ReadUint8(value) && value == 3;
         }},
        {"colour", "62 01 63 10 63 20 63 30",
         [](wxSerialize& ar) {
             // This helper is judged by the value alone: the target must keep 1, 2, 3 although a
             // complete colour lies next in the buffer.
             wxColour colour(1, 2, 3);
             SerializeColor(ar, colour);
             return colour == wxColour(1, 2, 3);
         }},
    };
    for (const Case& c : cases)
    {
        testutil::CLogCapture log;
        // A colour of the value that follows, then a type byte no item has
        // where an int stands: the error is met with the next item whole.
        std::vector<unsigned char> bytes = WithHeader(std::string("62 01 63 10 63 20 63 30 01 ") + c.items);
        wxMemoryInputStream in(bytes.data(), bytes.size());
        wxSerialize ar(in);
        wxColour first;
        SerializeColor(ar, first);
        // This confirms the starting condition: the colour before the bad byte really was loaded,
        // so the same value that comes after the error would be the easy one to reuse.
        ASSERT_EQ(first, wxColour(0x10, 0x20, 0x30)) << c.name;
        int value = 0;
        EXPECT_FALSE(ar.ReadInt(value)) << c.name;
        EXPECT_TRUE(c.readKeeps(ar)) << c.name;
        EXPECT_EQ(ar.GetErrorMessage(), "Expected chunk item of type 'i' but got type '0x01'") << c.name;
    }
}

TEST(Archive, WrongModeIsAnError)
{
    wxMemoryOutputStream out;
    // Using an archive in the wrong direction is recorded like any other error. After the refused
    // read the writer is no longer usable for writing either, as IsOk shows.
    wxSerialize writer(out);
    int value = 3;
    testutil::CLogCapture log;
    EXPECT_FALSE(writer.ReadInt(value));
    EXPECT_EQ(writer.GetErrorMessage(), "Cannot read while in write mode!");
    EXPECT_FALSE(writer.IsOk());

    std::vector<unsigned char> bytes = WithHeader("69 04 00 00 00 01");
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize reader(in);
    EXPECT_FALSE(reader.WriteInt(1));
    EXPECT_EQ(reader.GetErrorMessage(), "Cannot write while in read mode!");
}

TEST(Archive, HeaderChecks)
{
    testutil::CLogCapture log;
    {
        // Header "ab", version 3.
        std::vector<unsigned char> bytes = FromHex("00 00 00 02 00 61 00 62 00 00 00 03");
        wxMemoryInputStream in(bytes.data(), bytes.size());
        // Without further arguments the reader accepts whatever header text and version the stream
        // holds, and GetVersion then reports the stream's own version.
        wxSerialize any(in);
        EXPECT_TRUE(any.IsOk());
        EXPECT_EQ(any.GetVersion(), 3u);
        EXPECT_EQ(any.GetStatus().GetVersion(), 3u);

        // Each attempt needs a new stream, because constructing an archive consumes the header
        // from the one it is given.
        wxMemoryInputStream in2(bytes.data(), bytes.size());
        wxSerialize wrong(in2, 0, "xy");
        EXPECT_FALSE(wrong.IsOk());
        EXPECT_EQ(wrong.GetErrorMessage(), "Wrong header in start of stream, expected header 'xy and got 'ab'");

        wxMemoryInputStream in3(bytes.data(), bytes.size());
        // A reader that names version 2 refuses a stream of version 3, so a stream newer than the
        // reader expects is stopped before any item is read.
        wxSerialize tooNew(in3, 2);
        EXPECT_FALSE(tooNew.IsOk());
        EXPECT_EQ(tooNew.GetErrorMessage(), "Invalid version in stream, got v2 but expected v3 or higher");
    }
    {
        // Two bytes are fewer than the four of the header's character count, so reading fails
        // before the version is reached.
        std::vector<unsigned char> bytes = FromHex("00 00");
        wxMemoryInputStream in(bytes.data(), bytes.size());
        wxSerialize ar(in);
        EXPECT_FALSE(ar.IsOk());
        EXPECT_EQ(ar.GetErrorMessage(), "No valid header found in stream but expected header ''");
    }
    {
        // The character count is complete and zero, but only two of the four version bytes follow.
        // The message must name the version, not the header text.
        std::vector<unsigned char> bytes = FromHex("00 00 00 00 00 00");
        wxMemoryInputStream in(bytes.data(), bytes.size());
        wxSerialize ar(in);
        EXPECT_FALSE(ar.IsOk());
        EXPECT_EQ(ar.GetErrorMessage(), "No version information found in stream");
    }
    {
        // A header that claims far more characters than the stream holds.
        std::vector<unsigned char> bytes = FromHex("7F FF FF FF 00 41");
        wxMemoryInputStream in(bytes.data(), bytes.size());
        wxSerialize ar(in);
        EXPECT_FALSE(ar.IsOk());
    }
}

TEST(Archive, HugeCountsFailFastWithoutAllocating)
{
    // Each item claims far more than the two to six bytes behind its count. In the list the count
    // has its top bit set and would be -1 as a signed 32-bit number; CheckCount lets negative
    // counts pass, so it has to be treated as a large positive one.
    struct Case
    {
        const char* name;
        const char* items;
    } cases[] = {
        {"string", "73 7F FF FF FF 00 41"},
        {"string list", "61 FF FF FF FF 00 00 00 01 00 41"},
        {"data record", "72 FF FF FF F0 01 02"},
    };
    for (const Case& c : cases)
    {
        testutil::CLogCapture log;
        std::vector<unsigned char> bytes = WithHeader(c.items);
        wxMemoryInputStream in(bytes.data(), bytes.size());
        wxSerialize ar(in);
        wxString s;
        wxArrayString a;
        wxMemoryBuffer r;
        if (wxString(c.name) == "string")
            ar >> s;
        else if (wxString(c.name) == "string list")
            ar >> a;
        else
            ar.Read(r);
        EXPECT_FALSE(ar.IsOk()) << c.name;
        EXPECT_EQ(ar.GetErrorMessage(), "Record to read is 0 bytes or larger then expected (does not fit maxcount)")
            << c.name;
        // The record's target must stay empty; nothing may be made ready for a length that has
        // been refused.
        EXPECT_EQ(r.GetDataLen(), 0u) << c.name;
    }

    testutil::CLogCapture log;
    // A string array's count is an ordinary int item, so it loads without trouble as 2147483647.
    // Only one string follows, and the loop has to end when the archive fails instead of running
    // through the claimed count.
    std::vector<unsigned char> bytes = WithHeader("69 04 7F FF FF FF 73 00 00 00 00");
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    wxArrayString list;
    list.Add("old");
    SerializeStringArray(ar, list);
    EXPECT_FALSE(ar.IsOk());
    // The array ends up empty: neither the old entry nor the one string that was present remains
    // after the failure.
    EXPECT_TRUE(list.IsEmpty());
}

TEST(Archive, CountsAreCheckedAgainstTheBytesLeftAtEveryBoundary)
{
    // Counts around the most that the bytes left can hold, for several
    // record sizes: a count passes exactly when count * size fits, and one
    // that does not stops the archive.
    const size_t left = 1000;
    // With 1000 bytes left, size 7 allows 142 records because 142 * 7 = 994, while 143 * 7 = 1001
    // is too much. Size 1001 allows none at all, so even a count of one must be refused.
    const size_t sizes[] = {1, 2, 5, 7, 536, 1000, 1001};
    for (size_t size : sizes)
    {
        const long long most = static_cast<long long>(left / size);
        // The last values go past 31 and 32 bits, where a product worked out in a narrow type
        // would wrap round and could look small enough to fit.
        const long long counts[] = {0, -1, 1, most - 1, most, most + 1, 0x7FFFFFFFLL, 0x80000000LL, 1LL << 40};
        for (long long count : counts)
        {
            std::vector<unsigned char> bytes = WithHeader("");
            const size_t header = bytes.size();
            bytes.resize(header + left, 0x20);
            testutil::CLogCapture log;
            wxMemoryInputStream in(bytes.data(), bytes.size());
            // A new archive is needed for each count, since a refused count leaves its error
            // behind and would spoil the checks that follow.
            wxSerialize ar(in);
            ASSERT_TRUE(ar.IsOk());
            // Zero and negative counts pass and leave the archive usable; they ask for no bytes.
            const bool fits = count <= 0 || count <= most;
            EXPECT_EQ(ar.CheckCount(count, size), fits) << size << " " << count;
            EXPECT_EQ(ar.IsOk(), fits) << size << " " << count;
        }
    }
}

TEST(Archive, UnseekableStreamsStillStopAtTheirEnd)
{
    // A stream that cannot tell its length: counts cannot be checked up front,
    // so reading must grow only with the bytes that really arrive.
    class CPipeStream : public wxInputStream
    {
    public:
        explicit CPipeStream(std::vector<unsigned char> bytes) : m_bytes(std::move(bytes)) {}
        // Reporting an invalid length and refusing to seek takes away both ways of finding out how
        // many bytes are left, so the archive has to read without that knowledge.
        wxFileOffset GetLength() const override { return wxInvalidOffset; }
        bool IsSeekable() const override { return false; }

    protected:
        size_t OnSysRead(void* buffer, size_t size) override
        {
            size_t n = std::min(size, m_bytes.size() - m_pos);
            memcpy(buffer, m_bytes.data() + m_pos, n);
            m_pos += n;
            // The end is reported in the same call that hands over the last bytes. A caller that
            // looked only at the error state would throw away data it had just received.
            if (n < size)
                m_lasterror = wxSTREAM_EOF;
            return n;
        }
        wxFileOffset OnSysTell() const override { return wxInvalidOffset; }

    private:
        std::vector<unsigned char> m_bytes;
        size_t m_pos = 0;
    };

    testutil::CLogCapture log;
    // The text claims 2147483647 characters, but only two arrive. The failure must be the end of
    // the stream rather than a refused count, and the two characters must not reach the target.
    CPipeStream in(WithHeader("73 7F FF FF FF 00 41 00 42"));
    wxSerialize ar(in);
    wxString s = "keep";
    ar >> s;
    EXPECT_EQ(s, "keep");
    EXPECT_FALSE(ar.IsOk());
    EXPECT_EQ(ar.GetErrorMessage(), "End of stream error while reading!");

    // The same kind of stream with honest counts works, which shows that an unknown length alone
    // is not an error. The record ends exactly where the stream does.
    CPipeStream good(WithHeader("73 00 00 00 02 00 41 00 42 72 00 00 00 02 05 06"));
    wxSerialize ar2(good);
    wxMemoryBuffer r;
    ar2 >> s;
    ar2.Read(r);
    EXPECT_EQ(s, "AB");
    ASSERT_EQ(r.GetDataLen(), 2u);
    EXPECT_TRUE(ar2.IsOk());
}

TEST(Archive, DamagedDatesAreRejected)
{
    // Each field is in range or the date is refused, and the day must also exist in its month. 1E
    // 01 07 E8 is 30 February 2024 and fails, while 1D gives the 29th, which that leap year has.
    struct Case
    {
        const char* name;
        const char* items;
        bool ok;
    } cases[] = {
        {"day zero", "74 00 02 07 DF 0E 05 09 00 FA", false},
        {"month twelve", "74 07 0C 07 DF 0E 05 09 00 FA", false},
        {"hour 25", "74 07 02 07 DF 19 05 09 00 FA", false},
        {"30 February", "74 1E 01 07 E8 00 00 00 00 00", false},
        {"millisecond 1000", "74 07 02 07 DF 0E 05 09 03 E8", false},
        {"29 February 2024", "74 1D 01 07 E8 00 00 00 00 00", true},
    };
    for (const Case& c : cases)
    {
        testutil::CLogCapture log;
        std::vector<unsigned char> bytes = WithHeader(c.items);
        wxMemoryInputStream in(bytes.data(), bytes.size());
        wxSerialize ar(in);
        // The target starts as a valid date, so the IsValid check after a refused item shows that
        // the target was not replaced by an invalid one.
        wxDateTime t = wxDateTime::Now();
        ar >> t;
        EXPECT_EQ(ar.IsOk(), c.ok) << c.name;
        EXPECT_TRUE(t.IsValid()) << c.name;
    }

    // A date whose nine bytes are all zero is how "no date" is stored. It loads as an invalid date
    // without an error, whereas a zero day with other fields set counts as damage.
    std::vector<unsigned char> bytes = WithHeader("74 00 00 00 00 00 00 00 00 00");
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    wxDateTime t = wxDateTime::Now();
    ar >> t;
    EXPECT_TRUE(ar.IsOk());
    EXPECT_FALSE(t.IsValid());
}

TEST(Archive, EmptyRecordLeavesTheBufferAlone)
{
    std::vector<unsigned char> bytes = WithHeader("72 00 00 00 00");
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    wxMemoryBuffer buffer;
    // Reading a record of length zero succeeds but does not clear the buffer. Callers that need an
    // empty buffer in that case have to empty it themselves before the read.
    buffer.AppendData("xy", 2);
    EXPECT_TRUE(ar.Read(buffer));
    EXPECT_TRUE(ar.IsOk());
    EXPECT_EQ(buffer.GetDataLen(), 2u);
}

// A data record is read into room of exactly its length (a project holds
// one per text), and never into bytes that another buffer shares.
TEST(Archive, RecordsAreReadIntoRoomOfTheirOwn)
{
    // The lengths lie on both sides of 1024 bytes, the default block of wxMemoryBuffer, and far
    // beyond it, so both small and grown buffers are covered.
    for (size_t length : {size_t(1), size_t(1000), size_t(1025), size_t(70000)})
    {
        SCOPED_TRACE(length);
        std::vector<unsigned char> record(length);
        // Seven is odd, so the pattern repeats only after 256 bytes. A piece copied to a slightly
        // wrong place therefore does not match.
        for (size_t i = 0; i < length; ++i)
            record[i] = static_cast<unsigned char>(i * 7 + 1);
        wxMemoryOutputStream out;
        {
            wxSerialize ar(out);
            wxMemoryBuffer stored;
            stored.AppendData(record.data(), record.size());
            ar.Write(stored);
        }
        const std::vector<unsigned char> bytes = StreamBytes(out);

        wxMemoryInputStream in(bytes.data(), bytes.size());
        wxSerialize ar(in);
        wxMemoryBuffer buffer;
        buffer.AppendData("before", 6);
        const wxMemoryBuffer sharer = buffer; // shares the bytes
        EXPECT_TRUE(ar.Read(buffer));
        EXPECT_TRUE(ar.IsOk());
        ASSERT_EQ(buffer.GetDataLen(), length);
        // The reserved size must equal the data length. Growing the buffer by appending would
        // leave spare room behind the record.
        EXPECT_EQ(buffer.GetBufSize(), length);
        EXPECT_EQ(memcmp(buffer.GetData(), record.data(), length), 0);
        // Copies of a wxMemoryBuffer refer to the same data, so writing the record into the
        // existing bytes would change this copy as well. It must still hold its six original
        // bytes.
        ASSERT_EQ(sharer.GetDataLen(), 6u);
        EXPECT_EQ(memcmp(sharer.GetData(), "before", 6), 0);
    }
}

// Texts of every length up to a few dozen characters, with characters whose
// both bytes matter and with a surrogate pair, a lone high or a lone low
// half at every place, read back as they were written: from a memory stream
// whose bytes end right after the text, and from a stream that can neither
// tell its length nor give more than a few bytes at a time.
namespace
{
// A stream that hands out three bytes at a time and cannot tell its length:
// the archive reads its texts in pieces.
class CTrickleStream : public wxInputStream
{
public:
    // Only a reference is kept, so the vector has to outlive the stream.
    explicit CTrickleStream(const std::vector<unsigned char>& bytes) : m_bytes(bytes) {}
    wxFileOffset GetLength() const override { return wxInvalidOffset; }
    bool IsSeekable() const override { return false; }

protected:
    size_t OnSysRead(void* buffer, size_t size) override
    {
        // The smallest of the request, the bytes left and three. With eight bytes left, large
        // requests are answered with 3, 3, 2 and then 0.
        const size_t n = std::min({size, m_bytes.size() - m_pos, size_t(3)});
        memcpy(buffer, m_bytes.data() + m_pos, n);
        m_pos += n;
        // The end is reported only by a call that delivers nothing. A short answer on its own
        // means that more may come, so the archive must go on asking.
        if (n == 0)
            m_lasterror = wxSTREAM_EOF;
        return n;
    }
    wxFileOffset OnSysTell() const override { return wxInvalidOffset; }

private:
    const std::vector<unsigned char>& m_bytes;
    size_t m_pos = 0;
};

// Texts of every length from 0 to 40, each also with a surrogate pair or a
// lone half at every place, given to check in turn with a description.
void ForEachTestText(const std::function<void(const wxString&, const std::string&)>& check)
{
    // The pattern leaves out the surrogate range itself and has 0xD7FF and 0xE000 on its borders.
    // A half placed among these characters can never find a partner by accident.
    const wchar_t pattern[] = {L'a', 0x00E9, 0x0100, 0x7FFF, 0x8000, 0xD7FF, 0xE000, 0xFFFF, 0x4E2D, 0x00FF};
    const size_t patternLength = sizeof(pattern) / sizeof(pattern[0]);
    // The first is one character that is stored as a pair; the others are the high and the low
    // half, each without its partner.
    const wchar_t specials[] = {static_cast<wchar_t>(0x1F600), 0xD83D, 0xDE00};
    for (size_t length = 0; length <= 40; ++length)
    {
        // A text of length n gives one plain version and three for each of its n places, 2501
        // calls over all the lengths. For length zero only the plain, empty text is produced.
        for (int specialAt = -1; specialAt < static_cast<int>(length); ++specialAt)
        {
            for (wchar_t special : specials)
            {
                std::wstring chars;
                // The step of 3 goes through all ten pattern entries. Length 2 without a special
                // character takes the indexes 2 and 5, giving 0x0100 and 0xD7FF.
                for (size_t i = 0; i < length; ++i)
                    chars.push_back(static_cast<int>(i) == specialAt ? special
                                                                     : pattern[(i * 3 + length) % patternLength]);
                check(wxString(chars.data(), chars.size()),
                      std::to_string(length) + " characters, " + std::to_string(specialAt));
                if (specialAt == -1)
                    break; // the same text for every special
            }
        }
    }
}
} // namespace

TEST(Archive, TextsOfEveryLengthReadBackFromEveryStream)
{
    ForEachTestText([](const wxString& text, const std::string& where) {
        wxMemoryOutputStream out;
        {
            wxSerialize ar(out);
            ar << text;
        }
        const std::vector<unsigned char> bytes = StreamBytes(out);

        // A heap block of exactly the archive's bytes, so that a read
        // past the text is caught by the sanitizer build.
        std::unique_ptr<unsigned char[]> exact(new unsigned char[bytes.size()]);
        // The copy keeps the stored bytes apart from the vector, whose storage may have spare room
        // behind its last element where an overrun would go unnoticed.
        std::copy(bytes.begin(), bytes.end(), exact.get());
        wxMemoryInputStream memory(exact.get(), bytes.size());
        CTrickleStream trickle(bytes);
        wxInputStream* streams[] = {&memory, &trickle};
        for (wxInputStream* stream : streams)
        {
            wxSerialize ar(*stream);
            // The old content has to disappear even when the stored text is empty, so the string
            // starts out filled.
            wxString read = "previous";
            ar >> read;
            EXPECT_TRUE(ar.IsOk()) << where;
            EXPECT_EQ(read.length(), text.length()) << where;
            EXPECT_TRUE(read == text) << where;
        }
    });
}

TEST(Archive, TextsReadAfterAHeadFollowTheHeadAndASeparator)
{
    // The heads include an empty one and one with characters outside ASCII, the last of which
    // needs a surrogate pair in an archive although the head itself is never stored here.
    const wxString heads[] = {"", "/", "/home/user/site", wxString::FromUTF8("/h\xC3\xA9/\xF0\x9F\x98\x80")};
    const wxString previous[] = {"", "Q", wxString('p', 1000)};
    ForEachTestText([&](const wxString& text, const std::string& where) {
        wxMemoryOutputStream out;
        {
            wxSerialize ar(out);
            // The number behind the text shows that exactly the text item was consumed. One byte
            // too many or too few would make the next type byte wrong.
            ar << text << 7;
        }
        const std::vector<unsigned char> bytes = StreamBytes(out);
        std::unique_ptr<unsigned char[]> exact(new unsigned char[bytes.size()]);
        std::copy(bytes.begin(), bytes.end(), exact.get());
        for (const wxString& head : heads)
        {
            // An empty text gives an empty string, without the head or the separator. A text "A"
            // after the head "/" gives "/|A", and after an empty head it gives "|A".
            const wxString expected = text.empty() ? wxString() : head + "|" + text;
            for (const wxString& before : previous)
            {
                wxMemoryInputStream memory(exact.get(), bytes.size());
                // The slow stream brings the text in pieces of three bytes, so characters are
                // split between calls. The result must be the same as from memory, where the text
                // lies in one block.
                CTrickleStream trickle(bytes);
                wxInputStream* streams[] = {&memory, &trickle};
                for (wxInputStream* stream : streams)
                {
                    wxSerialize ar(*stream);
                    wxString read = before;
                    int after = 0;
                    EXPECT_TRUE(ar.ReadStringAfter(read, head, L'|')) << where;
                    ar >> after;
                    EXPECT_TRUE(ar.IsOk()) << where;
                    EXPECT_EQ(read.length(), expected.length()) << where;
                    EXPECT_TRUE(read == expected) << where << " after " << head;
                    EXPECT_EQ(after, 7) << where;
                }
            }
        }
    });

    // No string item: nothing changes.
    const std::vector<unsigned char> number = WithHeader("69 04 00 00 00 05");
    // The next item is an int, so the call must fail and leave the string untouched, without even
    // adding the head.
    wxMemoryInputStream in(number.data(), number.size());
    wxSerialize ar(in);
    wxString kept = "kept";
    EXPECT_FALSE(ar.ReadStringAfter(kept, "/a", L'/'));
    EXPECT_EQ(kept, "kept");
}

TEST(Archive, StringItemsMetBeforeAreTakenByTheirBytes)
{
    struct Case
    {
        wxString text;
        bool plain; // every character one unit that reads back as itself
    };
    const Case cases[] = {
        {"", true},
        {"CWebText", true},
        {"CWebImage", true},
        {wxString::FromUTF8("\xC3\xA9\xE4\xB8\xAD\xEF\xBF\xBF"), true},
        {wxString::FromUTF8("a\xF0\x9F\x98\x80"), false},
        {wxString(static_cast<wchar_t>(0xD800)) + "b", false},
    };
    for (const Case& c : cases)
    {
        unsigned char room[64];
        // The call returns the number of bytes it wrote, or zero when it cannot write the item.
        // Even the empty text gives five bytes, the type and a zero count, so an empty vector
        // clearly means refusal. The longest item needs 5 + 2 * 9 = 23 of the 64 bytes.
        std::vector<unsigned char> item(room, room + wxSerialize::PlainStringItem(c.text, room, sizeof room));
        // Texts with a surrogate pair or a lone half are refused, because their units do not each
        // read back as one ordinary character.
        if (!c.plain)
        {
            EXPECT_TRUE(item.empty()) << c.text;
            continue;
        }
        EXPECT_EQ(Hex(item), Hex(ItemBytes([&](wxSerialize& ar) { ar << c.text; }))) << c.text;
        // Bytes that would not fit are not written.
        EXPECT_EQ(wxSerialize::PlainStringItem(c.text, room, item.size() - 1), 0u) << c.text;

        // The item's own bytes are taken; a longer or shorter text of the
        // same start, another text, or an item that does not lie whole in
        // the bytes is not, and nothing is read then.
        const wxString others[] = {c.text + "x", c.text.empty() ? wxString("x") : c.text.Left(c.text.length() - 1),
                                   "other"};
        for (const wxString& other : others)
        {
            // The archive holds a different text first and the wanted one second, so the same
            // bytes can be tried at a place where they do not match and then at one where they do.
            wxMemoryOutputStream out;
            {
                wxSerialize ar(out);
                ar << other << c.text;
            }
            const std::vector<unsigned char> bytes = StreamBytes(out);
            wxMemoryInputStream in(bytes.data(), bytes.size());
            wxSerialize ar(in);
            EXPECT_FALSE(ar.TakeItemBytes(item.data(), item.size())) << c.text << " / " << other;
            // The refused attempt must not have moved the position or set an error, and reading
            // the other text normally proves both.
            wxString read;
            ar >> read;
            EXPECT_EQ(read, other);
            EXPECT_TRUE(ar.TakeItemBytes(item.data(), item.size())) << c.text;
            // The item has been taken, so a second attempt finds no match. That too is an ordinary
            // "no" and not an error, as the check below confirms.
            EXPECT_FALSE(ar.TakeItemBytes(item.data(), item.size())) << c.text;
            EXPECT_TRUE(ar.IsOk());
        }
        // The item loses its last byte, so the bytes present all agree but the item is not
        // complete. Comparing only what is there would accept it wrongly.
        std::vector<unsigned char> cut = WithHeader(Hex(item));
        cut.pop_back();
        wxMemoryInputStream in(cut.data(), cut.size());
        wxSerialize ar(in);
        if (!item.empty())
        {
            EXPECT_FALSE(ar.TakeItemBytes(item.data(), item.size())) << c.text;
        }
    }
}

TEST(Archive, LoneSurrogatesSurviveARoundTrip)
{
    // Old files may hold a high surrogate on its own; it is kept as stored.
    std::vector<unsigned char> bytes = WithHeader("73 00 00 00 02 D8 3D 00 41");
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    wxString s;
    ar >> s;
    ASSERT_TRUE(ar.IsOk());
    // D83D is followed by 0041, which is no low half, so the two units remain two characters and
    // are not joined.
    ASSERT_EQ(s.length(), 2u);
    EXPECT_EQ(static_cast<unsigned>(s[0].GetValue()), 0xD83Du);
    EXPECT_EQ(s[1], 'A');
    // Writing the text again gives the original bytes, so loading and saving a file does not
    // change such a text.
    EXPECT_EQ(Hex(ItemBytes([&](wxSerialize& w) { w << s; })), "73 00 00 00 02 D8 3D 00 41");
}

TEST(Archive, FileStreamEndingAtTheLastItemLoadsCleanly)
{
    testutil::CTempDir dir;
    const wxString path = dir.File("items.bin");
    {
        // The archive is declared after the file stream and is destroyed first, so its waiting
        // items reach the stream before the file closes. Both are gone before the file is opened
        // again.
        wxFileOutputStream out(path);
        wxSerialize ar(out);
        ar << 42 << wxString("last");
        ASSERT_TRUE(ar.IsOk());
    }
    wxFileInputStream in(path);
    wxSerialize ar(in);
    int value = 0;
    wxString text;
    ar >> value >> text;
    // The last item ends on the last byte of the file. Looking ahead for more data may reach the
    // end of the file, but that must not count as a read error.
    EXPECT_TRUE(ar.IsOk()) << ar.GetErrorMessage();
    EXPECT_EQ(value, 42);
    EXPECT_EQ(text, "last");
}

// Archives read one after another from one stream, in memory and on disk:
// each leaves the stream just after its last item, so the next archive and
// the bytes behind it are read from the right place.
TEST(Archive, ArchivesReadInTurnLeaveTheStreamAfterTheirItems)
{
    wxMemoryOutputStream out;
    {
        // Each archive writes its own header block, so the second one starts with eight bytes of
        // header straight after the last item of the first.
        wxSerialize first(out);
        first << 7 << wxString("one");
    }
    {
        wxSerialize second(out);
        second << wxString("two") << 8;
    }
    // These raw bytes are written after both archives are gone, so they come behind the second
    // archive and belong to neither.
    out.Write("tail", 4);
    const std::vector<unsigned char> bytes = StreamBytes(out);
    // A memory stream one byte into a larger buffer, and a file.
    std::vector<unsigned char> offset = {0xFF};
    offset.insert(offset.end(), bytes.begin(), bytes.end());
    testutil::CTempDir dir;
    const wxString path = dir.File("two.bin");
    {
        wxFileOutputStream file(path);
        file.Write(bytes.data(), bytes.size());
    }
    for (int kind = 0; kind < 2; ++kind)
    {
        std::unique_ptr<wxInputStream> in;
        if (kind == 0)
        {
            in = std::make_unique<wxMemoryInputStream>(offset.data(), offset.size());
            // Taking the extra first byte leaves the stream at position one. An archive that
            // measured from the start of the buffer would read its header from the wrong place.
            ASSERT_EQ(in->GetC(), 0xFF);
        }
        else
            in = std::make_unique<wxFileInputStream>(path);
        int a = 0, b = 0;
        wxString one, two;
        {
            // The first archive has to be destroyed before the second is built. It may have read
            // ahead, and the next archive relies on the stream standing just after the last item
            // taken.
            wxSerialize ar(*in);
            ar >> a >> one;
            EXPECT_TRUE(ar.IsOk()) << kind;
        }
        {
            wxSerialize ar(*in);
            ar >> two >> b;
            EXPECT_TRUE(ar.IsOk()) << kind;
        }
        EXPECT_EQ(a, 7);
        EXPECT_EQ(one, "one");
        EXPECT_EQ(two, "two");
        EXPECT_EQ(b, 8);
        // The fifth char stays zero and ends the string, which the comparison as C strings needs.
        char tail[5] = {};
        in->Read(tail, 4);
        EXPECT_EQ(in->LastRead(), 4u) << kind;
        EXPECT_STREQ(tail, "tail") << kind;
    }
}

TEST(Archive, UserPointerIsCarried)
{
    wxMemoryOutputStream out;
    wxSerialize ar(out);
    int owner = 0;
    ar.SetUserData(&owner);
    EXPECT_EQ(ar.GetUserData(), &owner);
}

TEST(Archive, HeaderNames)
{
    struct Case
    {
        // The type is an int, not a char, so 0x80 stays positive where char is signed. Some types
        // have a word as their name, other printable ones are shown as the character itself, and
        // the rest as hex.
        int type;
        const char* name;
    } cases[] = {{'b', "bool"},        {'c', "8bits uint"},  {'d', "double"}, {'l', "32bits uint"},
                 {'q', "64bits uint"}, {'r', "data record"}, {'s', "string"}, {'w', "16bits uint"},
                 {'i', "i"},           {'I', "I"},           {'a', "a"},      {'t', "t"},
                 {0x10, "0x10"},       {0x80, "0x80"}};
    for (const Case& c : cases)
        EXPECT_EQ(wxSerialize::GetHeaderName(c.type), c.name);
}

TEST(Archive, RecordsCanReportDamageTheyFind)
{
    std::vector<unsigned char> bytes = WithHeader("69 04 00 00 00 01 69 04 00 00 00 02");
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    int first = 0, second = 0;
    ar >> first;
    // Code that finds a nonsensical value in a loaded item can stop the archive itself. The
    // following int lies complete in the stream but must no longer be read, so second keeps its
    // zero.
    ar.ReportRecordTooLarge();
    ar >> second;
    EXPECT_FALSE(ar.IsOk());
    EXPECT_EQ(ar.GetErrorMessage(), "Record to read is 0 bytes or larger then expected (does not fit maxcount)");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);

    // The first error stays the one reported; a storing archive is not affected.
    wxMemoryInputStream cut(bytes.data(), 10);
    wxSerialize broken(cut);
    broken >> first >> second;
    const wxString message = broken.GetErrorMessage();
    broken.ReportRecordTooLarge();
    EXPECT_EQ(broken.GetErrorMessage(), message);
    wxMemoryOutputStream out;
    wxSerialize storing(out);
    storing.ReportRecordTooLarge();
    EXPECT_TRUE(storing.IsOk());
}

TEST(Archive, ColourKeepsItsValueAfterAnError)
{
    // Flag and red only: the load stops inside the colour.
    std::vector<unsigned char> bytes = WithHeader("62 01 63 0A");
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    wxColour colour(1, 2, 3);
    // The flag and red 0A load, then the bytes run out at green. The target must not end up with
    // the new red and the old green and blue, so nothing is stored until the colour is complete.
    SerializeColor(ar, colour);
    EXPECT_FALSE(ar.IsOk());
    EXPECT_EQ(colour, wxColour(1, 2, 3));
}

TEST(Archive, TextsReadReplaceWhatTheirStringHeld)
{
    const wxString texts[] = {
        "",
        "A",
        "ABCD",
        wxString('x', 300),
        wxString::FromUTF8("a\xF0\x9F\x98\x80z"), // a surrogate pair in the file
        wxString(static_cast<wchar_t>(0xD800)) + "b", // a lone surrogate
    };
    // The target starts empty, short or much longer than most of the texts. The long one would
    // show leftovers if only the first characters were overwritten.
    const wxString previous[] = {"", "Q", wxString('p', 1000)};
    wxMemoryOutputStream out;
    {
        wxSerialize ar(out);
        for (const wxString& text : texts)
            ar << text;
    }
    const std::vector<unsigned char> bytes = StreamBytes(out);
    for (const wxString& before : previous)
    {
        // The texts are read from one archive in a row, so a text that takes the wrong number of
        // bytes also breaks those after it.
        wxMemoryInputStream in(bytes.data(), bytes.size());
        wxSerialize ar(in);
        for (const wxString& text : texts)
        {
            wxString read = before;
            ar >> read;
            EXPECT_EQ(read, text) << "over " << before.length() << " characters";
            EXPECT_EQ(read.length(), text.length());
        }
        EXPECT_TRUE(ar.IsOk());
    }
}

TEST(Archive, ColoursOfTheSameValueNeverChangeTogether)
{
    // Colours read with the same value may share their data; changing one of
    // them afterwards must leave the others as they were read.
    const wxColour stored[] = {wxColour(200, 0, 0), wxColour(0, 0, 200), wxColour(200, 0, 0), wxNullColour,
                               wxColour(200, 0, 0), *wxWHITE, wxColour(9, 9, 9), wxColour(9, 9, 9)};
    wxMemoryOutputStream out;
    {
        wxSerialize ar(out);
        // The loop copies each colour, because the helper needs one it may change and the stored
        // array is constant.
        for (wxColour colour : stored)
            SerializeColor(ar, colour);
    }
    const std::vector<unsigned char> bytes = StreamBytes(out);
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    // The last two: a colour that has the value read already, then a fresh
    // one that may share it.
    wxColour loaded[] = {*wxWHITE, *wxBLACK, wxNullColour, *wxWHITE, wxColour(200, 0, 0), *wxWHITE,
                         wxColour(9, 9, 9), wxNullColour};
    for (wxColour& colour : loaded)
        SerializeColor(ar, colour);
    ASSERT_TRUE(ar.IsOk());
    for (size_t i = 0; i < WXSIZEOF(stored); ++i)
    {
        EXPECT_EQ(loaded[i].IsOk(), stored[i].IsOk()) << i;
        if (stored[i].IsOk())
        {
            EXPECT_EQ(loaded[i].GetRGBA(), stored[i].GetRGBA()) << i;
        }
    }
    // Colours 0, 2 and 4 were read as the same red, and 6 and 7 as the same grey. One of each
    // group is changed with Set and another by assignment, and the members left alone must keep
    // their values.
    loaded[0].Set(1, 2, 3);
    loaded[4] = *wxBLACK;
    loaded[6].Set(4, 5, 6);
    EXPECT_EQ(loaded[2], wxColour(200, 0, 0));
    EXPECT_EQ(loaded[0], wxColour(1, 2, 3));
    EXPECT_EQ(loaded[7], wxColour(9, 9, 9));
    // Several targets began as copies of the toolkit's white. Loading into them or changing them
    // must never write into the data that the global colour uses.
    EXPECT_EQ(*wxWHITE, wxColour(255, 255, 255));
}

TEST(Archive, EveryStoredColourReadsIntoEveryKindOfColour)
{
    // "No colour" and values, each read into a colour that has none, has
    // the toolkit's white or black, has the same value, or another; the
    // item after it is read as stored every time.
    const wxColour stored[] = {wxNullColour, *wxWHITE, *wxBLACK, wxColour(0x33, 0x66, 0x99)};
    const wxColour targets[] = {wxColour(), wxNullColour, *wxWHITE, *wxBLACK, wxColour(0x33, 0x66, 0x99),
                                wxColour(1, 2, 3)};
    for (size_t s = 0; s < WXSIZEOF(stored); ++s)
    {
        for (size_t t = 0; t < WXSIZEOF(targets); ++t)
        {
            wxMemoryOutputStream out;
            {
                wxSerialize ar(out);
                wxColour colour = stored[s];
                SerializeColor(ar, colour);
                ar << 7;
            }
            const std::vector<unsigned char> bytes = StreamBytes(out);
            wxMemoryInputStream in(bytes.data(), bytes.size());
            wxSerialize ar(in);
            wxColour colour = targets[t];
            // The int behind the colour shows that the same number of bytes is consumed in each of
            // the 4 * 6 combinations, also when the colour has no value or already matches the
            // target.
            int after = 0;
            SerializeColor(ar, colour);
            ar >> after;
            ASSERT_TRUE(ar.IsOk()) << s << " " << t;
            EXPECT_EQ(after, 7) << s << " " << t;
            EXPECT_EQ(colour.IsOk(), stored[s].IsOk()) << s << " " << t;
            // Components are compared only when a value was stored; for "no colour" the IsOk check
            // above is the whole condition.
            if (stored[s].IsOk())
            {
                EXPECT_EQ(colour.GetRGBA(), stored[s].GetRGBA()) << s << " " << t;
            }
        }
    }
}

namespace
{
// Items of every kind, with one text longer than any buffer of the archive,
// rounds times over.
void WriteMixedItems(wxSerialize& ar, int rounds)
{
    // Each character takes one unit, so this text alone fills 5 + 400000 bytes.
    const wxString longText(wxUniChar(0x4E2D), 200000);
    const wxDateTime date(7, wxDateTime::Mar, 2015, 14, 5, 9, 250);
    for (int i = 0; i < rounds; ++i)
    {
        ar << i << wxString::Format("text %d", i) << (i % 2 == 0) << 2.5 << wxSize(i, -i);
        // The cast keeps the low eight bits of the round, so red runs from 0 to 255 again and
        // again; round 300 gives 44. Neighbouring colours always differ.
        wxColour colour(static_cast<unsigned char>(i), 7, 9);
        SerializeColor(ar, colour);
        // The long text, the date and the surrogate pair are written once, halfway through. With
        // 40000 rounds that is round 20000, when many items have gone before and many are still to
        // come.
        if (i == rounds / 2)
            ar << longText << date << wxString::FromUTF8("\xF0\x9F\x98\x80");
    }
}
} // namespace

TEST(Archive, EveryStreamGetsTheSameBytes)
{
    const int rounds = 40000;
    wxMemoryOutputStream fresh;
    {
        wxSerialize ar(fresh);
        WriteMixedItems(ar, rounds);
    }
    const std::vector<unsigned char> expected = StreamBytes(fresh);
    // A round takes about 61 bytes, so 40000 rounds and the long text come to well over 2 MiB. The
    // limit keeps the test from shrinking to a size at which the archive never has to pass on or
    // enlarge its buffer.
    ASSERT_GT(expected.size(), 2u * 1024 * 1024);

    // A memory stream that already has room is written in place: with no
    // room, less than the header block, room that runs out among the items
    // or at the very last one, exactly enough, and more than enough.
    const size_t rooms[] = {0, 5, 1000, expected.size() - 1, expected.size(), expected.size() + 4096};
    for (size_t room : rooms)
    {
        wxMemoryOutputStream out;
        // The room has to be set before the archive is built, while the stream is still empty.
        out.GetOutputStreamBuffer()->SetBufferIO(room);
        {
            wxSerialize ar(out);
            WriteMixedItems(ar, rounds);
            // Flushing inside the block gives a result that can be checked; a destructor has no
            // way to report one.
            EXPECT_TRUE(ar.Flush()) << room;
        }
        EXPECT_EQ(out.TellO(), static_cast<wxFileOffset>(expected.size())) << room;
        // Room after the last item stays part of the stream, as after any
        // write into it, until it is cut off.
        EXPECT_EQ(out.GetLength(), static_cast<wxFileOffset>(std::max(room, expected.size()))) << room;
        // Cutting at the current position removes the unused room. Without this the last case
        // would compare 4096 bytes too many.
        out.GetOutputStreamBuffer()->Truncate();
        EXPECT_TRUE(StreamBytes(out) == expected) << room;
    }

    testutil::CTempDir dir;
    {
        // The same items go to a file, which has no memory to write into directly, and the result
        // must still be identical byte for byte.
        wxFileOutputStream file(dir.File("items.bin"));
        wxSerialize ar(file);
        WriteMixedItems(ar, rounds);
        EXPECT_TRUE(ar.Flush());
    }
    EXPECT_TRUE(testutil::FileBytes(dir.File("items.bin")) == expected);
}

TEST(Archive, AnErrorLeavesAMemoryStreamAsItWas)
{
    const size_t rooms[] = {0, 64, 100000};
    for (size_t room : rooms)
    {
        testutil::CLogCapture log;
        wxMemoryOutputStream out;
        out.GetOutputStreamBuffer()->SetBufferIO(room);
        {
            wxSerialize ar(out);
            ar << 1 << wxString("text");
            int value = 0;
            // Reading from a writer is used here as a simple way to put the archive into its error
            // state after two items have been accepted.
            EXPECT_FALSE(ar.ReadInt(value)) << room;
            EXPECT_FALSE(ar.WriteInt(2)) << room;
            EXPECT_FALSE(ar.Flush()) << room;
        }
        // Neither the header nor the two items written before the error arrive. The position stays
        // at zero and the length is still only the room reserved at the start, so no half-written
        // archive is left behind.
        EXPECT_EQ(out.TellO(), 0) << room;
        EXPECT_EQ(out.GetLength(), static_cast<wxFileOffset>(room)) << room;
    }
}

TEST(Archive, StreamWritesAfterAFlushKeepTheirPlace)
{
    const size_t rooms[] = {0, 4096};
    for (size_t room : rooms)
    {
        wxMemoryOutputStream out;
        out.GetOutputStreamBuffer()->SetBufferIO(room);
        {
            wxSerialize ar(out);
            ar << 1;
            ASSERT_TRUE(ar.Flush());
            // After a flush the stream is up to date and the caller may write to it directly. The
            // archive must then continue from the stream's new position; going on from its own old
            // one would overwrite these two bytes.
            out.Write("\xAA\xBB", 2);
            ar << 2;
        }
        out.GetOutputStreamBuffer()->Truncate();
        EXPECT_EQ(Hex(StreamBytes(out)), "00 00 00 00 00 00 00 01 69 04 00 00 00 01 AA BB 69 04 00 00 00 02") << room;
    }
}

// A stored date is its local fields; reading it gives the moment the toolkit
// gives those fields, in every time zone: across changes to and from summer
// time (a missing hour and a repeated one), half-hour offsets and changes of
// half an hour, one date after another as a project reads them, the same
// date again as well as others.
TEST(Archive, DatesReadAsTheToolkitTakesTheirLocalFields)
{
    struct SDate
    {
        // The month counts from zero as in the stored item, so 2 means March and 9 means October.
        int day, month, year, hour, minute, second, millisecond;
    };
    // Some of these local times are special in one zone. In Berlin 02:30 on 31 March 2024 does not
    // exist and 02:30 on 27 October happens twice. In St John's the same holds for 10 March and 3
    // November. On Lord Howe Island, where the change is half an hour, 02:15 on 6 October is
    // missing and 01:45 on 7 April is repeated. The date in 1969 lies before the epoch.
    const SDate dates[] = {
        {15, 0, 2024, 8, 0, 0, 0},      {31, 2, 2024, 1, 59, 59, 999}, {31, 2, 2024, 2, 30, 0, 0},
        {31, 2, 2024, 3, 0, 0, 1},      {1, 6, 2024, 12, 0, 0, 500},   {26, 9, 2024, 2, 30, 0, 0},
        {27, 9, 2024, 2, 0, 0, 0},      {27, 9, 2024, 2, 30, 0, 0},    {27, 9, 2024, 3, 0, 0, 0},
        {10, 2, 2024, 2, 30, 0, 0},     {3, 10, 2024, 1, 30, 0, 0},    {7, 3, 2024, 1, 45, 0, 0},
        {6, 9, 2024, 2, 15, 0, 0},      {29, 1, 2024, 23, 59, 58, 999}, {1, 0, 1971, 0, 0, 0, 0},
        {31, 11, 2036, 23, 59, 59, 0}, {1, 0, 2037, 0, 0, 0, 0},      {15, 5, 1969, 6, 0, 0, 0},
    };
    const char* const zones[] = {"UTC", "Europe/Berlin", "America/St_Johns", "Australia/Lord_Howe"};
    const char* previous = std::getenv("TZ");
    // The value is copied because setenv may invalidate the string that getenv returned. Later the
    // old pointer only tells whether the variable was set at all.
    const std::string restore = previous ? previous : "";
    for (const char* zone : zones)
    {
        setenv("TZ", zone, 1);
        // Without this call the C library could go on using the rules of the previous zone.
        tzset();
        // Forward and back, so that each date follows others of both
        // offsets; the dates of a pass are read from one archive, as a
        // project's are.
        // A third pass reads each date twice in a row (pages saved in the
        // same second store the same date) and then again with other
        // milliseconds.
        for (int pass = 0; pass < 3; ++pass)
        {
            std::vector<SDate> order(std::begin(dates), std::end(dates));
            if (pass == 1)
                std::reverse(order.begin(), order.end());
            if (pass == 2)
            {
                order.clear();
                for (const SDate& d : dates)
                {
                    SDate later = d;
                    // The remainder keeps the field in range: 999 becomes 0 and 500 becomes 501.
                    // Only the milliseconds differ, so a result remembered for the same second
                    // must still take them from the new item.
                    later.millisecond = (d.millisecond + 1) % 1000;
                    order.insert(order.end(), {d, d, later});
                }
            }
            // The header block (no header text, version 1), then the dates.
            std::vector<unsigned char> bytes = {0, 0, 0, 0, 0, 0, 0, 1};
            // Year and milliseconds take two bytes each: 2024 is stored as 07 E8 and 999 as 03 E7.
            // The bytes are built by hand, so the test does not depend on how the archive writes
            // dates.
            for (const SDate& d : order)
                bytes.insert(bytes.end(),
                             {0x74, static_cast<unsigned char>(d.day), static_cast<unsigned char>(d.month),
                              static_cast<unsigned char>(d.year >> 8), static_cast<unsigned char>(d.year & 0xFF),
                              static_cast<unsigned char>(d.hour), static_cast<unsigned char>(d.minute),
                              static_cast<unsigned char>(d.second), static_cast<unsigned char>(d.millisecond >> 8),
                              static_cast<unsigned char>(d.millisecond & 0xFF)});
            wxMemoryInputStream in(bytes.data(), bytes.size());
            wxSerialize ar(in, 0, wxEmptyString, false);
            for (const SDate& d : order)
            {
                wxDateTime read;
                ar >> read;
                ASSERT_TRUE(ar.IsOk()) << zone;
                // The expected moment comes from the toolkit's own constructor in the same zone,
                // so missing and repeated hours are judged by its choice and not by a rule
                // repeated here.
                const wxDateTime expected(static_cast<wxDateTime::wxDateTime_t>(d.day),
                                          static_cast<wxDateTime::Month>(d.month), d.year,
                                          static_cast<wxDateTime::wxDateTime_t>(d.hour),
                                          static_cast<wxDateTime::wxDateTime_t>(d.minute),
                                          static_cast<wxDateTime::wxDateTime_t>(d.second),
                                          static_cast<wxDateTime::wxDateTime_t>(d.millisecond));
                EXPECT_EQ(read.GetValue(), expected.GetValue())
                    << zone << " " << d.year << "-" << d.month + 1 << "-" << d.day << " " << d.hour << ":"
                    << d.minute << ":" << d.second;
            }
        }
    }
    // The zone belongs to the whole process, so it is put back for the tests that run later. A
    // variable that was not set is removed again, since an empty TZ does not mean the same as
    // none.
    if (previous)
        setenv("TZ", restore.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(Archive, RunsWithTextsReadAsTheirItemsOneByOne)
{
    // A run of a text, an int, a flag and a text read at once ends as the
    // same items read one after the other: empty texts are taken with the
    // run, any other text (or a damaged item) makes every item of it read
    // on its own. The texts read into strings that held something.
    const std::string after = " 73 00 00 00 01 00 38";
    // Each case places a text, a damaged item or the end of the data at a different point of the
    // run. In the last case the run itself is complete and only the text read after it is missing,
    // so the error must come from that later read.
    struct Case
    {
        const char* name;
        std::string items;
    } cases[] = {
        {"both empty", "73 00 00 00 00 69 04 00 00 00 07 62 01 73 00 00 00 00" + after},
        {"first holds a text", "73 00 00 00 02 00 41 00 42 69 04 00 00 00 07 62 01 73 00 00 00 00" + after},
        {"last holds a text", "73 00 00 00 00 69 04 00 00 00 07 62 00 73 00 00 00 01 00 43" + after},
        {"a surrogate pair", "73 00 00 00 02 D8 3D DE 00 69 04 00 00 00 07 62 01 73 00 00 00 00" + after},
        {"an int in place of a text", "69 04 00 00 00 05 69 04 00 00 00 07 62 01 73 00 00 00 00" + after},
        {"a list in place of a text", "61 00 00 00 00 69 04 00 00 00 07 62 01 73 00 00 00 00" + after},
        {"ends inside the last text", "73 00 00 00 00 69 04 00 00 00 07 62 01 73 00 00"},
        {"ends inside a text's characters", "73 00 00 00 00 69 04 00 00 00 07 62 01 73 00 00 00 02 00"},
        {"ends after the run", "73 00 00 00 00 69 04 00 00 00 07 62 01 73 00 00 00 00"},
    };
    // The starting values differ from those in the items, so it shows which variables were reached
    // before a failure and which were left alone.
    struct SRead
    {
        wxString head = "old head";
        int number = 11;
        bool flag = false;
        wxString tail = "old tail";
        wxString text = "keep";
        bool ok = false;
        int error = 0;
    };
    // Reads the same bytes either as one run or item by item and collects everything a caller
    // could observe, including the text behind the run, which shows where the archive stopped.
    const auto read = [](const std::vector<unsigned char>& bytes, bool run) {
        testutil::CLogCapture log;
        wxMemoryInputStream in(bytes.data(), bytes.size());
        wxSerialize ar(in);
        SRead r;
        if (run)
            ar.ReadRun(r.head, r.number, r.flag, r.tail);
        else
            ar >> r.head >> r.number >> r.flag >> r.tail;
        ar >> r.text;
        r.ok = ar.IsOk();
        r.error = ar.GetErrorCode();
        return r;
    };
    for (const Case& c : cases)
    {
        const std::vector<unsigned char> bytes = WithHeader(c.items);
        const SRead one = read(bytes, false);
        const SRead run = read(bytes, true);
        EXPECT_EQ(run.head, one.head) << c.name;
        EXPECT_EQ(run.number, one.number) << c.name;
        EXPECT_EQ(run.flag, one.flag) << c.name;
        EXPECT_EQ(run.tail, one.tail) << c.name;
        EXPECT_EQ(run.text, one.text) << c.name;
        EXPECT_EQ(run.ok, one.ok) << c.name;
        EXPECT_EQ(run.error, one.error) << c.name;
    }
    // Comparing the two ways would also succeed if both failed alike, so one complete run is
    // checked against known values as well.
    const SRead whole = read(WithHeader(cases[0].items), true);
    EXPECT_TRUE(whole.ok);
    EXPECT_TRUE(whole.head.empty());
    EXPECT_EQ(whole.number, 7);
    EXPECT_TRUE(whole.flag);
    EXPECT_TRUE(whole.tail.empty());
    EXPECT_EQ(whole.text, "8");
}

TEST(Archive, RunsReadAsTheirItemsOneByOne)
{
    // A run of ints and flags read at once ends as the same items read one
    // after the other with the operators: the values taken, the values kept,
    // the error met and the item read next. The run is an int, a flag and
    // an int; an "8" marks the text that follows it.
    const std::string after = " 73 00 00 00 01 00 38";
    // The cases vary the width and the type of each position. A two-byte 01 02 loads as 258 and an
    // eight-byte value ending in 09 as 9, so a run cannot rely on ints always taking six bytes.
    // The short cases end at different points, including right behind the complete run.
    struct Case
    {
        const char* name;
        std::string items;
    } cases[] = {
        {"whole", "69 04 00 00 00 07 62 01 69 04 FF FF FF FE" + after},
        {"flag of another value", "69 04 00 00 00 07 62 05 69 04 00 00 00 02" + after},
        {"short int", "69 02 01 02 62 00 69 04 00 00 00 02" + after},
        {"long int", "69 08 00 00 00 00 00 00 00 09 62 01 69 01 03" + after},
        {"text in place of the flag", "69 04 00 00 00 07 73 00 00 00 00 69 04 00 00 00 02" + after},
        {"flag in place of the int", "62 01 62 01 69 04 00 00 00 02" + after},
        {"unknown int size", "69 04 00 00 00 07 62 01 69 03 00 00 02" + after},
        {"ends inside the last int", "69 04 00 00 00 07 62 01 69 04 00 00"},
        {"ends after the flag", "69 04 00 00 00 07 62 01"},
        {"ends at once", ""},
        {"ends after the run", "69 04 00 00 00 07 62 01 69 04 00 00 00 02"},
    };
    struct SRead
    {
        int first = 11;
        bool flag = false;
        int second = 22;
        wxString text = "keep";
        bool ok = false;
        int error = 0;
        wxString message;
    };
    const auto read = [](const std::vector<unsigned char>& bytes, bool run) {
        testutil::CLogCapture log;
        wxMemoryInputStream in(bytes.data(), bytes.size());
        wxSerialize ar(in);
        SRead r;
        if (run)
            ar.ReadRun(r.first, r.flag, r.second);
        else
            ar >> r.first >> r.flag >> r.second;
        ar >> r.text;
        r.ok = ar.IsOk();
        r.error = ar.GetErrorCode();
        // The message is kept too: an error inside a run must name the same expected and found
        // types as the separate read would.
        r.message = ar.GetErrorMessage();
        return r;
    };
    for (const Case& c : cases)
    {
        const std::vector<unsigned char> bytes = WithHeader(c.items);
        const SRead one = read(bytes, false);
        const SRead run = read(bytes, true);
        EXPECT_EQ(run.first, one.first) << c.name;
        EXPECT_EQ(run.flag, one.flag) << c.name;
        EXPECT_EQ(run.second, one.second) << c.name;
        EXPECT_EQ(run.text, one.text) << c.name;
        EXPECT_EQ(run.ok, one.ok) << c.name;
        EXPECT_EQ(run.error, one.error) << c.name;
        EXPECT_EQ(run.message, one.message) << c.name;
    }
    // The whole run is taken as written.
    const SRead whole = read(WithHeader(cases[0].items), true);
    EXPECT_TRUE(whole.ok);
    EXPECT_EQ(whole.first, 7);
    EXPECT_TRUE(whole.flag);
    EXPECT_EQ(whole.second, -2);
    EXPECT_EQ(whole.text, "8");

    // A run that follows an error takes nothing, though it lies whole.
    const std::vector<unsigned char> bytes = WithHeader("01 69 04 00 00 00 07 62 01 69 04 00 00 00 02");
    wxMemoryInputStream in(bytes.data(), bytes.size());
    testutil::CLogCapture log;
    wxSerialize ar(in);
    int value = 0;
    // The byte 01 is no int item and puts the archive into its error state, with the complete run
    // lying directly behind it.
    EXPECT_FALSE(ar.ReadInt(value));
    SRead r;
    ar.ReadRun(r.first, r.flag, r.second);
    // The variables keep their starting values, so a combined read has to look at the error state
    // before it takes bytes from the buffer.
    EXPECT_EQ(r.first, 11);
    EXPECT_FALSE(r.flag);
    EXPECT_EQ(r.second, 22);
}
