// What the rest of the program asks a text object about its text: the
// fonts it uses, the scripts its links call, and the site-wide replace of
// colours, fonts, sizes and words; filling a text from plain text and
// giving its runs the project's named styles again.
#include "objects/text/WebText.h"

#include "core/StringHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "core/PageBuffer.h"
#include "objects/text/RichTextHTMLExHandler.h"
#include "objects/text/RichTextLink.h"

#include <wx/richtext/richtextstyles.h>
#include <wx/textbuf.h>
#include <wx/thread.h>

#include <algorithm>
#include <atomic>
#include <cwchar>
#include <memory>
#include <utility>
#include <vector>

namespace
{
// Calls f(paragraph, run) for every child of the top-level paragraphs.
template <class F>
void ForEachRun(wxRichTextBuffer& buffer, F f)
{
    for (wxRichTextObjectList::compatibility_iterator node = buffer.GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        wxRichTextParagraph* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
        if (!paragraph)
            continue;
        for (wxRichTextObjectList::compatibility_iterator child = paragraph->GetChildren().GetFirst(); child;
             child = child->GetNext())
            f(paragraph, child->GetData());
    }
}

// Two colours are the same when both are unset or both are set alike.
bool SameColour(const wxColour& a, const wxColour& b)
{
    if (!a.IsOk() || !b.IsOk())
        return a.IsOk() == b.IsOk();
    return a.Red() == b.Red() && a.Green() == b.Green() && a.Blue() == b.Blue() && a.Alpha() == b.Alpha();
}

// Words of the site-wide replace are separated by blanks; a paragraph
// break of a text ends a word too.
bool IsWordBreak(wxUniChar c)
{
    return c == ' ' || c == '\n';
}
} // namespace

wxString CWebText::GetCustomStyle()
{
    return wxString();
}

void CWebText::IncludeFonts(wxArrayString& fonts)
{
    ReadBuffer();
    ForEachRun(ReadBuffer(), [&fonts](wxRichTextParagraph*, wxRichTextObject* object) {
        wxRichTextPlainText* run = wxDynamicCast(object, wxRichTextPlainText);
        if (!run || run->GetText().empty())
            return;
        // Face names are kept as text: a face this machine lacks is still
        // the face the page asks for.
        const wxRichTextAttr& attr = run->GetAttributes();
        if (attr.HasFontFaceName() && !attr.GetFontFaceName().empty())
            AddIfUnique(fonts, attr.GetFontFaceName());
    });
}

void CWebText::ReplaceColor(wxColour oldColour, wxColour newColour, int kind)
{
    CBriselObject::ReplaceColor(oldColour, newColour, kind);
    const bool text = kind == 0 || kind == 4;
    const bool background = kind == 0 || kind == 1;
    if (!text && !background)
        return;
    ForEachRun(GetBuffer(), [&](wxRichTextParagraph* paragraph, wxRichTextObject* run) {
        wxRichTextAttr& own = run->GetAttributes();
        if (text)
        {
            const wxRichTextAttr combined = paragraph->GetCombinedAttributes(own);
            if (SameColour(combined.GetTextColour(), oldColour))
                own.SetTextColour(newColour);
        }
        if (background && own.HasBackgroundColour() && SameColour(own.GetBackgroundColour(), oldColour))
            own.SetBackgroundColour(newColour);
    });
    GetBuffer().Invalidate(wxRICHTEXT_ALL);
    m_bRenderDirty = true;
}

// A replace that finds nothing leaves the text as it was read: its stored
// form then still serves the undo step and the save, instead of every text
// of the site being written as rich-text XML again.
void CWebText::ReplaceFontName(wxString& oldName, wxString& newName)
{
    bool replaced = false;
    ForEachRun(ReadBuffer(), [&](wxRichTextParagraph* paragraph, wxRichTextObject* run) {
        const wxRichTextAttr combined = paragraph->GetCombinedAttributes(run->GetAttributes());
        if (!combined.GetCharacterStyleName().empty())
            return;
        if (combined.HasFontFaceName() && combined.GetFontFaceName() == oldName)
        {
            run->GetAttributes().SetFontFaceName(newName);
            replaced = true;
        }
    });
    if (!replaced)
        return;
    GetBuffer().Invalidate(wxRICHTEXT_ALL);
    m_bRenderDirty = true;
}

