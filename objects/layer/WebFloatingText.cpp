// CWebFloatingText: fields, archive, copying, the word pieces and their
// layout around the children, drawing and the published runs.
#include "objects/layer/WebFloatingText.h"
#include "core/ClipScope.h"
#include "core/StoredGeometry.h"
#include "objects/TextMeasurer.h"
#include "core/PageBuffer.h"

#include "app/BriselApp.h"
#include "core/ColorHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/NameHelpers.h"
#include "core/StringHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <climits>
#include <unordered_map>

wxIMPLEMENT_DYNAMIC_CLASS(CWebFloatingText, CWebLayer);

// The paragraph ends in a blank so that copies can be joined directly, as CommonConstruct does
// with two of them.
const wxString CWebFloatingText::SampleParagraph = wxS(
    "Lorem ipsum dolor sit amet, consectetuer adipiscing elit, sed diam nonummy nibh euismod tincidunt ut laoreet "
    "dolore magna aliquam erat volutpat. Ut wisi enim ad minim veniam, quis nostrud exerci tation ullamcorper "
    "suscipit lobortis nisl ut aliquip ex ea commodo consequat. Duis autem vel eum iriure dolor in hendrerit in "
    "vulputate velit esse molestie consequat, vel illum dolore eu feugiat nulla facilisis at vero eros et accumsan "
    "et iusto odio dignissim qui blandit praesent luptatum zzril delenit augue duis dolore te feugait nulla "
    "facilisi. ");

namespace
{
const wxString kLineEnd = wxS("\r\n");

// The measurer may be empty; PreparePieces then measures with a device context of its own.
const CWebFloatingText::Measurer& CurrentMeasurer()
{
    return GetTextMeasurer();
}

// The longest leading part of text that reads as a decimal number, in any
// locale; 0 when it does not begin with one.
double LeadingNumber(const wxString& text)
{
    wxString trimmed = text;
    trimmed.Trim(false);
    size_t end = 0;
    if (end < trimmed.length() && (trimmed[end] == '-' || trimmed[end] == '+'))
        ++end;
    // The scan takes a sign, digits and one point with more digits, then stops: "-0.2em" gives
    // "-0.2". A comma ends the number as well.
    while (end < trimmed.length() && trimmed[end] >= '0' && trimmed[end] <= '9')
        ++end;
    if (end < trimmed.length() && trimmed[end] == '.')
    {
        ++end;
        while (end < trimmed.length() && trimmed[end] >= '0' && trimmed[end] <= '9')
            ++end;
    }
    double value = 0;
    // ToCDouble reads the point as the decimal sign in every locale. It fails when nothing or just
    // a sign was collected, and the result is then 0.
    if (!trimmed.Left(end).ToCDouble(&value))
        return 0;
    return value;
}
} // namespace

// The measurer is shared, not kept per object. Pieces that are already measured keep their sizes
// until their object prepares them again.
void CWebFloatingText::SetMeasurer(Measurer measurer)
{
    SetTextMeasurer(std::move(measurer));
}

CWebFloatingText::CWebFloatingText()
{
    CommonConstruct();
}

CWebFloatingText::CWebFloatingText(const wxRect& rect) : CWebLayer(rect)
{
    CommonConstruct();
}

CWebFloatingText::~CWebFloatingText() = default;

// Both constructors call this after the layer's own constructor has run, so these values replace
// the ones the layer gave the inherited fields.
void CWebFloatingText::CommonConstruct()
{
    m_colText = *wxBLACK;
    m_strText = SampleParagraph + SampleParagraph;
    m_nTextAlignment = TextLeft;
    m_strFineTuning = wxS("-0.2");
    m_strFontFamily = wxS("Arial");
    m_nFontSize = 10;
    m_bItalic = false;
    m_bUnderline = false;
    m_bBold = false;
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
    m_nFillType = FillTransparent;
    m_nPaddingLeft = m_nPaddingTop = m_nPaddingRight = m_nPaddingBottom = 4;
    m_bResponsive = false;
    // Measured when first used, on the user-interface thread.
    m_bPiecesValid = false;
}

