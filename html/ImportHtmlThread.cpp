/*
 * Turns a local or web page into the objects of a new page in two stages that meet only in m_page.
 * Import obtains the bytes, has DecodePage make text of them, lets the collector fill m_page, then
 * adds the body style and replaces picture references by files or addresses. Build copies m_page
 * into the page's properties and makes the objects, so it has to follow a finished Import.
 * m_strSource, made absolute or set to the address after redirects, is the base for relative
 * references, and m_nDownloads limits how many pictures one Import requests. A local import makes
 * no web request.
 */
#include "html/ImportHtmlThread.h"

#include "app/BriselApp.h"
#include "core/CssParser.h"
#include "core/FileHelpers.h"
#include "html/HtmlImportCollector.h"
#include "html/ImportFetcher.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/form/WebButton.h"
#include "objects/form/WebCombobox.h"
#include "objects/form/WebEditbox.h"
#include "objects/form/WebFileUpload.h"
#include "objects/form/WebForm.h"
#include "objects/form/WebTextArea.h"
#include "objects/image/WebImage.h"
#include "objects/master/WebInlineFrame.h"
#include "objects/text/WebText.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/uri.h>

#include <sys/stat.h>

#include <chrono>
#include <map>
#include <vector>

namespace
{
// How long the pictures of one page may take to arrive, all together.
constexpr int kDownloadSeconds = 60;

bool HasPrefix(const std::string& bytes, const char* prefix, size_t length)
{
    return bytes.size() >= length && bytes.compare(0, length, prefix, length) == 0;
}

wxString Convert(const std::string& bytes, size_t skip, wxMBConv& conv)
{
    if (bytes.size() <= skip)
        return wxString();
    return wxString(bytes.data() + skip, conv, bytes.size() - skip);
}

// The charset a page declares in its first bytes, or "".
wxString MetaCharset(const std::string& bytes)
{
    std::string head = bytes.substr(0, 4096);
    for (char& c : head)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    size_t at = head.find("charset=");
    if (at == std::string::npos)
        return wxString();
    at += 8;
    while (at < head.size() && (head[at] == '"' || head[at] == '\'' || head[at] == ' '))
        ++at;
    size_t end = at;
    // The value ends at the first byte that cannot belong to a charset name: for
    // charset="ISO-8859-1" the quote is skipped and iso-8859-1 results.
    while (end < head.size() && (isalnum(static_cast<unsigned char>(head[end])) || head[end] == '-' ||
                                 head[end] == '_' || head[end] == ':' || head[end] == '.'))
        ++end;
    return wxString::FromAscii(head.substr(at, end - at).c_str());
}

// Returns an empty text when no charset is given, the charset is unknown or the bytes do not fit
// it, so that DecodePage can go on to its next attempt.
wxString Decode(const std::string& bytes, const wxString& charset)
{
    const wxString lower = charset.Lower();
    if (lower.empty())
        return wxString();
    if (lower == "utf-8" || lower == "utf8")
        return wxString::FromUTF8(bytes.data(), bytes.size());
    wxCSConv conv(charset);
    if (!conv.IsOk())
        return wxString();
    return Convert(bytes, 0, conv);
}

// Compares text only, so both have to be full paths and folder must lack a trailing separator. The
// separator added here keeps /data/import2/a.png from counting as under /data/import.
bool IsUnder(const wxString& path, const wxString& folder)
{
    return path.StartsWith(folder + wxFileName::GetPathSeparator());
}

// A plain name made of letters, digits, "-" and "_" from the last part of
// an address's path, without its extension.
wxString CleanName(const wxString& address)
{
    // For /img/My%20Photo.v2.png?x=1 the steps give My%20Photo.v2, then My Photo.v2 and at last
    // My_Photo_v2.
    wxString last = address.BeforeFirst('?').BeforeFirst('#').AfterLast('/');
    const int dot = last.Find('.', true);
    if (dot != wxNOT_FOUND)
        last = last.Left(static_cast<size_t>(dot));
    // Decoded only after the split at the slashes, so an encoded %2F becomes an underscore below
    // and not a folder.
    last = wxURI::Unescape(last);
    wxString name;
    for (wxUniChar c : last)
    {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_';
        name += plain ? c : wxUniChar('_');
        if (name.length() >= 60)
            break;
    }
    return name.empty() ? wxString("image") : name;
}

// The extension for a picture's bytes, "" when they are no picture the
// program can show.
wxString PictureExtension(const std::string& bytes)
{
    if (bytes.empty())
        return wxString();
    wxLogNull quiet;
    for (wxList::compatibility_iterator node = wxImage::GetHandlers().GetFirst(); node; node = node->GetNext())
    {
        auto* handler = static_cast<wxImageHandler*>(node->GetData());
        wxMemoryInputStream probe(bytes.data(), bytes.size());
        // The first handler that recognises the bytes decides: when it then cannot load the
        // picture, no other handler is asked.
        if (!handler->CanRead(probe))
            continue;
        wxMemoryInputStream in(bytes.data(), bytes.size());
        wxImage image;
        // The whole picture is decoded, as a matching signature says nothing about the rest of the
        // data. The extension follows the bytes, so a JPEG sent as x.png is stored as .jpg.
        if (!image.LoadFile(in, handler->GetType()) || !image.IsOk())
            return wxString();
        const wxString extension = handler->GetExtension().Lower();
        return extension == "jpeg" ? wxString("jpg") : extension;
    }
    return wxString();
}
} // namespace

