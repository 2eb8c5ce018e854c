// CHtmlGenerator: the sections of the page document after the object pass:
// server-side prologue, head, base style, style links, scripts, body, end of
// the document and the final conversions.
//
// Texts the user typed as code (the head text, custom HTML, start- and
// end-of-page text, line height, background size) are written as typed.
// Plain page texts that land in attribute values or element content (title,
// meta values, language, addresses) are escaped for that place, keeping the
// character references the user typed; file names in addresses are
// percent-encoded.
#include "html/HtmlGenerator.h"

#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "core/ColorHelpers.h"
#include "core/FileHelpers.h"
#include "core/HtmlParser.h"
#include "core/HtmlTextHelpers.h"
#include "core/LongTextHelpers.h"
#include "core/HttpHelpers.h"
#include "core/LinkHelpers.h"
#include "core/NameHelpers.h"
#include "core/StringHelpers.h"
#include "model/BriselPageItem.h"
#include "model/GradientColor.h"
#include "objects/BriselObject.h"
#include "objects/membership/MembershipModule.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

#include <algorithm>
#include <cmath>

namespace
{
const wxString kLineEnd = wxS("\r\n");

bool IsAsciiDigit(wxUniChar c)
{
    return c >= '0' && c <= '9';
}

bool IsAsciiHexDigit(wxUniChar c)
{
    return IsAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsAsciiAlnum(wxUniChar c)
{
    return IsAsciiDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Whether the "&" at pos starts a character reference as users type them:
// "&name;", "&#123;" or "&#x1F;".
bool StartsCharacterReference(const wxString& text, size_t pos)
{
    const size_t n = text.length();
    size_t i = pos + 1;
    if (i < n && text[i] == '#')
    {
        ++i;
        const bool hex = i < n && (text[i] == 'x' || text[i] == 'X');
        if (hex)
            ++i;
        const size_t start = i;
        while (i < n && (hex ? IsAsciiHexDigit(text[i]) : IsAsciiDigit(text[i])))
            ++i;
        return i > start && i < n && text[i] == ';';
    }
    const size_t start = i;
    while (i < n && IsAsciiAlnum(text[i]))
        ++i;
    return i > start && i < n && text[i] == ';';
}

// A page text in a double-quoted attribute value or in element content:
// quotes and angle brackets become references, and so does an ampersand
// unless it starts a reference the user typed ("&copy;" stays).
wxString PageText(const wxString& text)
{
    wxString out;
    out.reserve(text.length());
    for (size_t i = 0; i < text.length(); ++i)
    {
        const wxUniChar c = text[i];
        if (c == '"')
            out += wxS("&quot;");
        else if (c == '<')
            out += wxS("&lt;");
        else if (c == '>')
            out += wxS("&gt;");
        else if (c == '&' && !StartsCharacterReference(text, i))
            out += wxS("&amp;");
        else
            out += c;
    }
    return out;
}

// "sub/" for a non-empty publish sub-folder, "" otherwise.
wxString FolderPrefix(const wxString& subFolder)
{
    return subFolder.empty() ? wxString() : EncodeURLPath(subFolder) + wxS("/");
}

// An address from the project inside an unquoted CSS url(): what an address
// may not hold and what would end the value is percent-encoded; a
// well-formed address is left as it is.
wxString CssAddress(const wxString& address)
{
    return CssUrlSafe(address);
}

// A font family inside a CSS declaration: characters that cannot be part of
// a family name and would end the value, the rule or the style element are
// dropped.
wxString CssFontFamily(const wxString& family)
{
    wxString out;
    for (wxUniChar c : family)
    {
        const wxUniChar::value_type code = c.GetValue();
        if (code < 0x20 || code == '"' || code == ';' || code == '{' || code == '}' || code == '<' ||
            code == '>' || code == '\\')
            continue;
        out += c;
    }
    return out;
}

// Only pictures are copied from the project's page settings into the site:
// a project from elsewhere cannot have any other file of this computer
// published as the page's icon or background.
bool IsPictureFile(const wxString& path)
{
    static const char* const kExtensions[] = {"ico", "png", "gif", "jpg", "jpeg", "bmp", "svg", "webp"};
    const wxString extension = wxFileName(path).GetExt().Lower();
    return std::any_of(std::begin(kExtensions), std::end(kExtensions),
                       [&extension](const char* known) { return extension == known; });
}

// The publish sub-folder of a file's type; created in the output folder
// when there is one, only named when the text alone is wanted.
wxString SubFolderFor(const wxString& folder, const wxString& file)
{
    if (folder.empty())
        return CBriselApp::GetPublishSubFolder(file);
    // A folder that cannot be made shows as a missing picture; nothing to
    // tell here.
    wxLogNull quiet;
    return CHtmlGenerator::PrepareImagesFolder(folder, file);
}

wxString PathIn(const wxString& folder, const wxString& subFolder, const wxString& name)
{
    wxString path = wxFileName(folder, wxString()).GetPathWithSep();
    if (!subFolder.empty())
        path += subFolder + wxFILE_SEP_PATH;
    return path + name;
}

// A name that is used as a file name in the output folder: no folder
// separators, drive colons or control characters, and never "." or "..".
wxString PlainFileName(const wxString& name)
{
    wxString out;
    for (wxUniChar c : name)
    {
        const wxUniChar::value_type code = c.GetValue();
        out += (code < 0x20 || code == '/' || code == '\\' || code == ':') ? wxUniChar('_') : c;
    }
    if (out.find_first_not_of('.') == wxString::npos)
        out = wxS("site");
    return out;
}

// The leading whole number of a text as atoi reads it (white space, a sign,
// digits; 0 without digits), clamped so that it cannot overflow.
long LeadingNumber(const wxString& text)
{
    size_t i = 0;
    const size_t n = text.length();
    while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\v' ||
                     text[i] == '\f' || text[i] == '\r'))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long value = 0;
    while (i < n && IsAsciiDigit(text[i]))
    {
        value = std::min(value * 10 + static_cast<long>(text[i].GetValue() - '0'), 1000000L);
        ++i;
    }
    return negative ? -value : value;
}

// Replaces the first occurrence of placeholder in code by piece and removes
// the others, each together with the line end that directly follows it,
// so that the piece stands once, on its own lines.
void FillSharedPiece(wxString& code, const wxString& placeholder, const wxString& piece)
{
    size_t at = code.find(placeholder);
    if (at == wxString::npos)
        return;
    auto lengthAt = [&code, &placeholder](size_t pos) {
        size_t length = placeholder.length();
        if (code.compare(pos + length, 2, kLineEnd) == 0)
            length += 2;
        return length;
    };
    code.replace(at, lengthAt(at), piece);
    at += piece.length();
    while ((at = code.find(placeholder, at)) != wxString::npos)
        code.replace(at, lengthAt(at), wxString());
}

// The declarations of one extracted inline style as lines of a rule: each
// "name: value" pair (split at the first colon, quotes kept), in order.
// Semicolons inside quotes or parentheses (data addresses) do not split.
wxString DeclarationLines(const wxString& style)
{
    wxString lines;
    auto addDeclaration = [&lines](wxString declaration) {
        declaration.Trim(true).Trim(false);
        const size_t colon = declaration.find(':');
        if (colon == wxString::npos)
            return;
        wxString name = declaration.Left(colon);
        wxString value = declaration.Mid(colon + 1);
        name.Trim(true).Trim(false);
        value.Trim(true).Trim(false);
        if (name.empty() || value.empty())
            return;
        // "<" has no meaning in a declaration outside strings; escaped it
        // can never end the style element.
        value.Replace(wxS("<"), wxS("\\3C "));
        name.Replace(wxS("<"), wxS("\\3C "));
        lines += wxS("   ") + name + wxS(": ") + value + wxS(";") + kLineEnd;
    };
    wxString current;
    wxUniChar quote = 0;
    int depth = 0;
    for (wxUniChar c : style)
    {
        if (quote != 0)
        {
            if (c == quote)
                quote = 0;
        }
        else if (c == '"' || c == '\'')
            quote = c;
        else if (c == '(')
            ++depth;
        else if (c == ')' && depth > 0)
            --depth;
        else if (c == ';' && depth == 0)
        {
            addDeclaration(current);
            current.clear();
            continue;
        }
        current += c;
    }
    addDeclaration(current);
    return lines;
}

// One record "used name|family|weight" for a font used on the page that is
// not web-safe, with the link query of its family; false for a web-safe
// font. The record is empty when the name carries no weight word.
bool GetWebFont(const wxString& name, wxString& record, wxString& query)
{
    struct SWeightWord
    {
        const char* word;
        const char* weight;
    };
    static const SWeightWord kWeightWords[] = {
        {" Italic", ""},      {" Thin", "100"},     {" ExtraLight", "200"}, {" Extralight", "200"},
        {" Light", "300"},    {" Medium", "500"},   {" SemiBold", "600"},   {" Semibold", "600"},
        {" Bold", "700"},     {" ExtraBold", "800"}, {" Extrabold", "800"}, {" Heavy", "900"},
    };
    if (IsWebSafeFont(name))
        return false;
    wxString family = name;
    wxString weight;
    for (const SWeightWord& row : kWeightWords)
    {
        if (family.Replace(row.word, wxString()) > 0 && *row.weight != '\0')
            weight = row.weight;
    }
    record.clear();
    if (!weight.empty())
        record = name + wxS("|") + family + wxS("|") + weight;

    // Blanks become "+", everything else that a query cannot hold is
    // percent-encoded.
    query.clear();
    wxString word;
    for (size_t i = 0; i <= family.length(); ++i)
    {
        if (i == family.length() || family[i] == ' ')
        {
            if (i > 0)
                query += URLEncode(word);
            if (i < family.length())
                query += '+';
            word.clear();
        }
        else
            word += family[i];
    }
    if (!weight.empty())
        query += wxS(":") + weight;
    return true;
}

// The script or style-sheet include of a library file in a sub-folder.
wxString ScriptInclude(const wxString& prefix, const wxString& name)
{
    return wxS("<script type=\"text/javascript\" src=\"") + prefix + EncodeURLPath(name) + wxS("\"></script>") +
           kLineEnd;
}

wxString StyleSheetLink(const wxString& address)
{
    return wxS("<link href=\"") + address + wxS("\" rel=\"stylesheet\" type=\"text/css\">") + kLineEnd;
}
} // namespace

