// The page text as UTF-8 bytes: every edit on the bytes gives the UTF-8 of
// what the same edit gives on the characters.
#include "core/PageBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace
{
std::string Utf8(const wxString& text)
{
    const wxScopedCharBuffer bytes = text.utf8_str();
    return std::string(bytes.data(), bytes.length());
}

wxString Wide(const std::wstring& text)
{
    return wxString(text.data(), text.size());
}

// Texts with characters of every UTF-8 length, long ASCII runs (the fast
// path) broken by other characters at every offset of a block.
std::vector<wxString> SampleTexts()
{
    std::vector<wxString> texts = {
        "", "a", Wide(std::wstring(L"a\0b", 3)), Wide(L"\u007f\u0080\u07ff\u0800\uffff\U00010000\U0010FFFF"),
        Wide(L"caf\u00e9 \u20ac \u4e2d\u6587 \U0001F600 end"),
    };
    for (int offset = 0; offset < 20; ++offset)
        texts.push_back(wxString('x', static_cast<size_t>(offset)) + Wide(L"\u00e9") + wxString('y', 40));
    // A lone surrogate half is written as the toolkit writes it.
    wxString surrogate("before ");
    surrogate += wxUniChar(0xD800);
    surrogate += " after";
    texts.push_back(surrogate);
    return texts;
}
} // namespace

TEST(PageBuffer, BytesAreTheUtf8OfTheCharacters)
{
    for (const wxString& text : SampleTexts())
    {
        CPageBuffer buffer;
        buffer += "<p>";
        buffer += text;
        buffer.AppendNumber(-42);
        const std::string expected = "<p>" + Utf8(text) + "-42";
        EXPECT_EQ(buffer.Bytes(), expected) << text.length();
        EXPECT_EQ(buffer.ToString(), "<p>" + text + "-42");
    }
}

TEST(PageBuffer, BytesAreReadBackAsTheToolkitReadsThem)
{
    // Well-formed, overlong, cut, stray and out-of-range sequences.
    const std::vector<std::string> samples = {
        "plain", "caf\xC3\xA9", "\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC0\xAF", "\xE0\x80\xAF", "cut \xC3",
        "\xE2\x82", "stray \x80 byte", "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xED\xA0\x80 half", "\xFF",
    };
    for (const std::string& bytes : samples)
    {
        CPageBuffer buffer;
        buffer.Append(std::string_view(bytes));
        EXPECT_EQ(buffer.ToString(), wxString::FromUTF8(bytes.data(), bytes.size())) << bytes;
    }
}

TEST(PageBuffer, ReplaceAndLineEndsMatchTheCharacterEdits)
{
    struct SCase
    {
        const wchar_t* text;
        const wchar_t* find;
        const wchar_t* replacement;
    };
    const SCase cases[] = {
        {L"a z-index:7777 b z-index:7777", L"z-index:7777", L"z-index:123456"},
        {L"<style>\r\n</style>\r\n<style>\r\nx</style>\r\n<style>\r\n", L"</style>\r\n<style>\r\n", L""},
        {L"\u00e9t\u00e9 style =\u4e2d style = style =", L"style =", L"style="},
        {L"aaaa", L"aa", L"a"},
        {L"no match here", L"absent", L"x"},
        {L"font-family:'F\u00fcr Bold';font-weight:normal;", L"F\u00fcr Bold", L"F\u00fcr"},
    };
    for (const SCase& c : cases)
    {
        wxString expected = c.text;
        expected.Replace(c.find, c.replacement);
        CPageBuffer buffer(wxString(c.text));
        buffer.Replace(wxString(c.find), wxString(c.replacement));
        EXPECT_EQ(buffer.ToString(), expected) << wxString(c.text);
    }

    // Every line end becomes CR LF, whatever stands around it.
    const std::pair<const char*, const char*> lineEnds[] = {
        {"a\nb\rc\r\nd", "a\r\nb\r\nc\r\nd"}, {"\n\n", "\r\n\r\n"}, {"\r", "\r\n"},
        {"x\r\n\ny\r\r\n", "x\r\n\r\ny\r\n\r\n"}, {"kept\r\nas is\r\n", "kept\r\nas is\r\n"}, {"", ""},
    };
    for (const auto& [text, expected] : lineEnds)
    {
        CPageBuffer buffer;
        buffer += text;
        buffer.ToCrLf();
        EXPECT_EQ(buffer.Bytes(), expected) << text;
    }
}

