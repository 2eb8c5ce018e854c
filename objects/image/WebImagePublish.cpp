// The image object in a published page: its style rule, its element (an img
// inside its link, or a table of slices) and its files: the source picture
// copied unchanged, or the picture re-rendered with its effects, rotation,
// shadow and reflection as PNG or JPEG, whole or cut into slices.
//
// Everything that comes from the project and lands in the page is escaped
// where it lands: attribute values for HTML, the addresses inside popup and
// lightbox calls for JavaScript. Linked local files are published only from
// inside the project's folder, so that a project from elsewhere cannot copy
// private files into a public site.
#include "objects/image/WebImage.h"

#include "app/BriselApp.h"
#include "core/AtomicFileWriter.h"
#include "core/ColorHelpers.h"
#include "core/CopiedFiles.h"
#include "core/FileHelpers.h"
#include "core/GeometryHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/NameHelpers.h"
#include "core/StringHelpers.h"
#include "core/PageBuffer.h"
#include "model/Border.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/ObjectNameIndex.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <sys/stat.h>


#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstdint>
#include <type_traits>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <string_view>
#include <vector>

namespace
{
const wxString kLineEnd = wxS("\r\n");
const wxString kImagePlaceholder = wxS("$IMAGE$");
const wxString kIdPlaceholder = wxS("$ID$");
const wxString kWidthPlaceholder = wxS("$IMAGE_WIDTH$");
const wxString kHeightPlaceholder = wxS("$IMAGE_HEIGHT$");

// A blank, the name, "=" and the value in double quotes.
wxString Attribute(const wxString& name, const wxString& value)
{
    wxString attribute;
    attribute.reserve(name.length() + value.length() + 4);
    attribute << L' ' << name << wxS("=\"") << value << L'"';
    return attribute;
}

// The name part of a path as StripFileName gives it, without building a
// wxFileName (a page asks once per picture): with this system's paths that
// is everything after the last separator, dots and all.
wxString FileNameOf(const wxString& path)
{
#ifdef __UNIX__
    const size_t slash = path.rfind(L'/');
    return slash == wxString::npos ? path : path.substr(slash + 1);
#else
    return StripFileName(path);
#endif
}

wxString JoinPath(const wxString& folder, const wxString& subFolder, const wxString& name)
{
    wxString path = folder;
    if (!subFolder.empty())
    {
        if (!path.EndsWith(wxS("/")))
            path += wxS("/");
        path += subFolder;
    }
    if (!path.EndsWith(wxS("/")))
        path += wxS("/");
    return path + name;
}

// The place of the last "/" in path (npos when none), and of the last "."
// after it (npos when none), found in one walk back from the end: a file
// name's extension is a few characters from it.
struct SNameParts
{
    size_t m_nSlash;
    size_t m_nDot;
};

SNameParts NamePartsOf(const std::wstring& path)
{
    size_t dot = std::wstring::npos;
    size_t end = path.size();
    for (size_t i = end; i-- > 0;)
    {
        const wchar_t c = path[i];
        if (c == L'/')
            return {i, dot};
        if (c == L'.' && dot == std::wstring::npos)
            dot = i;
    }
    return {std::wstring::npos, dot};
}

// The publish sub-folder of a file's type, as the page refers to it, for
// the file whose name starts at start in path (the part after its last
// "/"), its last "." at dot (npos when none); file is the file as it is
// handed on when the folder has to be worked out (the name alone when
// null). The answer stays valid until the next question.
const wxString& PublishSubFolderAt(CBriselObject& object, const std::wstring& path, size_t start, size_t dot,
                                   const wxString* file, wxString& answer)
{
    // The folder depends only on the file's extension (the part after the
    // last dot of the last path segment, compared in lower case) and the
    // file-type settings: while a page is written it is looked up once per
    // extension as written.
    std::vector<std::pair<wxString, wxString>>* known = CObjectNameIndex::SubFolders();
    const bool memo = known && dot != std::wstring::npos && dot > start;
    if (memo)
    {
        const wchar_t* const extension = path.data() + dot + 1;
        const size_t length = path.size() - dot - 1;
        for (const auto& [written, folder] : *known)
        {
            const std::wstring& characters = written.ToStdWstring();
            if (characters.size() == length && std::equal(extension, extension + length, characters.data()))
                return folder;
        }
    }
    // Without a destination nothing is created; the folder is checked to stay
    // below the publish folder.
    wxString none;
    answer = object.PrepareImagesFolder(none, file ? *file : wxString(path.substr(start)));
    if (memo)
        known->emplace_back(wxString(path.substr(dot + 1)), answer);
    return answer;
}

wxString PublishSubFolder(CBriselObject& object, const wxString& file)
{
    const std::wstring& path = file.ToStdWstring();
    const SNameParts parts = NamePartsOf(path);
    wxString answer;
    return PublishSubFolderAt(object, path, parts.m_nSlash == std::wstring::npos ? 0 : parts.m_nSlash + 1,
                              parts.m_nDot, &file, answer);
}

// Whether the colon at colon of the length characters at data ends
// "javascript:" or starts the "://" of "file://" or "smartlink://".
template <class Char>
bool IsLocalOrScriptColon(const Char* data, size_t length, size_t colon)
{
    const auto endsAt = [&](const char* name, size_t size) {
        if (colon < size)
            return false;
        const Char* at = data + colon - size;
        for (size_t i = 0; i < size; ++i)
            if (at[i] != static_cast<Char>(name[i]))
                return false;
        return true;
    };
    if (endsAt("javascript", 10))
        return true;
    return colon + 2 < length && data[colon + 1] == static_cast<Char>('/') &&
           data[colon + 2] == static_cast<Char>('/') && (endsAt("file", 4) || endsAt("smartlink", 9));
}

// Whether "file://", "smartlink://" or "javascript:" stands anywhere in
// the length characters at data, found at its colons.
template <class Char>
bool HasLocalOrScriptSchemeIn(const Char* data, size_t length)
{
    for (size_t colon = 0; colon < length; ++colon)
    {
        if (data[colon] == static_cast<Char>(':') && IsLocalOrScriptColon(data, length, colon))
            return true;
    }
    return false;
}

bool HasLocalOrScriptScheme(const wxString& text)
{
    const std::wstring& characters = text.ToStdWstring();
    return HasLocalOrScriptSchemeIn(characters.data(), characters.size());
}

wxString SliceFileName(const wxString& name, int number, int count)
{
    wxString result = ChangeFileExtension(name, wxS("png"));
    result.Replace(wxS(".png"), wxString::Format(count < 100 ? wxS("_slice%02d.png") : wxS("_slice%03d.png"), number));
    return result;
}

// The first column, last column (exclusive), first row and last row
// (exclusive) of one slice of a width x height picture.
struct CSliceBox
{
    int left;
    int right;
    int top;
    int bottom;
};

CSliceBox SliceBox(int width, int height, int columns, int rows, int row, int column)
{
    // Single precision, as the published table has always been cut.
    const float columnWidth = static_cast<float>(width) / static_cast<float>(columns);
    const float rowHeight = static_cast<float>(height) / static_cast<float>(rows);
    CSliceBox box;
    box.left = static_cast<int>(static_cast<float>(column) * columnWidth);
    box.right = std::min(width, static_cast<int>(static_cast<float>(column + 1) * columnWidth));
    box.top = static_cast<int>(static_cast<float>(row) * rowHeight);
    box.bottom = std::min(height, static_cast<int>(static_cast<float>(row + 1) * rowHeight));
    return box;
}

bool WriteImage(const CImageEx& image, const wxString& path, wxBitmapType type, wxString& error)
{
    wxMemoryOutputStream out;
    {
        wxLogNull quiet;
        if (!image.IsValid() || !image.m_Image.SaveFile(out, type))
        {
            error = wxString::Format(_("The picture \"%s\" cannot be encoded."), path);
            return false;
        }
    }
    std::vector<char> bytes(out.GetSize());
    if (!bytes.empty())
        out.CopyTo(bytes.data(), bytes.size());
    return CAtomicFileWriter::WriteGeneratedFile(path, bytes.data(), bytes.size(), &error);
}

// Whether two paths name the same file (publishing into the folder the
// picture already lies in must not rewrite it from itself).
bool IsSameFile(const wxString& first, const wxString& second)
{
    struct stat a;
    struct stat b;
    if (stat(first.fn_str(), &a) != 0 || stat(second.fn_str(), &b) != 0)
        return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool CopyFileTo(const wxString& source, const wxString& target, wxString& error)
{
    // Many objects of a site show the same picture: it is copied once.
    if (CCopiedFiles::IsCopied(source, target) || IsSameFile(source, target))
        return true;
    // A pipe or a device named as the picture would block or never end.
    if (!IsCopyableFile(source, &error))
        return false;
    std::vector<char> bytes;
    {
        wxLogNull quiet;
        wxFFile file(source, wxS("rb"));
        const wxFileOffset length = file.IsOpened() ? file.Length() : -1;
        if (length < 0)
        {
            error = wxString::Format(_("The file \"%s\" cannot be read."), source);
            return false;
        }
        bytes.resize(static_cast<size_t>(length));
        if (!bytes.empty() && file.Read(bytes.data(), bytes.size()) != bytes.size())
        {
            error = wxString::Format(_("The file \"%s\" cannot be read."), source);
            return false;
        }
    }
    if (!CAtomicFileWriter::WriteGeneratedFile(target, bytes.data(), bytes.size(), &error))
        return false;
    CCopiedFiles::SetCopied(source, target);
    return true;
}

// The path with links and "." and ".." resolved, or "" when it does not exist.
wxString RealPath(const wxString& path)
{
    char* resolved = realpath(path.fn_str(), nullptr);
    if (!resolved)
        return wxString();
    const wxString result = wxString(resolved, wxConvFile);
    free(resolved);
    return result;
}
} // namespace

// ---- Conditions --------------------------------------------------------------------

bool CWebImage::IsRendered()
{
    return m_nAngle != 0 || m_arrEffects.GetCount() > 0 || m_bReflection || m_colTransparent.IsOk() ||
           (m_bShadow && (!m_bCSS3Shadow || m_nAngle != 0)) || !m_strStencil.empty() || !m_strRenderTag.empty() ||
           m_nWaterMarkType != WaterMarkNone || m_nRenderOverride != 0;
}

bool CWebImage::IsCSSBorderless()
{
    return m_nAngle != 0 || m_bReflection || (m_bShadow && !m_bCSS3Shadow) || !m_strStencil.empty() ||
           !m_strRenderTag.empty() || m_nRenderOverride != 0;
}

bool CWebImage::IsComposed()
{
    return (m_bShadow && (!m_bCSS3Shadow || m_nAngle != 0)) || m_bReflection || !m_strRenderTag.empty();
}

const CEffect* CWebImage::GetSliceEffect() const
{
    for (size_t i = 0; i < m_arrEffects.GetCount(); ++i)
    {
        if (m_arrEffects[i].m_nType == EffectSlice)
            return &m_arrEffects[i];
    }
    return nullptr;
}

bool CWebImage::CanSaveAsJPG()
{
    if (m_nAngle != 0 || m_bReflection || (m_bShadow && !m_bCSS3Shadow) || !m_strStencil.empty() ||
        !m_strRenderTag.empty() || m_colTransparent.IsOk() || m_nRenderOverride != 0)
        return false;
    const wxString lower = m_strFileName.Lower();
    if (lower.Contains(wxS(".png")) || lower.Contains(wxS(".gif")))
        return false;
    for (size_t i = 0; i < m_arrEffects.GetCount(); ++i)
    {
        const int type = m_arrEffects[i].m_nType;
        if (type == EffectSoftEdges || type == EffectWaterReflection || type == EffectSplit || type == EffectReflection)
            return false;
    }
    return true;
}

// ---- Names -------------------------------------------------------------------------

void CWebImage::MakeOutputName()
{
    // A stored name that is not a plain file name comes from a damaged project.
    if (!m_strUniqueName.empty() && IsPlainFileName(m_strUniqueName))
        return;
    m_strUniqueName = m_pDoc ? m_pDoc->GetImageName(m_pPageItem, L"png") : wxString("img0001.png");
    // The page will name a file that no earlier publishing wrote.
    m_bAssetsModified = true;
}

wxString CWebImage::GetRenderedFileName()
{
    MakeOutputName();
    wxString name = m_pDoc ? m_pDoc->GetPreferredImageName(m_pPageItem, this, m_strUniqueName) : m_strUniqueName;
    name = StripFileName(name);
    if (!IsPlainFileName(name))
        name = m_strUniqueName;
    if (CanSaveAsJPG())
        name.Replace(wxS(".png"), wxS(".jpg"));
    return name;
}

wxString CWebImage::GetSourceReference()
{
    const bool rendered = IsRendered();
    if (!rendered && IsURL(m_strFileName))
        return EncodeURL(m_strFileName);
    const wxString name = rendered ? GetRenderedFileName() : FileNameOf(m_strFileName);
    // The written file's own type chooses its folder, so that the page and
    // the file step agree whatever the user's file-type list says.
    const wxString folder = PublishSubFolder(*this, name);
    const wxString encoded = URLEncode(name);
    wxString reference;
    reference.reserve(folder.length() + 1 + encoded.length());
    reference += folder;
    if (!folder.empty())
        reference += L'/';
    reference += encoded;
    return reference;
}

wxString CWebImage::GetPublishedLink()
{
    return GetPublishedLinkOf(m_strLinkURL);
}

wxString CWebImage::GetPublishedLinkOf(const wxString& url)
{
    // An address with no local file, internal link or script call in it is
    // published as it is.
    if (!HasLocalOrScriptScheme(url))
        return url;
    wxString link = url;
    const int scheme = link.Find(wxS("file://"));
    if (scheme != wxNOT_FOUND)
    {
        const size_t start = static_cast<size_t>(scheme);
        const size_t separator = link.rfind('/');
        // Only a path with a folder in it is rewritten.
        if (separator != wxString::npos && separator >= start + 7)
        {
            const wxString subFolder = PublishSubFolder(*this, ExtractURL(link));
            const wxString folder = link.Mid(start, separator - start + 1);
            link.Replace(folder, wxS("./") + (subFolder.empty() ? wxString() : subFolder + wxS("/")), true);
        }
    }
    else
        link = GetURLFromSmartLink(link);
    return MakeScriptLinkSafe(link);
}

// ---- CSS ---------------------------------------------------------------------------

namespace
{
// The text of a style rule assembled on the stack and handed on once: a
// page writes one rule per picture. As characters (GetCSS) or as the page's
// UTF-8 bytes (AppendCSS); the rule's own pieces are ASCII. A rule longer
// than the room goes on in a string.
template <class Char>
class CRuleText
{
public:
    // Appends length characters of text, each one a Char (ASCII when Char
    // is a byte and text is wide).
    template <class From>
    void Append(const From* text, size_t length)
    {
        if (m_strSpilled.empty() && m_nLength + length <= kRoom)
        {
            // The pieces are a few characters long: copied in place rather
            // than through a library call each.
            Char* out = m_Characters + m_nLength;
            if constexpr (std::is_same_v<From, Char>)
                std::memcpy(out, text, length * sizeof(Char));
            else
                for (size_t i = 0; i < length; ++i)
                    out[i] = static_cast<Char>(text[i]);
            m_nLength += length;
            return;
        }
        if (m_strSpilled.empty())
            m_strSpilled.append(m_Characters, m_nLength);
        m_strSpilled.append(text, text + length);
    }
    void Append(const wxString& text)
    {
        const std::wstring& characters = text.ToStdWstring();
        if (characters.empty())
            return;
        if constexpr (std::is_same_v<Char, char>)
        {
            const bool ascii = std::all_of(characters.begin(), characters.end(),
                                           [](wchar_t c) { return static_cast<std::uint32_t>(c) < 0x80; });
            if (!ascii)
            {
                const CPageBuffer bytes(text);
                Append(bytes.Bytes().data(), bytes.size());
                return;
            }
        }
        Append(characters.data(), characters.size());
    }
    // A piece of known length, copied in place.
    template <size_t N>
    [[gnu::always_inline]] void Literal(const char (&text)[N])
    {
        constexpr size_t length = N - 1;
        if (m_strSpilled.empty() && m_nLength + length <= kRoom)
        {
            Char* out = m_Characters + m_nLength;
            if constexpr (std::is_same_v<Char, char>)
                std::memcpy(out, text, length);
            else
                for (size_t i = 0; i < length; ++i)
                    out[i] = static_cast<Char>(text[i]);
            m_nLength += length;
        }
        else
            Append(text, length);
    }
    // The first length characters of a block of sixteen, the block copied
    // whole where there is room for it.
    void Block(const char (&bytes)[16], size_t length)
    {
        if (m_strSpilled.empty() && m_nLength + 16 <= kRoom)
        {
            Char* out = m_Characters + m_nLength;
            if constexpr (std::is_same_v<Char, char>)
                std::memcpy(out, bytes, 16);
            else
                for (size_t i = 0; i < 16; ++i)
                    out[i] = static_cast<Char>(bytes[i]);
            m_nLength += length;
        }
        else
            Append(bytes, length);
    }
    void Number(int value)
    {
        if constexpr (std::is_same_v<Char, char>)
        {
            // Written in place when there is room for any number.
            if (m_strSpilled.empty() && m_nLength + 16 <= kRoom)
            {
                m_nLength = static_cast<size_t>(std::to_chars(m_Characters + m_nLength, m_Characters + kRoom, value).ptr - m_Characters);
                return;
            }
        }
        char digits[16];
        Append(digits, static_cast<size_t>(std::to_chars(digits, digits + sizeof(digits), value).ptr - digits));
    }
    // "#" and six upper-case hex digits, as RGB2String writes a colour.
    void Colour(const wxColour& colour)
    {
        Char text[7];
        WriteHexColour(colour, text);
        if (m_strSpilled.empty() && m_nLength + 7 <= kRoom)
        {
            std::memcpy(m_Characters + m_nLength, text, sizeof(text));
            m_nLength += 7;
        }
        else
            Append(text, 7);
    }
    // Room for count characters after the text, or null when it has none;
    // Commit(count) keeps what was written there.
    Char* Room(size_t count)
    {
        return m_strSpilled.empty() && m_nLength + count <= kRoom ? m_Characters + m_nLength : nullptr;
    }
    void Commit(size_t count) { m_nLength += count; }
    wxString ToString() const
    {
        return m_strSpilled.empty() ? wxString(m_Characters, m_nLength) : wxString(m_strSpilled);
    }
    void AppendTo(CPageBuffer& out) const
    {
        if (m_strSpilled.empty())
            out.Append(std::string_view(m_Characters, m_nLength));
        else
            out.Append(std::string_view(m_strSpilled));
    }
    void AppendTo(std::basic_string<Char>& out) const
    {
        if (m_strSpilled.empty())
            out.append(m_Characters, m_nLength);
        else
            out += m_strSpilled;
    }

private:
    static constexpr size_t kRoom = 320;
    Char m_Characters[kRoom];
    size_t m_nLength = 0;
    std::basic_string<Char> m_strSpilled;
};

// The ID as a CSS selector's name. IDs of ASCII letters, "_" and digits
// after the first character are written as they are (as
// EscapeCSSIdentifier leaves them); any other is escaped.
template <class Rule>
void AppendCSSIdentifier(Rule& out, const wxString& id)
{
    // 1: a letter or "_", 2: a digit.
    static constexpr auto kKind = [] {
        std::array<unsigned char, 128> kind{};
        for (unsigned c = 0; c < 128; ++c)
            kind[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ? 1 : c >= '0' && c <= '9' ? 2 : 0;
        return kind;
    }();
    const std::wstring& characters = id.ToStdWstring();
    if constexpr (std::is_same_v<Rule, CRuleText<char>>)
    {
        // For the page's bytes the characters after the first are checked
        // and narrowed as they are; any other ID takes the look below.
        const size_t length = characters.size();
        if (length == 0)
            return;
        const auto first = static_cast<std::uint32_t>(characters[0]);
        if (first < 128 && kKind[first] == 1)
        {
            if (char* const to = out.Room(length))
            {
                if (NarrowWordCharacters(characters.data(), length, to))
                {
                    out.Commit(length);
                    return;
                }
            }
        }
    }
    bool plain = characters.empty() || (static_cast<std::uint32_t>(characters[0]) < 128 &&
                                        kKind[static_cast<std::uint32_t>(characters[0])] == 1);
    for (size_t i = 1; i < characters.size() && plain; ++i)
    {
        const auto code = static_cast<std::uint32_t>(characters[i]);
        plain = code < 128 && kKind[code] != 0;
    }
    if (plain)
        out.Append(characters.data(), characters.size());
    else
        out.Append(EscapeCSSIdentifier(id));
}
// CBorder::GetStyleName of a style, the names of the first styles made once
// and kept (every picture of a page asks).
const wxString& BorderStyleName(int style)
{
    constexpr int kKept = 16;
    static const std::vector<wxString> kept = [] {
        std::vector<wxString> names;
        for (int i = 0; i < kKept; ++i)
            names.push_back(CBorder::GetStyleName(i));
        return names;
    }();
    if (style >= 0 && style < kKept)
        return kept[static_cast<size_t>(style)];
    thread_local wxString other;
    other = CBorder::GetStyleName(style);
    return other;
}

// The same name's characters as bytes in a block of sixteen (copied whole,
// the name's length kept), for the styles whose names are kept, ASCII and
// no longer than the block; null for any other.
struct SStyleBytes
{
    char m_Bytes[16];
    size_t m_nLength;
};

const SStyleBytes* BorderStyleBytes(int style)
{
    constexpr int kKept = 16;
    static const std::vector<SStyleBytes> kept = [] {
        std::vector<SStyleBytes> names;
        for (int i = 0; i < kKept; ++i)
        {
            const std::wstring& name = BorderStyleName(i).ToStdWstring();
            SStyleBytes bytes{};
            const bool ascii = std::all_of(name.begin(), name.end(),
                                           [](wchar_t c) { return static_cast<std::uint32_t>(c) < 0x80; });
            if (ascii && name.size() <= sizeof(bytes.m_Bytes))
            {
                std::copy(name.begin(), name.end(), bytes.m_Bytes);
                bytes.m_nLength = name.size();
            }
            names.push_back(bytes);
        }
        return names;
    }();
    if (style < 0 || style >= kKept || kept[static_cast<size_t>(style)].m_nLength == 0)
        return nullptr;
    return &kept[static_cast<size_t>(style)];
}
} // namespace

template <class Rule>
void CWebImage::AppendCSSTo(Rule& css)
{
    // Built without the formatting machinery, on the stack: a page writes
    // one per picture.
    css.Literal("#");
    AppendCSSIdentifier(css, m_strID);
    AppendCSSBodyTo(css);
}

template <class Rule>
void CWebImage::AppendCSSBodyTo(Rule& css)
{
    css.Literal("\r\n{\r\n");
    if (IsCSSBorderless())
        css.Literal("   border-width: 0;\r\n");
    else
    {
        css.Literal("   border: ");
        css.Number(std::max(0, m_nBorderWidth));
        css.Literal("px ");
        css.Colour(m_colBorder.IsOk() ? m_colBorder : *wxBLACK);
        css.Literal(" ");
        const int style = m_nBorderStyle == 0 ? CBorder::StyleSolid : m_nBorderStyle;
        if (const SStyleBytes* bytes = BorderStyleBytes(style))
            css.Block(bytes->m_Bytes, bytes->m_nLength);
        else
            css.Append(BorderStyleName(style));
        css.Literal(";\r\n");
        if (m_nBorderRadius != 0)
        {
            for (const std::string_view property :
                 {std::string_view("   -moz-border-radius: "), std::string_view("   -webkit-border-radius: "),
                  std::string_view("   border-radius: ")})
            {
                css.Append(property.data(), property.size());
                css.Number(m_nBorderRadius);
                css.Literal("px;\r\n");
            }
        }
        // The border lies inside the box the picture and its wrapper fill.
        if (m_nBorderWidth > 0)
            css.Literal("   -moz-box-sizing: border-box;\r\n   box-sizing: border-box;\r\n");
        // The CSS shadow colour is always opaque.
        if (m_bShadow && m_bCSS3Shadow)
            css.Append(GetBoxShadowCSS(m_nImageShadowOffsetX, m_nImageShadowOffsetY, m_nImageShadowBlur,
                                       m_colImageShadow, 255));
    }
    if (!m_arrAnimations.IsEmpty())
        css.Append(GetAnimationCSS());
    css.Literal("   left: 0;\r\n   top: 0;\r\n   width: 100%;\r\n   height: 100%;\r\n");
    // GetMarginCSS says nothing without margins (most pictures).
    if (GetMarginTop() != 0 || GetMarginRight() != 0 || GetMarginBottom() != 0 || GetMarginLeft() != 0)
        css.Append(GetMarginCSS());
    css.Literal("}\r\n");
    if (!m_arrTransitions.IsEmpty())
        css.Append(GetTransitionCSS(false));
}

wxString CWebImage::GetCSS()
{
    CRuleText<wchar_t> css;
    AppendCSSTo(css);
    return css.ToString();
}

namespace
{
// What the body of a picture's rule is made of when it has no shadow,
// animations, margins or transitions (most pictures): whether it is
// written without a border, and the border's width, colour, style and
// radius as they are written.
struct SRuleBodyKey
{
    bool m_bBorderless;
    int m_nWidth;
    unsigned m_nColour; // red, green and blue, a byte each
    int m_nStyle;
    int m_nRadius;