wxString CWebFloatingText::GetName()
{
    return wxS("WrappingText");
}

int CWebFloatingText::GetImageIndex()
{
    return 81;
}

bool CWebFloatingText::HasEvents()
{
    return false;
}

bool CWebFloatingText::IsResponsive()
{
    return false;
}

void CWebFloatingText::OnEditProperties()
{
}

// PreparePieces measures in this font and Draw paints in it, so the widths used for the layout
// match what is painted. A change to any field read here has to clear m_bPiecesValid.
wxFont CWebFloatingText::GetTextFont() const
{
    return wxFont(CBriselApp::ScaleFont(m_nFontSize), wxFONTFAMILY_DEFAULT,
                  m_bItalic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL,
                  m_bBold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL, m_bUnderline, m_strFontFamily);
}

// ---- Archive and copies ------------------------------------------------------------

bool CWebFloatingText::Serialize(wxSerialize& ar)
{
    // The layer's fields come first in the record, and nothing of this class is read or written
    // when they fail.
    if (!CWebLayer::Serialize(ar))
        return false;
    // A short record holds nothing after the layer's part, so reading stops here and the text
    // fields keep the values they already have.
    if (!ar.IsStoring() && m_bShortRecord)
        return ar.IsOk();
    if (ar.IsStoring())
    {
        SerializeColor(ar, m_colText);
        // Fields carry no names in the archive. The reading branch has to take them in exactly
        // this order, colour first, or every later value lands in the wrong member.
        ar << m_strText << m_nTextAlignment << m_strFineTuning << m_strFontFamily << m_nFontSize << m_bItalic
           << m_bUnderline << m_bBold;
        return ar.IsOk();
    }
    SerializeColor(ar, m_colText);
    ar >> m_strText >> m_nTextAlignment >> m_strFineTuning >> m_strFontFamily >> m_nFontSize >> m_bItalic >>
        m_bUnderline >> m_bBold;
    // The text and the font have just changed, so pieces measured earlier no longer fit them.
    m_bPiecesValid = false;
    return ar.IsOk();
}

void CWebFloatingText::ClampStoredNumbers()
{
    CWebLayer::ClampStoredNumbers();
    storedgeometry::ClampEach({{m_nFontSize, 1, 999}, {m_nTextAlignment, TextLeft, TextRight}});
}

// The measured pieces are not copied; the clone prepares its own when first needed. Without both a
// document and an item the clone is only returned, and it is up to the caller what becomes of it.
CBriselObject* CWebFloatingText::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CWebFloatingText* clone = new CWebFloatingText(m_rect);
    CloneBaseMembers(clone);
    // Only the list of ids is copied here; the children themselves are not duplicated.
    clone->m_arrChildIDs = m_arrChildIDs;
    clone->m_strText = m_strText;
    clone->m_nTextAlignment = m_nTextAlignment;
    clone->m_strFineTuning = m_strFineTuning;
    clone->m_colText = m_colText;
    clone->m_strFontFamily = m_strFontFamily;
    clone->m_bBold = m_bBold;
    clone->m_bItalic = m_bItalic;
    clone->m_bUnderline = m_bUnderline;
    clone->m_nFontSize = m_nFontSize;
    clone->m_strBackgroundImage = m_strBackgroundImage;
    clone->m_nBorderWidth = m_nBorderWidth;
    clone->m_colBorder = m_colBorder;
    clone->m_bPiecesValid = false;
    if (doc && item)
        doc->Add(item, clone);
    clone->UpdateFromStyle();
    CopyIdentityTo(clone);
    return clone;
}

void CWebFloatingText::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    if (find.empty())
        return;
    // One pass with the user's options, so a replacement that holds the
    // searched text is not replaced again.
    if (ReplaceWithOptions(m_strText, find, replace, wholeWord, matchCase) > 0)
        m_bPiecesValid = false;
}

// The widths depend on the font, so the pieces are dropped after the base class has done its
// replacing, even if this object's font stayed the same.
void CWebFloatingText::ReplaceFontName(wxString& oldName, wxString& newName)
{
    CWebLayer::ReplaceFontName(oldName, newName);
    m_bPiecesValid = false;
}

