// An object that says it draws alike at any place of a device's whole pixels
// (DrawsAlikeAnywhere) is drawn at the zooms between the exact ones in a
// picture it shares with the objects drawn before it, at a place of that
// picture that follows where the part being painted lies: what it shows
// must be the same wherever that part lies, to the pixel, or a scroll would
// leave it otherwise than a whole paint draws it. Every kind, and texts and
// shapes of every sort they are drawn in, drawn through the canvas on two
// parts that lie differently over it.
#include "tests/canvas/CanvasFixture.h"

#include "objects/KindRegistry.h"
#include "objects/image/WebImage.h"
#include "objects/shape/WebShape.h"
#include "objects/text/WebText.h"

#include <wx/dcmemory.h>
#include <wx/richtext/richtextbuffer.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
// The page area rect drawn through the view at its zoom on a white page,
// in a bitmap whose corner lies before (up and left of) the area's own by
// before device pixels and past its end by after: the part painted lies
// otherwise over the page. What the area shows, cut out of it.
wxImage DrawnArea(CBriselView& view, const wxRect& rect, const wxPoint& before, const wxPoint& after,
                  const wxRect& cut = wxRect())
{
    const double scale = view.GetZoomLevel() / 100.0;
    const wxRect area(static_cast<int>(std::floor(rect.x * scale)), static_cast<int>(std::floor(rect.y * scale)),
                      static_cast<int>(std::ceil(rect.width * scale)), static_cast<int>(std::ceil(rect.height * scale)));
    const wxSize size(area.width + before.x + after.x, area.height + before.y + after.y);
    wxBitmap bitmap(size);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetClippingRegion(cut.IsEmpty() ? wxRect(size) : cut);
        dc.SetDeviceOrigin(-(area.x - before.x), -(area.y - before.y));
        view.DrawObjects(&dc, 0, SIZE_MAX);
    }
    return bitmap.ConvertToImage().GetSubImage(wxRect(before, area.GetSize()));
}

long long DifferentPixels(const wxImage& a, const wxImage& b)
{
    long long different = 0;
    const unsigned char* p = a.GetData();
    const unsigned char* q = b.GetData();
    const long long count = static_cast<long long>(a.GetWidth()) * a.GetHeight();
    for (long long i = 0; i < count; ++i)
        if (p[3 * i] != q[3 * i] || p[3 * i + 1] != q[3 * i + 1] || p[3 * i + 2] != q[3 * i + 2])
            ++different;
    return different;
}

// Paragraphs in two faces and several sizes, weights and colours, with a
// list of bullets and a numbered one, so that lines and words lie at every
// fraction of a device pixel.
void FillWithLines(CWebText& text)
{
    wxRichTextBuffer& buffer = text.GetBuffer();
    buffer.Clear();
    buffer.SetBasicStyle(text.GetDefaultTextStyle(*wxBLACK));
    const char* const faces[] = {"Arial", "Times New Roman"};
    for (int p = 0; p < 7; ++p)
    {
        wxRichTextAttr style;
        style.SetFontFaceName(faces[p % 2]);
        style.SetFontSize(8 + (p * 5) % 9);
        style.SetTextColour(p % 3 == 0 ? wxColour(0x33, 0x22, 0x11) : *wxBLACK);
        if (p % 3 == 0)
            style.SetFontWeight(wxFONTWEIGHT_BOLD);
        if (p == 4)
            style.SetFontStyle(wxFONTSTYLE_ITALIC);
        if (p == 5)
            style.SetFontUnderlined(true);
        if (p == 2 || p == 3)
        {
            style.SetBulletStyle(p == 2 ? wxTEXT_ATTR_BULLET_STYLE_STANDARD
                                        : wxTEXT_ATTR_BULLET_STYLE_ARABIC | wxTEXT_ATTR_BULLET_STYLE_PERIOD);
            style.SetBulletNumber(p);
            style.SetLeftIndent(60, 40);
        }
        wxRichTextParagraph* paragraph = new wxRichTextParagraph(&buffer, &style);
        paragraph->AppendChild(new wxRichTextPlainText(
            wxString::Format("Dinner %d is served from seven; the garden seats forty under the old lime trees.", p),
            paragraph, &style));
        buffer.AppendChild(paragraph);
    }
    buffer.UpdateRanges();
    buffer.Invalidate(wxRICHTEXT_ALL);
}

// A text of such lines; with a border of style border + 1 (none below 0)
// and a fill.
CWebText* LinesWithBorder(int border)
{
    CWebText* text = new CWebText(wxRect(207, 203, 333, 290));
    FillWithLines(*text);
    if (border >= 0)
    {
        text->m_nBorderStyle = border + 1;
        text->m_nBorderWidth = 1 + border;
        text->m_colBorder = wxColour(90, 40, 20);
        text->m_nFillType = FillSolid;
        text->m_colFill = wxColour(250, 240, 200);
    }
    return text;
}