void CWebText::ReplaceFontSize(int oldSize, int newSize)
{
    bool replaced = false;
    ForEachRun(ReadBuffer(), [&](wxRichTextParagraph* paragraph, wxRichTextObject* run) {
        const wxRichTextAttr combined = paragraph->GetCombinedAttributes(run->GetAttributes());
        if (!combined.GetCharacterStyleName().empty())
            return;
        if (combined.HasFontPointSize() && combined.GetFontSize() == oldSize)
        {
            run->GetAttributes().SetFontPointSize(newSize);
            replaced = true;
        }
    });
    if (!replaced)
        return;
    GetBuffer().Invalidate(wxRICHTEXT_ALL);
    m_bRenderDirty = true;
}

void CWebText::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    m_bWordsReplaced = false;
    if (find.empty())
        return;
    // Searched as read; handed out for changes at the first match.
    wxRichTextBuffer& buffer = ReadBuffer();
    buffer.BeginSuppressUndo();
    const wxRichTextAttr keptDefault = buffer.GetDefaultStyle();

    const wxString inserted = wxTextBuffer::Translate(replace, wxTextFileType_Unix);
    const wxString needle = matchCase ? find : find.Lower();
    const size_t length = needle.length();
    wxString text = buffer.GetText();
    wxString haystack = matchCase ? text : text.Lower();
    size_t start = 0;
    bool replaced = false;
    for (;;)
    {
        const size_t pos = haystack.find(needle, start);
        if (pos == wxString::npos)
            break;
        if (wholeWord)
        {
            const bool before = pos == 0 || IsWordBreak(haystack[pos - 1]);
            const bool after = pos + length >= haystack.length() || IsWordBreak(haystack[pos + length]);
            if (!before || !after)
            {
                start = pos + length;
                continue;
            }
        }
        const wxRichTextRange range(static_cast<long>(pos), static_cast<long>(pos + length - 1));
        const wxString original = buffer.GetTextForRange(range);
        const wxString found = matchCase ? original : original.Lower();
        // Pictures and fields count as positions the plain text lacks:
        // past such a place the text and the positions part.
        if (found != needle)
            break;
        // Other characters, or as many in another place: the words differ
        // from those before (each match replaced has the search's length).
        if (original != inserted)
            m_bWordsReplaced = true;
        if (!replaced)
            GetBuffer();
        wxRichTextAttr style;
        buffer.GetStyleForRange(range, style);
        buffer.DeleteRange(range);
        buffer.UpdateRanges();
        buffer.SetDefaultStyle(style);
        if (!inserted.empty())
            buffer.InsertTextWithUndo(static_cast<long>(pos), inserted, nullptr,
                                      wxRICHTEXT_INSERT_WITH_PREVIOUS_PARAGRAPH_STYLE);
        replaced = true;
        // The search goes on after the inserted text, which is never
        // searched again.
        text.replace(pos, length, inserted);
        haystack.replace(pos, length, matchCase ? inserted : inserted.Lower());
        start = pos + inserted.length();
    }
    if (replaced)
    {
        wxRichTextDrawingContext context(&buffer);
        buffer.Defragment(context, wxRICHTEXT_ALL);
        buffer.UpdateRanges();
        buffer.Invalidate(wxRICHTEXT_ALL);
        m_bRenderDirty = true;
    }
    buffer.SetDefaultStyle(keptDefault);
    buffer.EndSuppressUndo();
}

void CWebText::SetFillColor(wxColour& colour)
{
    m_colFill = colour;
}