// A byte order mark settles the charset over any declaration. Without one, the declared charset,
// the one named in the bytes, UTF-8 and finally windows-1252 are tried, and the first attempt that
// yields text wins. Empty bytes succeed with an empty text.
bool CImportHtmlThread::DecodePage(const std::string& bytes, const wxString& declaredCharset, wxString& text)
{
    text.clear();
    if (HasPrefix(bytes, "\xEF\xBB\xBF", 3))
    {
        text = wxString::FromUTF8(bytes.data() + 3, bytes.size() - 3);
        if (text.empty() && bytes.size() > 3)
        {
            wxCSConv latin("windows-1252");
            text = Convert(bytes, 3, latin);
        }
    }
    else if (HasPrefix(bytes, "\xFF\xFE", 2))
    {
        // UTF-16 is accepted only with its mark: without one, each plain Latin letter brings a
        // zero byte, A being 41 00, and the test for NUL below turns the page down.
        wxMBConvUTF16LE conv;
        text = Convert(bytes, 2, conv);
    }
    else if (HasPrefix(bytes, "\xFE\xFF", 2))
    {
        wxMBConvUTF16BE conv;
        text = Convert(bytes, 2, conv);
    }
    else
    {
        // Bytes that start with NUL are no page in any charset a page can
        // declare in its own text.
        if (bytes.substr(0, 1024).find('\0') != std::string::npos)
            return false;
        text = Decode(bytes, declaredCharset);
        if (text.empty())
            text = Decode(bytes, MetaCharset(bytes));
        if (text.empty())
            text = wxString::FromUTF8(bytes.data(), bytes.size());
        if (text.empty() && !bytes.empty())
        {
            wxCSConv conv("windows-1252");
            text = conv.IsOk() ? Convert(bytes, 0, conv) : wxString(bytes.data(), wxConvISO8859_1, bytes.size());
        }
    }
    text.Replace(wxString(wxUniChar(0)), wxEmptyString);
    return !text.empty() || bytes.empty();
}

// Returns the path without a trailing separator, as IsUnder needs it. The folder is not made here
// but in DownloadFileIfNeeded, once a picture is ready to be stored.
wxString CImportHtmlThread::GetImportFolder()
{
    wxFileName folder = wxFileName::DirName(CBriselApp::GetUserDataFolder());
    folder.AppendDir("import");
    return folder.GetPath();
}