// The text's paragraphs and runs with no bullets and no underlines.
void WithoutListsOrLines(CWebText& text)
{
    wxRichTextBuffer& buffer = text.GetBuffer();
    for (wxRichTextObjectList::compatibility_iterator node = buffer.GetChildren().GetFirst(); node;
         node = node->GetNext())
        if (auto* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph))
        {
            paragraph->GetAttributes().SetBulletStyle(wxTEXT_ATTR_BULLET_STYLE_NONE);
            paragraph->GetAttributes().SetFontUnderlined(false);
            for (wxRichTextObjectList::compatibility_iterator run = paragraph->GetChildren().GetFirst(); run;
                 run = run->GetNext())
                run->GetData()->GetAttributes().SetFontUnderlined(false);
        }
    buffer.Invalidate(wxRICHTEXT_ALL);
}

// The box an object is drawn in, with room around it.
wxRect DrawnBox(CBriselObject& object)
{
    wxRect own = object.m_rect;
    const wxRect real = object.GetRealRect();
    if (!real.IsEmpty())
        own.Union(real);
    own.Inflate(object.GetPictureMargin() + 2);
    return own;
}

// A shape of type filled with one colour, see-through for every third type,
// with a border of that width and style.
CBriselObject* FilledShape(int type, int borderWidth, int borderStyle)
{
    CWebShape* shape = new CWebShape(wxRect(205 + type, 202, 171, 113));
    shape->SetType(type);
    shape->m_nBackgroundMode = 0;
    shape->m_colFill = wxColour(40 + 15 * type, 120, 200 - 11 * type);
    shape->m_nShapeBorderWidth = borderWidth;
    shape->m_nShapeBorderStyle = borderStyle;
    shape->m_colShapeBorder = wxColour(20, 20, 60);
    shape->m_nShapeOpacity = type % 3 == 0 ? 60 : 100;
    return shape;
}

using SCase = std::pair<std::string, std::function<CBriselObject*()>>;
} // namespace

class ObjectsDrawnAnywhere : public CanvasFixture
{
protected:
    // Every kind as it is put on the page.
    void AddEveryKind(std::vector<SCase>& cases)
    {
        for (const CKindDescriptor* kind : CKindRegistry::All())
        {
            if (kind->insertion == EKindInsertion::None || !CKindRegistry::IsOffered(kind->toolId) ||
                !CKindRegistry::GetClass(*kind))
                continue;
            cases.emplace_back(std::string(kind->className), [this, kind] {
                CBriselObject* object =
                    static_cast<CBriselObject*>(wxClassInfo::FindClass(kind->className)->CreateObject());
                object->m_rect = wxRect(203, 201, kind->width, kind->height);
                if (kind->setUp)
                    kind->setUp(object, doc, item);
                return object;
            });
        }
    }
    // Puts each case on the page in turn and hands each that draws alike
    // anywhere to check with the box it is drawn in; how many did.
    int ForEachDrawnAlikeAnywhere(const std::vector<SCase>& cases,
                                  const std::function<void(const std::string&, CBriselObject&, const wxRect&)>& check)
    {
        int anywhere = 0;
        for (const auto& [name, make] : cases)
        {
            SCOPED_TRACE(name);
            CBriselObject* object = make();
            doc->Add(item, object);
            object->m_pView = view;
            if (object->DrawsAlikeAnywhere())
            {
                ++anywhere;
                check(name, *object, DrawnBox(*object));
            }
            view->SetZoomLevel(100);
            doc->Remove(item, object);
            object->Remove(item);
        }
        return anywhere;
    }
};