namespace
{
// The script a text's links call for an event action, or null.
const wchar_t* ActionCall(int action)
{
    switch (action)
    {
    case 0:
    case 1:
        return L"ShowObject('";
    case 2:
        return L"MoveObject('";
    case 3:
        return L"SetImage('";
    case 5:
        return L"PlayAudio('";
    case 6:
        return L"PauseAudio('";
    case 7:
        return L"StopAudio('";
    default:
        return nullptr;
    }
}

// The scheme of the script calls the page asks the texts' links about.
const wchar_t kScriptScheme[] = L"javascript:";
constexpr size_t kScriptSchemeLength = sizeof(kScriptScheme) / sizeof(kScriptScheme[0]) - 1;

// Whether the length characters at text hold kScriptScheme: a ":" after
// the scheme's name, the addresses of most links holding one ":" or two.
// A ":" before the scheme's whole name cannot end it: the search starts
// after the place of the scheme colon of most addresses ("https:").
bool HoldsScriptScheme(const wchar_t* text, size_t length)
{
    constexpr size_t kName = kScriptSchemeLength - 1;
    if (length <= kName)
        return false;
    for (const wchar_t* colon = std::wmemchr(text + kName, ':', length - kName); colon;
         colon = std::wmemchr(colon + 1, ':', length - static_cast<size_t>(colon + 1 - text)))
    {
        const size_t at = static_cast<size_t>(colon - text);
        if (at >= kName && std::wmemcmp(colon - kName, kScriptScheme, kName) == 0)
            return true;
    }
    return false;
}

// Only the names whose flag is set: the writer writes no other (it reads a
// face or a style name only where the attributes say they have one), and
// the names of a run lie apart in its large attributes, so that each look
// at one of them is a look at memory of its own.
// face: the face counts too (the writer tells of the faces of the runs it
// writes).
bool AttributesMayHoldCall(const wxRichTextAttr& attr, bool face = true)
{
    return (attr.HasURL() && HoldsCallOpening(attr.GetURL())) ||
           (face && attr.HasFontFaceName() && HoldsCallOpening(attr.GetFontFaceName())) ||
           (attr.HasCharacterStyleName() && HoldsCallOpening(attr.GetCharacterStyleName())) ||
           (attr.HasParagraphStyleName() && HoldsCallOpening(attr.GetParagraphStyleName())) ||
           (attr.HasListStyleName() && HoldsCallOpening(attr.GetListStyleName()));
}

// object as a T when it is one: the runs and paragraphs of a text are
// mostly of exactly that class, which is told without the toolkit's walk up
// the class's bases.
template <class T>
T* RunObjectAs(wxRichTextObject* object)
{
    if (object->GetClassInfo() == wxCLASSINFO(T))
        return static_cast<T*>(object);
    return wxDynamicCast(object, T);
}

// Whether a stored link has a class (its fourth field), read without taking
// the link apart.
// first: the link's first separator in [chars, end), or null when it has none.
bool StoredLinkHasClass(const wchar_t* first, const wchar_t* end)
{
    if (!first)
        return false;
    const wchar_t* const second = std::wmemchr(first + 1, CRichTextLink::Separator, end - first - 1);
    const wchar_t* const third = second ? std::wmemchr(second + 1, CRichTextLink::Separator, end - second - 1) : nullptr;
    return third && third + 1 < end && third[1] != CRichTextLink::Separator;
}

bool StoredLinkHasClass(const wxString& stored)
{
    const wchar_t* const chars = stored.wx_str();
    const size_t size = stored.length();
    return StoredLinkHasClass(std::wmemchr(chars, CRichTextLink::Separator, size), chars + size);
}

// The pass of the outermost CRunSummaryScope alive on this thread, 0 when
// none; each scope takes a number no other scope of the program has taken.
thread_local unsigned t_nRunSummaryPass = 0;
std::atomic<unsigned> g_nRunSummaryPasses{0};

// The page bytes the texts wrote while their summaries were made, for the
// pass alive on this thread: blocks of a fixed room that the texts' bytes
// are written into one after the other, so that the bytes kept do not move
// as more are written (a text longer than the room left grows its block
// alone). Emptied when the outermost scope ends: no bytes are kept for a
// next pass.
class CKeptHtmlStore
{
public:
    static constexpr size_t kBlockRoom = 64 * 1024;