void CWebFloatingText::ReplaceFontSize(int oldSize, int newSize)
{
    CWebLayer::ReplaceFontSize(oldSize, newSize);
    m_bPiecesValid = false;
}

// The pieces stay valid, because their sizes do not depend on the children. The obstacles are
// collected anew at each layout, so the words close up where the child stood.
bool CWebFloatingText::RemoveObject(int id)
{
    if (!CWebLayer::RemoveObject(id))
        return false;
    Invalidate();
    return true;
}

// ---- Pieces -------------------------------------------------------------------------

void CWebFloatingText::PreparePieces()
{
    m_arrPieces.clear();
    // The loop below hands over a word only when it meets a separator, so the text needs one at
    // its end or the last word would be lost. The blank is added to m_strText itself, and saving
    // the object afterwards stores it too.
    if (m_strText.empty() || m_strText.Last() != ' ')
        m_strText += wxS(" ");

    const wxFont font = GetTextFont();
    Measurer measurer = CurrentMeasurer();
    wxBitmap bitmap;
    wxMemoryDC dc;
    if (!measurer)
    {
        // A memory device context needs a bitmap selected into it before it can measure; one pixel
        // is enough, as nothing is drawn.
        bitmap.Create(1, 1);
        dc.SelectObject(bitmap);
        dc.SetFont(font);
    }
    // The same text is measured once.
    std::unordered_map<std::wstring, wxSize> sizes;
    // An empty word gets no width but the height of a blank. That height is what gives an empty
    // line its room in the layout.
    auto measure = [&](const wxString& text) {
        auto found = sizes.find(text.ToStdWstring());
        if (found != sizes.end())
            return found->second;
        wxSize size;
        if (measurer)
            size = measurer(text, font);
        else
        {
            wxCoord w = 0, h = 0;
            dc.GetTextExtent(text.empty() ? wxString(wxS(" ")) : text, &w, &h);
            size = wxSize(text.empty() ? 0 : w, h);
        }
        sizes.emplace(text.ToStdWstring(), size);
        return size;
    };
    auto add = [&](const wxString& text) {
        CTextPiece piece;
        piece.m_strText = text;
        const wxSize size = measure(text);
        piece.m_nWidth = std::max(0, size.x);
        piece.m_nHeight = std::max(0, size.y);
        m_arrPieces.push_back(piece);
    };
    m_arrPieces.reserve(m_strText.length() / 3 + 2);
    wxString word;
    // Each separator yields two pieces, the word before it and the separator itself, even if the
    // word is empty. "a  b " with two inner blanks becomes "a", blank, empty, blank, "b", blank.
    for (wxUniChar c : m_strText)
    {
        if (c == ' ' || c == '\n')
        {
            add(word);
            add(wxString(c));
            word.clear();
        }
        else
            word += c;
    }
    m_bPiecesValid = true;
}

void CWebFloatingText::EnsurePieces()
{
    if (!m_bPiecesValid)
        PreparePieces();
}

// This brings the texts and sizes up to date, but the positions are those of the last
// LayoutObjects call. The reference shows new content once the pieces are prepared again.
const std::vector<CTextPiece>& CWebFloatingText::GetPieces()
{
    EnsurePieces();
    return m_arrPieces;
}

// ---- Layout -------------------------------------------------------------------------

void CWebFloatingText::CollectObstacles()
{
    // Runs at the start of each layout, so moved, hidden or deleted children are taken into
    // account without any notice from them. With no page item there are no obstacles, and the text
    // flows freely.
    m_arrObstacles.clear();
    if (!m_pPageItem)
        return;
    const int left = m_rect.x + m_nPaddingLeft;
    const int top = m_rect.y + m_nPaddingTop;
    for (int id : m_arrChildIDs)
    {
        CBriselObject* child = FindOnPage(m_pPageItem, id);
        if (!child || child == this || !child->IsVisible() || !child->IsParentVisible())
            continue;
        if (child->m_rect.width <= 0 || child->m_rect.height <= 0)
            continue;
        // Obstacles are kept relative to the content box, like the pieces. With the box at x 100
        // and a left padding of 4, a child at x 150 becomes an obstacle at x 46.
        wxRect r = child->m_rect;
        r.Offset(-left, -top);
        m_arrObstacles.push_back(r);
    }
}