CHtmlImporter::EResult CImportHtmlThread::Import(const wxString& source, bool local)
{
    // An Import that fails before collecting leaves m_page empty, not filled with the objects of
    // an earlier call.
    m_page = SImportedPage();
    m_strSource = source;
    m_bLocal = local;
    m_nDownloads = 0;
    std::string bytes;
    wxString declared;
    if (local)
    {
        struct stat info;
        // Tested before opening, so that a directory, device or pipe is turned down instead of
        // being read.
        if (::stat(source.fn_str(), &info) != 0 || !S_ISREG(info.st_mode))
            return OpenFailed;
        if (static_cast<unsigned long long>(info.st_size) > kMaxBytes)
            return OpenFailed;
        wxFile file;
        {
            wxLogNull quiet;
            if (!file.Open(source, wxFile::read))
                return OpenFailed;
        }
        bytes.resize(static_cast<size_t>(info.st_size));
        size_t done = 0;
        // One Read may return less than asked for, hence the loop; an error or an early end keeps
        // what has arrived.
        while (done < bytes.size())
        {
            const ssize_t got = file.Read(&bytes[done], bytes.size() - done);
            if (got <= 0)
                break;
            done += static_cast<size_t>(got);
        }
        bytes.resize(done);
        wxFileName absolute(source);
        absolute.MakeAbsolute();
        m_strSource = absolute.GetFullPath();
    }
    else
    {
        CImportFetcher::SOptions options;
        options.timeoutSeconds = m_nTimeoutSeconds;
        options.maxBytes = kMaxBytes;
        const CImportFetcher::SResponse response = CImportFetcher::Fetch(source, options);
        if (!response.m_bOk)
            return OpenFailed;
        const wxString type = CImportFetcher::MediaType(response.m_strContentType);
        if (type != "text/html" && type != "application/xhtml+xml")
            return WrongFormat;
        // References are relative to where the redirects ended, not to the address asked for.
        m_strSource = response.m_strFinalUrl.empty() ? source : response.m_strFinalUrl;
        declared = CImportFetcher::Charset(response.m_strContentType);
        bytes = response.m_body;
    }
    wxString text;
    if (!DecodePage(bytes, declared, text))
        return WrongFormat;
    CHtmlImportCollector collector;
    collector.ImportHtml(text, m_page);
    // Comes before the pictures, so a background picture takes its share of kMaxDownloads first;
    // time spent on the sheets is not counted in kDownloadSeconds.
    ApplyStyleSheets();
    // The clock is read only between pictures, so a download begun at 59 seconds may still use its
    // own 30 and end near 89. Once time is up, the full counter makes DownloadFileIfNeeded refuse
    // at once, while addresses are still resolved.
    const auto start = std::chrono::steady_clock::now();
    for (SImportedObject& object : m_page.m_arrObjects)
    {
        if (object.m_nKind != SImportedObject::Image)
            continue;
        // A page of endless pictures from a slow server does not hold the
        // import up: late ones keep their addresses.
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(kDownloadSeconds))
            m_nDownloads = kMaxDownloads;
        object.m_strSource = ResolveReference(object.m_strSource);
    }
    return Ok;
}

wxString CImportHtmlThread::MakeAbsolute(const wxString& name) const
{
    if (name.empty())
        return wxString();
    wxFileName path(name);
    // The base is the folder of the page: for /site/docs/index.html, ../a.png gives /site/a.png. A
    // leading tilde stands for a home folder.
    path.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE,
                   wxFileName(m_strSource).GetPath());
    return path.GetFullPath();
}