// Line ends of random texts made of CR, LF and letters, against a plain
// copy that turns each line end into CR LF character by character.
TEST(PageBuffer, LineEndsOfRandomTextsMatchACharacterCopy)
{
    auto reference = [](const std::string& text) {
        std::string out;
        for (size_t i = 0; i < text.size(); ++i)
        {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            {
                out += "\r\n";
                ++i;
            }
            else if (text[i] == '\r' || text[i] == '\n')
                out += "\r\n";
            else
                out += text[i];
        }
        return out;
    };
    std::mt19937 random(20261218);
    const char pieces[] = {'\r', '\n', 'a', 'b', 'c', 'd'};
    for (int round = 0; round < 20000; ++round)
    {
        // Now and then long enough for several steps of 64.
        std::string text(random() % (round % 8 == 0 ? 400 : round % 4 == 0 ? 120 : 40), ' ');
        for (char& c : text)
            c = pieces[random() % sizeof(pieces)];
        CPageBuffer buffer;
        buffer.Append(std::string_view(text));
        if (round % 2)
            buffer.Bytes().shrink_to_fit(); // no spare room: the text must grow its storage
        buffer.ToCrLf();
        ASSERT_EQ(buffer.Bytes(), reference(text)) << round;
    }
}

// The byte search answers as the library's search for needles of every
// length, at every position, in texts of a small alphabet where candidates
// that share the first and last byte are common.
TEST(PageBuffer, ByteSearchFindsWhatTheLibrarySearchFinds)
{
    std::mt19937 random(1812);
    const char letters[] = {'a', 'b', '<', '/', '\r', '\n'};
    for (int round = 0; round < 30000; ++round)
    {
        std::string text(random() % 70, ' ');
        for (char& c : text)
            c = letters[random() % sizeof(letters)];
        std::string needle(random() % 6, ' ');
        for (char& c : needle)
            c = letters[random() % sizeof(letters)];
        if (round % 3 == 0 && text.size() > 4)
        {
            // A needle taken from the text itself, so that most rounds find one.
            const size_t at = random() % (text.size() - 2);
            needle = text.substr(at, 1 + random() % std::min<size_t>(20, text.size() - at));
        }
        const auto expected = std::search(text.begin(), text.end(), needle.begin(), needle.end());
        const char* found = FindBytes(text.data(), text.size(), needle);
        const size_t want = expected == text.end() && !needle.empty() ? std::string::npos
                                                                       : static_cast<size_t>(expected - text.begin());
        const size_t got = found ? static_cast<size_t>(found - text.data()) : std::string::npos;
        ASSERT_EQ(got, want) << round << " " << text << " / " << needle;
    }
}

// The search for several needles at once finds the earliest place where
// the library's search finds any of them: for up to six needles (more than
// the shared look takes at once), of different lengths, some sharing their
// first and last byte, some empty, in texts around the lengths where the
// sixteen-byte blocks end.
TEST(PageBuffer, SearchForSeveralNeedlesFindsTheEarliest)
{
    std::mt19937 random(2012);
    const char letters[] = {'a', 'b', '<', '"', ' ', '\n'};
    for (int round = 0; round < 30000; ++round)
    {
        std::string text(random() % (round % 8 == 0 ? 400 : round % 4 == 0 ? 160 : 80), ' ');
        for (char& c : text)
            c = letters[random() % sizeof(letters)];
        std::vector<std::string> needles(1 + random() % 6);
        for (std::string& needle : needles)
        {
            needle.resize(random() % 7);
            for (char& c : needle)
                c = letters[random() % sizeof(letters)];
            if (random() % 3 == 0 && text.size() > 4)
            {
                const size_t at = random() % (text.size() - 2);
                needle = text.substr(at, 1 + random() % std::min<size_t>(24, text.size() - at));
            }
        }
        size_t want = std::string::npos;
        for (const std::string& needle : needles)
        {
            const auto hit = std::search(text.begin(), text.end(), needle.begin(), needle.end());
            if (!needle.empty() && hit != text.end())
                want = std::min(want, static_cast<size_t>(hit - text.begin()));
        }
        const std::vector<std::string_view> views(needles.begin(), needles.end());
        const char* found = FindAnyBytes(text.data(), text.size(), views.data(), views.size());
        const size_t got = found ? static_cast<size_t>(found - text.data()) : std::string::npos;
        ASSERT_EQ(got, want) << round << " " << text;
    }
}