// ---- Server-side prologue ---------------------------------------------------

void CHtmlGenerator::WriteServerSidePrologue(CPageBuffer& document, CPageTexts& texts)
{
    document.clear();
    document += m_strStartOfPageHTML;
    wxString& code = texts.m_strStartOfPageCode;
    if (code.empty())
        return;

    // The shared functions of the page's server-side code, each written once
    // where the first object asked for it.
    // The mailer library (PHPMailer 6, beside the page) is loaded only by a
    // post that sends mail, so that the page itself never depends on it.
    static const char* const kMailer = "function LoadMailer()\r\n"
                                       "{\r\n"
                                       "   foreach (array('Exception.php', 'PHPMailer.php', 'SMTP.php') as $file)\r\n"
                                       "   {\r\n"
                                       "      if (!is_file(__DIR__ . '/' . $file))\r\n"
                                       "      {\r\n"
                                       "         return false;\r\n"
                                       "      }\r\n"
                                       "      require_once __DIR__ . '/' . $file;\r\n"
                                       "   }\r\n"
                                       "   return true;\r\n"
                                       "}\r\n";
    // PHP's own address check accepts every top-level domain and refuses
    // line breaks, which would otherwise reach mail headers.
    static const char* const kValidateEmail = "function ValidateEmail($email)\r\n"
                                              "{\r\n"
                                              "   return filter_var($email, FILTER_VALIDATE_EMAIL) === false ? 0 : 1;\r\n"
                                              "}\r\n";
    // One pass, longest name first: "$name" never replaces the start of
    // "$name2", a posted value is never searched for further names, and the
    // visitor's address cannot be replaced by a posted field. The filled
    // texts are HTML (mails, the success page), so every value is escaped;
    // extra names (the addresses of stored uploads) join the same pass.
    static const char* const kReplaceVariables =
        "function ReplaceVariables($code, $extra = array())\r\n"
        "{\r\n"
        "   $values = array();\r\n"
        "   foreach ($_POST as $key => $value)\r\n"
        "   {\r\n"
        "      if (is_array($value))\r\n"
        "      {\r\n"
        "         $items = array();\r\n"
        "         array_walk_recursive($value, function ($item) use (&$items) { $items[] = (string)$item; });\r\n"
        "         $value = implode(\",\", $items);\r\n"
        "      }\r\n"
        "      $values[\"$\" . $key] = htmlspecialchars((string)$value, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8');\r\n"
        "   }\r\n"
        "   foreach ($extra as $key => $value)\r\n"
        "   {\r\n"
        "      $values[$key] = htmlspecialchars((string)$value, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8');\r\n"
        "   }\r\n"
        "   $values['$ipaddress'] = isset($_SERVER['REMOTE_ADDR']) ? $_SERVER['REMOTE_ADDR'] : '';\r\n"
        "   return strtr($code, $values);\r\n"
        "}\r\n";
    FillSharedPiece(code, wxS("$PHPMAILER$"), kMailer);
    FillSharedPiece(code, wxS("$VALIDATE_EMAIL$"), kValidateEmail);
    FillSharedPiece(code, wxS("$REPLACE_VARIABLES$"), kReplaceVariables);
    FillSharedPiece(code, MembershipModulePlaceholder(), MembershipModuleCode());

    // One object's closing tag followed by the next one's opening tag: one
    // block.
    code.Replace(wxS("?>\r\n<?php\r\n"), wxString());
    document += code;
}