    // The block the next text's bytes are written into, and its number.
    CPageBuffer& Current(size_t& block)
    {
        if (m_nUsed == 0 || m_Blocks[m_nUsed - 1].size() > kBlockRoom / 2)
        {
            if (m_nUsed == m_Blocks.size())
                m_Blocks.emplace_back();
            m_Blocks[m_nUsed].Bytes().reserve(kBlockRoom);
            ++m_nUsed;
        }
        block = m_nUsed - 1;
        return m_Blocks[block];
    }
    const char* Bytes(size_t block, size_t at) const
    {
        return block < m_nUsed ? m_Blocks[block].Bytes().data() + at : nullptr;
    }
    // Drops every block's bytes. The blocks of a page of some thousands of
    // texts keep their room for the next pass: room the program already
    // holds costs nothing to write into again, fresh room a fault of the
    // system's for every page of it.
    void Clear()
    {
        constexpr size_t kBlocksKept = 128;
        if (m_Blocks.size() > kBlocksKept)
            m_Blocks.resize(kBlocksKept);
        for (CPageBuffer& block : m_Blocks)
        {
            if (block.Bytes().capacity() > kBlockRoom)
                std::string().swap(block.Bytes());
            else
                block.clear();
        }
        m_nUsed = 0;
    }

private:
    std::vector<CPageBuffer> m_Blocks;
    size_t m_nUsed = 0;
};
thread_local CKeptHtmlStore t_KeptHtml;
} // namespace

CWebText::CRunSummaryScope::CRunSummaryScope() : m_bOuter(t_nRunSummaryPass == 0)
{
    if (!m_bOuter)
        return;
    unsigned pass = ++g_nRunSummaryPasses;
    if (pass == 0)
        pass = ++g_nRunSummaryPasses;
    t_nRunSummaryPass = pass;
}

bool CWebText::CRunSummaryScope::Alive()
{
    return t_nRunSummaryPass != 0;
}

CWebText::CRunSummaryScope::~CRunSummaryScope()
{
    if (!m_bOuter)
        return;
    t_nRunSummaryPass = 0;
    t_KeptHtml.Clear();
}

// Every part of the text counts for the link classes and the calls; the
// links and named styles are those of the text runs of the paragraphs
// directly in the buffer, in order.
struct CWebText::SRunWalk final : CRichTextPartObserver
{
    enum class ERole
    {
        Other,
        Buffer,
        Paragraph // a paragraph directly in the buffer
    };

    explicit SRunWalk(SRunSummary& summary) : m_Summary(summary) {}