    bool operator==(const SRuleBodyKey& other) const
    {
        return m_bBorderless == other.m_bBorderless && m_nWidth == other.m_nWidth &&
               m_nColour == other.m_nColour && m_nStyle == other.m_nStyle && m_nRadius == other.m_nRadius;
    }
};

// The body last made, kept with everything it was made of.
struct SKeptRuleBody
{
    bool m_bKnown = false;
    SRuleBodyKey m_Key{};
    std::string m_strBytes;
};
} // namespace

void CWebImage::AppendCSS(CPageBuffer& out)
{
    // A kind derived from the picture writes its own rules.
    if (GetClassInfo() != wxCLASSINFO(CWebImage))
    {
        CBriselObject::AppendCSS(out);
        return;
    }
    CRuleText<char> css;
    const bool plain = !(m_bShadow && m_bCSS3Shadow) && m_arrAnimations.IsEmpty() && m_arrTransitions.IsEmpty() &&
                       GetMarginTop() == 0 && GetMarginRight() == 0 && GetMarginBottom() == 0 &&
                       GetMarginLeft() == 0;
    if (!plain)
    {
        AppendCSSTo(css);
        css.AppendTo(out);
        return;
    }
    // The pictures of a page mostly share their border: the body of their
    // rules, made by AppendCSSBodyTo from its settings alone, is made again
    // only when one of them differs from the last picture's.
    unsigned channels[3];
    GetColourChannels(m_colBorder, channels);
    const SRuleBodyKey key{IsCSSBorderless(), std::max(0, m_nBorderWidth),
                           channels[0] | channels[1] << 8 | channels[2] << 16,
                           m_nBorderStyle == 0 ? CBorder::StyleSolid : m_nBorderStyle, m_nBorderRadius};
    thread_local SKeptRuleBody kept;
    if (!kept.m_bKnown || !(kept.m_Key == key))
    {
        CRuleText<char> body;
        AppendCSSBodyTo(body);
        kept.m_strBytes.clear();
        body.AppendTo(kept.m_strBytes);
        kept.m_Key = key;
        kept.m_bKnown = true;
    }
    // An ID that starts with an ASCII letter or "_" and holds only those
    // and digits is the selector's name as it is (as AppendCSSIdentifier
    // writes it): the rule goes into the page in one piece with the kept
    // body, its ID narrowed straight into it (a short rule is put together
    // on the stack and appended once, without filling the page's room
    // first).
    const std::wstring& id = m_strID.ToStdWstring();
    const size_t length = id.size();
    const auto first = length != 0 ? static_cast<std::uint32_t>(id[0]) : 0u;
    if ((first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z') || first == '_')
    {
        const size_t total = 1 + length + kept.m_strBytes.size();
        char rule[256];
        if (total <= sizeof(rule))
        {
            if (NarrowWordCharacters(id.data(), length, rule + 1))
            {
                rule[0] = '#';
                std::memcpy(rule + 1 + length, kept.m_strBytes.data(), kept.m_strBytes.size());
                out.Append(std::string_view(rule, total));
                return;
            }
        }
        else
        {
            std::string& page = out.Bytes();
            const size_t at = page.size();
            page.resize(at + total);
            char* const to = &page[at];
            if (NarrowWordCharacters(id.data(), length, to + 1))
            {
                to[0] = '#';
                std::memcpy(to + 1 + length, kept.m_strBytes.data(), kept.m_strBytes.size());
                return;
            }
            page.resize(at);
        }
    }
    css.Literal("#");
    AppendCSSIdentifier(css, m_strID);
    css.Append(kept.m_strBytes.data(), kept.m_strBytes.size());
    css.AppendTo(out);
}

int CWebImage::GetBoxBorderWidth()
{
    // The border is drawn inside the picture's box (its rule sizes the
    // picture's border box), as the canvas draws it: the wrapper takes the
    // whole box.
    return 0;
}

// ---- HTML --------------------------------------------------------------------------

wxString CWebImage::GetImageTemplate(bool dialog)
{
    return GetImageElement(dialog, kImagePlaceholder, kIdPlaceholder);
}

namespace
{
// The page's bytes of one picture, gathered on the stack and appended to
// the page in one piece: an element is a dozen short pieces, each of which
// would be a library call of its own. What the room cannot take, and what
// is written by code that appends to the page itself (events, escapes,
// text beyond ASCII), goes to the page after what is gathered so far.
class CElementBytes
{
public:
    explicit CElementBytes(std::string& page) : m_Page(page) {}
    ~CElementBytes() { Flush(); }
    CElementBytes(const CElementBytes&) = delete;
    CElementBytes& operator=(const CElementBytes&) = delete;

    // The page with everything gathered so far.
    std::string& Page()
    {
        Flush();
        return m_Page;
    }
    size_t Size() const { return m_Page.size() + m_nLength; }
    // Room for count bytes after what is gathered, or null when the room
    // cannot take them; Commit(count) keeps what was written there.
    [[gnu::always_inline]] char* Room(size_t count)
    {
        if (m_nLength + count <= kRoom)
            return m_Bytes + m_nLength;
        return FlushedRoom(count);
    }
    void Commit(size_t count) { m_nLength += count; }
    // A piece of known length, copied in place.
    template <size_t N>
    [[gnu::always_inline]] void Literal(const char (&text)[N])
    {
        if (m_nLength + (N - 1) <= kRoom)
        {
            std::memcpy(m_Bytes + m_nLength, text, N - 1);
            m_nLength += N - 1;
        }
        else
            Append(text, N - 1);
    }
    [[gnu::always_inline]] void Append(const char* bytes, size_t count)
    {
        if (m_nLength + count <= kRoom)
        {
            std::memcpy(m_Bytes + m_nLength, bytes, count);
            m_nLength += count;
        }
        else
            AppendFlushed(bytes, count);
    }
    // Whether the byte c stands from from on, looked for where the bytes
    // are (the room is not flushed for bytes it holds alone).
    bool HasByteFrom(size_t from, char c) const
    {
        if (from >= m_Page.size())
        {
            const size_t at = from - m_Page.size();
            return std::memchr(m_Bytes + at, c, m_nLength - at) != nullptr;
        }
        return std::memchr(m_Page.data() + from, c, m_Page.size() - from) ||
               std::memchr(m_Bytes, c, m_nLength);
    }
    void Truncate(size_t size)
    {
        if (size >= m_Page.size())
            m_nLength = size - m_Page.size();
        else
        {
            m_nLength = 0;
            m_Page.resize(size);
        }
    }

private:
    char* FlushedRoom(size_t count)
    {
        Flush();
        return count > kRoom ? nullptr : m_Bytes;
    }
    void AppendFlushed(const char* bytes, size_t count)
    {
        if (char* to = FlushedRoom(count))
        {
            std::memcpy(to, bytes, count);
            m_nLength += count;
        }
        else
            m_Page.append(bytes, count);
    }
    void Flush()
    {
        if (m_nLength != 0)
            m_Page.append(m_Bytes, m_nLength);
        m_nLength = 0;
    }

    static constexpr size_t kRoom = 512;
    std::string& m_Page;
    char m_Bytes[kRoom];
    size_t m_nLength = 0;
};

// The element and the HTML around it are written into the page's bytes; the
// style rules into a wide string (GetCSS) or into the page's bytes
// (AppendCSS). These append to either.
template <size_t N>
void AppendAsciiTo(wxString& out, const char (&text)[N])
{
    wchar_t wide[N];
    for (size_t i = 0; i < N; ++i)
        wide[i] = static_cast<wchar_t>(text[i]);
    out.append(wide, N - 1);
}

template <size_t N>
[[gnu::always_inline]] inline void AppendAsciiTo(CElementBytes& out, const char (&text)[N])
{
    out.Literal(text);
}

void AppendTextTo(wxString& out, const wxString& text)
{
    out += text;
}

void AppendTextTo(CElementBytes& out, const wxString& text)
{
    const CPageBuffer bytes(text);
    out.Append(bytes.Bytes().data(), bytes.size());
}

void AppendSafeTo(wxString& out, const wxString& text)
{
    AppendSafeAttribute(out, text);
}

// Kept in its callers: a picture's element makes a few of these.
[[gnu::always_inline]] inline void AppendSafeTo(CElementBytes& out, const wxString& text)
{
    // Most values need no change: narrowed straight into the room. Any
    // other is made safe by the long way.
    const std::wstring& characters = text.ToStdWstring();
    const size_t length = characters.size();
    if (char* const to = out.Room(length))
    {
        if (NarrowPlainInAttribute(characters.data(), length, to) == length)
        {
            out.Commit(length);
            return;
        }
    }
    AppendSafeAttribute(out.Page(), text);
}

// Appends an attribute: its head (blank, name, "=" and the opening quote),
// the value made safe and the closing quote.
template <size_t N>
void AppendSafeNamedTo(wxString& out, const char (&head)[N], const wxString& value)
{
    AppendAsciiTo(out, head);
    AppendSafeAttribute(out, value);
    out += L'"';
}

template <size_t N>
void AppendSafeNamedTo(CElementBytes& out, const char (&head)[N], const wxString& value)
{
    out.Literal(head);
    AppendSafeTo(out, value);
    out.Literal("\"");
}

void AppendEventsTo(CBriselObject& object, wxString& out)
{
    object.AppendEventsHTML(out);
}

void AppendEventsTo(CBriselObject& object, CElementBytes& out)
{
    // Most pictures' events are written into the room straight away, the
    // element still in one piece; any others are appended to the page.
    constexpr size_t kEventRoom = 256;
    if (char* const to = out.Room(kEventRoom))
    {
        const size_t written = object.PutEventsHTML(to, kEventRoom);
        if (written != std::string::npos)
        {
            out.Commit(written);
            return;
        }
    }
    object.AppendEventsHTML(out.Page());
}

size_t SizeOf(const wxString& out)
{
    return out.length();
}

size_t SizeOf(const CElementBytes& out)
{
    return out.Size();
}

void TruncateTo(wxString& out, size_t size)
{
    out.erase(size);
}

void TruncateTo(CElementBytes& out, size_t size)
{
    out.Truncate(size);
}

// The "$" in text from from on: most elements have none.
size_t DollarsIn(const std::wstring& text, size_t from)
{
    size_t count = 0;
    const wchar_t* const end = text.data() + text.size();
    for (const wchar_t* at = text.data() + from; (at = std::wmemchr(at, L'$', static_cast<size_t>(end - at))); ++at)
        ++count;
    return count;
}

// In the bytes "$" is the byte '$' (no byte of a longer sequence is ASCII).
size_t DollarsFrom(CElementBytes& out, size_t from, size_t to)
{
    const std::string& bytes = out.Page();
    return static_cast<size_t>(std::count(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                                          bytes.begin() + static_cast<std::ptrdiff_t>(to), '$'));
}

// Whether a "$" stands from from on: most elements have none, and then
// none of the counts below needs making.
bool HasDollarFrom(CElementBytes& out, size_t from)
{
    return out.HasByteFrom(from, '$');
}

// Whether the id's placeholder stands between from and to.
bool HasIdPlaceholder(CElementBytes& out, size_t from, size_t to)
{
    return std::string_view(out.Page().data() + from, to - from).find("$ID$") != std::string_view::npos;
}

// Appends an address that is published as it is typed, when its form shows
// that in one look: printable ASCII without a character that EncodeURL or
// an attribute changes ("#" and "%" included, which take the long way), and
// without a local, internal or script address in it. Answers false, with
// out as it was, for any other address. The wide text is always checked the
// long way.
bool AppendPlainAddressTo(wxString&, const wxString&)
{
    return false;
}

bool AppendPlainAddressTo(CElementBytes& out, const wxString& address)
{
    static constexpr auto kPlain = [] {
        std::array<bool, 128> plain{};
        for (unsigned c = 0x21; c < 0x7F; ++c)
            plain[c] = true;
        for (const char* c = "\"#%&<>[\\]^`{|}"; *c; ++c)
            plain[static_cast<unsigned char>(*c)] = false;
        return plain;
    }();
    const std::wstring& text = address.ToStdWstring();
    // The pictures of a page mostly link to a few addresses: one found
    // plain before is written as its kept bytes.
    CObjectNameIndex::CKeptBytes* const kept = CObjectNameIndex::KeptAddresses();
    if (kept)
    {
        if (const std::string* bytes = kept->Find(text))
        {
            out.Append(bytes->data(), bytes->size());
            return true;
        }
    }
    const size_t length = text.size();
    char* const to = out.Room(length);
    // ASCII that an attribute keeps first, then the rest of the look on
    // the bytes.
    if (!to || NarrowPlainInAttribute(text.data(), length, to) != length)
        return false;
    for (size_t i = 0; i < length; ++i)
        if (!kPlain[static_cast<unsigned char>(to[i])])
            return false;
    // Only the colons need a look.
    for (const char* colon = static_cast<const char*>(std::memchr(to, ':', length)); colon;
         colon = static_cast<const char*>(std::memchr(colon + 1, ':', length - static_cast<size_t>(colon - to) - 1)))
    {
        if (IsLocalOrScriptColon(to, length, static_cast<size_t>(colon - to)))
            return false;
    }
    if (kept)
        kept->Keep(text, to, length);
    out.Commit(length);
    return true;
}

// Appends the length characters at name when URLEncode keeps them as they
// are (letters, digits and ! ' * - . _ ~); answers false, with out as it
// was, otherwise.
bool AppendKeptNameTo(CElementBytes& out, const wchar_t* name, size_t length)
{
    // Checked and narrowed as they are.
    char* const to = out.Room(length);
    if (!to || !NarrowKeptByURLEncode(name, length, to))
        return false;
    out.Commit(length);
    return true;
}

// Appends the events' attributes where the anchor takes them: after a
// blank in the anchor of a link (withLink), or in an anchor of their own
// ("<a href=\"#\" "); neither blank nor anchor when they write nothing.
// Answers whether they wrote anything.
template <class Out>
bool AppendEventSlot(CBriselObject& object, Out& out, bool withLink)
{
    const size_t before = SizeOf(out);
    if (withLink)
        AppendAsciiTo(out, " ");
    else
        AppendAsciiTo(out, "<a href=\"#\" ");
    const size_t attributes = SizeOf(out);
    AppendEventsTo(object, out);
    if (SizeOf(out) != attributes)
        return true;
    TruncateTo(out, before);
    return false;
}
} // namespace

// Where AppendImageElement put the events (their slot, from the blank or
// the anchor before them on), the source and the id.
struct SImageElementPlaces
{
    size_t m_nEvents = 0;
    size_t m_nEventsEnd = 0;
    bool m_bEventsWritten = false;
    size_t m_nSource = 0;
    size_t m_nSourceEnd = 0;
    size_t m_nID = 0;
    size_t m_nIDEnd = 0;
};

namespace
{
// The texts a plain picture's element is made of besides its id and its
// events: the link's address, target, title and attributes, the picture's
// alternate text, title, style and attributes, and its file's name.
constexpr size_t kElementTexts = 9;

void ElementTextsOf(const CWebImage& image, const std::wstring* (&texts)[kElementTexts])
{
    texts[0] = &image.m_strLinkURL.ToStdWstring();
    texts[1] = &image.m_strLinkTarget.ToStdWstring();
    texts[2] = &image.m_strLinkTitle.ToStdWstring();
    texts[3] = &image.m_strLinkTagHTML.ToStdWstring();
    texts[4] = &image.m_strAlternateText.ToStdWstring();
    texts[5] = &image.m_strTitle.ToStdWstring();
    texts[6] = &image.m_strCustomStyle.ToStdWstring();
    texts[7] = &image.m_strInsideTag.ToStdWstring();
    texts[8] = &image.m_strFileName.ToStdWstring();
}

// The bytes of a plain picture's element written to a page, in the pieces
// around its events and its id, kept with everything they were made of:
// the page being written (its scope's serial), the picture's document and
// page, whether it has events and whether they wrote anything, and the
// exact texts above. The pictures of a page mostly share all of them but
// their ids and their events' targets.
struct SKeptElement
{
    unsigned long long m_nScope = 0; // 0: nothing kept
    const void* m_pDoc = nullptr;
    const void* m_pPageItem = nullptr;
    bool m_bEvents = false;
    bool m_bEventsWritten = false;
    std::wstring m_Texts[kElementTexts];
    // Up to the events' slot, or up to the id when there are no events.
    std::string m_strHead;
    // From after the events' slot up to the id (empty without events).
    std::string m_strMiddle;
    // After the id.
    std::string m_strTail;
    // The source's place in the piece before the id (the head without
    // events, the middle with them).
    size_t m_nSource = 0;
    size_t m_nSourceEnd = 0;
};

// The last few elements kept (a page alternates between pictures with
// events and without).
struct SKeptElements
{
    static constexpr size_t kKept = 4;
    SKeptElement m_Elements[kKept];
    size_t m_nNext = 0;
};

bool IsKeptFor(const SKeptElement& kept, unsigned long long scope, const CWebImage& image, bool events,
               const std::wstring* const (&texts)[kElementTexts])
{
    if (kept.m_nScope != scope || kept.m_pDoc != image.m_pDoc || kept.m_pPageItem != image.m_pPageItem ||
        kept.m_bEvents != events)
        return false;
    for (size_t i = 0; i < kElementTexts; ++i)
    {
        if (kept.m_Texts[i].size() != texts[i]->size())
            return false;
    }
    for (size_t i = 0; i < kElementTexts; ++i)
    {
        const size_t length = texts[i]->size();
        if (length != 0 && std::wmemcmp(kept.m_Texts[i].data(), texts[i]->data(), length) != 0)
            return false;
    }
    return true;
}

// Writes the element of a plain picture (as AppendImageElement writes it
// for the page) from a kept one made of the same, its events and id written
// in their places, and tells where its source went; answers false, with
// out as it was, when none is kept or the events wrote otherwise.
bool AppendKeptElement(SKeptElements& elements, CWebImage& image, CElementBytes& out, size_t& sourceBegin,
                       size_t& sourceEnd)
{
    const unsigned long long scope = CObjectNameIndex::Serial();
    if (scope == 0)
        return false;
    const bool events = !image.m_arrEvents.IsEmpty();
    const std::wstring* texts[kElementTexts];
    ElementTextsOf(image, texts);
    for (const SKeptElement& kept : elements.m_Elements)
    {
        if (!IsKeptFor(kept, scope, image, events, texts))
            continue;
        const size_t element = SizeOf(out);
        out.Append(kept.m_strHead.data(), kept.m_strHead.size());
        if (events && AppendEventSlot(image, out, !image.m_strLinkURL.empty()) != kept.m_bEventsWritten)
        {
            TruncateTo(out, element);
            return false;
        }
        const size_t base = events ? SizeOf(out) : element;
        out.Append(kept.m_strMiddle.data(), kept.m_strMiddle.size());
        sourceBegin = base + kept.m_nSource;
        sourceEnd = base + kept.m_nSourceEnd;
        AppendSafeTo(out, image.m_strID);
        out.Append(kept.m_strTail.data(), kept.m_strTail.size());
        return true;
    }
    return false;
}

// Keeps the pieces of the element written from element on, its parts where
// places says.
void KeepElement(SKeptElements& elements, CWebImage& image, CElementBytes& out, size_t element,
                 const SImageElementPlaces& places)
{
    const unsigned long long scope = CObjectNameIndex::Serial();
    if (scope == 0)
        return;
    SKeptElement& kept = elements.m_Elements[elements.m_nNext++ % SKeptElements::kKept];
    const std::string& page = out.Page();
    const bool events = !image.m_arrEvents.IsEmpty();
    const std::wstring* texts[kElementTexts];
    ElementTextsOf(image, texts);
    for (size_t i = 0; i < kElementTexts; ++i)
        kept.m_Texts[i] = *texts[i];
    kept.m_pDoc = image.m_pDoc;
    kept.m_pPageItem = image.m_pPageItem;
    kept.m_bEvents = events;
    kept.m_bEventsWritten = places.m_bEventsWritten;
    const size_t base = events ? places.m_nEventsEnd : element;
    kept.m_strHead.assign(page, element, (events ? places.m_nEvents : places.m_nID) - element);
    if (events)
        kept.m_strMiddle.assign(page, places.m_nEventsEnd, places.m_nID - places.m_nEventsEnd);
    else
        kept.m_strMiddle.clear();
    kept.m_strTail.assign(page, places.m_nIDEnd, std::string::npos);
    kept.m_nSource = places.m_nSource - base;
    kept.m_nSourceEnd = places.m_nSourceEnd - base;
    kept.m_nScope = scope;
}

thread_local SKeptElements t_KeptElements;
} // namespace

wxString CWebImage::GetImageElement(bool dialog, const wxString& source, const wxString& id)
{
    // Built in one string: a page writes one per picture.
    wxString html;
    html.reserve(256);
    AppendImageElement(
        html, dialog, [&](wxString& to) { to += source; }, [&](wxString& to) { to += id; });
    return html;
}

template <class Out, class Source, class ID>
void CWebImage::AppendImageElement(Out& out, bool dialog, Source source, ID id, SImageElementPlaces* places)
{
    bool anchor = false;
    const bool events = !m_arrEvents.IsEmpty();
    if (!m_strLinkURL.empty())
    {
        AppendAsciiTo(out, "<a href=\"");
        // Most links are published as they are typed.
        if (!AppendPlainAddressTo(out, m_strLinkURL))
        {
            if (!HasLocalOrScriptScheme(m_strLinkURL) && IsEncodedURL(m_strLinkURL))
                AppendSafeTo(out, m_strLinkURL);
            else
                AppendSafeTo(out, EncodeURL(GetPublishedLink()));
        }
        AppendAsciiTo(out, "\"");
        if (!m_strLinkTarget.empty())
            AppendSafeNamedTo(out, " target=\"", m_strLinkTarget);
        if (!m_strLinkTitle.empty())
            AppendSafeNamedTo(out, " title=\"", m_strLinkTitle);
        if (events)
        {
            // A blank before the attributes, none when there are none.
            if (places)
                places->m_nEvents = SizeOf(out);
            const bool written = AppendEventSlot(*this, out, true);
            if (places)
            {
                places->m_nEventsEnd = SizeOf(out);
                places->m_bEventsWritten = written;
            }
        }
        if (!m_strLinkTagHTML.empty() && !dialog)
        {
            AppendAsciiTo(out, " ");
            AppendTextTo(out, m_strLinkTagHTML);
        }
        AppendAsciiTo(out, ">");
        anchor = true;
    }
    else if (events)
    {
        // The attributes typed for the link go into this anchor as well.
        if (places)
            places->m_nEvents = SizeOf(out);
        const bool written = AppendEventSlot(*this, out, false);
        if (places)
        {
            places->m_nEventsEnd = SizeOf(out);
            places->m_bEventsWritten = written;
        }
        if (written)
        {
            if (!m_strLinkTagHTML.empty() && !dialog)
            {
                AppendAsciiTo(out, " ");
                AppendTextTo(out, m_strLinkTagHTML);
            }
            AppendAsciiTo(out, ">");
            anchor = true;
        }
    }

    AppendAsciiTo(out, "<img src=\"");
    if (places)
        places->m_nSource = SizeOf(out);
    source(out);
    if (places)
        places->m_nSourceEnd = SizeOf(out);
    AppendAsciiTo(out, "\" id=\"");
    if (places)
        places->m_nID = SizeOf(out);
    id(out);
    if (places)
        places->m_nIDEnd = SizeOf(out);
    AppendAsciiTo(out, "\" alt=\"");
    AppendSafeTo(out, m_strAlternateText);
    AppendAsciiTo(out, "\"");
    if (!m_strTitle.empty() && m_strLinkTitle.empty())
        AppendSafeNamedTo(out, " title=\"", m_strTitle);
    if (GetSliceEffect())
    {
        AppendAsciiTo(out, " style=\"width:");
        AppendTextTo(out, kWidthPlaceholder);
        AppendAsciiTo(out, "px;height:");
        AppendTextTo(out, kHeightPlaceholder);
        AppendAsciiTo(out, "px;\"");
    }
    if (!dialog)
    {
        if (!m_strCustomStyle.empty())
            AppendSafeNamedTo(out, " style=\"", m_strCustomStyle);
        if (!m_strInsideTag.empty())
        {
            AppendAsciiTo(out, " ");
            AppendTextTo(out, m_strInsideTag);
        }
    }
    AppendAsciiTo(out, ">");
    if (anchor)
        AppendAsciiTo(out, "</a>");
}

wxString CWebImage::GetSliceTable(const wxString& element, const wxString& source)
{
    const CEffect* slice = GetSliceEffect();
    const int columns = slice ? std::clamp(slice->m_nParam1, 0, MaxSlices) : 0;
    const int rows = slice ? std::clamp(slice->m_nParam2, 0, MaxSlices) : 0;
    const wxString id = ToSafeAttribute(m_strID);

    // The size the slices are shown at: the element's box inside margins and border.
    const wxRect real = GetRealRect();
    int width = real.width;
    int height = real.height;
    if (m_nAngle == 0)
    {
        width -= GetMarginLeft() + GetMarginRight();
        height -= GetMarginTop() + GetMarginBottom();
        if (!IsCSSBorderless())
        {
            width -= 2 * m_nBorderWidth;
            height -= 2 * m_nBorderWidth;
        }
    }

    wxString html = wxS("<table") + Attribute(wxS("cellpadding"), wxS("0")) + Attribute(wxS("cellspacing"), wxS("0")) + Attribute(wxS("id"), id);
    if (UseHTML5())
        html += Attribute(wxS("style"), wxS("line-height:0"));
    html += wxS(">") + kLineEnd;
    if (rows > 0)
    {
        for (int row = 0; row < rows; ++row)
        {
            html += wxS("<tr>") + kLineEnd;
            for (int column = 0; column < columns; ++column)
            {
                const int number = row * columns + column;
                const CSliceBox box = SliceBox(width, height, columns, rows, row, column);
                wxString cell = element;
                cell.Replace(kImagePlaceholder, ToSafeAttribute(SliceFileName(source, number, rows * columns)));
                cell.Replace(kIdPlaceholder, id + wxS("_slice") + ToString(number));
                cell.Replace(kWidthPlaceholder, ToString(box.right - box.left));
                cell.Replace(kHeightPlaceholder, ToString(box.bottom - box.top));
                html += wxS("<td>") + cell + wxS("</td>") + kLineEnd;
            }
            html += wxS("</tr>") + kLineEnd;
        }
    }
    html += wxS("</table>") + kLineEnd;
    return html;
}

void CWebImage::WriteHTMLCode(CPageBuffer& out, bool dialog)
{
    CElementBytes element(out.Bytes());
    AppendHTMLCodeTo(element, dialog);
}

template <class Out>
void CWebImage::AppendPlainFileReference(Out& out)
{
    // The publish sub-folder of the file's type and the file's name, as
    // GetSourceReference gives them, without a string of their own.
    const std::wstring& path = m_strFileName.ToStdWstring();
    // The pictures of a page mostly show a few files: a reference made
    // before for the same file name is written as its kept bytes.
    [[maybe_unused]] CObjectNameIndex::CKeptBytes* kept = nullptr;
    [[maybe_unused]] size_t begin = 0;
    if constexpr (std::is_same_v<Out, CElementBytes>)
    {
        kept = CObjectNameIndex::KeptFileReferences();
        if (kept)
        {
            if (const std::string* bytes = kept->Find(path))
            {
                out.Append(bytes->data(), bytes->size());
                return;
            }
            begin = SizeOf(out);
        }
    }
    const SNameParts parts = NamePartsOf(path);
    const size_t start = parts.m_nSlash == std::wstring::npos ? 0 : parts.m_nSlash + 1;
    wxString answer;
    const wxString& folder = PublishSubFolderAt(*this, path, start, parts.m_nDot, nullptr, answer);
    AppendSafeTo(out, folder);
    if (!folder.empty())
        AppendAsciiTo(out, "/");
    // The encoded name is ASCII without a character an attribute escapes.
    const wchar_t* const name = path.data() + start;
    const size_t length = path.size() - start;
    if (!AppendKeptNameTo(out, name, length))
        AppendTextTo(out, URLEncode(wxString(name, length)));
    if constexpr (std::is_same_v<Out, CElementBytes>)
    {
        if (kept)
        {
            const std::string& page = out.Page();
            kept->Keep(path, page.data() + begin, page.size() - begin);
        }
    }
}

template <class Out>
void CWebImage::AppendHTMLCodeTo(Out& out, bool dialog)
{
    if (!dialog && !m_strBeforeTag.empty())
        AppendTextTo(out, m_strBeforeTag);
    // A picture published from its own file is referenced in place; any
    // other source is worked out first, as it names the rendered file.
    const bool sliced = GetSliceEffect() != nullptr;
#ifdef __UNIX__
    const bool plain = !sliced && !IsRendered() && !IsURL(m_strFileName);
#else
    const bool plain = false;
#endif
    const wxString source = plain ? wxString() : GetSourceReference();
    if (sliced)
        AppendTextTo(out, GetSliceTable(GetImageTemplate(dialog), source));
    else
    {
        // The element is the template with its placeholders replaced, each
        // wherever it stands. It is written straight away with source and id
        // in place when nothing else in it can hold a placeholder (no "$"
        // besides theirs) and the source cannot hold the id's. Making them
        // safe changes no "$" and makes no "$ID$".
        const size_t element = SizeOf(out);
        size_t sourceBegin = 0;
        size_t sourceEnd = 0;
        // For the page, the element of a plain picture made of the same as
        // one written before on the page is that one's bytes with its own
        // events and id.
        bool kept = false;
        if constexpr (std::is_same_v<Out, CElementBytes>)
            kept = plain && !dialog && AppendKeptElement(t_KeptElements, *this, out, sourceBegin, sourceEnd);
        if (!kept)
        {
            SImageElementPlaces places;
            AppendImageElement(
                out, dialog,
                [&](Out& to) {
                    sourceBegin = SizeOf(to);
                    if (plain)
                        AppendPlainFileReference(to);
                    else
                        AppendSafeTo(to, source);
                    sourceEnd = SizeOf(to);
                },
                [&](Out& to) { AppendSafeTo(to, m_strID); }, &places);
            if constexpr (std::is_same_v<Out, CElementBytes>)
            {
                if (plain && !dialog)
                    KeepElement(t_KeptElements, *this, out, element, places);
            }
        }
        if (HasDollarFrom(out, element) &&
            (DollarsFrom(out, element, SizeOf(out)) !=
                 DollarsFrom(out, sourceBegin, sourceEnd) + DollarsIn(m_strID.ToStdWstring(), 0) ||
             HasIdPlaceholder(out, sourceBegin, sourceEnd)))
        {
            const wxString written = plain ? GetSourceReference() : source;
            wxString replaced = GetImageTemplate(dialog);
            replaced.Replace(kImagePlaceholder, ToSafeAttribute(written));
            replaced.Replace(kIdPlaceholder, ToSafeAttribute(m_strID));
            TruncateTo(out, element);
            AppendTextTo(out, replaced);
        }
    }
    if (!dialog && !m_strAfterTag.empty())
        AppendTextTo(out, m_strAfterTag);
}

// ---- Files -------------------------------------------------------------------------

bool CWebImage::Fail(const wxString& message)
{
    if (!m_strPublishError.empty())
        m_strPublishError += wxS("\n");
    m_strPublishError += message;
    return false;
}

std::vector<wxString> CWebImage::GetPublishedFiles(const wxString& folder)
{
    std::vector<wxString> files;
    if (IsRendered())
    {
        const wxString name = GetRenderedFileName();
        const wxString path = JoinPath(folder, PublishSubFolder(*this, name), name);
        const CEffect* slice = GetSliceEffect();
        if (!slice)
        {
            files.push_back(path);
            return files;
        }
        const int columns = std::clamp(slice->m_nParam1, 0, MaxSlices);
        const int rows = std::clamp(slice->m_nParam2, 0, MaxSlices);
        const wxString sliceFolder = wxFileName(path).GetPath();
        for (int number = 0; number < rows * columns; ++number)
            files.push_back(JoinPath(sliceFolder, wxString(), SliceFileName(name, number, rows * columns)));
        return files;
    }
    if (!m_strFileName.empty() && !IsURL(m_strFileName))
    {
        const wxString name = StripFileName(m_strFileName);
        files.push_back(JoinPath(folder, PublishSubFolder(*this, name), name));
    }
    return files;
}

bool CWebImage::CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly)
{
    wxString written;
    return CopyObjectSpecificFilesInternal(folder, modifiedOnly, written);
}

bool CWebImage::CopyObjectSpecificFilesInternal(wxString& folder, bool modifiedOnly, wxString& writtenPath,
                                                bool slices)
{
    m_strPublishError.clear();
    bool ok = true;

    // Naming the output first marks the object changed when the name is new.
    const std::vector<wxString> expected = GetPublishedFiles(folder);
    if (modifiedOnly)
    {
        if (m_bFilesModified)
            ok = CopyObjectSpecificEventFiles(folder) && ok;
        if (!m_bAssetsModified)
        {
            // Unchanged, unless a file the page names is not there (a new
            // output name, a folder emptied since): the page must never name a
            // picture that was not written.
            bool missing = false;
            for (const wxString& file : expected)
                missing = missing || !wxFileExists(file);
            if (!missing)
                return ok;
        }
    }
    else
        ok = CopyObjectSpecificEventFiles(folder) && ok;

    if (m_strLinkURL.Contains(wxS("file://")))
        ok = PublishLinkedFile(folder) && ok;

    if (IsRendered())
    {
        const wxString name = GetRenderedFileName();
        const wxString subFolder = PrepareImagesFolder(folder, name);
        const wxString path = JoinPath(folder, subFolder, name);
        if (!PrepareWorkingImage(true))
        {
            wxString reason = wxString::Format(_("The picture \"%s\" cannot be loaded."), m_strFileName);
            if (!m_Image.GetError().empty())
                reason = m_Image.GetError();
            return Fail(reason);
        }
        bool composed = false;
        const CImageEx picture = RenderPicture(composed);
        writtenPath = path;
        const wxBitmapType type = !composed && CanSaveAsJPG() ? wxBITMAP_TYPE_JPEG : wxBITMAP_TYPE_PNG;
        wxString error;
        if (!WriteImage(picture, path, type, error))
            return Fail(error);
        if (slices && GetSliceEffect())
            ok = CutSlices(path) && ok;
        return ok;
    }

    // A picture on the web is referenced where it is.
    if (m_strFileName.empty() || IsURL(m_strFileName))
        return ok;
    const wxString name = StripFileName(m_strFileName);
    const wxString subFolder = PrepareImagesFolder(folder, name);
    const wxString target = JoinPath(folder, subFolder, name);
    writtenPath = target;
    if (!IsPlainFileName(name) || !wxFileName::FileExists(m_strFileName))
        return Fail(wxString::Format(_("The picture \"%s\" was not found."), m_strFileName));
    wxString error;
    if (!CopyFileTo(m_strFileName, target, error))
        return Fail(error);
    return ok;
}

CImageEx CWebImage::RenderPicture(bool& composed)
{
    const int width = m_rect.width;
    const int height = m_rect.height;
    const int border = std::max(0, m_nBorderWidth);
    const wxColour borderColour = m_colBorder.IsOk() ? m_colBorder : *wxBLACK;
    // The picture scaled to the object with its border band.
    auto frame = [&](CImageEx& image) {
        if (border > 0)
        {
            image.Resample(width - 2 * border, height - 2 * border);
            image.Expand(border, border, border, border, borderColour);
        }
        else
            image.Resample(width, height);
    };

    CImageEx picture;
    picture.Copy(m_Image.m_Image);
    picture.AlphaInit();
    if (m_nAngle != 0)
    {
        frame(picture);
        picture.Rotate(static_cast<float>(m_nAngle));
    }

    composed = IsComposed();
    if (!composed)
        return picture;

    const bool shadow = m_bShadow && (!m_bCSS3Shadow || m_nAngle != 0);
    CBriselImage shadowImage;
    if (shadow)
        RenderShadow(shadowImage, width, height, m_nAngle);

    wxRect imageBox;
    GetRectFromAngle(imageBox);
    wxRect canvasBox = imageBox;
    wxRect shadowBox;
    if (GetItemRect(1, shadowBox))
        canvasBox.Union(shadowBox);
    wxRect reflectionBox;
    if (GetItemRect(2, reflectionBox))
        canvasBox.Union(reflectionBox);

    CImageEx canvas;
    if (!canvas.Create(canvasBox.width, canvasBox.height))
        return picture;
    canvas.Clear(wxColour(255, 255, 255, 0));
    if (shadowImage.IsLoaded())
        canvas.Mix(shadowImage.m_Image, CImageEx::IMAGEOP_COPY, shadowBox.x - canvasBox.x, shadowBox.y - canvasBox.y,
                   true);
    if (m_nAngle == 0)
        frame(picture);
    canvas.Mix(picture, CImageEx::IMAGEOP_BLEND, imageBox.x - canvasBox.x, imageBox.y - canvasBox.y, true);

    if (m_bReflection && picture.IsValid())
    {
        CImageEx reflection;
        reflection.Copy(picture);
        const int pictureWidth = reflection.GetWidth();
        const int pictureHeight = reflection.GetHeight();
        if (reflection.Crop(0, Round(2.0 * pictureHeight / 3.0), pictureWidth, pictureHeight))
        {
            reflection.AlphaInit();
            const int rows = reflection.GetHeight();
            const double step = static_cast<double>(static_cast<float>(2 * std::clamp(m_nReflection, 0, 100))) / rows;
            for (int y = 0; y < rows; ++y)
            {
                for (int x = 0; x < pictureWidth; ++x)
                {
                    const int alpha = Round(reflection.AlphaGet(x, y) * y * step / 255.0);
                    reflection.AlphaSet(x, y, static_cast<unsigned char>(std::clamp(alpha, 0, 255)));
                }
            }
            // The row next to the picture is the most opaque.
            reflection.Flip();
            canvas.Mix(reflection, CImageEx::IMAGEOP_BLEND, reflectionBox.x - canvasBox.x,
                       reflectionBox.y - canvasBox.y, true);
        }
    }
    return canvas;
}

bool CWebImage::CutSlices(const wxString& path)
{
    const CEffect* slice = GetSliceEffect();
    if (!slice)
        return true;
    CImageEx whole;
    if (!whole.Load(path, wxBITMAP_TYPE_ANY))
        return Fail(wxString::Format(_("The picture \"%s\" cannot be cut into slices."), path));
    const int columns = std::clamp(slice->m_nParam1, 0, MaxSlices);
    const int rows = std::clamp(slice->m_nParam2, 0, MaxSlices);
    const int width = whole.GetWidth();
    const int height = whole.GetHeight();
    const wxFileName file(path);
    bool ok = true;
    for (int row = 0; row < rows && columns > 0; ++row)
    {
        for (int column = 0; column < columns; ++column)
        {
            const int number = row * columns + column;
            const CSliceBox box = SliceBox(width, height, columns, rows, row, column);
            CImageEx tile;
            if (box.right > box.left && box.bottom > box.top)
            {
                tile.Copy(whole);
                tile.Crop(box.left, box.top, box.right, box.bottom);
            }
            else
            {
                // More slices than pixels: the page still names the file.
                tile.Create(1, 1);
                tile.Clear(wxColour(255, 255, 255, 0));
            }
            const wxString slicePath = JoinPath(file.GetPath(), wxString(),
                                                SliceFileName(file.GetFullName(), number, rows * columns));
            wxString error;
            if (!WriteImage(tile, slicePath, wxBITMAP_TYPE_PNG, error))
                ok = Fail(error);
        }
    }
    // Only the slices are published.
    wxLogNull quiet;
    wxRemoveFile(path);
    return ok;
}

bool CWebImage::PublishLinkedFile(const wxString& folder)
{
    return PublishLinkedFileOf(folder, m_strLinkURL);
}

bool CWebImage::PublishLinkedFileOf(const wxString& folder, const wxString& url)
{
    const wxString linked = GetLinkedFile(url);
    if (linked.empty())
        return true;

    const wxString project = m_pDoc ? RealPath(m_pDoc->GetProjectFolder()) : wxString();
    wxFileName file(linked);
    if (!file.IsAbsolute() && !project.empty())
        file.MakeAbsolute(project);
    const wxString source = RealPath(file.GetFullPath());
    const wxString refused =
        wxString::Format(_("The linked file \"%s\" was not published: only files inside the project's folder, "
                           wxS("and not in hidden folders, are published.")),
                         linked);
    if (project.empty() || source.empty() || !source.StartsWith(project + wxS("/")))
        return Fail(refused);
    // Hidden files and folders (".ssh", ".config", ...) are never published.
    const wxString inside = source.Mid(project.length() + 1);
    for (const wxString& part : wxSplit(inside, '/', '\0'))
    {
        if (part.StartsWith(wxS(".")))
            return Fail(refused);
    }
    if (!wxFileName::FileExists(source))
        return Fail(wxString::Format(_("The linked file \"%s\" was not found."), linked));

    const wxString name = StripFileName(source);
    wxString destination = folder;
    const wxString subFolder = PrepareImagesFolder(destination, name);
    wxString error;
    if (!CopyFileTo(source, JoinPath(folder, subFolder, name), error))
        return Fail(error);
    return true;
}
