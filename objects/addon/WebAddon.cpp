/*
 * Binds an add-on object to an installed extension package and turns the package's XML definition,
 * together with the values the user set, into page code. Initialize finds the package by file
 * name, reads its definition through a cache and fills the property list, whose entries point into
 * the parsed definition. User values live apart from it in a map keyed by variable name; beyond
 * the base class data, the archive holds just the package path and that map. The section getters
 * fetch a section, decode it and fill in the variables. The path must be known before the object
 * is bound.
 */
#include "objects/addon/WebAddon.h"
#include "objects/ContextEntry.h"
#include "commands/CommandIds.h"
#include "objects/KindInsertion.h"

#include "app/BriselApp.h"
#include "core/ClipScope.h"
#include "core/DrawingHelpers.h"
#include "core/ExtensionPackage.h"
#include "core/FileHelpers.h"
#include "core/GeometryHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/PageBuffer.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselUi.h"

#include <wx/base64.h>
#include <wx/datetime.h>
#include <wx/dc.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/settings.h>

wxIMPLEMENT_DYNAMIC_CLASS(CWebAddon, CBriselObject);

CWebAddon::CWebAddon()
{
    CommonAddonConstruct();
}

CWebAddon::CWebAddon(const wxRect& rect) : CBriselObject(rect)
{
    CommonAddonConstruct();
}

CWebAddon::~CWebAddon() = default;

void CWebAddon::CommonAddonConstruct()
{
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
    m_bHideOpacityRow = true;
}

// ---- Helpers -------------------------------------------------------------

CXmlElement* CWebAddon::Child(CXmlElement* parent, const wxString& name)
{
    if (!parent)
        return nullptr;
    for (CXmlElement* child : parent->m_Children)
        if (child && child->m_Name.IsSameAs(name, false))
            return child;
    return nullptr;
}