    SRunSummary& m_Summary;
    // The writer walks the runs with this walk and tells whether the
    // texts and faces of the runs it writes hold a call's opening: they
    // are not looked at here.
    bool m_bWriterLooks = false;
    // What every part's own attributes say; linkClass: whether a link
    // they carry has a class is told here too; face: whether their face
    // counts for the calls.
    __attribute__((always_inline)) void Attributes(const wxRichTextAttr& attributes, bool linkClass = true,
                                                   bool face = true)
    {
        // Most parts carry no link and no name but a face: told by
        // their flags before anything is looked into.
        constexpr long kNames = wxTEXT_ATTR_URL | wxTEXT_ATTR_FONT_FACE | wxTEXT_ATTR_CHARACTER_STYLE_NAME |
                                wxTEXT_ATTR_PARAGRAPH_STYLE_NAME | wxTEXT_ATTR_LIST_STYLE_NAME;
        if ((attributes.GetFlags() & (face ? kNames : kNames & ~wxTEXT_ATTR_FONT_FACE)) == 0)
            return;
        if (linkClass && !m_Summary.m_bLinkClass && attributes.HasURL() && StoredLinkHasClass(attributes.GetURL()))
            m_Summary.m_bLinkClass = true;
        if (!m_Summary.m_bMayHoldCall && AttributesMayHoldCall(attributes, face))
            m_Summary.m_bMayHoldCall = true;
    }
    // The link of a run, read in one look along its fields: the address up
    // to the first separator, the class after the third. listed: the run
    // is one whose link the page asks about.
    __attribute__((noinline)) void Link(const wxRichTextAttr& attributes, bool listed)
    {
        const wxString& stored = attributes.GetURL();
        const wchar_t* const chars = stored.wx_str();
        const size_t size = stored.length();
        const wchar_t* const end = chars + size;
        const wchar_t* const first = std::wmemchr(chars, CRichTextLink::Separator, size);
        if (!m_Summary.m_bLinkClass && StoredLinkHasClass(first, end))
            m_Summary.m_bLinkClass = true;
        if (!listed || !CRichTextLink::HasLink(attributes))
            return;
        const size_t length = first ? static_cast<size_t>(first - chars) : size;
        m_Summary.m_Links.push_back({&stored, length});
        if (!m_Summary.m_bScriptLink && HoldsScriptScheme(chars, length))
            m_Summary.m_bScriptLink = true;
    }
    // A text run; ofParagraph: it stands in a paragraph directly in the
    // buffer.
    // (Inline: the writer tells every run.)
    __attribute__((always_inline)) void Run(wxRichTextPlainText* run, bool ofParagraph)
    {
        const wxRichTextAttr& attributes = run->GetAttributes();
        // A run's link is read in one look along its fields below.
        const bool url = attributes.HasURL();
        const wxString& text = run->GetText();
        // The writer writes the runs of the paragraphs directly in the
        // buffer that hold text.
        const bool written = m_bWriterLooks && ofParagraph && !text.empty();
        Attributes(attributes, false, !written);
        if (!written && !m_Summary.m_bMayHoldCall && HoldsCallOpening(text))
            m_Summary.m_bMayHoldCall = true;
        if (url)
            Link(attributes, ofParagraph && !text.empty());
        if (!ofParagraph || text.empty())
            return;
        // A name left behind without its flag counts too.
        const wxString& style = attributes.GetCharacterStyleName();
        if (!style.empty())
            m_Summary.m_Styles.push_back(&style);
    }
    // Any part, by the toolkit's classes.
    void Visit(wxRichTextObject* object, ERole role, bool runOfParagraph)
    {
        if (wxRichTextPlainText* run = wxDynamicCast(object, wxRichTextPlainText))
        {
            Run(run, runOfParagraph);
            return;
        }
        Attributes(object->GetAttributes());
        wxRichTextCompositeObject* composite = wxDynamicCast(object, wxRichTextCompositeObject);
        if (!composite)
            return;
        for (wxRichTextObjectList::compatibility_iterator node = composite->GetChildren().GetFirst(); node;
             node = node->GetNext())
        {
            wxRichTextObject* child = node->GetData();
            const ERole childRole =
                role == ERole::Buffer && RunObjectAs<wxRichTextParagraph>(child) ? ERole::Paragraph : ERole::Other;
            Visit(child, childRole, role == ERole::Paragraph);
        }
    }
    // A child of a paragraph directly in the buffer: mostly a run of
    // exactly the toolkit's class, walked in place.
    void Part(wxRichTextObject* part)
    {
        if (part->GetClassInfo() == wxCLASSINFO(wxRichTextPlainText))
            Run(static_cast<wxRichTextPlainText*>(part), true);
        else
            Visit(part, ERole::Other, true);
    }
    // The buffer: its paragraphs and their runs, mostly of exactly the
    // toolkit's classes, are walked in place, the other parts by Visit.
    void Buffer(wxRichTextBuffer& buffer)
    {
        Attributes(buffer.GetAttributes());
        for (wxRichTextObjectList::compatibility_iterator node = buffer.GetChildren().GetFirst(); node;
             node = node->GetNext())
        {
            wxRichTextObject* const child = node->GetData();
            if (child->GetClassInfo() != wxCLASSINFO(wxRichTextParagraph))
            {
                wxRichTextParagraph* const paragraph = wxDynamicCast(child, wxRichTextParagraph);
                if (paragraph && !m_Summary.m_bLineSpacing && ParagraphHasLineSpacing(buffer, paragraph))
                    m_Summary.m_bLineSpacing = true;
                Visit(child, paragraph ? ERole::Paragraph : ERole::Other, false);
                continue;
            }
            wxRichTextParagraph* const paragraph = static_cast<wxRichTextParagraph*>(child);
            if (!m_Summary.m_bLineSpacing && ParagraphHasLineSpacing(buffer, paragraph))
                m_Summary.m_bLineSpacing = true;
            Attributes(paragraph->GetAttributes());
            for (wxRichTextObjectList::compatibility_iterator runNode = paragraph->GetChildren().GetFirst(); runNode;
                 runNode = runNode->GetNext())
                Part(runNode->GetData());
        }
    }