// Gives what an object is to store: a file path, a web address, or an empty text when the
// reference names neither. For a web page the picture is downloaded on the way, so a call can
// block and raise m_nDownloads.
wxString CImportHtmlThread::ResolveReference(const wxString& name)
{
    wxString trimmed = name;
    trimmed.Trim(true).Trim(false);
    if (trimmed.empty())
        return wxString();
    if (m_bLocal)
    {
        if (CImportFetcher::IsWebAddress(trimmed))
            return trimmed;
        const wxString lower = trimmed.Lower();
        if (lower.StartsWith("file://"))
            return wxFileName::URLToFileName(trimmed).GetFullPath();
        // Other schemes (data:, javascript:, mailto:) name no file.
        const int colon = trimmed.Find(':');
        const int slash = trimmed.find_first_of("/\\") == wxString::npos ? -1
                                                                         : int(trimmed.find_first_of("/\\"));
        // A colon at index 1 is taken for a drive letter, as in c:\a.png, and one after a slash
        // for part of the file name. data:image/png has its colon at 4 and its slash at 10, so it
        // gives an empty text.
        if (colon > 1 && (slash < 0 || colon < slash))
            return wxString();
        // Query and fragment are cut off before decoding, so that an encoded # stays in the name:
        // a%23b.png?v=2 gives a#b.png.
        return MakeAbsolute(wxURI::Unescape(trimmed.BeforeFirst('?').BeforeFirst('#')));
    }
    const wxString address = CImportFetcher::ResolveUrl(m_strSource, trimmed);
    if (!CImportFetcher::IsWebAddress(address))
        return wxString();
    wxString local = address;
    return DownloadFileIfNeeded(local) ? local : address;
}

// On true, name has been replaced by the path of the stored file; on false it is unchanged.
bool CImportHtmlThread::DownloadFileIfNeeded(wxString& name)
{
    if (m_bLocal || !CImportFetcher::IsWebAddress(name) || m_nDownloads >= kMaxDownloads)
        return false;
    // Counts attempts, not successes, so failing addresses use up the limit too.
    ++m_nDownloads;
    CImportFetcher::SOptions options;
    options.timeoutSeconds = m_nTimeoutSeconds;
    options.totalSeconds = 30;
    options.maxBytes = kMaxBytes;
    const CImportFetcher::SResponse response = CImportFetcher::Fetch(name, options);
    if (!response.m_bOk)
        return false;
    // Only pictures are kept, whatever the server calls them, and under a
    // picture's extension.
    const wxString extension = PictureExtension(response.m_body);
    if (extension.empty())
        return false;
    const wxString folder = GetImportFolder();
    {
        wxLogNull quiet;
        if (!MakeSureDirectoryPathExists(folder))
            return false;
    }
    const wxString base = CleanName(name);
    // With the base logo, logo.png is tried first, then logo_2.png and so on. An address met twice
    // is fetched and stored twice.
    for (int n = 1; n < 10000; ++n)
    {
        const wxString file =
            n == 1 ? base + "." + extension : wxString::Format("%s_%d.%s", base, n, extension);
        const wxString path = wxFileName(folder, file).GetFullPath();
        if (!IsUnder(path, folder))
            return false;
        wxLogNull quiet;
        wxFile out;
        // Created new, never over an earlier picture or through a link.
        if (wxFileName::Exists(path, wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW) || !out.Create(path, false))
            continue;
        const bool written = out.Write(response.m_body.data(), response.m_body.size()) == response.m_body.size();
        out.Close();
        if (!written)
        {
            wxRemoveFile(path);
            return false;
        }
        name = path;
        return true;
    }
    return false;
}