// Works on the children directly and in page coordinates, so it needs no layout beforehand.
// Rectangles that merely touch share no area and do not count.
bool CWebFloatingText::IntersectWithObject(const wxRect& rect)
{
    if (rect.width <= 0 || rect.height <= 0 || !m_pPageItem)
        return false;
    for (int id : m_arrChildIDs)
    {
        CBriselObject* child = FindOnPage(m_pPageItem, id);
        if (!child || child == this || !child->IsVisible() || !child->IsParentVisible())
            continue;
        const wxRect common = rect.Intersect(child->m_rect);
        if (common.width > 0 && common.height > 0)
            return true;
    }
    return false;
}

// Edges are half open: a piece at x 10 with width 5 does not overlap an obstacle that starts at
// 15. A piece without width or height overlaps nothing, so empty words are never pushed aside. The
// sums use long long because int could overflow with extreme rectangles.
bool CWebFloatingText::Overlaps(long long x, long long y, int w, int h) const
{
    if (w <= 0 || h <= 0)
        return false;
    for (const wxRect& o : m_arrObstacles)
        if (x < static_cast<long long>(o.x) + o.width && x + w > o.x && y < static_cast<long long>(o.y) + o.height &&
            y + h > o.y)
            return true;
    return false;
}

// Returns the cursor itself if the piece fits there, otherwise a place behind the obstacles in its
// way. With limit set, -1 says that no place is left before W; without it a position always comes
// back, even beyond W.
long long CWebFloatingText::FindPosition(long long cursor, long long y, int w, int h, long long W, bool limit) const
{
    if (!Overlaps(cursor, y, w, h))
        return cursor;
    // Every x before an overlapped obstacle's right edge overlaps it too, so
    // the search jumps from edge to edge and finds the same first free x as
    // a pixel-by-pixel scan would.
    long long x = cursor + 1;
    // Example: cursor 0, a piece 20 wide and an obstacle from 10 to 60 in the same rows. x starts
    // at 1, jumps to 60, is free there, and 61 is returned. With limit and W at 80 the result is
    // -1, since 60 + 1 + 20 passes 80.
    for (;;)
    {
        if (limit && x + 1 + w >= W)
            return -1;
        // next takes the furthest right edge among the obstacles hit at x, so each round either
        // moves right or ends the search.
        long long next = x;
        for (const wxRect& o : m_arrObstacles)
            if (x < static_cast<long long>(o.x) + o.width && x + w > o.x &&
                y < static_cast<long long>(o.y) + o.height && y + h > o.y)
                next = std::max(next, static_cast<long long>(o.x) + o.width);
        if (next == x)
            return x + 1;
        x = next;
        // Stops far below the int limit, so that positions can be stored in int members and still
        // be added to.
        if (x > static_cast<long long>(INT_MAX) / 2)
            return limit ? -1 : x + 1;
    }
}

