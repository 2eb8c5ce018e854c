// CHtmlGenerator: construction, the assembly order of the page document,
// saving a page with its library files, the text conversions, the files
// copied for each object and the site and hyperlink style sheets.
#include "html/HtmlGenerator.h"

#include "app/BriselApp.h"
#include "core/AtomicFileWriter.h"
#include "core/ColorHelpers.h"
#include "core/FileHelpers.h"
#include "core/HtmlParser.h"
#include "core/HtmlTextHelpers.h"
#include "core/LightboxStyle.h"
#include "core/LongTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/NameHelpers.h"
#include "core/Resources.h"
#include "core/StringHelpers.h"
#include "core/XmlDocument.h"
#include "html/HtmlObject.h"
#include "model/Style.h"
#include "objects/BriselObject.h"
#include "objects/ObjectNameIndex.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <optional>
#include <string>


wxIMPLEMENT_DYNAMIC_CLASS(CHtmlGenerator, wxObject);

int s_ZIndex = 1;

namespace
{
const wxString kCrLf = "\r\n";

// The call of the lightbox script in an object's links.
const wxString kLightBoxCall = wxS("javascript:displaylightbox(");

// The published name of jQuery: objects always ask for 1.11.2, the page
// chooses the version that is written and linked.
const wxString kJQueryName = "jquery-1.11.2.min.js";

const char* const kEffectFiles[] = {
    "jquery.ui.effect-blind.min.js",     "jquery.ui.effect-bounce.min.js", "jquery.ui.effect-clip.min.js",
    "jquery.ui.effect-drop.min.js",      "jquery.ui.effect-explode.min.js", "jquery.ui.effect-fade.min.js",
    "jquery.ui.effect-fold.min.js",      "jquery.ui.effect-highlight.min.js", "jquery.ui.effect-pulsate.min.js",
    "jquery.ui.effect-scale.min.js",     "jquery.ui.effect-shake.min.js", "jquery.ui.effect-slide.min.js"};

// folder, followed by "/" and sub when sub is not empty.
wxString JoinFolder(const wxString& folder, const wxString& sub)
{
    if (sub.empty())
        return folder;
    return wxFileName(folder, wxString()).GetPathWithSep() + sub;
}

// CSS text from the project written inside the page's style element: "</"
// would end the element early and let the rest of the text be read as HTML,
// so it is written as "<\/", which CSS reads as the same characters.
wxString ProtectStyleText(const wxString& text)
{
    if (text.find("</") == wxString::npos)
        return text;
    wxString out = text;
    out.Replace("</", "<\\/");
    return out;
}

// A text inside a single-quoted CSS string.
wxString CssStringText(const wxString& text)
{
    wxString out;
    out.reserve(text.length());
    for (wxUniChar c : text)
    {
        if (c == '\\' || c == '\'' || c == '"')
        {
            out += '\\';
            out += c;
        }
        else if (c == '\r' || c == '\n')
            out += "\\A ";
        else if (c == '<')
            out += "\\3C ";
        else
            out += c;
    }
    return out;
}

// An address written into an unquoted CSS url(): the characters that would
// end or break the token are percent-encoded, which leaves the address the
// same for the browser.
wxString CssUrlText(const wxString& address)
{
    return CssUrlSafe(address);
}

// The leading decimal integer of a text, as the C library's atoi reads it.
int LeadingInteger(const wxString& text)
{
    size_t i = 0;
    while (i < text.length() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.length() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    long long value = 0;
    while (i < text.length() && text[i] >= '0' && text[i] <= '9')
    {
        value = value * 10 + (text[i].GetValue() - '0');
        if (value > 1000000000LL)
            break;
        ++i;
    }
    return static_cast<int>(negative ? -value : value);
}

// A style's border width or a side of its padding or margin as the style
// sheet writes it (CStyle::LengthCss): the length as stored, a bare number
// in pixels; 0 when empty.
wxString StyleLengthCss(const CStyle& style, const wxString& text, CStyle::EBoxLength which)
{
    return CStyle::LengthCss(text, which, style.GetFontPixels());
}

const char* TimingWord(int timing)
{
    static const char* const words[] = {"linear", "ease", "ease-in", "ease-out", "ease-in-out"};
    return timing >= 0 && timing <= 4 ? words[timing] : nullptr;
}

// Copies source to target, replacing it; false when the source is missing or
// is no regular file (a pipe or device named there is never read).
bool CopyReplacing(const wxString& source, const wxString& target)
{
    return CopyRegularFile(source, target);
}
} // namespace

CHtmlGenerator::CHtmlGenerator() = default;

// The records of m_HtmlObjects go with their blocks.
CHtmlGenerator::~CHtmlGenerator() = default;

void CHtmlGenerator::ResetZIndex()
{
    s_ZIndex = 0;
}

// ---- Assembly of the page document ---------------------------------------------

wxString CHtmlGenerator::GetHTML(CBriselPageItem* item, std::vector<CBriselObject*>& objects, const wxString& folder)
{
    CPageBuffer document;
    WritePage(item, objects, folder, document);
    return document.ToString();
}

bool CHtmlGenerator::WritePage(CBriselPageItem* item, std::vector<CBriselObject*>& objects, const wxString& folder,
                               CPageBuffer& document, bool mendLineEnds, CPageBuffer::CSink* sink)
{
    CPageTexts texts;
    texts.m_bMendLineEnds = mendLineEnds;
    texts.m_pPageSink = sink;
    texts.m_strCssSubFolder = CBriselApp::GetPublishSubFolder("x.css");
    texts.m_strJsSubFolder = CBriselApp::GetPublishSubFolder("x.js");

    // The fixed layout goes into the document with the final conversions.
    texts.m_bJoinLayoutLast = true;
    texts.m_bJoinObjectCssLast = true;

    // The objects first: their pieces feed every later section.
    ObjectPass(item, objects, folder, texts);
    AddMediaQueries(objects, texts);

    // The page is written once into one buffer: room for about all of it is
    // made first, so that a large page is not moved as it grows.
    document.clear();
    const size_t pieces = texts.m_strHeaderHtml.length() + texts.m_strStartOfPageCode.length() +
                          texts.m_strEndOfPageScript.length() + texts.m_strBeforeStylesHtml.length() +
                          texts.m_strDocumentReadyScript.length() + texts.m_strMediaQueryCss.length() +
                          m_strOutsideHTML.length() + m_strOutsideHTML2.length() + m_strHeadHTML.length() +
                          m_strAfterBodyHTML.length() + m_strBeforeBodyEndHTML.length() + m_strEndOfPageHTML.length();
    m_nFixedLayoutEstimate = EstimateFixedLayoutBytes();
    const size_t expected = texts.m_strObjectCss.size() + m_nFixedLayoutEstimate + pieces + 16384;
    document.reserve(expected + expected / 8);
    WriteServerSidePrologue(document, texts);
    WriteDocumentHead(document, folder);
    WriteBaseStyle(document, folder);
    WriteStyleLinks(document, folder, texts);
    WriteScripts(document, folder, texts);
    WriteBody(document, item, folder, texts);
    FinalConversions(document, texts);
    m_nFixedLayoutEstimate = 0;
    m_bPageOnlyCrLf = texts.m_bOnlyCrLf;
    return texts.m_bHandedOn;
}

namespace
{
// The page's file, written as the final conversions make the page: each
// part goes to the file while it is still in the processor's cache. The
// first failing write is kept; nothing is written after it.
class CPageFileSink : public CPageBuffer::CSink
{
public:
    explicit CPageFileSink(CAtomicFileWriter& writer) : m_Writer(writer) {}
    void Take(std::string_view bytes) override
    {
        if (m_bFailed || bytes.empty())
            return;
        m_bFailed = !m_Writer.Write(bytes.data(), bytes.size(), &m_strError);
    }
    bool Failed() const { return m_bFailed; }
    const wxString& Error() const { return m_strError; }

private:
    CAtomicFileWriter& m_Writer;
    bool m_bFailed = false;
    wxString m_strError;
};
} // namespace

// ---- Saving a page and its files -------------------------------------------------

void CHtmlGenerator::SaveHTML(CBriselPageItem* item, std::vector<CBriselObject*>& objects, const wxString& path,
                              int mode)
{
    const wxFileName file(path);
    const wxString folder = file.GetPath(wxPATH_GET_VOLUME);
    m_nMode = mode;
    m_strFileName = file.GetName();

    if (mode != 1)
        WriteLibraryFiles(folder);

    if (&objects != m_pSortedObjects)
        SortObjects(objects);

    // The page text alone gets no output folder, so no object copies files.
    CPageBuffer document;
    // The conversions below work on the text as the final conversions leave
    // it; without them, those make the line ends CR LF as they sweep, and
    // the page goes to its file as they make it. A file that cannot be
    // opened now is tried again, and reported, once the page is made.
    const bool convertedAfter = m_nDocType == 2 || m_bRemovePHP || m_bExternalStyleSheet;
    CAtomicFileWriter pageFile;
    pageFile.SetFlushToDisk(false);
    std::optional<CPageFileSink> pageSink;
    if (!convertedAfter && pageFile.Open(path) && (!m_bByteOrderMark || pageFile.Write("\xEF\xBB\xBF", 3)))
        pageSink.emplace(pageFile);
    bool handedOn = false;
    {
        // The objects ask each other about IDs many times while the page is
        // written, and nothing renames or reorders them meanwhile.
        CObjectNameIndex::CScope names;
        handedOn = WritePage(item, objects, mode == 1 ? wxString() : folder, document, !convertedAfter,
                             pageSink ? &*pageSink : nullptr);
    }
    if (handedOn)
    {
        wxString error;
        if (pageSink->Failed())
            error = pageSink->Error();
        else if (pageFile.Commit(&error))
            return;
        pageFile.Discard();
        ReportError(error.empty() ? wxString::Format(_("The file '%s' could not be written."), path) : error);
        return;
    }
    pageFile.Discard();

    // The conversions of the older doctypes and of the page options work
    // on characters; each makes a new text, which takes the place of the
    // old one.
    if (convertedAfter)
    {
        wxString text = document.ToString();
        if (m_nDocType == 2)
        {
            wxString xml = ConvertToXML(text);
            text.swap(xml);
        }
        if (m_bRemovePHP)
        {
            wxString withoutPhp = RemovePHP(text);
            text.swap(withoutPhp);
        }
        if (m_bExternalStyleSheet)
        {
            wxString style;
            wxString withoutStyle = RemoveStyle(text, style);
            text.swap(withoutStyle);
            for (const wxString tag : {wxS("<style type=\"text/css\">\r\n"), wxS("<style type=\"text/css\">"),
                                       wxS("<style>\r\n"), wxS("<style>"), wxS("</style>\r\n"), wxS("</style>")})
                ReplaceInPlace(style, tag, wxString());

            wxString stylePath = ChangeFileExtension(path, "css");
            const wxString cssSubFolder = PrepareImagesFolder(folder, "x.css");
            if (!cssSubFolder.empty())
                stylePath = wxFileName(JoinFolder(folder, cssSubFolder), m_strFileName + ".css").GetFullPath();
            CPageBuffer styleSheet(style);
            styleSheet.ToCrLf();
            SavePageFile(stylePath, styleSheet, false);
        }
        document = text;
        m_bPageOnlyCrLf = false;
    }

    // The final conversions found out whether any line end needs mending.
    if (!m_bPageOnlyCrLf)
        document.ToCrLf();
    SavePageFile(path, document, m_bByteOrderMark);
}

void CHtmlGenerator::SavePageFile(const wxString& path, const CPageBuffer& text, bool byteOrderMark)
{
    wxString error;
    if (!SaveFile(path, text, byteOrderMark, &error))
        ReportError(error.empty() ? wxString::Format(_("The file '%s' could not be written."), path) : error);
}

void CHtmlGenerator::ReportError(const wxString& error)
{
    if (m_pErrors)
        m_pErrors->Add(error);
    else
        wxLogWarning("%s", error);
}

bool CHtmlGenerator::SaveFile(const wxString& path, const wxString& text, bool byteOrderMark, wxString* error)
{
    return SaveFile(path, CPageBuffer(text), byteOrderMark, error);
}

bool CHtmlGenerator::SaveFile(const wxString& path, const CPageBuffer& text, bool byteOrderMark, wxString* error)
{
    const std::string& utf8 = text.Bytes();
    CAtomicFileWriter writer;
    // Generated files are made again by the next publish: they are not
    // flushed to the disk one by one, which would make publishing a site of
    // many pages wait for the disk after each file.
    writer.SetFlushToDisk(false);
    if (!writer.Open(path, error))
        return false;
    if (byteOrderMark && !writer.Write("\xEF\xBB\xBF", 3, error))
        return false;
    if (!utf8.empty() && !writer.Write(utf8.data(), utf8.size(), error))
        return false;
    return writer.Commit(error);
}

wxString CHtmlGenerator::PrepareImagesFolder(const wxString& folder, const wxString& fileName)
{
    const wxString subFolder = CBriselApp::GetPublishSubFolder(fileName);
    wxString directory = folder;
    if (!subFolder.empty())
        directory = wxFileName(folder, wxString()).GetPathWithSep() + subFolder;
    if (!directory.empty() && !wxDirExists(directory))
        MakeSureDirectoryPathExists(directory);
    return subFolder;
}

void CHtmlGenerator::SortObjects(std::vector<CBriselObject*>& objects)
{
    // The header first, so that it stands before everything it covers; the
    // footer last. A footer is built on the header and is not one here.
    // One walk finds both: moving the header to the front leaves the
    // footers in their order, so the first footer is the same before and
    // after.
    const size_t none = objects.size();
    size_t header = none;
    size_t footer = none;
    for (size_t i = 0; i < objects.size() && (header == none || footer == none); ++i)
    {
        CBriselObject* object = objects[i];
        const unsigned roles = object ? object->GetPageRoles() : 0;
        const bool isFooter = (roles & CBriselObject::RolePageFooter) != 0;
        const bool isHeader = (roles & CBriselObject::RoleHeaderOrFooter) != 0;
        if (footer == none && isFooter)
            footer = i;
        if (header == none && isHeader && !isFooter)
            header = i;
    }
    if (header != none)
        std::rotate(objects.begin(), objects.begin() + static_cast<std::ptrdiff_t>(header),
                    objects.begin() + static_cast<std::ptrdiff_t>(header) + 1);
    if (footer != none)
    {
        // Where the footer stands now: one further on when the header came
        // from behind it.
        const size_t at = header != none && header > footer ? footer + 1 : footer;
        std::rotate(objects.begin() + static_cast<std::ptrdiff_t>(at),
                    objects.begin() + static_cast<std::ptrdiff_t>(at) + 1, objects.end());
    }
}

void CHtmlGenerator::WriteLibraryFiles(const wxString& folder)
{
    if (m_bSwfObject)
        CopyLibraryFile("swfobject.js", JoinFolder(folder, PrepareImagesFolder(folder, "x.js")));

    AddEventActionResources();

    for (const wxString& name : m_Resources)
    {
        wxString published = name;
        if (name == kJQueryName)
        {
            if (m_nJQueryVersion == 0)
                published = "jquery-1.7.2.min.js";
            else if (m_nJQueryVersion == 2)
                published = "jquery-2.1.3.min.js";
        }
        // Names the library does not hold are written by the objects themselves.
        if (!IsPlainFileName(published) || !wxFileExists(GetLibraryFolder() + wxFILE_SEP_PATH + published))
            continue;
        CopyLibraryFile(published, JoinFolder(folder, PrepareImagesFolder(folder, published)));
    }

    // Manual web fonts lie beside the page, where its @font-face rules find them.
    for (const wxString& entry : m_WebFonts)
    {
        for (int field = 1; field <= 4; ++field)
        {
            const wxString source = SplitText(entry, field, '|');
            if (source.empty() || IsURL(source) || !wxFileExists(source))
                continue;
            const wxString name = StripFileName(source);
            if (IsPlainFileName(name))
                CopyReplacing(source, wxFileName(folder, name).GetFullPath());
        }
    }

    // The jQuery UI theme, as installed in the user's theme folder.
    if (!m_strTheme.empty())
    {
        if (!IsPlainFileName(m_strTheme))
        {
            wxLogWarning(_("The theme '%s' was not copied: its name cannot be used as a folder name."), m_strTheme);
            return;
        }
        const wxString target =
            wxFileName(JoinFolder(folder, PrepareImagesFolder(folder, "x.css")), m_strTheme).GetFullPath();
        CBriselApp::WaitForLibraryCopies(); // the shipped themes are complete first
        const wxString source =
            wxFileName(wxFileName(CBriselApp::GetUserDataFolder(), "themeroller").GetFullPath(), m_strTheme)
                .GetFullPath();
        // A page without its theme loses the look of its widgets: the run
        // reports it in the user's words instead of the folder copy's own.
        if (!wxDirExists(source))
        {
            ReportError(wxString::Format(_("The jQuery UI theme '%s' is not installed, so it was not copied into "
                                           "the site."),
                                         m_strTheme));
            return;
        }
        bool copied;
        {
            wxLogNull quiet;
            copied = MakeSureDirectoryPathExists(target) && wxCopyDir(source, target);
        }
        if (!copied)
            ReportError(wxString::Format(_("The jQuery UI theme '%s' could not be copied into the site folder "
                                           "\"%s\"."),
                                         m_strTheme, target));
    }
}

void CHtmlGenerator::AddEventActionResources()
{
    if (m_bAnimate || m_bRotate || m_bToggle || m_bToggleStyle || m_bLightBox)
        AddIfUnique(m_Resources, kJQueryName);
    if (m_bEffect || m_bToggle || m_bToggleStyle)
    {
        AddIfUnique(m_Resources, kJQueryName);
        AddIfUnique(m_Resources, "jquery.ui.effect.min.js");
        for (const char* effect : kEffectFiles)
            AddIfUnique(m_Resources, effect);
    }
    if (m_bAnimate || m_bRotate)
        AddIfUnique(m_Resources, "bz.rotate.min.js");
}

// ---- Text conversions --------------------------------------------------------------

wxString CHtmlGenerator::ConvertToXML(const wxString& html)
{
    CHtmlParser parser;
    std::unique_ptr<CHtmlParser::CHtmlDocument> document = parser.Parse(html);
    wxString xml;
    if (document)
        document->m_Nodes.WriteXML(xml);
    ReplaceInPlace(xml, wxS("<php>"), wxS("<?php"));
    ReplaceInPlace(xml, wxS("</php>"), wxS("?>"));
    return xml;
}

wxString CHtmlGenerator::RemovePHP(const wxString& text)
{
    // One pass from left to right: a block runs from "<?php" through the next
    // "?>"; one that is never closed runs to the end of the text, as the PHP
    // interpreter itself would read it.
    wxString out;
    size_t position = 0;
    for (;;)
    {
        const size_t start = text.find("<?php", position);
        if (start == wxString::npos)
        {
            out.append(text, position, wxString::npos);
            break;
        }
        out.append(text, position, start - position);
        const size_t end = text.find("?>", start + 5);
        if (end == wxString::npos)
            break;
        position = end + 2;
    }
    return out;
}

wxString CHtmlGenerator::RemoveStyle(const wxString& text, wxString& style)
{
    // A block runs from "<style" through its own first closing tag, with the
    // line end right after it. A block that is never closed stays where it is
    // with the rest of the text, so no page content moves into the style sheet.
    wxString out;
    size_t position = 0;
    for (;;)
    {
        const size_t start = text.find("<style", position);
        if (start == wxString::npos)
            break;
        const size_t close = text.find("</style>", start);
        if (close == wxString::npos)
            break;
        size_t end = close + 8;
        if (text.compare(end, 2, kCrLf) == 0)
            end += 2;
        out.append(text, position, start - position);
        style.append(text, start, end - start);
        position = end;
    }
    out.append(text, position, wxString::npos);
    return out;
}

void ReplaceFirst(const wxString& find, const wxString& replacement, wxString& text)
{
    if (find.empty())
        return;
    const size_t at = text.find(find);
    if (at != wxString::npos)
        text.replace(at, find.length(), replacement);
}

// ---- Site style sheet ----------------------------------------------------------------

wxString CHtmlGenerator::GetStyleSheet()
{
    const wxString imagePrefix = StyleSheetToPagePrefix();

    wxString css;
    for (size_t i = 0; i < m_Styles.GetCount(); ++i)
    {
        const CStyle& style = m_Styles[i];
        wxString rule;
        rule << (style.m_strSelector.empty() ? "." + style.m_strName : style.m_strSelector) << "\r\n{\r\n";

        if (!style.m_strFontFamily.empty())
            rule << "   font-family: " << GetFontFamilyStack(style.m_strFontFamily, false) << ";\r\n";
        rule << "   font-weight: " << (style.IsBold() ? "bold" : "normal") << ";\r\n";
        if (!style.m_strFontSize.empty())
        {
            const wxString pixels = PointToPixel(LeadingInteger(style.m_strFontSize));
            rule << "   font-size: " << pixels << "px;\r\n";
            if (!style.m_strSelector.empty())
                rule << "   line-height: " << ToString(LeadingInteger(pixels) + 4) << "px;\r\n";
        }
        rule << "   font-style: " << (style.IsItalic() ? "italic" : "normal") << ";\r\n";
        static const char* const alignWords[] = {"", "left", "center", "right", "justify"};
        if (style.m_nTextAlign >= 1 && style.m_nTextAlign <= 4)
            rule << "   text-align: " << alignWords[style.m_nTextAlign] << ";\r\n";

        wxString decoration;
        if (style.IsUnderline())
            decoration << "underline ";
        if (style.IsStrikeOut())
            decoration << "line-through";
        // Flags that are set but not true leave the text undecorated.
        if (decoration.empty())
            decoration = "none";
        rule << "   text-decoration: " << decoration << ";\r\n";

        if (style.m_clrText.IsOk())
            rule << "   color: " << RGB2String(style.m_clrText) << ";\r\n";
        if (style.m_clrBackground.IsOk())
            rule << "   background-color: " << RGB2String(style.m_clrBackground) << ";\r\n";

        const wxString& image = style.m_strBackgroundImage;
        if (!image.empty())
        {
            wxString address;
            if (IsURL(image))
                address = image;
            else
            {
                const wxString imageSubFolder = CBriselApp::GetPublishSubFolder(image);
                address = imagePrefix + (imageSubFolder.empty() ? wxString() : imageSubFolder + "/") +
                          URLEncode(StripFileName(image));
            }
            rule << "   background-image: url(" << CssUrlText(address) << ");\r\n";
            static const char* const repeatWords[] = {"", "no-repeat", "repeat", "repeat-x", "repeat-y"};
            if (style.m_nBackgroundRepeat >= 1 && style.m_nBackgroundRepeat <= 4)
                rule << "   background-repeat: " << repeatWords[style.m_nBackgroundRepeat] << ";\r\n";
            if (style.m_nBackgroundHAlign != 0 || style.m_nBackgroundVAlign != 0)
            {
                const char* vertical =
                    style.m_nBackgroundVAlign == 2 ? "center" : style.m_nBackgroundVAlign == 3 ? "bottom" : "top";
                const char* horizontal = style.m_nBackgroundHAlign == 2   ? " center"
                                         : style.m_nBackgroundHAlign == 3 ? " right"
                                                                          : " left";
                rule << "   background-position: " << vertical << horizontal << ";\r\n";
            }
            if (!style.m_strBackgroundSize.empty())
                rule << "   background-size: " << style.m_strBackgroundSize << ";\r\n";
        }

        // A border with a width and a style that draws one is written also
        // without a colour, in the black the canvas draws it with, so that
        // the browser does not show the element's own border instead.
        const bool borderDrawn = style.m_nBorderStyle >= 2;
        if (!style.m_strBorderWidth.empty() && (style.m_clrBorder.IsOk() || borderDrawn))
            rule << "   border: " << StyleLengthCss(style, style.m_strBorderWidth, CStyle::EBoxLength::BorderWidth)
                 << " " << RGB2String(style.m_clrBorder.IsOk() ? style.m_clrBorder : *wxBLACK) << " "
                 << style.GetBorderStyleName() << ";\r\n";
        if (style.m_nBorderRadius != 0)
            rule << wxString::Format("   -moz-border-radius: %dpx;\r\n   -webkit-border-radius: %dpx;\r\n"
                                     "   border-radius: %dpx;\r\n",
                                     style.m_nBorderRadius, style.m_nBorderRadius, style.m_nBorderRadius);

        const auto sides = [&style](const wxString& top, const wxString& right, const wxString& bottom,
                                    const wxString& left, CStyle::EBoxLength which) {
            return StyleLengthCss(style, top, which) + " " + StyleLengthCss(style, right, which) + " " +
                   StyleLengthCss(style, bottom, which) + " " + StyleLengthCss(style, left, which);
        };
        if (!style.m_strMarginLeft.empty() || !style.m_strMarginTop.empty() || !style.m_strMarginRight.empty() ||
            !style.m_strMarginBottom.empty())
            rule << "   margin: "
                 << sides(style.m_strMarginTop, style.m_strMarginRight, style.m_strMarginBottom,
                          style.m_strMarginLeft, CStyle::EBoxLength::Margin)
                 << ";\r\n";
        if (!style.m_strPaddingLeft.empty() || !style.m_strPaddingTop.empty() || !style.m_strPaddingRight.empty() ||
            !style.m_strPaddingBottom.empty())
            rule << "   padding: "
                 << sides(style.m_strPaddingTop, style.m_strPaddingRight, style.m_strPaddingBottom,
                          style.m_strPaddingLeft, CStyle::EBoxLength::Padding)
                 << ";\r\n";

        if (style.m_nShadowBlur != 0 || style.m_nShadowX != 0 || style.m_nShadowY != 0)
        {
            const wxString colour = RGB2String(style.m_clrShadow);
            for (const char* prefix : {"-moz-", "-webkit-", ""})
                rule << "   " << prefix
                     << wxString::Format("box-shadow: %dpx %dpx %dpx ", style.m_nShadowX, style.m_nShadowY,
                                         style.m_nShadowBlur)
                     << colour << ";\r\n";
        }
        if (style.m_nTextShadowBlur != 0 || style.m_nTextShadowX != 0 || style.m_nTextShadowY != 0)
            rule << GetPrefixedCSS(wxString::Format("text-shadow: %dpx %dpx %dpx ", style.m_nTextShadowX,
                                                    style.m_nTextShadowY, style.m_nTextShadowBlur) +
                                   RGBA2String(style.m_clrTextShadow, style.m_nTextShadowOpacity));

        if (!style.m_strAnimationName.empty())
        {
            rule << GetPrefixedCSS("animation-name: " + style.m_strAnimationName);
            rule << GetPrefixedCSSFormat("animation-duration: %dms", style.m_nAnimationDuration);
            rule << GetPrefixedCSSFormat("animation-delay: %dms", style.m_nAnimationDelay);
            if (const char* timing = TimingWord(style.m_nAnimationTiming))
                rule << GetPrefixedCSS(wxString("animation-timing-function: ") + timing);
            rule << GetPrefixedCSS("animation-iteration-count: " +
                                   (style.m_nAnimationIterationCount < 0 ? wxString("infinite")
                                                                         : ToString(style.m_nAnimationIterationCount)));
            static const char* const directions[] = {"normal", "alternate", "reverse", "alternate-reverse"};
            if (style.m_nAnimationDirection >= 0 && style.m_nAnimationDirection <= 3)
                rule << GetPrefixedCSS(wxString("animation-direction: ") + directions[style.m_nAnimationDirection]);
            static const char* const fillModes[] = {"none", "forwards", "backwards", "both"};
            if (style.m_nAnimationFillMode >= 0 && style.m_nAnimationFillMode <= 3)
                rule << GetPrefixedCSS(wxString("animation-fill-mode: ") + fillModes[style.m_nAnimationFillMode]);
            if (style.m_nAnimationPlayState != 0)
                rule << GetPrefixedCSS("animation-play-state: paused");
        }

        if (!style.m_strTransitionProperty.empty())
        {
            rule << GetPrefixedCSS("transition-property: " + style.m_strTransitionProperty);
            rule << GetPrefixedCSSFormat("transition-duration: %dms", style.m_nTransitionDuration);
            rule << GetPrefixedCSSFormat("transition-delay: %dms", style.m_nTransitionDelay);
            if (const char* timing = TimingWord(style.m_nTransitionTiming))
                rule << GetPrefixedCSS(wxString("transition-timing-function: ") + timing);
        }

        // The user's own declarations; "\;" keeps a semicolon inside one.
        const wxArrayString declarations = wxSplit(style.m_strCustomStyles, ';', '\\');
        for (wxString declaration : declarations)
        {
            declaration.Trim(true).Trim(false);
            if (!declaration.empty())
                rule << "   " << declaration << ";\r\n";
        }

        rule << "}\r\n\r\n";
        css << ProtectStyleText(rule);
    }
    return css;
}

// ---- Hyperlink style sheet -----------------------------------------------------------

wxString CHtmlGenerator::GetHyperLinkStyleSheet()
{
    wxString css = "<style type=\"text/css\">\r\n";
    css << GetStyleSheet();

    for (const wxString& entry : m_WebFonts)
        css << GetFontFaceRule(entry);

    for (size_t i = 0; i < m_KeyFrames.GetCount(); ++i)
        css << m_KeyFrames[i].GetCSS();

    css << "a\r\n{\r\n   color: " << RGB2String(m_clrLink) << ";\r\n";
    css << (m_nUnderlineMode == 1 ? "   text-decoration: underline;\r\n" : "   text-decoration: none;\r\n");
    css << "}\r\n";
    css << "a:visited\r\n{\r\n   color: " << RGB2String(m_clrLinkVisited) << ";\r\n}\r\n";
    css << "a:active\r\n{\r\n   color: " << RGB2String(m_clrLinkActive) << ";\r\n}\r\n";
    css << "a:hover\r\n{\r\n   color: " << RGB2String(m_clrLinkHover) << ";\r\n";
    css << (m_nUnderlineMode == 1 || m_nUnderlineMode == 2 ? "   text-decoration: underline;\r\n"
                                                           : "   text-decoration: none;\r\n");
    css << "}\r\n";

    static const char* const states[] = {"link", "visited", "active", "hover"};
    for (size_t i = 0; i < m_HyperLinkStyles.GetCount(); ++i)
    {
        const CHyperLinkStyle& style = m_HyperLinkStyles[i];
        wxString rules;
        for (int state = 0; state < CHyperLinkStyle::StateCount; ++state)
        {
            rules << "a." << style.m_strName << ":" << states[state] << "\r\n{\r\n   color: "
                  << RGB2String(style.m_clrText[state]) << ";\r\n";
            if (style.m_clrBackground[state].IsOk())
                rules << "   background: " << RGB2String(style.m_clrBackground[state]) << ";\r\n";
            if (style.m_bBold[state])
                rules << "   font-weight: bold;\r\n";
            if (style.m_bItalic[state])
                rules << "   font-style: italic;\r\n";
            if (state == CHyperLinkStyle::StateLink)
            {
                // An underlined link state leaves the decoration to the page's "a" rule.
                if (!style.m_bUnderline[state])
                    rules << "   text-decoration: none;\r\n";
            }
            else
                rules << (style.m_bUnderline[state] ? "   text-decoration: underline;\r\n"
                                                    : "   text-decoration: none;\r\n");
            rules << "}\r\n";
        }
        css << ProtectStyleText(rules);
    }

    css << "</style>\r\n";
    return css;
}

wxString CHtmlGenerator::StyleSheetToPagePrefix() const
{
    // The site styles, fonts and link rules stand in the page's own style
    // sheet or in the site-wide one; either lies in the style sub-folder of
    // the page's folder, one folder below the images and fonts of the page.
    const bool inStyleSheetFile = m_bExternalStyleSheet || m_bGlobalStyleSheet;
    return inStyleSheetFile && !CBriselApp::GetPublishSubFolder("x.css").empty() ? wxString("../") : wxString();
}

wxString CHtmlGenerator::GetFontFaceRule(const wxString& entry)
{
    const wxString prefix = StyleSheetToPagePrefix();
    const wxString family = SplitText(entry, 0, '|');
    wxString rule = "@font-face\r\n{\r\n   font-family: '" + CssStringText(family) + "';\r\n";
    bool first = true;
    for (int field = 1; field <= 4; ++field)
    {
        const wxString path = SplitText(entry, field, '|');
        if (path.empty())
            continue;
        const wxString name = CssStringText(prefix + StripFileName(path));
        rule << (first ? "   src: url('" : "        url('") << name;
        first = false;
        switch (field)
        {
        case 1:
            rule << "');\r\n   src: url('" << name << "?#iefix') format('embedded-opentype')";
            break;
        case 2:
            rule << "#" << CssStringText(GetSvgFontId(path, family)) << "') format('svg')";
            break;
        case 3:
            rule << "') format('truetype')";
            break;
        default:
            rule << "') format('woff')";
            break;
        }
        rule << ",\r\n";
    }
    while (!rule.empty() && (rule.Last() == '\n' || rule.Last() == '\r' || rule.Last() == ','))
        rule.RemoveLast();
    rule << ";\r\n}\r\n";
    return ProtectStyleText(rule);
}

wxString CHtmlGenerator::GetSvgFontId(const wxString& path, const wxString& family)
{
    if (IsURL(path) || !wxFileExists(path))
        return family;
    CXmlDocument document;
    if (!document.Load(path))
        return family;
    CXmlElement* defs = document.FindElement(&document.m_Root, "DEFS");
    if (!defs)
        return family;
    CXmlElement* font = document.FindElement(defs, "FONT");
    if (!font)
        return family;
    return font->GetAttribute("id");
}

// ---- Files copied for one object -----------------------------------------------------

bool CHtmlGenerator::ListMissingFiles(CBriselObject& object)
{
    if (!m_pMissingFiles)
        return false;
    bool listed = false;
    const int count = object.GetAssetCount();
    for (int j = 0; j < count; ++j)
    {
        const wxString name = object.GetAssetFileName(j);
        if (name.empty() || IsURL(name) || wxFileExists(name))
            continue;
        if (m_pMissingFiles->Index(name) == wxNOT_FOUND)
            m_pMissingFiles->Add(name);
        listed = true;
    }
    return listed;
}

void CHtmlGenerator::CopyObjectFiles(CBriselObject* object, const wxString& folder, const wxString& backgroundImage)
{
    if (!object || folder.empty())
        return;
    const bool modifiedOnly = m_nMode == 2;

    // Copies a local image into its publish sub-folder under its own name.
    auto copyImage = [this, &folder](const wxString& image) {
        if (image.empty() || IsURL(image))
            return;
        if (!wxFileExists(image))
        {
            if (m_pMissingFiles && m_pMissingFiles->Index(image) == wxNOT_FOUND)
                m_pMissingFiles->Add(image);
            return;
        }
        const wxString name = StripFileName(image);
        if (!IsPlainFileName(name))
            return;
        const wxString subFolder = PrepareImagesFolder(folder, image);
        CopyReplacing(image, wxFileName(JoinFolder(folder, subFolder), name).GetFullPath());
    };

    if (!object->m_bSkipOwnFiles)
    {
        wxString target = folder;
        if (!object->CopyObjectSpecificFiles(target, modifiedOnly) && !ListMissingFiles(*object))
        {
            wxString error = object->GetPublishError();
            if (error.empty())
                error = wxString::Format(_("The files of '%s' could not be published."), object->m_strID);
            ReportError(error);
        }
        if (!modifiedOnly && !m_bLightBoxCopied && object->IncludePopupScript(kLightBoxCall))
        {
            CopyLightBoxFolder(folder);
            m_bLightBoxCopied = true;
        }
    }

    if (!modifiedOnly || object->m_bAssetsModified)
        copyImage(backgroundImage);

    if (!m_bStyleImagesCopied)
    {
        for (size_t i = 0; i < m_Styles.GetCount(); ++i)
            copyImage(m_Styles[i].m_strBackgroundImage);
        m_bStyleImagesCopied = true;
    }
}

void CHtmlGenerator::CopyLightBoxFolder(const wxString& folder)
{
    MakeSureDirectoryPathExists(wxFileName(folder, "fancybox").GetFullPath());
    CopyLightboxStyle(wxS("fancybox"), folder);
}

// ---- Library files -------------------------------------------------------------------

wxString CHtmlGenerator::GetLibraryFolder()
{
    return GetResourcesFolder() + wxFILE_SEP_PATH + "library";
}

bool CHtmlGenerator::CopyLibraryFile(const wxString& name, const wxString& folder)
{
    // Only plain names of the library: a name from a project never reaches
    // outside the library folder or the target folder.
    if (!IsPlainFileName(name))
        return false;
    const wxString source = GetLibraryFolder() + wxFILE_SEP_PATH + name;
    if (!wxFileExists(source))
        return false;
    if (!wxDirExists(folder) && !MakeSureDirectoryPathExists(folder))
        return false;
    return CopyRegularFile(source, wxFileName(folder, name).GetFullPath());
}

bool CHtmlGenerator::IsKindOfClass(const wxObject* object, const wxString& className)
{
    const wxClassInfo* info = wxClassInfo::FindClass(className);
    return object && info && object->IsKindOf(info);
}