    // The same told by the writer as it walks the buffer (after the
    // buffer's own attributes), each part as the writer takes it, so that
    // the runs are walked once. A paragraph with a line spacing stops the
    // writer: such a text is written one block per line (see
    // MakeRunSummary).
    wxRichTextBuffer* m_pBuffer = nullptr;
    bool m_bStopped = false;
    void OnBufferChild(wxRichTextObject* child) override { Visit(child, ERole::Other, false); }
    bool OnParagraph(wxRichTextParagraph* paragraph) override
    {
        if (ParagraphHasLineSpacing(*m_pBuffer, paragraph))
        {
            m_bStopped = true;
            return false;
        }
        Attributes(paragraph->GetAttributes());
        return true;
    }
    void OnParagraphPart(wxRichTextObject* part, wxRichTextPlainText* run) override
    {
        // As Part takes it: a run of another class than the toolkit's own
        // is a run all the same.
        if (run)
            Run(run, true);
        else
            Visit(part, ERole::Other, true);
    }
};

const CWebText::SRunSummary& CWebText::RunSummary()
{
    // Asked several times for each text of a page: the summary of the pass
    // is told at once.
    const unsigned pass = t_nRunSummaryPass;
    if (m_pRunSummary && pass != 0 && m_nRunSummaryPass == pass)
        return *m_pRunSummary;
    return MakeRunSummary(pass);
}

const CWebText::SRunSummary& CWebText::MakeRunSummary(unsigned pass)
{
    if (!m_pRunSummary)
        m_pRunSummary = std::make_unique<SRunSummary>();
    SRunSummary& summary = *m_pRunSummary;
    // Cleared, not replaced: the lists keep their room from pass to pass.
    summary.m_Links.clear();
    summary.m_Styles.clear();
    summary.m_bLinkClass = false;
    summary.m_bMayHoldCall = false;
    summary.m_bScriptLink = false;
    summary.m_bLineSpacing = false;
    summary.m_bHtmlKept = false;

    SRunWalk walk(summary);
    wxRichTextBuffer& buffer = ReadBuffer();
    // While a page is generated, a text it writes as HTML one block per
    // paragraph (the spacing of its paragraphs says which way: the walk
    // tells as it meets the paragraphs) is written now, and its runs are
    // looked at as the writer takes them.
    if (pass != 0 && !m_bPublishAsImage && m_nCompatibility == 0 && GetClassInfo() == wxCLASSINFO(CWebText))
    {
        walk.Attributes(buffer.GetAttributes());
        const SWriterSettings settings = WriterSettings(0);
        wxRichTextHTMLExHandler& writer = Writer(settings);
        size_t block = 0;
        CPageBuffer& store = t_KeptHtml.Current(block);
        const size_t at = store.size();
        writer.m_pPartObserver = &walk;
        walk.m_bWriterLooks = true;
        walk.m_pBuffer = &buffer;
        writer.SaveToBuffer(&buffer, store);
        writer.m_pPartObserver = nullptr;
        writer.DeleteTemporaryImages();
        const size_t length = store.size() - at;
        // (Offsets and lengths of a page's texts are far below 4 GiB; a
        // text beyond is written again in the object pass.)
        constexpr size_t kMost = UINT32_MAX;
        if (!walk.m_bStopped && block <= kMost && at <= kMost && length <= kMost)
        {
            summary.m_bMayHoldCall = summary.m_bMayHoldCall || writer.MayHoldCallOpening();
            summary.m_bHtmlKept = true;
            summary.m_nHtmlBlock = static_cast<std::uint32_t>(block);
            summary.m_nHtmlAt = static_cast<std::uint32_t>(at);
            summary.m_nHtmlLength = static_cast<std::uint32_t>(length);
            summary.m_bHtmlFileLink = writer.MayHoldFileLink();
            summary.m_HtmlSettings = settings;
            m_nRunSummaryPass = pass;
            return summary;
        }
        // A paragraph has a line spacing (or the bytes are beyond what is
        // kept): nothing is kept, and the runs are looked at on their own.
        store.Bytes().resize(at);
        summary.m_Links.clear();
        summary.m_Styles.clear();
        summary.m_bLinkClass = false;
        summary.m_bMayHoldCall = false;
        summary.m_bScriptLink = false;
        walk.m_bWriterLooks = false;
    }
    walk.Buffer(buffer);
    m_nRunSummaryPass = pass;
    return summary;
}