// ---- Document head ----------------------------------------------------------

void CHtmlGenerator::WriteDocumentHead(CPageBuffer& document, const wxString& folder)
{
    switch (m_nDocType)
    {
    case 3:
        document += wxS("<!doctype html>\r\n");
        break;
    case 2:
        document += wxS("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n");
        break;
    case 1:
        document += wxS("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                        "\"http://www.w3.org/TR/html4/loose.dtd\">\r\n");
        break;
    default:
        break;
    }

    document += wxS("<html");
    if (m_nDocType == 3 && !m_strLanguage.empty())
        document += wxS(" lang=\"") + PageText(m_strLanguage) + wxS("\"");
    if (m_nDirection == 1)
        document += wxS(" dir=\"rtl\"");
    document += wxS(">\r\n<head>\r\n");

    m_strUserMeta.Trim(true);
    if (!m_strUserMeta.empty())
        document += m_strUserMeta + kLineEnd;

    if (m_nIECompatibility != 0)
    {
        static const char* const kCompatibility[] = {"",      "IE=5", "IE=7",          "IE=EmulateIE7",
                                                     "IE=8",  "IE=EmulateIE8",     "IE=9",
                                                     "IE=EmulateIE9", "IE=edge",  "chrome=1"};
        const char* content = (m_nIECompatibility >= 1 && m_nIECompatibility <= 9)
                                  ? kCompatibility[m_nIECompatibility]
                                  : "";
        document += wxS("<meta http-equiv=\"X-UA-Compatible\" content=\"") + wxString(content) + wxS("\">\r\n");
    }
    if (!m_strLanguage.empty() && m_nDocType != 3)
        document += wxS("<meta http-equiv=\"Content-Language\" content=\"") + PageText(m_strLanguage) +
                    wxS("\">\r\n");
    if (!m_strCharset.empty())
    {
        if (m_nDocType == 3)
            document += wxS("<meta charset=\"") + PageText(m_strCharset.Lower()) + wxS("\">\r\n");
        else
            document += wxS("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=") +
                        PageText(m_strCharset) + wxS("\">\r\n");
    }

    document += wxS("<title>") + PageText(m_strTitle) + wxS("</title>\r\n");

    const struct
    {
        const char* name;
        const wxString& text;
    } metaTexts[] = {{"description", m_strDescription},
                     {"keywords", m_strKeywords},
                     {"author", m_strAuthor},
                     {"categories", m_strCategories}};
    for (const auto& meta : metaTexts)
    {
        if (!meta.text.empty())
            document += wxS("<meta name=\"") + wxString(meta.name) + wxS("\" content=\"") + PageText(meta.text) +
                        wxS("\">\r\n");
    }

    if (m_nRobots != 0)
    {
        static const char* const kRobots[] = {"INDEX, FOLLOW", "INDEX, FOLLOW", "INDEX, NOFOLLOW",
                                              "NOINDEX, FOLLOW", "NOINDEX, NOFOLLOW"};
        const char* robots = (m_nRobots >= 1 && m_nRobots <= 4) ? kRobots[m_nRobots] : kRobots[1];
        document += wxS("<meta name=\"robots\" content=\"") + wxString(robots) + wxS("\">\r\n");
    }
    if (m_nRevisitAfter != 0)
    {
        static const char* const kRevisit[] = {"365 Days", "1 Day", "7 Days", "31 Days", "180 Days", "365 Days"};
        const char* revisit = (m_nRevisitAfter >= 1 && m_nRevisitAfter <= 5) ? kRevisit[m_nRevisitAfter] : kRevisit[5];
        document += wxS("<meta name=\"revisit-after\" content=\"") + wxString(revisit) + wxS("\">\r\n");
    }

    if (!m_strExpires.empty())
    {
        const long years = LeadingNumber(m_strExpires);
        if (years >= 1 && years <= 2499)
        {
            wxDateTime expires = m_dtNow.IsValid() ? m_dtNow : wxDateTime::Now();
            // A day that the target month lacks (29 February) becomes the
            // month's last day.
            expires += wxDateSpan::Years(static_cast<int>(years));
            wxString date;
            SystemTimeToHttpDate(expires, date);
            if (!date.empty())
                document += wxS("<meta name=\"expires\" content=\"") + date + wxS("\">\r\n");
        }
    }
    if (m_bNoImageToolbar)
        document += wxS("<meta http-equiv=\"imagetoolbar\" content=\"no\">\r\n");
    if (!m_strGenerator.empty())
        document += wxS("<meta name=\"generator\" content=\"") + PageText(m_strGenerator) + wxS("\">\r\n");
    if (!m_strRedirectURL.empty())
        document += wxS("<meta http-equiv=\"refresh\" content=\"") + ToString(m_nRedirectDelay) + wxS("; URL=") +
                    PageText(EncodeURL(m_strRedirectURL)) + wxS("\">\r\n");
    if (m_bViewport)
        document += wxS("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">\r\n");

    if (!m_strFavIcon.empty())
    {
        const bool address = IsURL(m_strFavIcon);
        const wxString name = StripFileName(m_strFavIcon);
        if (!address && !folder.empty() && !name.empty() && IsPictureFile(name) && wxFileExists(m_strFavIcon))
        {
            // A copy that fails leaves the link in place; nothing to tell.
            wxLogNull quiet;
            CopyRegularFile(m_strFavIcon, PathIn(folder, wxString(), name));
        }
        document += wxS("<link href=\"") + (address ? PageText(EncodeURL(m_strFavIcon)) : URLEncode(name)) +
                    wxS("\" rel=\"shortcut icon\" type=\"image/x-icon\">\r\n");
    }
}

// ---- Page base style --------------------------------------------------------

void CHtmlGenerator::WriteBaseStyle(CPageBuffer& document, const wxString& folder)
{
    const wxString width = ToString(m_szPage.GetWidth());
    const wxString height = ToString(m_szPage.GetHeight());
    enum
    {
        LayoutFree,
        LayoutCentredBothWays,
        LayoutCentred,
        LayoutContainer
    };
    const int layout = m_bCenterVertically  ? LayoutCentredBothWays
                       : m_bCenterInBrowser ? LayoutCentred
                       : m_bUseContainer    ? LayoutContainer
                                            : LayoutFree;

    document += wxS("<style type=\"text/css\">\r\n");
    switch (layout)
    {
    case LayoutCentredBothWays:
        document += wxS("html, body\r\n{\r\n   height: 100%;\r\n}\r\n");
        document += wxS("div#space\r\n{\r\n   width: 1px;\r\n   height: 50%;\r\n   margin-bottom: -") +
                    ToString(m_szPage.GetHeight() / 2) + wxS("px;\r\n   float:left\r\n}\r\n");
        document += wxS("div#container\r\n{\r\n   width: ") + width + wxS("px;\r\n   height: ") + height +
                    wxS("px;\r\n   margin: 0 auto;\r\n   position: relative;\r\n   clear: left;\r\n}\r\n");
        break;
    case LayoutCentred:
        document += wxS("div#container\r\n{\r\n   width: ") + width +
                    wxS("px;\r\n   position: relative;\r\n   margin: 0 auto 0 auto;\r\n   text-align: left;\r\n}\r\n");
        break;
    case LayoutContainer:
        document += wxS("div#container\r\n{\r\n   width: ") + width + wxS("px;\r\n   height: ") + height +
                    wxS("px;\r\n   margin-top: 0;\r\n   margin-left: 0;\r\n   text-align: left;\r\n}\r\n");
        break;
    default:
        break;
    }

    document += wxS("body\r\n{\r\n");
    // A centred page's gradient from left to right starts where the page
    // does, as on the canvas, and never left of the window: the page's
    // container, centred with automatic margins, stands at the window's
    // left when the window is narrower than the page.
    const SBackground body = BodyBackground();
    const bool centred = layout == LayoutCentred || layout == LayoutCentredBothWays;
    WriteBackground(document, body, folder, m_strFileName + wxS("_bkgrnd.png"),
                    centred && body.HasGradient() && body.m_nGradientStyle == 0 ? wxS("max(0px, 50%) 0")
                                                                                 : wxString());

    if (m_clrText.IsOk())
        document += wxS("   color: ") + RGB2String(m_clrText) + wxS(";\r\n");
    document += wxS("   font-family: ") + GetFontFamilyStack(CssFontFamily(m_strFontFamily), false) + wxS(";\r\n");
    document += wxS("   font-size: ") + PointToPixel(m_nFontSize) + wxS("px;\r\n");
    if (!m_strLineHeight.empty())
        document += wxS("   line-height: ") + EscapeCSSValue(m_strLineHeight) + wxS(";\r\n");
    if (layout == LayoutCentred)
        document += wxS("   margin: 0;\r\n   text-align: center;\r\n");
    else
        document += wxS("   margin: 0;\r\n   padding: 0;\r\n");

    static const char* const kOverflow[] = {"", "visible", "hidden", "scroll", "auto"};
    if (m_nOverflowX >= 1 && m_nOverflowX <= 4)
        document += wxS("   overflow-x: ") + wxString(kOverflow[m_nOverflowX]) + wxS(";\r\n");
    if (m_nOverflowY >= 1 && m_nOverflowY <= 4)
        document += wxS("   overflow-y: ") + wxString(kOverflow[m_nOverflowY]) + wxS(";\r\n");
    document += wxS("}\r\n");
    WriteContentBackground(document, folder);
}

CHtmlGenerator::SBackground CHtmlGenerator::BodyBackground() const
{
    SBackground background;
    background.m_nMode = m_nBackgroundMode;
    background.m_clrBackground = m_clrBackground;
    background.m_clrGradient = m_clrGradient;
    background.m_nGradientStyle = m_nGradientStyle;
    background.m_strImage = m_strBackgroundImage;
    background.m_strSize = m_strBackgroundSize;
    background.m_nRepeat = m_nBackgroundRepeat;
    background.m_nHAlign = m_nBackgroundHAlign;
    background.m_nVAlign = m_nBackgroundVAlign;
    background.m_szPage = m_szPage;
    return background;
}

bool CHtmlGenerator::SBackground::HasGradient() const
{
    return m_nMode == 2 && m_clrBackground.IsOk() && m_clrGradient.IsOk() && m_clrBackground != m_clrGradient;
}

void CHtmlGenerator::WriteBackground(CPageBuffer& out, const SBackground& background, const wxString& folder,
                                     const wxString& stripFile, const wxString& position)
{
    // Local pictures are addressed from the page's own style sheet when the
    // block is moved into it, one folder down.
    const wxString stylePrefix =
        (m_bExternalStyleSheet && !CBriselApp::GetPublishSubFolder(wxS("x.css")).empty()) ? wxS("../") : wxString();
    const wxColour& colour = background.m_clrBackground;
    const wxString positionLine =
        position.empty() ? wxString() : wxS("   background-position: ") + position + wxS(";\r\n");

    // A colour the page leaves unset writes no declaration.
    if (background.m_nMode == 3)
        out += wxS("   background-color: transparent;\r\n");
    else if (colour.IsOk())
        out += wxS("   background-color: ") + RGB2String(colour) + wxS(";\r\n");

    if (background.HasGradient())
    {
        if (m_bCSS3Gradients && background.m_nGradientStyle == 0)
        {
            CGradientColor gradient;
            gradient.AddColor(colour, 0.0);
            gradient.AddColor(background.m_clrGradient, 1.0);
            out += gradient.GetCSS(2);
            // The shorthand takes the page colour away and sizes the gradient
            // to the root element, which is no higher than the page's flowing
            // content (none when every object is placed): the gradient is
            // shown once over the page's width, in rows down the whole
            // window, and the page colour past it, as the canvas draws it.
            out += wxS("   background-color: ") + RGB2String(colour) + wxS(";\r\n   background-size: ") +
                   ToString(std::max(1, background.m_szPage.GetWidth())) +
                   wxS("px 1px;\r\n   background-repeat: repeat-y;\r\n");
        }
        else
        {
            const wxString subFolder = SubFolderFor(folder, stripFile);
            if (!folder.empty() && stripFile.find_first_of(wxS("/\\")) == wxString::npos)
                RenderGradientStrip(PathIn(folder, subFolder, stripFile), background);
            out += wxS("   background-image: url(") + stylePrefix + FolderPrefix(subFolder) + URLEncode(stripFile) +
                   wxS(");\r\n");
            // The strip is as long as the page and shown once along it, as
            // the canvas draws the gradient; past its end the page colour
            // stays.
            out += background.m_nGradientStyle == 0 ? wxS("   background-repeat: repeat-y;\r\n")
                                                    : wxS("   background-repeat: repeat-x;\r\n");
        }
        out += positionLine;
    }
    else if (background.m_nMode == 1)
    {
        const wxString& image = background.m_strImage;
        out += wxS("   background-image: url(");
        if (IsURL(image))
        {
            out += CssAddress(image);
        }
        else
        {
            out += stylePrefix;
            const wxString name = StripFileName(image);
            const wxString subFolder = SubFolderFor(folder, image);
            if (!folder.empty() && m_bCopyFiles && !name.empty() && IsPictureFile(name) && wxFileExists(image))
            {
                wxLogNull quiet;
                CopyRegularFile(image, PathIn(folder, subFolder, name));
            }
            out += FolderPrefix(subFolder) + URLEncode(name);
        }
        out += wxS(");\r\n");

        static const char* const kRepeat[] = {"", "repeat-x;", "repeat-y;", "no-repeat;"};
        if (background.m_nRepeat >= 1 && background.m_nRepeat <= 3)
            out += wxS("   background-repeat: ") + wxString(kRepeat[background.m_nRepeat]) + kLineEnd;

        const wxString& size = background.m_strSize;
        int horizontal = background.m_nHAlign;
        int vertical = background.m_nVAlign;
        if (size == wxS("cover") || size == wxS("contain"))
        {
            horizontal = 1;
            vertical = 1;
        }
        if (size == wxS("fixed") || vertical != 0 || size.Contains(wxS("%")))
            out += wxS("   background-attachment: fixed;\r\n");
        if (horizontal != 0 || vertical != 0)
        {
            static const char* const kHorizontal[] = {"left ", "center ", "right "};
            static const char* const kVertical[] = {"top", "center", "bottom"};
            out += wxS("   background-position: ");
            if (horizontal >= 0 && horizontal <= 2)
                out += kHorizontal[horizontal];
            if (vertical >= 0 && vertical <= 2)
                out += kVertical[vertical];
            out += wxS(";\r\n");
        }
        else
            out += positionLine;
        if (!size.empty() && size != wxS("fixed"))
            out += wxS("   background-size: ") + EscapeCSSValue(size) + wxS(";\r\n");
    }
}

void CHtmlGenerator::WriteContentBackground(CPageBuffer& document, const wxString& folder)
{
    const SContentBackground& content = m_ContentBackground;
    if (content.m_strBoxID.empty())
        return;
    const wxPoint& origin = content.m_ptOrigin;
    document += wxS("#") + EscapeCSSIdentifier(content.m_strBoxID) + wxS("\r\n{\r\n");
    WriteBackground(document, content.m_Background, folder, content.m_strStripFile,
                    origin == wxPoint(0, 0) ? wxString()
                                            : ToString(origin.x) + wxS("px ") + ToString(origin.y) + wxS("px"));
    document += wxS("}\r\n");
}

bool CHtmlGenerator::HasGradientBackground() const
{
    return BodyBackground().HasGradient();
}

void CHtmlGenerator::RenderGradientStrip(const wxString& path)
{
    RenderGradientStrip(path, BodyBackground());
}

void CHtmlGenerator::RenderGradientStrip(const wxString& path, const SBackground& background)
{
    // Drawn into an image, not a device context, so that generation needs
    // no display. The strip runs over the whole page's width (or height),
    // as the canvas draws the gradient: a shorter strip would begin again in
    // the browser, or end before the gradient does.
    const bool horizontal = background.m_nGradientStyle == 0;
    const wxSize& page = background.m_szPage;
    const int stripLength = std::clamp(horizontal ? page.GetWidth() : page.GetHeight(), 1, CBriselPage::MaxPageSize);
    wxImage strip(horizontal ? stripLength : 1, horizontal ? 1 : stripLength, false);
    const wxColour& from = background.m_clrGradient;
    const wxColour& to = background.m_clrBackground;
    const unsigned char r0 = from.Red(), g0 = from.Green(), b0 = from.Blue();
    const unsigned char r1 = to.Red(), g1 = to.Green(), b1 = to.Blue();

    // From the gradient colour at the top-left to the background colour at
    // the page's width (or height).
    const int length = stripLength;
    const double steps = length > 1 ? length - 1 : 1;
    auto mix = [steps](unsigned char from, unsigned char to, int i) {
        return static_cast<unsigned char>(std::lround(from + (to - from) * (i / steps)));
    };
    for (int i = 0; i < length; ++i)
    {
        const int x = horizontal ? i : 0;
        const int y = horizontal ? 0 : i;
        strip.SetRGB(x, y, mix(r0, r1, i), mix(g0, g1, i), mix(b0, b1, i));
    }
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    // A strip that cannot be written leaves the rule in place; nothing to tell.
    wxLogNull quiet;
    strip.SaveFile(path, wxBITMAP_TYPE_PNG);
}

// ---- Style sheet, theme and web-font links ----------------------------------

void CHtmlGenerator::WriteStyleLinks(CPageBuffer& document, const wxString& folder, CPageTexts& texts)
{
    document += wxS("</style>\r\n");
    const wxString cssPrefix = FolderPrefix(texts.m_strCssSubFolder);

    if (m_bMenuBar)
        document += ScriptInclude(FolderPrefix(texts.m_strJsSubFolder), wxS("jscookmenu.js"));
    document += texts.m_strBeforeStylesHtml;
    if (!m_strTheme.empty())
        document += StyleSheetLink(cssPrefix + URLEncode(m_strTheme) + wxS("/jquery.ui.all.css"));
    for (const wxString& resource : m_Resources)
    {
        if (resource.Contains(wxS(".css")))
            document += StyleSheetLink(cssPrefix + EncodeURLPath(resource));
    }

    // The web fonts of the page: the records of fonts with a weight word
    // (for the font rewrite) and one service link per font.
    wxArrayString& records = texts.m_arrWebFontRecords;
    records.clear();
    wxString fontLinks;
    wxString service = GetAppSettings().m_strWebFontService;
    if (!service.empty() && !service.EndsWith(wxS("/")))
        service += '/';
    for (const wxString& font : m_UsedFonts)
    {
        wxString record;
        wxString query;
        if (!GetWebFont(font, record, query))
            continue;
        if (!record.empty())
            records.Add(record);
        fontLinks += StyleSheetLink(PageText(EncodeURL(service)) + wxS("css?family=") + query);
    }

    texts.m_strHyperlinkCss = GetHyperLinkStyleSheet();
    wxString& hyperlinkCss = texts.m_strHyperlinkCss;
    if (m_bGlobalStyleSheet && !hyperlinkCss.empty())
    {
        m_strSiteTitle.Replace(wxS(" "), wxS("_"));
        const size_t dot = m_strSiteTitle.rfind('.');
        if (dot != wxString::npos)
            m_strSiteTitle.Truncate(dot);
        // The title names a file in the output folder: it never reaches
        // another folder.
        const wxString baseName = PlainFileName(m_strSiteTitle);
        document += StyleSheetLink(cssPrefix + URLEncode(baseName) + wxS(".css"));
        if (!folder.empty())
        {
            static const char* const kStyleTags[] = {"<style type=\"text/css\">\r\n", "<style type=\"text/css\">",
                                                     "<style>\r\n", "<style>", "</style>\r\n", "</style>"};
            for (const char* tag : kStyleTags)
                hyperlinkCss.Replace(tag, wxString());
            for (const wxString& record : records)
                ApplyFontRewrite(hyperlinkCss, SplitText(record, 0, '|'), SplitText(record, 1, '|'),
                                 SplitText(record, 2, '|'));
            // The link stands either way; a style sheet that cannot be
            // written is a failure of the generation.
            wxString path;
            {
                wxLogNull quiet;
                path = PathIn(folder, PrepareImagesFolder(folder, wxS("x.css")), baseName + wxS(".css"));
            }
            SavePageFile(path, CPageBuffer(hyperlinkCss), false);
        }
    }
    else
    {
        document += hyperlinkCss;
    }

    if (m_bExternalStyleSheet)
        document += StyleSheetLink(cssPrefix + URLEncode(m_strFileName) + wxS(".css"));
    document += fontLinks;

    // z-index numbering: before the page container, the fixed layout, after
    // it; the fixed layout's markers all take the number after those.
    NumberZIndexPlaceholders(m_strOutsideHTML2);
    static const wxString kZIndexPlaceholder = wxS("$Z_INDEX$");
    size_t outsideNumbers = 0;
    for (size_t at = m_strOutsideHTML.find(kZIndexPlaceholder); at != wxString::npos;
         at = m_strOutsideHTML.find(kZIndexPlaceholder, at + kZIndexPlaceholder.length()))
        ++outsideNumbers;
    const long long markerNumber = static_cast<long long>(s_ZIndex) + static_cast<long long>(m_HtmlObjects.size()) +
                                   static_cast<long long>(outsideNumbers);
    const bool extractStyles = (m_BreakPoints.GetCount() > 0 && !m_bKeepInlineStyles) || m_bOptimizeInlineStyles;
    SLayoutMarkers markers;
    markers.m_ZIndex = "z-index:" + std::to_string(static_cast<int>(markerNumber));
    // The style spacing is mended after the inline styles are taken out.
    markers.m_bStyleSpacing = !extractStyles;
    // The layout is the bulk of a large page: it is written once, as bytes,
    // its markers resolved as it is written.
    CPageBuffer& fixedLayout = texts.m_strFixedLayoutHtml;
    fixedLayout.clear();
    // When the final conversions join the layout in, the objects' own bytes
    // go from where the object pass put them straight into the document.
    texts.m_bLayoutInPieces = texts.m_bJoinLayoutLast && !extractStyles;
    WriteFixedPageLayout(fixedLayout, &markers, texts.m_bLayoutInPieces ? &texts.m_LayoutPieces : nullptr);
    NumberZIndexPlaceholders(m_strOutsideHTML);
    ++s_ZIndex;

    if (extractStyles)
    {
        std::map<wxString, wxString> styles;
        int counter = 0;
        wxString layout = fixedLayout.ToString();
        for (wxString* text : {&layout, &m_strOutsideHTML, &m_strOutsideHTML2})
        {
            wxString extracted = ExtractInlineStyles(*text, styles, counter);
            text->swap(extracted);
        }
        for (const auto& [id, declarations] : styles)
            texts.m_strObjectCss += wxS("#") + EscapeCSSIdentifier(id) + wxS("\r\n{\r\n") +
                                    DeclarationLines(declarations) + wxS("}\r\n");
        fixedLayout = layout;
        fixedLayout.Replace(std::string_view("style ="), std::string_view("style="));
    }
    texts.m_strObjectCss += texts.m_strMediaQueryCss;
    if (!texts.m_strObjectCss.empty())
    {
        document += "<style type=\"text/css\">\r\n";
        if (texts.m_bJoinObjectCssLast && texts.m_bJoinLayoutLast)
        {
            // The rules are the bulk of a large page's head: they go from
            // where the objects wrote them straight into the page.
            texts.m_strBeforeObjectCss.clear();
            texts.m_strBeforeObjectCss.swap(document);
            texts.m_bObjectCssApart = true;
        }
        else
            document += texts.m_strObjectCss;
        document += "</style>\r\n";
    }
}

// ---- Script includes and document-ready block --------------------------------

void CHtmlGenerator::WriteScripts(CPageBuffer& document, const wxString& folder, CPageTexts& texts)
{
    const wxString jsPrefix = FolderPrefix(texts.m_strJsSubFolder);
    if (m_bSwfObject)
        document += ScriptInclude(jsPrefix, wxS("swfobject.js"));

    const wxString jQuery = wxS("jquery-1.11.2.min.js");
    if (m_bAnimate || m_bRotate || m_bToggle || m_bToggleStyle || m_bLightBox)
        AddIfUnique(m_Resources, jQuery);
    if (m_bEffect || m_bToggle || m_bToggleStyle)
    {
        static const char* const kEffects[] = {
            "jquery-1.11.2.min.js",           "jquery.ui.effect.min.js",          "jquery.ui.effect-blind.min.js",
            "jquery.ui.effect-bounce.min.js", "jquery.ui.effect-clip.min.js",     "jquery.ui.effect-drop.min.js",
            "jquery.ui.effect-explode.min.js", "jquery.ui.effect-fade.min.js",    "jquery.ui.effect-fold.min.js",
            "jquery.ui.effect-highlight.min.js", "jquery.ui.effect-pulsate.min.js", "jquery.ui.effect-scale.min.js",
            "jquery.ui.effect-shake.min.js",  "jquery.ui.effect-slide.min.js"};
        for (const char* name : kEffects)
            AddIfUnique(m_Resources, name);
    }
    if (m_bAnimate || m_bRotate)
        AddIfUnique(m_Resources, wxS("bz.rotate.min.js"));

    for (const wxString& resource : m_Resources)
    {
        if (!resource.Contains(wxS(".js")))
            continue;
        wxString name = resource;
        if (name == jQuery && m_nJQueryVersion == 0)
            name = wxS("jquery-1.7.2.min.js");
        else if (name == jQuery && m_nJQueryVersion == 2)
            name = wxS("jquery-2.1.3.min.js");
        document += ScriptInclude(jsPrefix, name);
    }

    document += texts.m_strHeaderHtml;

    if (m_bGoMenu || m_bPopupWindow || m_bLightBox || m_bShowHide || m_bMove || m_bRotate || m_bToggle ||
        m_bToggleStyle || m_bSetImage || m_bSetStyle || m_bAnimate || m_bMediaPlay || m_bMediaPause ||
        m_bMediaStop || m_bWebStorage || m_bEffect)
    {
        document += ScriptInclude(jsPrefix, wxS("brs3.min.js"));
        if (!folder.empty())
        {
            wxLogNull quiet;
            const wxString subFolder = PrepareImagesFolder(folder, wxS("x.js"));
            const wxString target =
                subFolder.empty() ? folder : wxFileName(folder, wxString()).GetPathWithSep() + subFolder;
            CopyLibraryFile(wxS("brs3.min.js"), target);
        }
    }

    if (!texts.m_strDocumentReadyScript.empty())
        document += wxS("<script type=\"text/javascript\">\r\n$(document).ready(function()\r\n{\r\n") +
                    texts.m_strDocumentReadyScript + wxS("});\r\n</script>\r\n");
    if (!m_strHeadHTML.empty())
        document += m_strHeadHTML + kLineEnd;
}

// ---- Body, document end and final conversions -------------------------------

void CHtmlGenerator::WriteBody(CPageBuffer& document, CBriselPageItem* item, const wxString& folder,
                               CPageTexts& texts)
{
    document += wxS("</head>\r\n<body");
    if (m_Events.GetCount() > 0)
    {
        // The page's own events are written by a stand-in object that
        // carries a copy of them; the page's list stays as it is.
        CBriselObject page;
        page.m_pDoc = item ? item->m_Page.m_pDoc : nullptr;
        page.m_pPageItem = item;
        page.m_arrEvents = m_Events;
        if (!folder.empty())
        {
            wxString target = folder;
            wxLogNull quiet;
            page.CopyObjectSpecificEventFiles(target);
        }
        const wxString events = page.GetEventsHTML();
        if (!events.empty())
            document += wxS(" ") + events;
    }
    if (!m_strBodyTagHTML.empty())
        document += wxS(" ") + m_strBodyTagHTML;
    document += wxS(">\r\n");
    if (!m_strAfterBodyHTML.empty())
        document += m_strAfterBodyHTML + kLineEnd;
    document += m_strOutsideHTML2;

    const bool container = m_bCenterInBrowser || m_bCenterVertically || m_bUseContainer;
    if (m_bCenterVertically)
        document += wxS("<div id=\"space\"><br></div>\r\n");
    if (container)
        document += wxS("<div id=\"container\">\r\n");

    // What follows the layout waits beside it when the final conversions
    // join them.
    CPageBuffer& rest = texts.m_bJoinLayoutLast ? texts.m_strAfterLayoutHtml : document;
    if (texts.m_bJoinLayoutLast)
        rest.clear();
    else
    {
        document += texts.m_strFixedLayoutHtml;
        texts.m_strFixedLayoutHtml.clear();
    }

    if (container)
        rest += wxS("</div>\r\n");
    rest += m_strOutsideHTML;
    rest += m_strBeforeBodyEndHTML;
    if (!texts.m_strEndOfPageScript.empty())
        rest += wxS("<script type=\"text/javascript\">\r\n") + texts.m_strEndOfPageScript + wxS("</script>\r\n");
    rest += wxS("</body>\r\n</html>");
    rest += m_strEndOfPageHTML;
}

void CHtmlGenerator::FinalConversions(CPageBuffer& document, CPageTexts& texts)
{
    // The layout and what follows it, when WriteBody left them beside the
    // document.
    std::vector<std::string_view> pieces;
    // The head after the objects' rules, when WriteStyleLinks left the rules
    // out: the document takes back the text before them.
    CPageBuffer afterObjectCss;
    if (texts.m_bObjectCssApart)
    {
        afterObjectCss.swap(document);
        document.swap(texts.m_strBeforeObjectCss);
        pieces.emplace_back(texts.m_strObjectCss.Bytes());
        pieces.emplace_back(afterObjectCss.Bytes());
    }
    if (texts.m_bJoinLayoutLast)
    {
        const std::string& layout = texts.m_strFixedLayoutHtml.Bytes();
        if (texts.m_bLayoutInPieces)
        {
            pieces.reserve(pieces.size() + texts.m_LayoutPieces.size() + 1);
            for (const CPageTexts::SLayoutPiece& piece : texts.m_LayoutPieces)
                pieces.emplace_back(piece.m_pText ? piece.m_pText : layout.data() + piece.m_nAt, piece.m_nSize);
        }
        else
            pieces.emplace_back(layout);
        pieces.emplace_back(texts.m_strAfterLayoutHtml.Bytes());
    }
    if (m_bFormatHTML)
    {
        for (std::string_view piece : pieces)
            document.Append(piece);
        pieces.clear();
    }

    if (m_bFormatHTML)
    {
        // A block that is never closed (a "<?php" or "<style" the user typed
        // without its end) would take the rest of the page into itself:
        // such a page is left as it was.
        CHtmlParser parser;
        std::unique_ptr<CHtmlParser::CHtmlDocument> tree = parser.Parse(document.ToString());
        if (tree && !parser.HasError())
        {
            wxString formatted;
            int level = 0;
            tree->m_Nodes.WriteHTML(formatted, level);
            if (!formatted.empty() || document.empty())
            {
                ReplaceInPlace(formatted, wxS("<php>"), wxS("<?php"));
                ReplaceInPlace(formatted, wxS("</php>"), wxS("?>"));
                ReplaceInPlace(formatted, wxS("\r\n\r\n"), kLineEnd);
                document = formatted;
            }
        }
    }

    // Each removal shortens the document; the order of the removals
    // matters, as the first one makes the style tags the third one joins.
    // They run as one sweep over the document, which also joins the layout
    // in and looks at the line ends, or mends them when nothing rewrites the
    // document after it (a font rewrite looks for line ends as they are).
    bool onlyCrLf = false;
    const bool mend = texts.m_bMendLineEnds && texts.m_arrWebFontRecords.IsEmpty();
    // The page goes on as it is made only when nothing changes it after
    // the sweep.
    CPageBuffer::CSink* const sink = mend ? texts.m_pPageSink : nullptr;
    if (m_nDocType == 3)
        document.AppendRemovingInTurn(pieces.data(), pieces.size(),
                                      {std::string_view(" type=\"text/css\""),
                                       std::string_view(" type=\"text/javascript\""),
                                       std::string_view("</style>\r\n<style>\r\n")},
                                      &onlyCrLf, mend, sink);
    else
        document.AppendRemovingInTurn(pieces.data(), pieces.size(),
                                      {std::string_view("</style>\r\n<style type=\"text/css\">\r\n")}, &onlyCrLf,
                                      mend, sink);
    texts.m_bHandedOn = sink != nullptr;
    if (texts.m_bObjectCssApart)
    {
        texts.m_bObjectCssApart = false;
        texts.m_strBeforeObjectCss.clear();
    }
    if (texts.m_bJoinLayoutLast)
    {
        texts.m_strFixedLayoutHtml.clear();
        texts.m_strAfterLayoutHtml.clear();
        texts.m_LayoutPieces.clear();
        texts.m_bLayoutInPieces = false;
        texts.m_bJoinLayoutLast = false;
    }

    for (const wxString& record : texts.m_arrWebFontRecords)
    {
        for (const auto& [find, replacement] :
             FontRewriteSteps(SplitText(record, 0, '|'), SplitText(record, 1, '|'), SplitText(record, 2, '|')))
            document.Replace(find, replacement);
    }
    // A font rewrite may have written line ends of its own.
    texts.m_bOnlyCrLf = onlyCrLf && texts.m_arrWebFontRecords.IsEmpty();
}

void CHtmlGenerator::NumberZIndexPlaceholders(wxString& text)
{
    static const wxString kPlaceholder = wxS("$Z_INDEX$");
    size_t at = text.find(kPlaceholder);
    if (at == wxString::npos)
        return;
    // The numbers hold no "$", so no placeholder can arise from a
    // replacement: one pass from left to right numbers them all.
    wxString out;
    out.reserve(text.length());
    size_t from = 0;
    while (at != wxString::npos)
    {
        out.append(text, from, at - from);
        out += ToString(s_ZIndex++);
        from = at + kPlaceholder.length();
        at = text.find(kPlaceholder, from);
    }
    out.append(text, from, wxString::npos);
    text = out;
}

void CHtmlGenerator::ApplyFontRewrite(wxString& text, const wxString& usedName, const wxString& family,
                                      const wxString& weight)
{
    for (const auto& [find, replacement] : FontRewriteSteps(usedName, family, weight))
        ReplaceInPlace(text, find, replacement);
}

std::vector<std::pair<wxString, wxString>> CHtmlGenerator::FontRewriteSteps(const wxString& usedName,
                                                                            const wxString& family,
                                                                            const wxString& weight)
{
    std::vector<std::pair<wxString, wxString>> steps;
    if (usedName.empty())
        return steps;
    auto replaceAll = [&steps](const wxString& find, const wxString& replacement) {
        steps.emplace_back(find, replacement);
    };
    for (int pass = 0; pass < 2; ++pass)
    {
        // Two-line declarations as style blocks write them.
        wxString find = wxS("font-family: \"") + usedName + wxS("\";\r\n   font-weight: normal;");
        wxString replacement = wxS("font-family: \"") + family + wxS("\";\r\n   font-weight: ") + weight + wxS(";");
        if (pass == 1)
            find.Replace(wxS("\r\n   font-weight: normal;"), wxString());
        replaceAll(find, replacement);
        find.Replace(wxS(": normal"), wxS(": bold"));
        replaceAll(find, replacement);
        find.Replace(wxS("\""), wxString());
        replacement.Replace(wxS("\""), wxString());
        replaceAll(find, replacement);
        // The unquoted form with weight normal too: left alone, its family
        // line alone would be rewritten in the second pass and the page
        // would carry two weights.
        find.Replace(wxS(": bold"), wxS(": normal"));
        replaceAll(find, replacement);

        // The compact form of style attributes.
        find = wxS("font-family:'") + usedName + wxS("';font-weight:normal;");
        replacement = wxS("font-family:'") + family + wxS("';font-weight:") + weight + wxS(";");
        if (pass == 1)
            find.Replace(wxS("font-weight:normal;"), wxString());
        replaceAll(find, replacement);
        find.Replace(wxS(":normal"), wxS(":bold"));
        replaceAll(find, replacement);
        find.Replace(wxS("'"), wxString());
        replacement.Replace(wxS("'"), wxString());
        replaceAll(find, replacement);
        find.Replace(wxS(":bold"), wxS(":normal"));
        replaceAll(find, replacement);
    }
    return steps;
}