// Fills lines from the top in two passes: the first finds how many pieces fit on the line, the
// second gives them their places. Pieces are measured only when needed, but the layout is computed
// afresh on each call, because the children may have moved.
void CWebFloatingText::LayoutObjects()
{
    EnsurePieces();
    // The flags are cleared before the early return below, so a box with no room inside its
    // padding shows no text instead of old positions.
    for (CTextPiece& piece : m_arrPieces)
        piece.m_bPlaced = false;
    const long long W = static_cast<long long>(m_rect.width) - m_nPaddingLeft - m_nPaddingRight;
    if (m_arrPieces.empty() || W <= 0)
        return;
    CollectObstacles();

    const size_t count = m_arrPieces.size();
    long long Y = 0;
    int S = 0;
    size_t i = 0;
    std::vector<size_t> line;
    while (i < count)
    {
        line.clear();
        // u is the right end of what the line holds so far, and H is its tallest piece.
        long long u = 0;
        long long H = 0;
        size_t j = i;
        while (j < count && u < W)
        {
            CTextPiece& piece = m_arrPieces[j];
            // A line feed ends the line but adds no height of its own. For "a", two line feeds and
            // "b", the middle line holds an empty word and a line feed, and the empty word
            // supplies its height.
            if (piece.IsNewline())
            {
                line.push_back(j++);
                break;
            }
            // A piece has to end before W, not at it: with W at 100, a piece of 40 after a cursor
            // at 60 goes to the next line.
            if (u + piece.m_nWidth >= W)
                break;
            const long long p = FindPosition(u, Y, piece.m_nWidth, piece.m_nHeight, W, true);
            if (p < 0 || p + piece.m_nWidth >= W)
                break;
            line.push_back(j++);
            u = p + piece.m_nWidth;
            H = std::max<long long>(H, piece.m_nHeight);
        }
        // Nothing fitted, so either an obstacle is in the way or the piece is too wide for any
        // line. One of the two branches has to move Y or take a piece, or the outer loop would
        // never end.
        if (line.empty())
        {
            const CTextPiece& piece = m_arrPieces[i];
            long long below = LLONG_MAX;
            if (piece.m_nWidth < W)
            {
                // An obstacle blocks the whole line: go on below the
                // nearest obstacle that ends under the line's top.
                for (const wxRect& o : m_arrObstacles)
                {
                    const long long bottom = static_cast<long long>(o.y) + o.height;
                    // Only obstacles that cross the strip of this line count. If two of them end
                    // at 30 and 50, Y goes to 30 first and the same piece is tried again there.
                    if (bottom > Y && o.y < Y + std::max(1, piece.m_nHeight))
                        below = std::min(below, bottom);
                }
            }
            if (below != LLONG_MAX)
            {
                Y = below;
                ++S;
                continue;
            }
            // A word wider than the box stands alone on its own line; the
            // box clips it.
            j = i + 1;
            line.push_back(i);
            H = piece.m_nHeight;
        }

        // The second pass starts from 0 again because a blank at the start of the line now takes
        // no room, which lets the words after it move left.
        long long e = 0;
        for (size_t n = 0; n < line.size(); ++n)
        {
            CTextPiece& piece = m_arrPieces[line[n]];
            const int w = piece.IsNewline() ? 0 : piece.m_nWidth;
            const int h = piece.IsNewline() ? 0 : piece.m_nHeight;
            long long p = FindPosition(e, Y, w, h, W, false);
            // A jump over an obstacle starts a new segment. With an obstacle from 50 to 90, a word
            // 30 wide at 35 moves to 91 and no longer belongs to the run on the left. Alignment
            // and the published boxes both work on these runs.
            if (p != e)
                ++S;
            // The lone word that is too wide starts at the left edge, whatever obstacles lie
            // there.
            if (line.size() == 1 && !piece.IsNewline() && w >= W)
                p = 0;
            piece.m_nX = static_cast<int>(std::min<long long>(p, INT_MAX / 2));
            piece.m_nY = static_cast<int>(std::min<long long>(Y, INT_MAX / 2));
            piece.m_nSegment = S;
            // The blank at the start of a line keeps a position but is neither drawn nor
            // published, and e does not advance past it.
            if (n == 0 && piece.IsSpace())
                piece.m_bPlaced = false;
            else
            {
                piece.m_bPlaced = true;
                e = p + w;
            }
        }
        Y += H;
        // Each line starts a new segment, so a run never spans two lines.
        ++S;
        i = j;
    }
    // Alignment needs the finished segments and therefore comes last. Left-aligned text keeps the
    // positions it has.
    if (m_nTextAlignment == TextJustify || m_nTextAlignment == TextRight)
        AlignRuns(W);
}