const char* CWebText::KeptHtml(int mode, size_t& length, bool& fileLink)
{
    const unsigned pass = t_nRunSummaryPass;
    if (!m_pRunSummary || pass == 0 || m_nRunSummaryPass != pass || !m_pRunSummary->m_bHtmlKept)
        return nullptr;
    const SRunSummary& summary = *m_pRunSummary;
    if (!(summary.m_HtmlSettings == WriterSettings(mode)))
        return nullptr;
    length = summary.m_nHtmlLength;
    fileLink = summary.m_bHtmlFileLink;
    return t_KeptHtml.Bytes(summary.m_nHtmlBlock, summary.m_nHtmlAt);
}

bool CWebText::MayHoldScriptCall()
{
    // Looking through the runs costs far less than writing the text, which
    // only texts that may hold a call go on to do.
    // Most texts have none of the user's own HTML: nothing to look into.
    const auto holds = [](const wxString& html) { return !html.empty() && HoldsCallOpening(html); };
    return holds(m_strBeforeTag) || holds(m_strAfterTag) || holds(m_strInsideTag) || holds(m_strCustomStyle) ||
           RunSummary().m_bMayHoldCall;
}

bool CWebText::IncludeEventAction(int action)
{
    const wchar_t* call = ActionCall(action);
    return call && MayHoldScriptCall() && GetHTMLCode(false).Contains(call);
}

uint64_t CWebText::GetEventActions()
{
    if (!MayHoldScriptCall())
        return 0;
    // The text is written once for every action asked about.
    const wxString html = GetHTMLCode(false);
    uint64_t actions = 0;
    for (int action = 0; action < CEventEx::ActionCount; ++action)
    {
        const wchar_t* call = ActionCall(action);
        if (call && html.Contains(call))
            actions |= uint64_t(1) << action;
    }
    return actions;
}

void CWebText::LoadBreakpointData(int /*maxWidth*/, int /*orientation*/)
{
    // Whatever a breakpoint changes, the runs are looked through again.
    m_nRunSummaryPass = 0;
    GetBuffer().Invalidate(wxRICHTEXT_ALL);
}

bool CWebText::IsResponsive()
{
    return !m_bPublishAsImage && m_nCompatibility != 1;
}

wxString CWebText::GetBreakPointCSS(int /*width*/, int /*height*/, int /*maxWidth*/, int /*orientation*/)
{
    return wxString();
}