TEST_F(ObjectsDrawnAnywhere, ShowTheSameWhereverThePartPaintedLies)
{
    for (CBriselObject* box : {a, b, c})
        box->m_bVisible = false;
    std::vector<SCase> cases;
    AddEveryKind(cases);
    // Texts of lines at every fraction, plain, with a border of each style
    // and a fill.
    for (int border = -1; border <= 3; ++border)
        cases.emplace_back("text with border style " + std::to_string(border),
                           [border] { return static_cast<CBriselObject*>(LinesWithBorder(border)); });
    // Shapes of each type with borders of each style and width, see-through
    // and not.
    for (int type = 0; type < 12; ++type)
        cases.emplace_back("shape " + std::to_string(type), [type] { return FilledShape(type, type % 4, type % 5); });

    std::string differing;
    const int anywhere = ForEachDrawnAlikeAnywhere(cases, [&](const std::string& name, CBriselObject&,
                                                              const wxRect& own) {
        for (int zoom : {33, 66, 75, 110, 125, 150, 175, 185, 230, 300})
        {
            view->SetZoomLevel(zoom);
            const wxImage first = DrawnArea(*view, own, wxPoint(0, 0), wxPoint(0, 0));
            for (const auto& [before, after] : {std::pair{wxPoint(37, 53), wxPoint(0, 0)},
                                                std::pair{wxPoint(5, 301), wxPoint(211, 3)},
                                                std::pair{wxPoint(613, 1), wxPoint(1, 479)}})
            {
                const long long different = DifferentPixels(first, DrawnArea(*view, own, before, after));
                if (different != 0)
                    differing +=
                        name + " at " + std::to_string(zoom) + " % (" + std::to_string(different) + " pixels); ";
            }
        }
    });
    // Texts, shapes and pictures at least.
    EXPECT_GE(anywhere, 17);
    EXPECT_EQ(differing, "") << "drawn otherwise where the part painted lies otherwise";
}

// An object that says it draws alike cut by the part painted
// (DrawsAlikeScrolled) is drawn on the window itself wherever it lies, cut by
// the edges of the part painted; one that draws alike anywhere is drawn on
// the window where it lies within the part, else in the shared picture and
// copied in: either way the part of it painted must show what it shows
// drawn whole, or a strip scrolled in would show it otherwise than a whole
// paint. Texts and shapes of every sort, and every kind, cut by parts
// painted whose edges run through them.
TEST_F(ObjectsDrawnAnywhere, CutByThePartPaintedShowWhatTheyShowWhole)
{
    for (CBriselObject* box : {a, b, c})
        box->m_bVisible = false;
    std::vector<SCase> cases;
    AddEveryKind(cases);
    // Texts of such lines with their lists and underlines, and without.
    for (int border = -1; border <= 3; ++border)
        for (bool lists : {true, false})
            cases.emplace_back("text with border style " + std::to_string(border) + (lists ? " and lists" : ""),
                               [border, lists] {
                                   CWebText* text = LinesWithBorder(border);
                                   if (!lists)
                                       WithoutListsOrLines(*text);
                                   return static_cast<CBriselObject*>(text);
                               });
    for (int type = 0; type < 12; ++type)
        for (int border = 0; border < 3; ++border)
            cases.emplace_back("shape " + std::to_string(type) + " border " + std::to_string(border), [type, border] {
                return FilledShape(type, border == 0 ? 0 : 1 + type % 4, border == 2 ? 1 + type % 4 : 0);
            });

    int cutAlike = 0;
    std::string differing;
    const int anywhere = ForEachDrawnAlikeAnywhere(cases, [&](const std::string& name, CBriselObject& object,
                                                              const wxRect& own) {
        if (object.DrawsAlikeScrolled())
            ++cutAlike;
        for (int zoom : {33, 75, 110, 150, 175, 230})
        {
            view->SetZoomLevel(zoom);
            const wxImage whole = DrawnArea(*view, own, wxPoint(0, 0), wxPoint(0, 0));
            const int width = whole.GetWidth(), height = whole.GetHeight();
            // Parts whose edges run through the object across and down,
            // at every eighth of it and a pixel beside.
            std::vector<wxRect> cuts;
            for (int i = 1; i < 8; ++i)
            {
                const int x = width * i / 8 + i % 2, y = height * i / 8 + i % 3;
                cuts.emplace_back(0, 0, x, height);
                cuts.emplace_back(x, 0, width - x, height);
                cuts.emplace_back(0, y, width, height - y);
                cuts.emplace_back(width / 5, y / 2, x - width / 5 + 1, y / 2 + height / 3);
            }
            long long different = 0;
            for (wxRect cut : cuts)
            {
                cut.Intersect(wxRect(0, 0, width, height));
                if (cut.IsEmpty())
                    continue;
                const wxImage part = DrawnArea(*view, own, wxPoint(0, 0), wxPoint(0, 0), cut);
                different += DifferentPixels(whole.GetSubImage(cut), part.GetSubImage(cut));
            }
            if (different != 0)
                differing += name + " at " + std::to_string(zoom) + " % (" + std::to_string(different) +
                             " pixels); ";
        }
    });
    // Plain texts, rectangles and pictures are drawn cut; the rest of the
    // texts and shapes that draw alike anywhere in the shared picture.
    EXPECT_GE(cutAlike, 6);
    EXPECT_GE(anywhere, 30);
    EXPECT_EQ(differing, "") << "the part painted shows otherwise than the whole";
}
