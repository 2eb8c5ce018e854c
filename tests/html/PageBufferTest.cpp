// The page text as UTF-8 bytes: every edit on the bytes gives the UTF-8 of
// what the same edit gives on the characters.
#include "html/PageBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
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
        std::string text(random() % 40, ' ');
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