void CWebText::SetInitialText(const wxString& text, CBriselDoc* doc, CBriselPageItem* item)
{
    // Fonts and rich-text layout belong to the toolkit's main thread.
    wxASSERT_MSG(wxIsMainThread(), "text objects are filled on the main thread");
    CBriselPageItem* keptItem = m_pPageItem;
    if (item)
        m_pPageItem = item;
    const wxColour colour = m_pPageItem ? m_pPageItem->m_Page.m_colText : *wxBLACK;
    const wxRichTextAttr basic = GetDefaultTextStyle(colour);
    m_pPageItem = keptItem;

    // The new text replaces a stored one unread.
    wxRichTextBuffer& buffer = GetBuffer();
    wxRichTextAttr basicStyle = basic;
    basicStyle.SetTextColour(colour.IsOk() ? colour : *wxBLACK);
    buffer.SetBasicStyle(basicStyle);
    buffer.SetDefaultStyle(wxRichTextAttr());
    buffer.Reset();

    wxRichTextAttr fontAndColour;
    fontAndColour.SetFontFaceName(basic.GetFontFaceName());
    fontAndColour.SetFontSize(basic.GetFontSize());
    fontAndColour.SetFontWeight(basic.GetFontWeight());
    fontAndColour.SetFontStyle(basic.GetFontStyle());
    fontAndColour.SetFontUnderlined(basic.GetFontUnderlined());
    fontAndColour.SetFontFamily(basic.GetFontFamily());
    if (colour.IsOk())
        fontAndColour.SetTextColour(colour);
    buffer.BeginSuppressUndo();
    buffer.BeginStyle(fontAndColour);
    buffer.InsertTextWithUndo(0, wxTextBuffer::Translate(text, wxTextFileType_Unix), nullptr,
                              wxRICHTEXT_INSERT_WITH_PREVIOUS_PARAGRAPH_STYLE);
    buffer.EndStyle();
    buffer.EndSuppressUndo();
    buffer.SetStyleSheet(doc ? doc->m_pStyleSheet : nullptr);
    buffer.Invalidate(wxRICHTEXT_ALL);
    m_bRenderDirty = true;
}

void CWebText::UpdateStyleSheet(wxRichTextStyleSheet* sheet)
{
    wxRichTextBuffer& buffer = GetBuffer();
    buffer.SetStyleSheet(sheet);
    if (!sheet)
        return;
    // Paragraph and list styles as the toolkit gives them.
    ApplySheetKeepingOwnLists(buffer, sheet);
    // A run naming a character style takes that style's attributes whole;
    // a link keeps its fields and stays blue and underlined.
    ForEachRun(buffer, [&](wxRichTextParagraph*, wxRichTextObject* run) {
        wxRichTextAttr& attr = run->GetAttributes();
        const wxString name = attr.GetCharacterStyleName();
        if (name.empty())
            return;
        wxRichTextCharacterStyleDefinition* definition = sheet->FindCharacterStyle(name, false);
        if (!definition)
            return;
        const bool linked = CRichTextLink::HasLink(attr);
        const CRichTextLink link = CRichTextLink::FromAttributes(attr);
        attr = definition->GetStyleMergedWithBase(sheet);
        attr.SetCharacterStyleName(name);
        if (linked)
        {
            link.ApplyTo(attr);
            attr.SetTextColour(wxColour(0, 0, 255));
            attr.SetFontUnderlined(true);
        }
    });
    buffer.Invalidate(wxRICHTEXT_ALL);
    m_bRenderDirty = true;
}

wxString CWebText::GetText()
{
    return ReadBuffer().GetText();
}

bool CWebText::HoldsNothing()
{
    const wxRichTextBuffer& buffer = ReadBuffer();
    for (wxRichTextObjectList::compatibility_iterator paragraph = buffer.GetChildren().GetFirst(); paragraph;
         paragraph = paragraph->GetNext())
    {
        const auto* box = wxDynamicCast(paragraph->GetData(), wxRichTextCompositeObject);
        if (!box)
            return false;
        for (wxRichTextObjectList::compatibility_iterator run = box->GetChildren().GetFirst(); run; run = run->GetNext())
            if (!run->GetData()->IsEmpty())
                return false;
    }
    return true;
}