// Uses only the body section of a sheet. The sheets are applied in list order, so the last one
// with such a section decides colour, repeat and alignment, while an earlier picture stays when a
// later sheet names none. A sheet that cannot be read or parsed is passed over without failing the
// import.
void CImportHtmlThread::ApplyStyleSheets()
{
    for (const SImportedStyle& style : m_page.m_arrStyles)
    {
        wxString text = style.m_strText;
        if (style.m_bLinked)
        {
            if (m_bLocal)
            {
                if (CImportFetcher::IsWebAddress(style.m_strHref))
                    continue;
                const wxString path = ResolveReference(style.m_strHref);
                struct stat info;
                if (path.empty() || ::stat(path.fn_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
                    static_cast<unsigned long long>(info.st_size) > kMaxBytes)
                    continue;
                wxFile file;
                wxLogNull quiet;
                if (!file.Open(path, wxFile::read))
                    continue;
                std::string bytes(static_cast<size_t>(info.st_size), '\0');
                const ssize_t got = file.Read(&bytes[0], bytes.size());
                bytes.resize(got > 0 ? static_cast<size_t>(got) : 0);
                if (!DecodePage(bytes, wxString(), text))
                    continue;
            }
            else
            {
                // An address that cannot be resolved is empty, and Fetch refuses it without a
                // request. Sheets are fetched directly, so they do not count towards
                // kMaxDownloads.
                const wxString address = CImportFetcher::ResolveUrl(m_strSource, style.m_strHref);
                CImportFetcher::SOptions options;
                options.timeoutSeconds = m_nTimeoutSeconds;
                options.totalSeconds = 30;
                options.maxBytes = kMaxBytes;
                const CImportFetcher::SResponse response = CImportFetcher::Fetch(address, options);
                if (!response.m_bOk || !DecodePage(response.m_body, CImportFetcher::Charset(response.m_strContentType),
                                                   text))
                    continue;
            }
        }
        CCssParser css;
        if (!css.Parse(text) || !css.HasSection("body"))
            continue;
        m_page.m_bHasBodyRule = true;
        m_page.m_colBackground = css.GetBackgroundColor("body");
        const wxString image = css.GetBackgroundImage("body");
        if (!image.empty())
            m_page.m_strBackgroundImage = ResolveReference(image);
        m_page.m_nBackgroundRepeat = css.GetBackgroundRepeat("body");
        m_page.m_nBackgroundHorizontalAlign = css.GetBackgroundHorizontalAlignment("body");
        m_page.m_nBackgroundVerticalAlign = css.GetBackgroundVerticalAlignment("body");
    }
}

void CImportHtmlThread::Build(CBriselDoc* doc, CBriselPageItem* item)
{
    if (!doc || !item)
        return;
    CBriselPage& page = item->m_Page;
    // The flag decides, not the text: an empty title whose flag is set replaces the page's own,
    // and without the flag the page keeps what it has.
    if (m_page.m_bHasTitle)
        page.m_strTitle = m_page.m_strTitle;
    if (m_page.m_bHasAuthor)
        page.m_strAuthor = m_page.m_strAuthor;
    if (m_page.m_bHasDescription)
        page.m_strDescription = m_page.m_strDescription;
    if (m_page.m_bHasKeywords)
        page.m_strKeywords = m_page.m_strKeywords;
    if (m_page.m_bHasBodyRule)
    {
        // A rule without a colour leaves the page's own colour.
        if (m_page.m_colBackground.IsOk())
            page.m_colBackground = m_page.m_colBackground;
        if (!m_page.m_strBackgroundImage.empty())
        {
            page.m_strBackgroundImage = m_page.m_strBackgroundImage;
            page.m_nBackgroundMode = 1;
        }
        page.m_nBackgroundRepeat = m_page.m_nBackgroundRepeat;
        page.m_nBackgroundHorizontalAlign = m_page.m_nBackgroundHorizontalAlign;
        page.m_nBackgroundVerticalAlign = m_page.m_nBackgroundVerticalAlign;
    }

    // The forms, by their index in the list.
    std::map<int, CWebForm*> forms;
    // The object made of each entry (null for none), added all at once.
    std::vector<CBriselObject*> made(m_page.m_arrObjects.size(), nullptr);
    // made keeps the indices of m_arrObjects, with null for a kind the switch does not handle, so
    // that the later loop can pair object and entry by index.
    for (size_t i = 0; i < m_page.m_arrObjects.size(); ++i)
    {
        const SImportedObject& data = m_page.m_arrObjects[i];
        CBriselObject* object = nullptr;
        switch (data.m_nKind)
        {
        case SImportedObject::Text:
        {
            auto* text = new CWebText(data.m_rect);
            text->SetInitialText(data.m_strText, doc, item);
            object = text;
            break;
        }
        case SImportedObject::Image:
        {
            auto* image = new CWebImage(data.m_rect);
            image->m_strFileName = data.m_strSource;
            image->m_strAlternateText = data.m_strAlt;
            image->m_strLinkURL = data.m_strLink;
            image->m_strLinkTarget = data.m_strTarget;
            object = image;
            break;
        }
        case SImportedObject::InlineFrame:
        {
            auto* frame = new CWebInlineFrame();
            frame->m_rect = data.m_rect;
            frame->m_strFrameName = data.m_strName;
            // The address as the page wrote it: the frame shows it, the
            // import fetches nothing of it.
            frame->m_strURL = data.m_strSource;
            object = frame;
            break;
        }
        case SImportedObject::Form:
        {
            auto* form = new CWebForm(data.m_rect);
            form->m_strFormName = data.m_strName;
            form->m_strAction = data.m_strAction;
            form->m_strEncodingType = data.m_strEncoding;
            form->m_strAcceptCharset = data.m_strCharsets;
            form->m_nMethod = data.m_nMethod;
            forms[static_cast<int>(i)] = form;
            object = form;
            break;
        }
        case SImportedObject::Editbox:
        {
            auto* edit = new CWebEditbox(data.m_rect);
            edit->m_name = data.m_strName;
            edit->m_value = data.m_strValue;
            object = edit;
            break;
        }
        case SImportedObject::TextArea:
        {
            auto* area = new CWebTextArea(data.m_rect);
            area->m_fieldName = data.m_strName;
            area->m_value += data.m_strText;
            object = area;
            break;
        }
        case SImportedObject::Button:
        {
            // The Checkbox given to the constructor is only a start and is replaced by the real
            // kind on the next line. m_stateOrType takes the button type for a push button alone;
            // for other kinds it is 0.
            auto* button = new CWebButton(data.m_rect, CWebButton::Checkbox);
            button->m_buttonKind = data.m_nButtonKind;
            button->m_stateOrType = data.m_nButtonKind == CWebButton::PushButton ? data.m_nButtonType : 0;
            button->m_fieldName = data.m_strName;
            button->m_value = data.m_strValue;
            object = button;
            break;
        }
        case SImportedObject::Combobox:
        {
            auto* list = new CWebCombobox(data.m_rect);
            list->m_fieldName = data.m_strName;
            for (const wxString& entry : data.m_arrItems)
                list->m_items.Add(entry);
            object = list;
            break;
        }
        case SImportedObject::FileUpload:
        {
            auto* upload = new CWebFileUpload(data.m_rect);
            upload->m_fieldName = data.m_strName;
            upload->m_value = data.m_strValue;
            object = upload;
            break;
        }
        }
        made[i] = object;
    }
    doc->AddObjects(item, made);
    // A second pass, after AddObjects, because linking reads the objects' ids and needs the
    // finished map of forms. With a form at index 2, an entry whose m_nForm is 2 joins it, and -1
    // joins none. m_nContainerID is set only when the form accepted the object, so that both sides
    // agree.
    for (size_t i = 0; i < made.size(); ++i)
    {
        CBriselObject* object = made[i];
        const int owner = m_page.m_arrObjects[i].m_nForm;
        auto form = forms.find(owner);
        if (object && owner >= 0 && form != forms.end() && form->second->AddObject(object->m_nObjectID))
            object->m_nContainerID = form->second->m_nObjectID;
    }
    if (!m_page.m_bPositioned)
        StackObjects(item);
}

void CImportHtmlThread::StackObjects(CBriselPageItem* item)
{
    // Text is measured as the canvas draws it, at the width of a column.
    wxBitmap scratch(16, 16);
    wxMemoryDC dc(scratch);
    int top = 0;
    for (CBriselObject* object : item->m_Page.m_arrObjects)
    {
        if (!object)
            continue;
        // An object without a stacked size keeps its own and moves the next one down by 100.
        // Heights of 40, none and 60 give tops of 0, 40 and 140.
        int step = 100;
        wxSize size;
        if (object->GetStackedSize(&dc, 800, size))
        {
            object->m_rect.width = size.x;
            object->m_rect.height = size.y;
            step = size.y;
        }
        object->m_rect.y = top;
        top += step;
    }
}