// The removals in turn give what the same Replace calls, one after another
// over the whole text, give: on the page's own removals (where the first
// makes the style tags the last one joins), on removals that make a new
// occurrence of the same text, and on random texts of a small alphabet,
// joined from pieces cut at every place and long enough that occurrences

// On a page of megabytes the needles are looked for a stretch of bytes at a
// time: a needle that starts in one stretch and ends in the next, or that
// stands far after another needle's place, is found all the same, and the
// earliest place still wins.
TEST(PageBuffer, SearchForSeveralNeedlesFindsThemAcrossLongTexts)
{
    const std::string_view needles[] = {" type=\"text/css\"", "</style>\r\n<style>\r\n", "$"};
    struct SCase
    {
        size_t m_nSize;
        std::vector<std::pair<size_t, size_t>> m_Placed; // where, which needle
        size_t m_nWant;
    };
    const SCase cases[] = {
        {9000, {}, std::string::npos},
        {9000, {{4090, 0}}, 4090},
        {9000, {{4095, 1}}, 4095},
        {9000, {{4096, 2}}, 4096},
        {9000, {{8190, 1}, {8191 + 19, 0}}, 8190},
        {9000, {{6000, 0}, {5970, 1}}, 5970},
        {9000, {{100, 2}, {4090, 0}}, 100},
        {20000, {{16380, 0}, {12000, 2}}, 12000},
        {9000, {{9000 - 16, 0}}, 9000 - 16},
    };
    for (const SCase& test : cases)
    {
        // Quotes, blanks and line ends, as a page is made of, but no needle.
        std::string text;
        while (text.size() < test.m_nSize)
            text += "<p class=\"a\">b c</p>\r\n";
        text.resize(test.m_nSize);
        for (const auto& [at, which] : test.m_Placed)
            text.replace(at, needles[which].size(), needles[which]);
        const char* found = FindAnyBytes(text.data(), text.size(), needles, 3);
        const size_t got = found ? static_cast<size_t>(found - text.data()) : std::string::npos;
        EXPECT_EQ(got, test.m_nWant) << test.m_nSize << " " << test.m_Placed.size();
    }
}
// stand across the parts the sweep works on.
TEST(PageBuffer, RemovalsInTurnMatchReplacingOneAfterAnother)
{
    // Style blocks to join, script types to remove and lone line ends,
    // over more than a megabyte.
    auto longPage = [] {
        std::string text;
        for (int block = 0; block < 1200; ++block)
            text += "<style type=\"text/css\">\r\na{}\n</style>\r\n<style type=\"text/css\">\r\n" +
                    std::string(900 + block % 7, 'x') + (block % 3 == 0 ? "\n" : "\r\n") +
                    "<script type=\"text/javascript\">x</script>\r";
        return text;
    };
    auto reference = [](const std::string& text, const std::vector<std::string>& finds) {
        CPageBuffer buffer;
        buffer.Append(std::string_view(text));
        size_t count = 0;
        for (const std::string& find : finds)
            count += buffer.Replace(std::string_view(find), std::string_view());
        return std::make_pair(buffer.Bytes(), count);
    };
    auto check = [&](const std::string& text, const std::vector<std::string>& finds, const std::string& name) {
        const auto [expected, expectedCount] = reference(text, finds);
        std::vector<std::string_view> views(finds.begin(), finds.end());
        // With the line ends mended in the same sweep, the text ToCrLf
        // makes of the result.
        CPageBuffer mendedBuffer;
        mendedBuffer.Append(std::string_view(expected));
        mendedBuffer.ToCrLf();
        const std::string& mended = mendedBuffer.Bytes();
        auto run = [&](CPageBuffer& buffer, std::initializer_list<std::string_view> pieces, bool* onlyCrLf,
                       bool mend, CPageBuffer::CSink* sink) {
            switch (views.size())
            {
            case 1:
                return buffer.AppendRemovingInTurn(pieces, {views[0]}, onlyCrLf, mend, sink);
            case 2:
                return buffer.AppendRemovingInTurn(pieces, {views[0], views[1]}, onlyCrLf, mend, sink);
            default:
                return buffer.AppendRemovingInTurn(pieces, {views[0], views[1], views[2]}, onlyCrLf, mend, sink);
            }
        };
        // The result as a page file receives it, a part at a time.
        struct SCollected : CPageBuffer::CSink
        {
            std::string m_Bytes;
            size_t m_nParts = 0;
            void Take(std::string_view bytes) override
            {
                m_Bytes.append(bytes.data(), bytes.size());
                ++m_nParts;
            }
        };
        // The whole text in place, and the text as its own start and two
        // pieces cut at a few places.
        const size_t cuts[] = {0, std::min<size_t>(1, text.size()), text.size() / 3, text.size() / 2,
                               text.size() > 0 ? text.size() - 1 : 0};
        for (size_t first : cuts)
        {
            for (size_t second : cuts)
            {
                if (second < first)
                    continue;
                // Kept in the buffer, mended there, or mended and handed on
                // (the buffer is then left empty).
                for (const int way : {0, 1, 2})
                {
                    const bool mend = way != 0;
                    CPageBuffer buffer;
                    buffer.Append(std::string_view(text).substr(0, first));
                    const std::string middle = text.substr(first, second - first);
                    const std::string last = text.substr(second);
                    bool onlyCrLf = false;
                    SCollected sink;
                    const size_t count = run(buffer, {middle, last}, &onlyCrLf, mend, way == 2 ? &sink : nullptr);
                    CPageBuffer result;
                    result.Append(std::string_view(way == 2 ? sink.m_Bytes : buffer.Bytes()));
                    ASSERT_EQ(result.Bytes(), mend ? mended : expected)
                        << name << (mend ? " mended," : "") << (way == 2 ? " handed on," : "") << " cut at "
                        << first << ", " << second;
                    ASSERT_EQ(count, expectedCount) << name;
                    ASSERT_EQ(onlyCrLf, result.HasOnlyCrLf()) << name;
                    if (way == 2)
                    {
                        ASSERT_TRUE(buffer.empty()) << name;
                        // A page of megabytes is never held whole.
                        if (mended.size() > 1024 * 1024)
                        {
                            ASSERT_GT(sink.m_nParts, 1u) << name;
                        }
                    }
                }
            }
        }
    };

    const std::vector<std::string> page = {" type=\"text/css\"", " type=\"text/javascript\"", "</style>\r\n<style>\r\n"};
    struct SCase
    {
        const char* name;
        std::string text;
        std::vector<std::string> finds;
    };
    const SCase cases[] = {
        {"style blocks joined", "<style type=\"text/css\">\r\na{}\r\n</style>\r\n<style type=\"text/css\">\r\nb{}\r\n"
                                "</style>\r\n<script type=\"text/javascript\">x</script>\r\n", page},
        {"a script type makes style tags", "</style>\r\n<style type=\"text/javascript\">\r\n</style>\r\n<style>\r\n",
         page},
        {"a removal makes the same text again", " type=\" type=\"text/css\"text/css\"", page},
        {"nothing to remove", "<p>plain text</p>\r\n", page},
        {"older doctypes", "</style>\r\n<style type=\"text/css\">\r\n</style>\r\n<style type=\"text/css\">\r\n",
         {"</style>\r\n<style type=\"text/css\">\r\n"}},
        {"empty text", "", page},
        {"an empty find is never found", "abc", {"", "b"}},
        {"a page of megabytes with lone line ends", longPage(), page},
    };
    for (const SCase& c : cases)
        check(c.text, c.finds, c.name);

    // Style blocks to join and lone line ends right beside them (and beside
    // the CR LF the join holds), at every few bytes around the ends of the
    // stretches and parts the sweep looks at, in a page of CR LF lines.
    const char* const besideJoins[] = {"</style>\r\n<style>\r\n", "\r</style>\r\n<style>\r\n\n",
                                       "\n</style>\r\n<style>\r\n\r", "</style>\r\n<style>\r\r\n",
                                       "\r\n</style>\n\r\n<style>\r\n", " type=\"text/css\"\n\r"};
    for (size_t kind = 0; kind < std::size(besideJoins); ++kind)
    {
        std::string text;
        while (text.size() < 70000)
            text += "a { b: c; }\r\n";
        for (const size_t end : {size_t(4096), size_t(8192), size_t(32768), size_t(65536)})
        {
            for (size_t at = end - 24; at < end + 24; at += 5)
                text.replace(at, std::strlen(besideJoins[kind]), besideJoins[kind]);
        }
        check(text, page, "beside joins " + std::to_string(kind));
        check(text, {"</style>\r\n<style type=\"text/css\">\r\n", "\r\n"}, "line ends removed " + std::to_string(kind));
    }
    // Nothing to remove: only the line ends are mended, and a CR LF stands
    // across the ends of parts.
    std::string lines;
    while (lines.size() < 70000)
        lines += "ab\r\n";
    lines[100] = '\n';
    check(lines, {""}, "only line ends");
    // Texts to remove that hold an LF and a CR, far apart and in either
    // order within a few thousand bytes.
    std::string apart = lines;
    for (size_t at = 1000; at + 3000 < apart.size(); at += 3989)
    {
        apart.replace(at, 2, "y\r");
        apart.replace(at - 600, 2, "x\n");
        apart.replace(at + 700, 2, "x\n");
    }
    check(apart, {"x\n", "y\r"}, "a CR and an LF to remove");

    std::mt19937 random(20261219);
    const char letters[] = {'a', 'b', 'c', '\r', '\n'};
    for (int round = 0; round < 400; ++round)
    {
        // Some texts span several parts of the sweep; some of those are
        // long stretches with nothing to remove and a few groups of letters
        // here and there, at part ends too.
        const size_t length = round % 40 == 0 || round % 40 == 20 ? 70000 + random() % 5000 : random() % 90;
        std::string text(length, ' ');
        if (round % 40 == 20)
        {
            for (size_t group = 0; group < 40; ++group)
            {
                const size_t at = group % 4 == 0 ? (32 * 1024 * (1 + group % 2) - 20 + random() % 40) % length
                                                 : random() % length;
                for (size_t k = at; k < std::min(length, at + 1 + random() % 60); ++k)
                    text[k] = letters[random() % sizeof(letters)];
            }
        }
        else
        {
            for (char& c : text)
                c = letters[random() % sizeof(letters)];
        }
        std::vector<std::string> finds(1 + random() % 3);
        for (std::string& find : finds)
        {
            // Now and then with line ends, which the mending must not make
            // or unmake.
            find.resize(1 + random() % 4);
            for (char& c : find)
                c = letters[random() % (round % 4 == 1 ? 5 : 3)];
        }
        check(text, finds, "random text " + std::to_string(round));
    }
}

// Whether ToCrLf would change anything, for texts with line ends of every
// kind at the start, the end and between.
TEST(PageBuffer, OnlyCrLfAnswersWhetherLineEndsNeedMending)
{
    std::mt19937 random(1912);
    const char letters[] = {'\r', '\n', 'a'};
    for (int round = 0; round < 5000; ++round)
    {
        // Short texts of any mix; longer ones of CR LF pairs and letters
        // with now and then a lone CR or LF, at any place of a block.
        std::string text;
        if (round % 2 == 0)
        {
            text.resize(random() % 12);
            for (char& c : text)
                c = letters[random() % sizeof(letters)];
        }
        else
        {
            for (size_t pieces = random() % (round % 4 == 1 ? 120 : 40); pieces > 0; --pieces)
            {
                const unsigned pick = random() % 64;
                text += pick == 0 ? "\r" : pick == 1 ? "\n" : pick < 30 ? "\r\n" : "a";
            }
        }
        CPageBuffer buffer;
        buffer.Append(std::string_view(text));
        CPageBuffer mended = buffer;
        mended.ToCrLf();
        ASSERT_EQ(buffer.HasOnlyCrLf(), mended.Bytes() == text) << round;
    }
}