// Reads a leading integer and ignores what follows: "12px" gives 12, " -5" gives -5, and text
// without a digit gives 0. Results are held within plus or minus 2147483647.
int CWebAddon::IntegerValue(const wxString& text)
{
    size_t i = 0;
    while (i < text.length() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n'))
        ++i;
    bool negative = false;
    if (i < text.length() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    bool any = false;
    for (; i < text.length() && text[i] >= '0' && text[i] <= '9'; ++i)
    {
        any = true;
        // Digits past this bound are consumed but no longer added, so the sum cannot overflow:
        // fourteen nines stop at 999999999999 and are then cut to 2147483647.
        if (value < 100000000000LL)
            value = value * 10 + (text[i] - '0');
    }
    if (!any)
        return 0;
    if (negative)
        value = -value;
    if (value > 0x7fffffffLL)
        return 0x7fffffff;
    if (value < -0x7fffffffLL)
        return -0x7fffffff;
    return static_cast<int>(value);
}

// Reads bytes as UTF-8 when they are valid UTF-8, else as Latin-1, where every byte is a
// character. The single byte 0xE9 is not valid UTF-8 and comes out as "é". The utf8 pointer may be
// null when the caller does not need to know.
wxString CWebAddon::BytesToText(const void* data, size_t size, bool* utf8)
{
    // FromUTF8 gives an empty string for invalid input, so empty input has to be settled first or
    // it would be taken for a failure.
    if (size == 0)
    {
        if (utf8)
            *utf8 = true;
        return wxString();
    }
    wxString text = wxString::FromUTF8(static_cast<const char*>(data), size);
    if (!text.empty())
    {
        if (utf8)
            *utf8 = true;
        return text;
    }
    if (utf8)
        *utf8 = false;
    return wxString(static_cast<const char*>(data), wxConvISO8859_1, size);
}

wxString CWebAddon::BytesToText(const std::vector<unsigned char>& bytes, bool* utf8)
{
    return BytesToText(bytes.data(), bytes.size(), utf8);
}

// Strict decoder that GetSectionText relies on to tell Base64 from plain text, and ProcessFiles to
// reject bad content. False comes back for empty text, a foreign character or a result of no
// bytes, and bytes is then empty.
bool CWebAddon::DecodeBase64(const wxString& text, std::vector<unsigned char>& bytes)
{
    bytes.clear();
    // Blanks and tabs of an indented definition are no part of the code.
    wxString compact;
    compact.reserve(text.length());
    for (wxUniChar c : text)
        if (c != ' ' && c != '\t')
            compact += c;
    const wxString cleaned = FixBase64Data(compact);
    if (cleaned.empty())
        return false;
    // Only the alphabet, with at most two "=" at the end.
    size_t end = cleaned.length();
    // Steps over at most two trailing "=". For "QQ==" end becomes 2; in "Q===" the first "=" stays
    // inside the checked range and the text is refused.
    while (end > 0 && cleaned[end - 1] == '=' && cleaned.length() - end < 2)
        --end;
    for (size_t i = 0; i < end; ++i)
    {
        const wxUniChar c = cleaned[i];
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
                        c == '/';
        if (!ok)
            return false;
    }
    const wxScopedCharBuffer ascii = cleaned.utf8_str();
    size_t position = 0;
    const size_t needed = wxBase64DecodedSize(ascii.length());
    if (needed == 0)
        return false;
    bytes.resize(needed);
    const size_t length =
        wxBase64Decode(bytes.data(), bytes.size(), ascii.data(), ascii.length(), wxBase64DecodeMode_Strict, &position);
    if (length == wxCONV_FAILED || length == 0)
    {
        bytes.clear();
        return false;
    }
    bytes.resize(length);
    return true;
}

// Checks a relative folder and writes it in one form: "img\icons/./" gives "img/icons". Empty
// input is accepted with an empty result, meaning the folder itself. Each remaining part must pass
// IsPlainFileName.
bool CWebAddon::PlainSubFolder(const wxString& folder, wxString& plain)
{
    plain.clear();
    if (folder.empty())
        return true;
    // Absolute paths and drive letters are refused outright.
    if (folder[0] == '/' || folder[0] == '\\' || folder.Find(':') != wxNOT_FOUND)
        return false;
    wxString text = folder;
    text.Replace("\\", "/");
    for (const wxString& part : wxSplit(text, '/', '\0'))
    {
        if (part.empty() || part == ".")
            continue;
        if (!IsPlainFileName(part))
            return false;
        if (!plain.empty())
            plain += "/";
        plain += part;
    }
    return true;
}

// Accepts only ASCII letters, digits, ".", "_" and "-", with at least one character before ".js"
// and no "..", so the name can hold no folder, quote or markup.
bool CWebAddon::IsPlainModuleName(const wxString& name)
{
    if (name.length() < 4 || !name.EndsWith(".js") || name.StartsWith("."))
        return false;
    for (wxUniChar c : name)
    {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '_' || c == '-';
        if (!ok)
            return false;
    }
    return name.Find("..") == wxNOT_FOUND;
}

// The two tables are matched by position, so a name must be added to both at the same place; the
// assertion compares only their sizes. "jquery-1.7.2.min.js" gives "jquery-1.11.2.min.js", and a
// name not listed comes back unchanged. The match is case-sensitive.
wxString CWebAddon::CurrentModuleName(const wxString& name)
{
    static const char* const kOld[] = {
        "jquery.effects.core.min.js",    "jquery.effects.blind.min.js",   "jquery.effects.bounce.min.js",
        "jquery.effects.clip.min.js",    "jquery.effects.drop.min.js",    "jquery.effects.explode.min.js",
        "jquery.effects.fade.min.js",    "jquery.effects.fold.min.js",    "jquery.effects.highlight.min.js",
        "jquery.effects.pulsate.min.js", "jquery.effects.scale.min.js",   "jquery.effects.shake.min.js",
        "jquery.effects.slide.min.js",   "jquery.effects.transfer.min.js", "jquery-1.4.2.min.js",
        "jquery-1.6.4.min.js",           "jquery-1.7.2.min.js",           "jquery-1.9.1.min.js"};
    static const char* const kNew[] = {
        "jquery.ui.effect.min.js",         "jquery.ui.effect-blind.min.js",   "jquery.ui.effect-bounce.min.js",
        "jquery.ui.effect-clip.min.js",    "jquery.ui.effect-drop.min.js",    "jquery.ui.effect-explode.min.js",
        "jquery.ui.effect-fade.min.js",    "jquery.ui.effect-fold.min.js",    "jquery.ui.effect-highlight.min.js",
        "jquery.ui.effect-pulsate.min.js", "jquery.ui.effect-scale.min.js",   "jquery.ui.effect-shake.min.js",
        "jquery.ui.effect-slide.min.js",   "jquery.ui.effect-transfer.min.js", "jquery-1.11.2.min.js",
        "jquery-1.11.2.min.js",            "jquery-1.11.2.min.js",            "jquery-1.11.2.min.js"};
    static_assert(sizeof(kOld) == sizeof(kNew), "one current name per old one");
    for (size_t i = 0; i < sizeof(kOld) / sizeof(kOld[0]); ++i)
        if (name == kOld[i])
            return kNew[i];
    return name;
}

// ---- Binding ---------------------------------------------------------------

namespace
{
// The definitions of the packages read last, by path, while the file is
// unchanged: a page of many add-ons of one package reads it once.
struct SCachedPackage
{
    wxDateTime modified;
    wxULongLong size;
    // False is remembered too, so an unreadable package or one without a definition is not opened
    // again while the file is unchanged.
    bool hasDefinition = false;
    std::vector<unsigned char> definition;
};
constexpr size_t kCachedPackages = 16;
constexpr size_t kCachedDefinitionBytes = 4u << 20;
} // namespace

// Returns the definition's bytes, or null when the package cannot be read or has none. The pointer
// leads into storage owned here and can be relied on only until the next call, which may clear the
// cache or replace the entry, so a caller must parse or copy the bytes at once.
const std::vector<unsigned char>* CWebAddon::PackageDefinition(const wxString& path)
{
    static std::map<wxString, SCachedPackage> cache;
    const wxFileName file(path);
    const wxDateTime modified = file.GetModificationTime();
    const wxULongLong size = file.GetSize();
    auto found = cache.find(path);
    // An invalid time, as for a file that is gone, never matches, and the package is read anew.
    // Validity is tested before the comparison because wxDateTime must not compare invalid values.
    if (found != cache.end() && found->second.modified.IsValid() && modified.IsValid() &&
        found->second.modified == modified && found->second.size == size)
        return found->second.hasDefinition ? &found->second.definition : nullptr;
    CExtensionPackage::Contents contents;
    SCachedPackage entry;
    entry.modified = modified;
    entry.size = size;
    entry.hasDefinition = CExtensionPackage::ReadContents(path, contents) && contents.hasDefinition;
    entry.definition = std::move(contents.definition);
    if (cache.size() >= kCachedPackages)
        cache.clear();
    if (entry.definition.size() > kCachedDefinitionBytes)
    {
        // A large definition is kept in a single slot outside the map and is read again on each
        // call. The erase drops an outdated smaller entry of the same path.
        cache.erase(path);
        static SCachedPackage uncached;
        uncached = std::move(entry);
        return uncached.hasDefinition ? &uncached.definition : nullptr;
    }
    SCachedPackage& stored = cache[path];
    stored = std::move(entry);
    return stored.hasDefinition ? &stored.definition : nullptr;
}

// Binds the object to the installed package named by the last part of path. The folder part is
// ignored, so a project saved on another machine finds the package in this user's extensions
// folder. Returns false when no such file exists there; a package without a definition still
// counts as bound. FinishInsertion passes interactive as true, loading and cloning as false.
bool CWebAddon::Initialize(const wxString& path, bool interactive)
{
    const wxString folder = wxFileName(CBriselApp::GetUserDataFolder(), "extensions").GetFullPath();
    wxString given = path;
    given.Replace("\\", "/");
    const wxString name = wxFileNameFromPath(given);
    // Set before the outcome is known, so Serialize does not try again for an object whose package
    // was not found.
    m_bBound = true;
    if (name.empty())
    {
        // No package named: nothing to bind, and the object keeps its path.
        m_bPackageFound = false;
        return false;
    }
    m_strPath = wxFileName(folder, name).GetFullPath();
    m_strDisplayText = name;
    m_bPackageFound = !name.empty() && wxFileName::FileExists(m_strPath);
    if (!m_bPackageFound)
        return false;
    if (const std::vector<unsigned char>* definition = PackageDefinition(m_strPath))
        LoadDefinition(*definition);
    // The minimum size applies to the rectangle the object has.
    const wxRect rect = m_rect;
    if (m_pView)
        MoveTo(rect, m_pView);
    else
    {
        m_rect.width = std::max(m_rect.width, m_nMinWidth);
        m_rect.height = std::max(m_rect.height, m_nMinHeight);
    }
    Invalidate();
    if (interactive)
    {
        // A new object's files are not published yet.
        SetModifiedAssets(true);
        if (CBriselUi* ui = CBriselUi::Get())
            ui->RefreshPropertyGrid(m_pView);
    }
    return true;
}

// Parses the definition and refills what is drawn from it. The property list is collected last, as
// its entries point into the tree that Parse has just rebuilt.
void CWebAddon::LoadDefinition(const std::vector<unsigned char>& bytes)
{
    // Sections written as plain text keep their lines.
    m_Definition.m_KeepWhiteSpace = true;
    m_Definition.Parse(BytesToText(bytes));
    CXmlElement* root = &m_Definition.m_Root;
    m_nMinWidth = IntegerValue(root->GetAttribute("minwidth"));
    m_nMinHeight = IntegerValue(root->GetAttribute("minheight"));
    m_bUseDiv = root->GetAttribute("usediv") == "1";
    m_nRenderMethod = IntegerValue(root->GetAttribute("rendermethod"));
    m_strDisplayText = root->GetAttribute("text");
    if (CXmlElement* image = Child(root, "IMAGE"))
    {
        const wxString cleaned = FixBase64Data(image->GetData());
        const wxScopedCharBuffer ascii = cleaned.utf8_str();
        std::vector<unsigned char> data(wxBase64DecodedSize(ascii.length()) + 1);
        const size_t length = wxBase64Decode(data.data(), data.size(), ascii.data(), ascii.length(),
                                             wxBase64DecodeMode_Relaxed);
        if (length != wxCONV_FAILED && length > 0)
        {
            // Keeps wxWidgets from showing error messages for a damaged image; the object then
            // simply gets no new preview.
            wxLogNull quiet;
            wxMemoryInputStream stream(data.data(), length);
            wxImage picture;
            if (picture.LoadFile(stream, wxBITMAP_TYPE_ANY) && picture.IsOk() && picture.GetWidth() <= 4096 &&
                picture.GetHeight() <= 4096)
                m_bmpPreview = wxBitmap(picture);
        }
    }
    CollectProperties();
}

// Flattens the categories into one list. Each entry keeps a raw pointer to its PROPERTY element,
// so it is valid only as long as m_Definition is not parsed again.
void CWebAddon::CollectProperties()
{
    m_Properties.clear();
    CXmlElement* properties = Child(&m_Definition.m_Root, "PROPERTIES");
    if (!properties)
        return;
    int categoryIndex = 0;
    for (CXmlElement* category : properties->m_Children)
    {
        if (!category || !category->m_Name.IsSameAs("CATEGORY", false))
            continue;
        for (CXmlElement* element : category->m_Children)
        {
            if (!element || !element->m_Name.IsSameAs("PROPERTY", false))
                continue;
            SProperty property;
            property.element = element;
            property.category = category->GetAttribute("name");
            property.categoryIndex = categoryIndex;
            property.name = CXmlElement::UnescapeXML(element->GetAttribute("name"));
            property.description = CXmlElement::UnescapeXML(element->GetAttribute("description"));
            property.variable = CXmlElement::UnescapeXML(element->GetAttribute("variable"));
            property.type = IntegerValue(element->GetAttribute("type"));
            property.value = CXmlElement::UnescapeXML(element->GetAttribute("value"));
            m_Properties.push_back(property);
        }
        ++categoryIndex;
    }
}

// The exact spelling wins; only without it is the first match ignoring case taken, in the map's
// order. The value argument is left untouched when nothing matches.
bool CWebAddon::LookupVariable(const wxString& variable, wxString& value) const
{
    const auto exact = m_Variables.find(variable);
    if (exact != m_Variables.end())
    {
        value = exact->second;
        return true;
    }
    for (const auto& pair : m_Variables)
        if (pair.first.IsSameAs(variable, false))
        {
            value = pair.second;
            return true;
        }
    return false;
}

// Removes spellings that differ only in case first, so one entry remains: storing "$Title$" drops
// an existing "$title$".
void CWebAddon::StoreVariable(const wxString& variable, const wxString& value)
{
    for (auto it = m_Variables.begin(); it != m_Variables.end();)
    {
        if (it->first != variable && it->first.IsSameAs(variable, false))
            it = m_Variables.erase(it);
        else
            ++it;
    }
    m_Variables[variable] = value;
}

// The user's value wins even when it is empty, so a field the user cleared does not fall back to
// the default.
wxString CWebAddon::GetValue(const SProperty& property, bool* fromUser) const
{
    wxString value;
    const bool stored = LookupVariable(property.variable, value);
    if (fromUser)
        *fromUser = stored;
    return stored ? value : property.value;
}

// ---- Archive and copying ---------------------------------------------------

bool CWebAddon::Serialize(wxSerialize& ar)
{
    // Reading must follow the order of writing: base class data, path, count, then name and value
    // pairs.
    if (!CBriselObject::Serialize(ar))
        return false;
    if (ar.IsStoring())
    {
        ar << m_strPath;
        ar << static_cast<int>(m_Variables.size());
        for (const auto& pair : m_Variables)
            ar << pair.first << pair.second;
        return ar.IsOk();
    }
    ar >> m_strPath;
    m_Variables.clear();
    int count = 0;
    ar >> count;
    // Ends at the first read error, so a count from a damaged archive does not keep the loop
    // going, and a half-read pair is not stored.
    for (int i = 0; i < count && ar.IsOk(); ++i)
    {
        wxString key, value;
        ar >> key >> value;
        if (ar.IsOk())
            m_Variables[key] = value;
    }
    if (!m_bBound)
        Initialize(m_strPath, false);
    // Files moved with the project into its own folder are found again, on
    // a project's load only, and only where the file is now.
    if (m_pDoc && m_pDoc->m_bReadingProject)
    {
        const wxString project = m_pDoc->m_strProjectPath.empty() ? m_pDoc->GetFilename() : m_pDoc->m_strProjectPath;
        if (!project.empty())
        {
            const wxFileName projectFile(project);
            // The project's own folder: for "/work/shop.prj" it is "/work/shop".
            const wxString own = wxFileName(projectFile.GetPath(), wxEmptyString).GetPath() + wxFILE_SEP_PATH +
                                 projectFile.GetName();
            // SetAssetFileName replaces one text in its place, so the count and the order hold
            // throughout the loop.
            const int assets = GetAssetCount();
            for (int i = 0; i < assets; ++i)
            {
                wxString file = GetAssetFileName(i);
                if (file.empty() || IsURL(file) || wxFileName::FileExists(file))
                    continue;
                wxString slashed = file;
                slashed.Replace("\\", "/");
                const wxString candidate = wxFileName(own, wxFileNameFromPath(slashed)).GetFullPath();
                if (wxFileName::FileExists(candidate))
                {
                    wxString moved = candidate;
                    SetAssetFileName(i, moved);
                }
            }
            // A package installed after the project was saved may carry
            // other files.
            if (m_bPackageFound && projectFile.FileExists() &&
                wxFileName(m_strPath).GetModificationTime().IsLaterThan(projectFile.GetModificationTime()))
                SetModifiedAssets(true);
        }
    }
    return ar.IsOk();
}

// The clone binds itself instead of taking over m_Properties, whose pointers lead into this
// object's own definition. The package cache usually spares a second read of the file. With doc or
// item null the clone is returned without being added to a page.
CBriselObject* CWebAddon::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CWebAddon* clone = new CWebAddon(m_rect);
    CloneBaseMembers(clone);
    clone->m_strPath = m_strPath;
    clone->m_Variables = m_Variables;
    clone->m_pDoc = doc;
    clone->Initialize(m_strPath, false);
    if (doc && item)
        doc->Add(item, clone);
    CopyIdentityTo(clone);
    return clone;
}

// ---- Canvas ------------------------------------------------------------------

void CWebAddon::Draw(wxDC* dc)
{
    if (!dc)
        return;
    wxRect rect = m_rect;
    DeflateRect(rect, m_nMarginLeft, m_nMarginTop, m_nMarginRight, m_nMarginBottom);
    if (rect.width <= 0 || rect.height <= 0)
        return;
    CClipScope clip(*dc, rect);
    // Render method 1 shows the package's picture, and nothing when it has none; all other values
    // draw a white box with the label.
    if (m_nRenderMethod == 1)
    {
        if (m_bmpPreview.IsOk())
            DrawTransparentBitmap(dc, m_bmpPreview, rect, false);
        return;
    }
    dc->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc->SetTextForeground(*wxBLACK);
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc->SetBrush(*wxWHITE_BRUSH);
    dc->SetPen(wxPen(wxColour(128, 128, 128), 1));
    dc->DrawRectangle(rect);
    dc->DrawLabel(m_strDisplayText, m_rect, wxALIGN_CENTER);
}

// Keeps the definition's minimum size: with a minimum width of 100, a request for 60 gives 100. A
// pure move leaves the assets alone; a change of size marks them, which must be decided before the
// base class takes over the new rectangle.
void CWebAddon::MoveTo(const wxRect& rect, CBriselView* view)
{
    wxRect adjusted = rect;
    adjusted.width = std::max(adjusted.width, m_nMinWidth);
    adjusted.height = std::max(adjusted.height, m_nMinHeight);
    if (adjusted.width != m_rect.width || adjusted.height != m_rect.height)
        SetModifiedAssets(true);
    CBriselObject::MoveTo(adjusted, view);
}

void CWebAddon::OnEditProperties() {}

bool CWebAddon::UseDIV()
{
    return m_bUseDiv;
}

wxString CWebAddon::GetName()
{
    return wxS("Extension");
}

int CWebAddon::GetImageIndex()
{
    return 36;
}

bool CWebAddon::HasAnimations()
{
    return UseDIV();
}

void CWebAddon::ResetUniqueName() {}

wxString CWebAddon::GetBkColor()
{
    return wxString();
}

wxString CWebAddon::GetBkImage()
{
    return wxString();
}

wxString CWebAddon::GetTheme()
{
    return wxString();
}

wxString CWebAddon::GetPublishWarning() const
{
    if (m_bPackageFound)
        return wxString();
    return wxString::Format(_("The extension \"%s\" is not installed: the object publishes nothing."),
                            wxFileNameFromPath(m_strPath));
}

// ---- Page code ---------------------------------------------------------------

wxString CWebAddon::GetSectionText(const wxString& section) const
{
    CXmlElement* element = Child(const_cast<CXmlElement*>(&m_Definition.m_Root), section);
    if (!element)
        return wxString();
    const wxString text = element->GetData();
    std::vector<unsigned char> bytes;
    if (DecodeBase64(text, bytes))
        return BytesToText(bytes);
    // Not Base64: the section is its own text.
    return text;
}

void CWebAddon::WriteHTMLCode(CPageBuffer& out, bool designTime)
{
    UpdateHtml(!designTime);
    wxString html = m_strHtml;
    if (UseDIV())
    {
        html.Replace("$LEFT$", wxString::Format("%d", m_rect.x));
        html.Replace("$TOP$", wxString::Format("%d", m_rect.y));
        // The margins are taken off the size because GetCSS writes them separately: 200 wide with
        // margins of 10 on both sides gives 180.
        html.Replace("$WIDTH$", wxString::Format("%d", m_rect.width - m_nMarginLeft - m_nMarginRight));
        html.Replace("$HEIGHT$", wxString::Format("%d", m_rect.height - m_nMarginTop - m_nMarginBottom));
    }
    html.Replace("$ID$", m_strID);
    out += html;
}

wxString CWebAddon::GetCSS()
{
    wxString css;
    const wxString animation = GetAnimationCSS();
    if (!animation.empty() || m_nMarginLeft != 0 || m_nMarginTop != 0 || m_nMarginRight != 0 || m_nMarginBottom != 0)
    {
        css << "#bz_" << m_strID << "{\r\n";
        css << GetMarginCSS();
        css << animation;
        css << "}\r\n";
    }
    css << GetTransitionCSS(true);
    return css;
}

// Shared path of several section getters: fetch and decode, fill in the variables, then hand the
// text to AssignProperties, which runs for an empty section too.
wxString CWebAddon::CodeSection(const wxString& section)
{
    wxString text = GetSectionText(section);
    if (!text.empty())
        ReplaceVariables(text);
    AssignProperties(text);
    return text;
}

wxString CWebAddon::GetHeaderHTML()
{
    return CodeSection("HTML_HEAD");
}

wxString CWebAddon::GetStartofPageHTML()
{
    wxString text = GetSectionText("HTML_TAIL");
    if (!text.empty())
        ReplaceVariables(text);
    return text;
}

wxString CWebAddon::GetDocumentReadyScript()
{
    return CodeSection("SCRIPT_DOCREADY");
}

wxString CWebAddon::GetBeginOfBodyHTML()
{
    return CodeSection("BEGIN_OF_BODY");
}

wxString CWebAddon::GetEndOfBodyHTML()
{
    return CodeSection("END_OF_BODY");
}

wxString CWebAddon::GetPageHtml(int place)
{
    if (place == PageHtmlAfterBody)
        return GetBeginOfBodyHTML();
    if (place == PageHtmlBeforeBodyEnd)
        return GetEndOfBodyHTML();
    return wxString();
}

void CWebAddon::IncludeResource(wxArrayString& files)
{
    CXmlElement* modules = Child(&m_Definition.m_Root, "JQUERY");
    if (!modules)
        return;
    for (CXmlElement* module : modules->m_Children)
    {
        if (!module || !module->m_Name.IsSameAs("MODULE", false))
            continue;
        // The renaming comes before the duplicate test, so requests for jQuery 1.7.2 and 1.9.1
        // both end at "jquery-1.11.2.min.js" and the script is listed once.
        const wxString name = CurrentModuleName(module->GetData().Strip(wxString::both));
        // Only a plain script name reaches a script element and the copy of
        // the script library.
        if (!IsPlainModuleName(name))
            continue;
        if (files.Index(name, true) == wxNOT_FOUND)
            files.Add(name);
    }
}

// The view must be set before Initialize, which uses it to apply the minimum size and refresh the
// property grid. False means that no package could be bound.
bool CWebAddon::FinishInsertion(CKindInsertion& insertion)
{
    // The extension of the slot; an extension removed meanwhile inserts
    // nothing.
    m_pView = insertion.view;
    if (insertion.endDrag)
        insertion.endDrag();
    return !insertion.extensionPath.empty() && Initialize(insertion.extensionPath, true);
}

void CWebAddon::GetContextEntries(std::vector<CContextEntry>& entries, bool /*editing*/)
{
    entries.push_back({CContextEntry::Separator, 0, nullptr, false});
    // The label is only marked for translation here and stays in its source language until it is
    // looked up for display.
    entries.push_back({CContextEntry::Command, wxID_HELP, wxTRANSLATE("Display Help..."), false});
}