// Goes through the runs and moves the last piece of each as far right as the box or the next
// obstacle lets it. Right alignment shifts the other pieces by the same distance, while justified
// text spreads that distance over them.
void CWebFloatingText::AlignRuns(long long W)
{
    const bool justify = m_nTextAlignment == TextJustify;
    const size_t count = m_arrPieces.size();
    size_t start = 0;
    for (size_t k = 0; k < count; ++k)
    {
        // A run ends where the segment number changes. The final run has no successor: for right
        // alignment it is closed before the last blank, while justified text leaves it at the
        // left, as is usual for the last line of a paragraph.
        const bool last = k + 1 == count;
        size_t runEnd; // one past the run's last piece
        if (!last && m_arrPieces[k + 1].m_nSegment != m_arrPieces[k].m_nSegment)
            runEnd = k + 1;
        else if (last && !justify)
            runEnd = k; // right alignment: the pieces before the final blank
        else
            continue;
        // start moves on before any of the checks below, so a run that is skipped does not spill
        // over into the next one.
        const size_t runStart = start;
        start = k + 1;
        if (runEnd <= runStart)
            continue;
        size_t end = runEnd;
        // The blank at the end of a run is left out, otherwise it would take the edge and the last
        // word would stop short of it.
        if (m_arrPieces[end - 1].IsSpace())
            --end;
        const size_t n = end > runStart ? end - runStart : 0;
        // Justifying needs two pieces, since the distance is divided by n - 1 below; a single
        // piece can still be moved right.
        if (n < (justify ? 2u : 1u))
            continue;
        CTextPiece& L = m_arrPieces[end - 1];
        if (!L.m_bPlaced)
            continue;
        const long long x0 = L.m_nX;
        if (Overlaps(x0, L.m_nY, L.m_nWidth, L.m_nHeight) || x0 + L.m_nWidth > W)
            continue;
        // The first x at which L would overlap an obstacle or pass the box.
        long long xe = W - L.m_nWidth + 1;
        for (const wxRect& o : m_arrObstacles)
        {
            if (!(L.m_nY < static_cast<long long>(o.y) + o.height && L.m_nY + L.m_nHeight > o.y) || L.m_nWidth <= 0 ||
                L.m_nHeight <= 0)
                continue;
            // With an obstacle at 120 and a last piece 30 wide, touch is 91, where the piece would
            // reach one pixel into it. Obstacles to the left of the piece are ruled out by touch >
            // x0.
            const long long touch = static_cast<long long>(o.x) - L.m_nWidth + 1;
            if (static_cast<long long>(o.x) + o.width > x0 && touch > x0)
                xe = std::min(xe, touch);
        }
        // A run that ends in a line feed keeps the places from the layout.
        if (L.IsNewline())
            continue;
        const long long M = xe - x0;
        if (!justify)
        {
            for (size_t m = runStart; m + 1 < end; ++m)
                m_arrPieces[m].m_nX = static_cast<int>(std::max<long long>(0, m_arrPieces[m].m_nX + M));
        }
        else
        {
            // The first piece stays and each later one moves a little further: four pieces and an
            // M of 10 give shifts of 0, 3 and 6, and the last piece goes to xe. The sum stays a
            // double, so rounding does not add up.
            const double D = static_cast<double>(M) / static_cast<double>(n - 1);
            double offset = 0;
            size_t m = runStart;
            // A run that begins with a blank, as behind an obstacle, would look indented. The word
            // after it takes over the blank's position, and spreading starts with the piece after
            // that word.
            if (m_arrPieces[m].IsSpace() && m + 1 < end - 1)
            {
                m_arrPieces[m + 1].m_nX = m_arrPieces[m].m_nX;
                m += 2;
            }
            for (; m + 1 < end; ++m)
            {
                m_arrPieces[m].m_nX =
                    static_cast<int>(std::max<long long>(0, m_arrPieces[m].m_nX + static_cast<long long>(offset)));
                offset += D;
            }
        }
        // The last piece gets the computed edge itself, not a sum of rounded steps, so the right
        // ends of the runs line up.
        L.m_nX = static_cast<int>(std::min<long long>(xe, INT_MAX / 2));
    }
}

// ---- Drawing ---------------------------------------------------------------------------

void CWebFloatingText::Draw(wxDC* dc)
{
    if (!dc)
        return;
    wxRect box = m_rect;
    box.x += GetMarginLeft();
    box.y += GetMarginTop();
    box.width -= GetMarginLeft() + GetMarginRight();
    box.height -= GetMarginTop() + GetMarginBottom();
    // The layer paints first, so that its background lies beneath the words.
    CWebLayer::Draw(dc);
    if (m_rect.width <= 0 || m_rect.height <= 0)
        return;

    const wxFont font = GetTextFont();
    dc->SetFont(font);
    dc->SetTextForeground(m_colText.IsOk() ? m_colText : *wxBLACK);
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // The positions are worked out for each drawing, so a child being dragged pushes the words
    // aside at once.
    LayoutObjects();

    const int left = box.x + m_nPaddingLeft;
    const int top = box.y + m_nPaddingTop;
    // AlignRuns sets the last piece at the first x that passes the box by one pixel. The right
    // limit is one pixel wider to match, or the last word of each aligned line would be left out.
    const long long right = static_cast<long long>(box.x) + box.width - (m_nPaddingRight - 1);
    const long long bottom = static_cast<long long>(box.y) + box.height - m_nPaddingBottom;
    CClipScope clip(*dc, m_rect);
    for (const CTextPiece& piece : m_arrPieces)
    {
        if (!piece.m_bPlaced || piece.IsNewline() || piece.m_strText.empty())
            continue;
        // px and py are the last pixel of the piece. A piece whose last pixel lies outside the
        // content box is left out altogether.
        const long long px = static_cast<long long>(left) + piece.m_nX + piece.m_nWidth - 1;
        const long long py = static_cast<long long>(top) + piece.m_nY + piece.m_nHeight - 1;
        if (px < left || px >= right || py < top || py >= bottom)
            continue;
        dc->DrawLabel(piece.m_strText, wxRect(left + piece.m_nX, top + piece.m_nY, piece.m_nWidth, piece.m_nHeight),
                      wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
    }
}

// ---- Output -------------------------------------------------------------------------------

wxString CWebFloatingText::GetCSS()
{
    // The rule after the layer's own CSS addresses a class, not an id, because GetTextHTML gives
    // this class to each of the many boxes the text is split into.
    wxString css = CWebLayer::GetCSS();
    const wxString name = EscapeCSSIdentifier(m_strID);
    wxString rule;
    rule << wxS(".") << name << kLineEnd << wxS("{") << kLineEnd;
    rule << wxS("   position: absolute;") << kLineEnd;
    if (m_nTextAlignment != TextJustify)
        rule << wxS("   white-space: normal;") << kLineEnd;
    rule << wxS("   border-width: 0px;") << kLineEnd;
    rule << wxS("   color: ") << RGB2String(m_colText.IsOk() ? m_colText : *wxBLACK) << wxS(";") << kLineEnd;
    rule << wxS("   font-family: ")
         << GetFontFamilyStack(m_strFontFamily, false) << wxS(";") << kLineEnd;
    rule << GetFontWeightCSS(m_bBold, false);
    rule << wxS("   font-size: ") << PointToPixel(m_nFontSize) << wxS("px;") << kLineEnd;
    // "0", an empty text and text that does not begin with a number add no tuning; the default
    // "-0.2" is passed on as -0.2.
    const double tuning = LeadingNumber(m_strFineTuning);
    if (!m_strFineTuning.empty() && m_strFineTuning != wxS("0") && tuning != 0)
        FineTuneFontSize(rule, static_cast<float>(tuning));
    rule << (m_bItalic ? wxS("   font-style: italic;") : wxS("   font-style: normal;")) << kLineEnd;
    if (m_nTextAlignment == TextRight)
        rule << wxS("   text-align: right;") << kLineEnd;
    else if (m_nTextAlignment == TextJustify)
        rule << wxS("   text-align: justify;") << kLineEnd << wxS("   text-align-last: justify;") << kLineEnd;
    else
        rule << wxS("   text-align: left;") << kLineEnd;
    rule << wxS("}") << kLineEnd;
    if (m_nTextAlignment == TextJustify)
    {
        rule << wxS(".") << name << wxS(" span") << kLineEnd << wxS("{") << kLineEnd << wxS("   text-align: justify;")
             << kLineEnd << wxS("   text-align-last: justify;") << kLineEnd << wxS("}") << kLineEnd;
        // The full-width inline block after the words wraps onto a line of its own. The words are
        // then no longer on the last line, so they are stretched to the width of their box.
        rule << wxS(".") << name << wxS(" span:after") << kLineEnd << wxS("{") << kLineEnd
             << wxS("   content: \"\";") << kLineEnd << wxS("   display: inline-block;") << kLineEnd
             << wxS("   width: 100%;") << kLineEnd << wxS("}") << kLineEnd;
    }
    return css + rule;
}

wxString CWebFloatingText::GetTextHTML()
{
    // The layout runs again here, so the published places match the current children even if the
    // object was never drawn.
    LayoutObjects();
    const wxString name = ToSafeAttribute(m_strID);
    const bool justify = m_nTextAlignment == TextJustify;
    wxString html;
    bool open = false;
    int segment = INT_MIN;
    const size_t count = m_arrPieces.size();
    for (size_t k = 0; k < count; ++k)
    {
        const CTextPiece& piece = m_arrPieces[k];
        if (!piece.m_bPlaced || piece.IsNewline())
            continue;
        // Each segment becomes a box of its own. Only its start and width come from the layout;
        // the browser sets the words inside it.
        if (!open || piece.m_nSegment != segment)
        {
            if (open)
                html << (justify ? wxS("</span>") : wxS("")) << wxS("</div>") << kLineEnd;
            // The width runs from the first placed piece to the furthest right edge in the
            // segment: a run from 91 to 161 gets 70 pixels. Pieces of one segment follow each
            // other, so the search may stop at the first other number.
            long long extent = piece.m_nWidth;
            for (size_t m = k + 1; m < count && m_arrPieces[m].m_nSegment == piece.m_nSegment; ++m)
                extent = std::max<long long>(extent, static_cast<long long>(m_arrPieces[m].m_nX) +
                                                         m_arrPieces[m].m_nWidth - piece.m_nX);
            // The padding is added here because the positions are relative to the content box,
            // while the browser counts from the inner edge of the outer box.
            html << wxS("<div class=\"") << name << wxS("\" style=\"left:") << (m_nPaddingLeft + piece.m_nX)
                 << wxS("px;top:") << (m_nPaddingTop + piece.m_nY) << wxS("px;width:") << extent << wxS("px;\">");
            if (justify)
                html << wxS("<span>");
            open = true;
            segment = piece.m_nSegment;
        }
        html << ToSafeText(piece.m_strText);
    }
    if (open)
        html << (justify ? wxS("</span>") : wxS("")) << wxS("</div>") << kLineEnd;
    return html;
}

void CWebFloatingText::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    int W0 = m_rect.width;
    int H0 = m_rect.height;
    // CSS adds the border outside the width, so it is taken off on both sides: 200 with a border
    // of 3 is written as 194. Style 9 stands for no border, and then the whole size is kept.
    if (!m_bRelativeHorizontalSizing && m_nBorderStyle != 9)
    {
        W0 -= 2 * m_nBorderWidth;
        H0 -= 2 * m_nBorderWidth;
    }
    wxString html;
    // A bare object goes out without the user's code before, inside and after the tag; the rest is
    // the same.
    if (!bare)
        html << m_strBeforeTag;
    html << wxS("<div id=\"") << ToSafeAttribute(m_strID) << wxS("\" style=\"position:absolute;overflow:hidden;");
    if (!m_bVisible)
        html << wxS("visibility:hidden;");
    // The names between dollar signs are written as they stand, not filled in here. The custom
    // style comes last, so its declarations win over the ones before it.
    html << wxS("left:$LEFT$px;top:$TOP$px;width:") << W0 << wxS("px;height:") << H0 << wxS("px;z-index:$Z_INDEX$;")
         << m_strCustomStyle << wxS("\"");
    if (!bare && !m_strInsideTag.empty())
        html << wxS(" ") << m_strInsideTag;
    html << wxS(">") << kLineEnd;
    // The children are written ahead of the text, inside the same outer box, so the positions of
    // both refer to it.
    html << GetChildrenHTML();
    html << GetTextHTML();
    html << wxS("</div>");
    if (!bare)
        html << m_strAfterTag;
    out += html;
}
